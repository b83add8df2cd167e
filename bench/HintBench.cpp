// The hint from every position of every shipped level's reference
// solution: each position is asked afresh (a new finder, nothing
// remembered), as a player who asks at that moment would. Counters: the
// slowest answer of the level in seconds, and the positions asked.

#include "Headless.h"

#include "level/HintFinder.h"
#include "level/Level.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// Reads the whole file; a missing file yields an empty string, which still gives one position, the
// start.
std::string readMoves(const std::string &file)
{
    std::ifstream in(file, std::ios::binary);
    std::string moves((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Trailing newlines, carriage returns and spaces are cut so they are not counted as moves.
    while (!moves.empty() && (moves.back() == '\n' || moves.back() == '\r' || moves.back() == ' ')) {
        moves.pop_back();
    }
    return moves;
}

Headless &engine()
{
    // Built once on first call and shared by every registered level benchmark.
    static Headless headless(TIDEPOOL_SOURCE_DATA);
    return headless;
}

void everyPosition(benchmark::State &state, const std::string &codename)
{
    const std::string data = TIDEPOOL_SOURCE_DATA;
    const std::string moves = readMoves(data + "/solutions/" + codename + ".txt");
    std::unique_ptr<Level> level(engine().loadLevel(data + "/levels/" + codename + ".lua", codename));
    Solver::Limits limits;
    limits.maxStates = 0;
    limits.maxSeconds = 0;
    double slowest = 0.0;
    for (auto _ : state) {
        // Inclusive bound: moves "ab" asks at "", "a" and "ab", i.e. size + 1 positions.
        for (size_t done = 0; done <= moves.size(); ++done) {
            const auto started = std::chrono::steady_clock::now();
            // A new finder per position, so no answer profits from a previous one.
            const HintFinder::Answer answer = HintFinder(level->getRoom()).find(moves.substr(0, done), limits);
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            // Kept across iterations; with Iterations(1) there is just one pass.
            slowest = std::max(slowest, seconds);
            benchmark::DoNotOptimize(answer.remaining);
        }
    }
    state.counters["slowest_s"] = slowest;
    state.counters["positions"] = static_cast<double>(moves.size() + 1);
}

bool registerLevels()
{
    const std::string data = TIDEPOOL_SOURCE_DATA;
    std::vector<std::string> codenames;
    for (const auto &entry : std::filesystem::directory_iterator(data + "/solutions")) {
        const std::string codename = entry.path().stem().string();
        // Only solutions that have a matching level file are benchmarked.
        if (entry.path().extension() == ".txt" && std::filesystem::exists(data + "/levels/" + codename + ".lua")) {
            codenames.push_back(codename);
        }
    }
    // directory_iterator order is unspecified; sorting gives a stable benchmark order.
    std::sort(codenames.begin(), codenames.end());
    for (const std::string &codename : codenames) {
        // The lambda captures the codename by value, as the loop reference does not outlive the
        // loop.
        benchmark::RegisterBenchmark(("HintFromEveryPosition/" + codename).c_str(),
            [codename](benchmark::State &state) { everyPosition(state, codename); })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}

// Evaluated during static initialisation, so every level is registered before the benchmark main
// runs.
const bool registered = registerLevels();

}

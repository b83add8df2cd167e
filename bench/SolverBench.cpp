// The solver's breadth-first search on rooms of growing size, each with
// walls, ledges, both fish and light and heavy items; the largest is the
// 20x15 room with 10 items the level tools are measured by. No room has a
// way out, so the search runs until its state limit. A generated room of
// two chambers, one fish each, has some 59 million states and is searched
// to the end on every core. Counters: expanded states per second, bytes per
// stored state, stored states and threads.

#include "level/Cube.h"
#include "level/Goal.h"
#include "level/ModelFactory.h"
#include "level/Room.h"
#include "level/RoundLock.h"
#include "level/Solver.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// '#' walls, 's' small fish, 'S' big fish, a..j light items, A..J heavy items.
const char *const ROOMS[] = {
    "##########\n"
    "#........#\n"
    "#..a.B...#\n"
    "#.####...#\n"
    "#......c.#\n"
    "#..s...D.#\n"
    "#S.......#\n"
    "##########\n",

    "###############\n"
    "#.............#\n"
    "#..a....B.....#\n"
    "#.####..###...#\n"
    "#.........c...#\n"
    "#..D..........#\n"
    "#.#####...e...#\n"
    "#..........F..#\n"
    "#..s..........#\n"
    "#S.......g....#\n"
    "###############\n",

    "####################\n"
    "#..................#\n"
    "#..a.....B.........#\n"
    "#.#####..####..c...#\n"
    "#..................#\n"
    "#....D.......e.....#\n"
    "#..######...####...#\n"
    "#..........F.......#\n"
    "#...g..............#\n"
    "#..####..H....###..#\n"
    "#..........i.......#\n"
    "#...s.........J....#\n"
    "#..................#\n"
    "#S.................#\n"
    "####################\n",
};

std::vector<std::string> rowsOf(const std::string &picture)
{
    std::vector<std::string> rows;
    std::string row;
    for (char c : picture) {
        if (c == '\n') {
            rows.push_back(row);
            row.clear();
        } else {
            row += c;
        }
    }
    return rows;
}

std::string kindOf(char c)
{
    if (c == '#') return "item_fixed";
    if (c == 's') return "fish_small";
    if (c == 'S') return "fish_big";
    if (c >= 'a' && c <= 'j') return "item_light";
    return "item_heavy";
}

/** Every distinct character one model of all its cells, in the order they first appear. */
std::unique_ptr<Room> buildRoom(const char *picture, RoundLock *lock)
{
    const std::vector<std::string> rows = rowsOf(picture);
    const int w = static_cast<int>(rows[0].size());
    const int h = static_cast<int>(rows.size());
    std::unique_ptr<Room> room(new Room(w, h, "", lock, nullptr));
    std::string order;
    for (const std::string &row : rows) {
        for (char c : row) {
            if (c != '.' && order.find(c) == std::string::npos) {
                order += c;
            }
        }
    }
    for (char c : order) {
        int minX = w;
        int minY = h;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (rows[y][x] == c) {
                    minX = std::min(minX, x);
                    minY = std::min(minY, y);
                }
            }
        }
        std::string shape;
        for (int y = minY; y < h; ++y) {
            for (int x = minX; x < w; ++x) {
                shape += rows[y][x] == c ? 'X' : '.';
            }
            shape += '\n';
        }
        const std::string kind = kindOf(c);
        Cube *model = ModelFactory::createModel(kind, V2(minX, minY), shape);
        if (c == 's' || (c == 'S' && order.find('s') == std::string::npos)) {
            Goal goal = Goal::noGoal();
            Goal::fromName("goal_escape", &goal);
            model->setGoal(goal);
        }
        room->addModel(model, ModelFactory::createUnit(kind));
    }
    return room;
}

/** A small seeded generator, the same on every machine. */
class Lcg {
    private:
        uint32_t m_state;
    public:
        explicit Lcg(uint32_t seed)
            : m_state(seed) {}
        int below(int n)
        {
            m_state = m_state * 1664525u + 1013904223u;
            return static_cast<int>((m_state >> 16) % static_cast<uint32_t>(n));
        }
};

/**
 * A chamber of w x h water cells: a few ledges (short runs of wall), the
 * fish and the items at free places; the items fall onto whatever is below
 * them once the room settles.
 */
std::vector<std::string> chamber(Lcg &rng, int w, int h, char fish, const std::string &items)
{
    std::vector<std::string> rows(h, std::string(w, '.'));
    for (int y = 2; y < h; y += 2) {
        const int length = 1 + rng.below(w / 2);
        const int x = rng.below(w - length + 1);
        for (int i = 0; i < length; ++i) {
            rows[y][x + i] = '#';
        }
    }
    const auto place = [&](char c) {
        for (;;) {
            const int x = rng.below(w);
            const int y = rng.below(h);
            if (rows[y][x] == '.') {
                rows[y][x] = c;
                return;
            }
        }
    };
    place(fish);
    for (char item : items) {
        place(item);
    }
    return rows;
}

/**
 * Two chambers side by side, the small fish with light items in one, the big
 * fish with heavy and light ones in the other. Neither fish can reach the
 * other's chamber, so the room's states are every pair of the chambers'
 * states, and the search must store all of them: no way out.
 */
std::string twoChambers(uint32_t seed, int w, int h, const std::string &left, const std::string &right)
{
    Lcg rng(seed);
    const std::vector<std::string> a = chamber(rng, w, h, 's', left);
    const std::vector<std::string> b = chamber(rng, w, h, 'S', right);
    const std::string wall(2 * w + 3, '#');
    std::string picture = wall + "\n";
    for (int y = 0; y < h; ++y) {
        picture += "#" + a[y] + "#" + b[y] + "#\n";
    }
    return picture + wall + "\n";
}

/** Runs the search on the picture; the state's third argument is the threads (0: one a core). */
void searchRoom(benchmark::State &state, const char *picture, long long maxStates)
{
    Solver::Limits limits;
    limits.maxStates = maxStates;
    limits.maxSeconds = 0;
    limits.threads = static_cast<int>(state.range(2));
    long long expanded = 0;
    double bytes = 0;
    long long stored = 0;
    int threads = 0;
    for (auto _ : state) {
        state.PauseTiming();
        RoundLock lock;
        std::unique_ptr<Room> room = buildRoom(picture, &lock);
        state.ResumeTiming();
        const Solver::Result result = Solver(room.get()).solve(limits);
        expanded += result.expanded;
        bytes = result.bytesPerState;
        stored = result.stored;
        threads = result.threads;
        benchmark::DoNotOptimize(result.moves);
        state.PauseTiming();
        room.reset();
        state.ResumeTiming();
    }
    state.counters["expanded/s"] = benchmark::Counter(static_cast<double>(expanded), benchmark::Counter::kIsRate);
    state.counters["bytes/state"] = bytes;
    state.counters["stored"] = static_cast<double>(stored);
    state.counters["threads"] = threads;
}

void BM_SolverSearch(benchmark::State &state)
{
    searchRoom(state, ROOMS[state.range(0)], state.range(1));
}

/**
 * The generated room of 59,102,784 states (468 of the small fish's chamber
 * times 126,288 of the big fish's), searched to the end.
 */
void BM_SolverLargeRoom(benchmark::State &state)
{
    const std::string picture = twoChambers(26, 8, 6, "abcd", "FGHfg");
    searchRoom(state, picture.c_str(), 0);
}

}

// One thread, timed by its processor time as ever.
BENCHMARK(BM_SolverSearch)
    ->Args({0, 20000, 1})
    ->Args({1, 50000, 1})
    ->Args({2, 100000, 1})
    ->Args({2, 300000, 1})
    ->Unit(benchmark::kMillisecond);
// Two threads against one on the largest room, timed by the clock.
BENCHMARK(BM_SolverSearch)
    ->Args({2, 300000, 1})
    ->Args({2, 300000, 2})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
// Minutes and gigabytes: run it alone with --benchmark_filter=BM_SolverLargeRoom.
BENCHMARK(BM_SolverLargeRoom)->Args({0, 0, 0})->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

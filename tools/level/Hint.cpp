#include "Hint.h"

#include "Headless.h"
#include "Json.h"
#include "Solve.h"

#include "level/Level.h"
#include "level/Room.h"

#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>

namespace {

int usageError(const std::string &text)
{
    std::cerr << "tidepool-level hint: " << text << "\n"
              << Hint::usage();
    return Hint::BAD_LEVEL;
}

std::string numberOrNull(long long value)
{
    return value < 0 ? "null" : std::to_string(value);
}

}

const char *Hint::usage()
{
    return "usage: tidepool-level hint [--systemdir DIR] [--max-states N] [--max-seconds S] LEVEL_FILE MOVES\n"
           "  Loads LEVEL_FILE as replay does, replays MOVES (\"-\" reads them from\n"
           "  standard input) and searches from there as the game's hint key does.\n"
           "  Prints one JSON object: solvable (true, false, or null when a limit\n"
           "  stopped the search), next (the first symbol of a shortest solution),\n"
           "  remaining (its length), undo (the fewest symbols to take back to a\n"
           "  position that can be solved), states (expanded, all searches) and\n"
           "  exhausted (the search from here covered every reachable state).\n"
           "  --systemdir DIR   the data directory (default: the shipped data)\n"
           "  --max-states N    stop after N expanded states (default 2000000; 0: no limit)\n"
           "  --max-seconds S   stop after S seconds (default 50; 0: no limit)\n"
           "  Exit status: 0 solvable, 1 proven unsolvable from here, 2 usage error\n"
           "  or a level that cannot be loaded, 3 a move of MOVES that could not be\n"
           "  performed, 4 a limit stopped the search.\n";
}

std::string Hint::toJson(const HintFinder::Answer &answer, const std::string &error)
{
    std::ostringstream out;
    out << "{\"solvable\": ";
    if (answer.verdict == HintFinder::SOLVABLE || answer.verdict == HintFinder::UNSOLVABLE) {
        out << Json::boolean(answer.verdict == HintFinder::SOLVABLE);
    } else {
        out << "null";
    }
    out << ", \"next\": " << (answer.next ? Json::quote(std::string(1, answer.next)) : "null")
        << ", \"remaining\": " << numberOrNull(answer.remaining)
        << ", \"undo\": " << numberOrNull(answer.undo)
        << ", \"states\": " << answer.states
        << ", \"exhausted\": " << Json::boolean(answer.exhausted);
    if (answer.verdict == HintFinder::BAD_MOVE) {
        out << ", \"failed_at\": " << answer.badMoveAt;
    }
    if (!error.empty()) {
        out << ", \"error\": " << Json::quote(error);
    }
    out << "}";
    return out.str();
}

int Hint::run(const std::vector<std::string> &args, const char *argv0)
{
    std::string systemdir;
    Solver::Limits limits;
    limits.maxStates = Solve::DEFAULT_MAX_STATES;
    limits.maxSeconds = Solve::DEFAULT_MAX_SECONDS;
    std::vector<std::string> positional;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        if (arg == "--systemdir" || arg == "--max-states" || arg == "--max-seconds") {
            if (i + 1 >= args.size()) {
                return usageError(arg + " needs a value");
            }
            const std::string &value = args[++i];
            if (arg == "--systemdir") {
                systemdir = value;
            } else if (arg == "--max-states" && !Solve::parseCount(value, &limits.maxStates)) {
                return usageError("bad number of states " + value);
            } else if (arg == "--max-seconds" && !Solve::parseSeconds(value, &limits.maxSeconds)) {
                return usageError("bad number of seconds " + value);
            }
        } else if (arg.size() > 2 && arg.compare(0, 2, "--") == 0) {
            return usageError("unknown option " + arg);
        } else {
            positional.push_back(arg);
        }
    }
    if (positional.size() != 2) {
        return usageError("LEVEL_FILE and MOVES are needed");
    }
    const std::string &file = positional[0];
    std::string moves = positional[1];
    if (moves == "-") {
        moves.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
        // A line end after the moves is the shell's, not a move.
        while (!moves.empty() && (moves.back() == '\n' || moves.back() == '\r')) {
            moves.pop_back();
        }
    }
    if (systemdir.empty()) {
        systemdir = Headless::defaultSystemDir(argv0);
    }
    Headless engine(systemdir);
    std::unique_ptr<Level> level;
    try {
        level.reset(engine.loadLevel(file, Headless::defaultCodename(file)));
    } catch (const std::exception &e) {
        std::cout << toJson(HintFinder::Answer(), e.what()) << "\n";
        return BAD_LEVEL;
    }
    HintFinder::Answer answer;
    try {
        answer = HintFinder(level->getRoom()).find(moves, limits);
    } catch (const std::exception &e) {
        // A room that does not come to rest cannot replay the moves.
        answer = HintFinder::Answer();
        answer.verdict = HintFinder::BAD_MOVE;
        std::cout << toJson(answer, e.what()) << "\n";
        return BAD_MOVE;
    }
    std::cout << toJson(answer, "") << "\n";
    switch (answer.verdict) {
        case HintFinder::SOLVABLE:
            return SOLVABLE;
        case HintFinder::UNSOLVABLE:
            return UNSOLVABLE;
        case HintFinder::BAD_MOVE:
            return BAD_MOVE;
        default:
            return STOPPED;
    }
}

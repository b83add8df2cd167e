/*
 * Runs the solve subcommand. It reads the options, including a thread count, and loads the level.
 * A Solver built on the level's room then searches under the given limits. The subcommand prints
 * one JSON object describing the result and the search's cost. The exit status tells a found
 * solution from a proven unsolvable level and from a search cut short.
 */
#include "Solve.h"

#include "Headless.h"
#include "Json.h"

#include "level/Level.h"
#include "level/Room.h"
#include "level/Solver.h"

#include <iomanip>
#include <iostream>
#include <memory>
#include <sstream>

namespace {

void print(const Solver::Result &result, const std::string &error)
{
    // steps is the length of the moves string. A default Result, printed on failure, still
    // produces every key.
    std::cout << "{\"solved\": " << Json::boolean(result.solved)
              << ", \"moves\": " << Json::quote(result.moves)
              << ", \"steps\": " << result.moves.size()
              << ", \"states\": " << result.expanded
              << ", \"seconds\": " << Json::fixed(result.seconds, 3)
              << ", \"exhausted\": " << Json::boolean(result.exhausted)
              << ", \"stored\": " << result.stored
              << ", \"bytes_per_state\": " << Json::fixed(result.bytesPerState, 1)
              << ", \"threads\": " << result.threads
              << ", \"round\": " << Json::quote(result.leanRound ? "lean" : "room");
    if (!result.leanRefusal.empty()) {
        std::cout << ", \"round_refusal\": " << Json::quote(result.leanRefusal);
    }
    if (!error.empty()) {
        std::cout << ", \"error\": " << Json::quote(error);
    }
    std::cout << "}\n";
}

}

const char *Solve::usage()
{
    return "usage: tidepool-level solve [--systemdir DIR] [--max-states N] [--max-seconds S] [--threads N] LEVEL_FILE\n"
           "  Loads LEVEL_FILE as replay does and searches breadth-first for a\n"
           "  shortest moves string (fewest symbols; a turn is a symbol) that\n"
           "  solves it. After every symbol the room settles as in a replay.\n"
           "  Branches in which the level can no longer be finished, or in which\n"
           "  a fish dies, are not searched. Prints one JSON object: solved,\n"
           "  moves, steps, states (expanded), seconds, exhausted, stored (states\n"
           "  kept), bytes_per_state (their memory), threads, round (lean: the\n"
           "  search's own copy of the rules; room: the room's rounds, with\n"
           "  round_refusal saying why).\n"
           "  --systemdir DIR   the data directory (default: the shipped data)\n"
           "  --max-states N    stop after N expanded states (default 2000000; 0: no limit)\n"
           "  --max-seconds S   stop after S seconds (default 50; 0: no limit)\n"
           "  --threads N       threads that expand states (default: one a core);\n"
           "                    the answer and the counts are the same for any N\n"
           "  Exit status: 0 found, 1 proven unsolvable (every reachable state\n"
           "  searched), 2 usage error or a level that cannot be loaded, 4 a\n"
           "  limit stopped the search.\n";
}

// limits and file are out-parameters. file is set only when parsing succeeded. The ToolArgs is
// returned by value so the caller can still read systemdir and error from it.
ToolArgs Solve::readArgs(const std::vector<std::string> &args, Solver::Limits *limits,
    std::string *file)
{
    ToolArgs line(args, {"--systemdir", "--max-states", "--max-seconds", "--threads"});
    *limits = line.limits(0);
    line.expectPositional(1, "one LEVEL_FILE");
    if (line.error().empty()) {
        *file = line.positional()[0];
    }
    return line;
}

int Solve::run(const std::vector<std::string> &args, const char *argv0)
{
    Solver::Limits limits;
    std::string file;
    const ToolArgs line = readArgs(args, &limits, &file);
    if (!line.error().empty()) {
        return ToolArgs::usageError("solve", line.error(), usage(), BAD_LEVEL);
    }
    // The engine is declared before the level so that the level is destroyed first.
    Headless engine(line.systemdir(argv0));
    std::unique_ptr<Level> level;
    Solver::Result result;
    // Loading and solving share one try block, so an exception from either prints a default result
    // with the message and exits with BAD_LEVEL.
    try {
        level.reset(engine.loadLevel(file, Headless::defaultCodename(file)));
        result = Solver(level->getRoom()).solve(limits);
    } catch (const std::exception &e) {
        print(Solver::Result(), e.what());
        return BAD_LEVEL;
    }
    print(result, "");
    // Exit status: 0 when a solution was found, 1 when the exhausted search proves none exists,
    // and 4 when a limit stopped it first.
    if (result.solved) {
        return FOUND;
    }
    return result.exhausted ? UNSOLVABLE : STOPPED;
}

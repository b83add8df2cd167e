/*
 * Runs the hint subcommand. It parses the options, loads the level and lets HintFinder replay the
 * moves and search from the resulting position. It then prints one JSON line and maps the verdict
 * to an exit status. A usage error or a load failure exits with 2. An exception during the replay
 * or search is reported as a bad move (3). Otherwise the status follows the verdict, and a limit
 * that stops the search gives 4.
 */
#include "Hint.h"

#include "Headless.h"
#include "Json.h"
#include "ToolArgs.h"

#include "level/Level.h"
#include "level/Room.h"

#include <iostream>
#include <memory>
#include <sstream>

namespace {

std::string numberOrNull(long long value)
{
    // Negative means no value: -1 prints null, 7 prints 7.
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
    // Only the SOLVABLE and UNSOLVABLE verdicts give true or false; any other verdict, such as a
    // stopped search or a bad move, gives null.
    if (answer.verdict == HintFinder::SOLVABLE || answer.verdict == HintFinder::UNSOLVABLE) {
        out << Json::boolean(answer.verdict == HintFinder::SOLVABLE);
    } else {
        out << "null";
    }
    // A next symbol of 0 means none and prints null; otherwise it is a one-character JSON string.
    out << ", \"next\": " << (answer.next ? Json::quote(std::string(1, answer.next)) : "null")
        << ", \"remaining\": " << numberOrNull(answer.remaining)
        << ", \"undo\": " << numberOrNull(answer.undo)
        << ", \"states\": " << answer.states
        << ", \"exhausted\": " << Json::boolean(answer.exhausted);
    // failed_at appears only for the BAD_MOVE verdict and error only when a message was given, so
    // the other keys are always present.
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
    ToolArgs line(args, {"--systemdir", "--max-states", "--max-seconds"});
    // The hint key searches on one thread; so does this.
    const Solver::Limits limits = line.limits(1);
    // expectPositional records a problem in error() instead of throwing, so the check below must
    // come before positional() is indexed.
    line.expectPositional(2, "LEVEL_FILE and MOVES");
    if (!line.error().empty()) {
        // A usage error exits with BAD_LEVEL, the status 2 that the usage text gives for both
        // cases.
        return ToolArgs::usageError("hint", line.error(), usage(), BAD_LEVEL);
    }
    const std::string &file = line.positional()[0];
    // With "-", the moves are read from standard input before the engine starts.
    const std::string moves = ToolArgs::readMoves(line.positional()[1]);
    // The engine is declared before the level, so the level is destroyed first while the agents
    // are still running.
    Headless engine(line.systemdir(argv0));
    std::unique_ptr<Level> level;
    try {
        level.reset(engine.loadLevel(file, Headless::defaultCodename(file)));
    } catch (const std::exception &e) {
        // A level that cannot be loaded prints a default-constructed answer with the exception's
        // message.
        std::cout << toJson(HintFinder::Answer(), e.what()) << "\n";
        return BAD_LEVEL;
    }
    HintFinder::Answer answer;
    try {
        // find replays the moves on the room first, then searches from the position they reach.
        answer = HintFinder(level->getRoom()).find(moves, limits);
    } catch (const std::exception &e) {
        // A room that does not come to rest cannot replay the moves.
        answer = HintFinder::Answer();
        answer.verdict = HintFinder::BAD_MOVE;
        std::cout << toJson(answer, e.what()) << "\n";
        return BAD_MOVE;
    }
    std::cout << toJson(answer, "") << "\n";
    // The default branch covers every verdict not listed, which includes a search stopped by a
    // limit.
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

/*
 * Runs the stats subcommand: it reads the same command line as solve through Solve::readArgs,
 * loads the level with a Headless engine, runs Solver::survey under the limits and prints the
 * survey as one JSON object on standard output. The exit status reuses Solve's statuses. A failure
 * to load or search prints an empty survey carrying the error and gives BAD_LEVEL. A search that
 * did not cover the whole space gives STOPPED, even when it found a solution. Otherwise the status
 * is FOUND or UNSOLVABLE.
 */
#include "Stats.h"

#include "Headless.h"
#include "Json.h"
#include "Solve.h"

#include "level/Level.h"
#include "level/Room.h"
#include "level/Solver.h"

#include <iostream>
#include <memory>

namespace {

void print(const Solver::Survey &survey, const std::string &error)
{
    const Solver::Result &result = survey.result;
    const bool exhausted = result.exhausted;
    // Figures that rest on the whole space need an exhausted search; stored > 0 also keeps the
    // dead-end share from dividing by zero.
    const bool known = exhausted && result.stored > 0;
    std::cout << "{\"solved\": " << Json::boolean(result.solved)
              << ", \"exhausted\": " << Json::boolean(exhausted)
              << ", \"reachable\": ";
    // A stopped search has no true total of reachable states, so reachable prints null rather than
    // a partial count.
    if (exhausted) {
        std::cout << result.stored;
    } else {
        std::cout << "null";
    }
    std::cout << ", \"states\": " << result.expanded
              << ", \"by_depth\": [";
    // Only the first entry has no leading comma: depth sizes 1, 3, 5 print as [1, 3, 5].
    for (size_t depth = 0; depth < survey.byDepth.size(); ++depth) {
        std::cout << (depth ? ", " : "") << survey.byDepth[depth];
    }
    std::cout << "], \"shortest\": ";
    if (result.solved) {
        std::cout << result.moves.size();
    } else {
        std::cout << "null";
    }
    std::cout << ", \"shortest_count\": " << survey.shortestCount
              << ", \"moves\": " << Json::quote(result.moves)
              << ", \"dead_ends\": ";
    // The share is deadEnds over stored, printed with four decimals: 25 dead ends among 200 stored
    // states print 0.2500... rather 0.1250.
    if (known) {
        std::cout << survey.deadEnds << ", \"dead_end_share\": "
                  << Json::fixed(static_cast<double>(survey.deadEnds) / static_cast<double>(result.stored), 4);
    } else {
        std::cout << "null, \"dead_end_share\": null";
    }
    std::cout << ", \"deepest_live\": ";
    // A negative deepestLive means there is no live state to report, so both fields print null, as
    // they do for a stopped search.
    if (known && survey.deepestLive >= 0) {
        std::cout << survey.deepestLive << ", \"deepest_live_moves\": " << Json::quote(survey.deepestLiveMoves);
    } else {
        std::cout << "null, \"deepest_live_moves\": null";
    }
    std::cout << ", \"seconds\": " << Json::fixed(result.seconds, 3)
              << ", \"threads\": " << result.threads;
    // The error key appears only for a failed load or search; a good run leaves it out instead of
    // printing null.
    if (!error.empty()) {
        std::cout << ", \"error\": " << Json::quote(error);
    }
    std::cout << "}\n";
}

}

const char *Stats::usage()
{
    return "usage: tidepool-level stats [--systemdir DIR] [--max-states N] [--max-seconds S] [--threads N] LEVEL_FILE\n"
           "  Loads LEVEL_FILE as solve does and searches every state the level\n"
           "  can reach before it is solved (a solved state ends the level and\n"
           "  is not searched on; states in which a fish died or a goal can no\n"
           "  longer be met are cut as in solve and not counted). Prints one JSON\n"
           "  object: solved, exhausted, reachable (states, when exhausted),\n"
           "  states (expanded), by_depth (states at each number of moves),\n"
           "  shortest (length of a shortest solution), shortest_count (distinct\n"
           "  shortest moves strings), moves (one of them), dead_ends (states\n"
           "  from which the level can no longer be solved) and dead_end_share,\n"
           "  deepest_live (the most moves after which the level can still be\n"
           "  solved) and deepest_live_moves (moves that lead there), seconds,\n"
           "  threads. Figures that need the whole space are null when a limit\n"
           "  stopped the search.\n"
           "  Options, limits and exit status as for solve: 0 solvable, 1 proven\n"
           "  unsolvable, 2 usage error or a level that cannot be loaded, 4 a\n"
           "  limit stopped the search before every state was reached.\n";
}

int Stats::run(const std::vector<std::string> &args, const char *argv0)
{
    Solver::Limits limits;
    std::string file;
    // stats shares solve's command line, so its options, defaults and number checks are the same
    // as solve's.
    const ToolArgs line = Solve::readArgs(args, &limits, &file);
    if (!line.error().empty()) {
        return ToolArgs::usageError("stats", line.error(), usage(), Solve::BAD_LEVEL);
    }
    Headless engine(line.systemdir(argv0));
    std::unique_ptr<Level> level;
    Solver::Survey survey;
    try {
        level.reset(engine.loadLevel(file, Headless::defaultCodename(file)));
        survey = Solver(level->getRoom()).survey(limits);
    } catch (const std::exception &e) {
        // A default Survey prints as unsolved and not exhausted, with zero counts and nulls,
        // followed by the exception's text.
        print(Solver::Survey(), e.what());
        return Solve::BAD_LEVEL;
    }
    print(survey, "");
    // This check comes before the solved one: a solution found before a limit struck still yields
    // STOPPED (4), because the full figures are not known.
    if (!survey.result.exhausted) {
        return Solve::STOPPED;
    }
    return survey.result.solved ? Solve::FOUND : Solve::UNSOLVABLE;
}

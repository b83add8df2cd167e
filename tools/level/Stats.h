#ifndef HEADER_STATS_H
#define HEADER_STATS_H

// tidepool-level stats: loads a level file as solve does, searches every
// state reachable before the level is solved and reports what a level
// designer wants to know of it: how many states, how deep, how many shortest
// solutions, how many dead ends, how far a player can stray and still win.

#include <string>
#include <vector>

class Stats {
    public:
        static const char *usage();
        /** Runs the subcommand with its arguments (after "stats"); returns solve's exit statuses. */
        static int run(const std::vector<std::string> &args, const char *argv0);
};

#endif

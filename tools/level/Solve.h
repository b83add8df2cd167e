#ifndef HEADER_SOLVE_H
#define HEADER_SOLVE_H

// tidepool-level solve: loads a level file as replay does and searches for a
// shortest moves string that solves it, within limits of states and time.

#include "ToolArgs.h"

#include "level/Solver.h"

#include <string>
#include <vector>

class Solve {
    public:
        enum eStatus {
            FOUND = 0,
            UNSOLVABLE = 1,
            BAD_LEVEL = 2,
            STOPPED = 4
        };
        static const char *usage();
        /** Runs the subcommand with its arguments (after "solve"); returns the exit status. */
        static int run(const std::vector<std::string> &args, const char *argv0);
        /**
         * The command line solve and stats share (--systemdir, --max-states,
         * --max-seconds, --threads and one LEVEL_FILE), read into limits and
         * file; its error() is empty when the arguments are good.
         */
        static ToolArgs readArgs(const std::vector<std::string> &args, Solver::Limits *limits,
            std::string *file);
};

#endif

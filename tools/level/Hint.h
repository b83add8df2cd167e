#ifndef HEADER_HINT_H
#define HEADER_HINT_H

// tidepool-level hint: loads a level file as replay does, replays a moves
// string and answers what the game's hint key answers from there: solvable
// or not, the next symbol and the moves to go, or how many symbols to take
// back; printed as one JSON object.

#include "level/HintFinder.h"

#include <string>
#include <vector>

class Hint {
    public:
        enum eStatus {
            SOLVABLE = 0,
            UNSOLVABLE = 1,
            BAD_LEVEL = 2,
            BAD_MOVE = 3,
            STOPPED = 4
        };
        static const char *usage();
        /** Runs the subcommand with its arguments (after "hint"); returns the exit status. */
        static int run(const std::vector<std::string> &args, const char *argv0);
        /** The answer as the one JSON line the tool prints; error empty for none. */
        static std::string toJson(const HintFinder::Answer &answer, const std::string &error);
};

#endif

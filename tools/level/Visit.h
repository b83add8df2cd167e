#ifndef HEADER_VISIT_H
#define HEADER_VISIT_H

// tidepool-level visit: starts a level as the game does when the player
// enters it, then takes it through undo, load and restart and reports after
// each whether the level planned something (an opening dialog, a show). An
// author sees at once whether a dialog meant for the arrival comes back.

#include <string>
#include <vector>

class Visit {
    public:
        enum eStatus {
            DONE = 0,
            BAD_LEVEL = 2
        };
        static const char *usage();
        /** Runs the subcommand with its arguments (after "visit"); returns the exit status. */
        static int run(const std::vector<std::string> &args, const char *argv0);
};

#endif

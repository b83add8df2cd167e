// tidepool-level: tools for level authors, one subcommand each.

#include "Check.h"
#include "Hint.h"
#include "Replay.h"
#include "Solve.h"
#include "Stats.h"
#include "ToolArgs.h"
#include "Visit.h"

#include "gengine/Log.h"

#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace {

// One row of the dispatch table: the name typed after tidepool-level, its line in the overall
// help, and the subcommand's usage and entry functions.
struct Command {
        const char *name;
        const char *summary;
        const char *(*usage)();
        int (*run)(const std::vector<std::string> &args, const char *argv0);
};

const Command COMMANDS[] = {
    {"replay", "replay a moves string in a level and report the room", Replay::usage, Replay::run},
    {"solve", "search a shortest solution of a level", Solve::usage, Solve::run},
    {"hint", "what to do next from a position: the next move, or how far to undo", Hint::usage,
        Hint::run},
    {"stats", "count a level's states, shortest solutions and dead ends", Stats::usage, Stats::run},
    {"check", "replay the reference solution of every level of the world map", Check::usage,
        Check::run},
    {"visit", "show what a level plans on entry and after undo, load and restart", Visit::usage,
        Visit::run},
};

void printHelp(std::ostream &out)
{
    out << "usage: tidepool-level COMMAND [ARGS]\n"
           "Commands:\n";
    for (const Command &command : COMMANDS) {
        std::string name = command.name;
        // Pads the name to nine characters so the summaries line up; a longer name would be cut to
        // nine.
        name.resize(9, ' ');
        out << "  " << name << command.summary << "\n";
    }
    out << "Run 'tidepool-level COMMAND --help' for a command's arguments.\n";
}

}

int main(int argc, char *argv[])
{
    std::vector<std::string> args(argv + 1, argv + argc);
    // With no arguments, the help is printed and the exit status is 2. With --help or -h as the
    // first argument, the help is followed by every command's usage and the exit status is 0.
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        printHelp(std::cout);
        if (args.empty()) {
            return 2;
        }
        for (const Command &command : COMMANDS) {
            std::cout << "\n"
                      << command.usage();
        }
        return 0;
    }
    const std::string name = args[0];
    args.erase(args.begin());
    // The table is searched in order, and the first matching name runs; its return value ends
    // main.
    for (const Command &command : COMMANDS) {
        if (name != command.name) {
            continue;
        }
        // Help anywhere among the subcommand's arguments wins over running it, even as an option's
        // value, as in "--codename -h".
        if (ToolArgs::asksHelp(args)) {
            std::cout << command.usage();
            return 0;
        }
        try {
            return command.run(args, argv[0]);
        } catch (const std::exception &e) {
            LOG_ERROR(InfoText(e.what()));
            return 2;
        }
    }
    std::cerr << "tidepool-level: unknown command " << name << "\n";
    printHelp(std::cerr);
    return 2;
}

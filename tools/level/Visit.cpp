/*
 * Runs the visit subcommand. It parses its own small command line, then loads the level through a
 * Headless engine with a scratch user directory and fills in empty descriptions and a fresh
 * LevelStatus. It applies each requested event in turn and records after each one whether the
 * level script is planning or a show is running. Each event first interrupts any pending plan, so
 * a report reflects only what that event started. The output is built in a string and printed
 * once, so a load failure prints the codename, the error and an empty event list, never a partial
 * array.
 */
#include "Visit.h"

#include "Headless.h"
#include "Json.h"

#include "level/DescFinder.h"
#include "level/Level.h"
#include "level/LevelScript.h"
#include "level/LevelStatus.h"

#include <iostream>
#include <memory>
#include <sstream>

namespace {

// Answers every level-name and description lookup with an empty string, so the visited level gets
// no name or description text.
class NoDesc : public DescFinder {
    public:
        std::string findLevelName(const std::string &) const override { return ""; }
        std::string findDesc(const std::string &) const override { return ""; }
};

int usageError(const std::string &text)
{
    std::cerr << "tidepool-level visit: " << text << "\n"
              << Visit::usage();
    return Visit::BAD_LEVEL;
}

bool knownEvent(const std::string &event)
{
    // Only these three events are accepted. run checks every event before loading, so a typo fails
    // as a usage error without touching the level.
    return event == "undo" || event == "load" || event == "restart";
}

/**
 * The event as the player's keys cause it. What the level planned before
 * is dropped first, so the answer tells only what this start planned.
 */
void perform(Level *level, const std::string &event)
{
    level->getLevelScript()->interruptPlan();
    if (event == "undo") {
        level->action_undo(1);
        level->finishUndo();
    } else if (event == "load") {
        // Save followed by load reproduces the F2/F3 pair; the saved game lands in the scratch
        // user directory that run set up.
        level->action_save();
        level->action_load();
    } else {
        level->removeShow();
        level->action_restart(1);
    }
}

std::string report(const std::string &event, const Level *level)
{
    std::ostringstream out;
    out << "{\"event\": " << Json::quote(event)
        << ", \"restart_counter\": " << level->getRestartCounter()
        << ", \"plans\": " << Json::boolean(level->getLevelScript()->isPlanning() || level->isShowing())
        << "}";
    return out.str();
}

}

const char *Visit::usage()
{
    return "usage: tidepool-level visit [--systemdir DIR] [--codename NAME] LEVEL_FILE [EVENT ...]\n"
           "  Starts LEVEL_FILE as the game does when the player enters it, with no\n"
           "  window and sound off, then takes it through each EVENT in order:\n"
           "  undo (one step back, then the silent restart that ends it), load\n"
           "  (F2 then F3: save and load a game) and restart (Backspace); the\n"
           "  default is: undo load restart. Prints one JSON object: codename,\n"
           "  error and the events, each with the restart counter and whether the\n"
           "  level planned something (a dialog, a show) in that start.\n"
           "  --systemdir DIR   the data directory (default: the shipped data)\n"
           "  --codename NAME   the level's code name (default: the file's base name)\n"
           "  Exit status: 0 done, 2 usage error or a level that cannot be loaded.\n";
}

int Visit::run(const std::vector<std::string> &args, const char *argv0)
{
    std::string systemdir;
    std::string codename;
    std::vector<std::string> positional;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        // This subcommand parses by hand rather than through ToolArgs. A repeated option keeps its
        // last value, and the value is taken even when it looks like an option.
        if (arg == "--systemdir" || arg == "--codename") {
            if (i + 1 >= args.size()) {
                return usageError(arg + " needs a value");
            }
            (arg == "--systemdir" ? systemdir : codename) = args[++i];
        } else if (arg.size() > 2 && arg.compare(0, 2, "--") == 0) {
            return usageError("unknown option " + arg);
        } else {
            positional.push_back(arg);
        }
    }
    if (positional.empty()) {
        return usageError("LEVEL_FILE is needed");
    }
    std::string file = positional[0];
    std::vector<std::string> events(positional.begin() + 1, positional.end());
    if (events.empty()) {
        events = {"undo", "load", "restart"};
    }
    for (const std::string &event : events) {
        if (!knownEvent(event)) {
            return usageError("unknown event " + event);
        }
    }
    if (systemdir.empty()) {
        systemdir = Headless::defaultSystemDir(argv0);
    }
    if (codename.empty()) {
        codename = Headless::defaultCodename(file);
    }

    Headless engine(systemdir);
    // The saved game of the load event goes to a scratch directory.
    engine.useScratchUserDir();
    NoDesc desc;
    LevelStatus status;
    status.prepareRun(codename, "", -1, "");
    std::unique_ptr<Level> level;
    std::ostringstream out;
    out << "{\"codename\": " << Json::quote(codename);
    try {
        level.reset(engine.loadLevel(file, codename));
        level->fillDesc(&desc);
        level->fillStatus(&status);
        // The start report comes before any event, so there is always one more report than there
        // are events: the default three events give four reports.
        std::string reports = report("start", level.get());
        for (const std::string &event : events) {
            perform(level.get(), event);
            reports += ",\n  " + report(event, level.get());
        }
        out << ", \"error\": null,\n \"events\": [" << reports << "]}\n";
    } catch (const std::exception &e) {
        // Reports already gathered before the exception are dropped, because they were built in
        // reports and never appended to out.
        out << ", \"error\": " << Json::quote(e.what()) << ", \"events\": []}\n";
        std::cout << out.str();
        return BAD_LEVEL;
    }
    std::cout << out.str();
    return DONE;
}

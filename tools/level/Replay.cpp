/*
 * Runs the replay subcommand. It loads a level, feeds each symbol of the moves string to the room,
 * lets the room settle and prints one JSON object. The object describes the outcome and the
 * position and state of each model. An Outcome collects the results along the way and print writes
 * them out. The exit status separates solved, not solved, a load or usage failure, and a move that
 * failed.
 */
#include "Replay.h"

#include "Headless.h"
#include "Json.h"
#include "ToolArgs.h"

#include "level/Cube.h"
#include "level/Level.h"
#include "level/Room.h"

#include "gengine/BaseException.h"

#include <iostream>
#include <memory>
#include <sstream>

namespace {

// failedAt stays -1 unless a move failed. failed marks an error even when its message is empty.
// models holds the finished JSON array text, empty until the room has been described.
struct Outcome {
        std::string codename;
        int steps = 0;
        bool solved = false;
        bool canFinish = false;
        std::string error;
        bool failed = false;
        long long failedAt = -1;
        std::string models;
};

/** Rounds without moves until nothing happens; bounded so a room that never rests still ends. */
void settle(Room *room)
{
    // The bound guarantees the loop ends even if beginFall keeps reporting activity. The closing
    // finishRound runs whether the loop ended on a quiet beginFall or on the limit.
    const int limit = 100000;
    for (int round = 0; round < limit && room->beginFall(false); ++round) {
        room->finishRound(false);
    }
    room->finishRound(false);
}

std::string describeModels(const Room *room)
{
    std::ostringstream out;
    out << "[";
    // Models are listed by index from 0 to getModelCount() - 1, the order of getModel.
    for (int i = 0; i < room->getModelCount(); ++i) {
        const Cube *model = room->getModel(i);
        // The weight is cast to int so it always prints as a number.
        out << (i ? ", " : "") << "{\"index\": " << i
            << ", \"x\": " << model->getLoc().getX()
            << ", \"y\": " << model->getLoc().getY()
            << ", \"alive\": " << Json::boolean(model->isAlive())
            << ", \"out\": " << Json::boolean(model->isOut())
            << ", \"lost\": " << Json::boolean(model->isLost())
            << ", \"weight\": " << static_cast<int>(model->getWeight())
            << ", \"look_left\": " << Json::boolean(model->isLeft()) << "}";
    }
    out << "]";
    return out.str();
}

void print(const Outcome &outcome)
{
    std::cout << "{\"codename\": " << Json::quote(outcome.codename)
              << ", \"steps\": " << outcome.steps
              << ", \"solved\": " << Json::boolean(outcome.solved)
              << ", \"can_finish\": " << Json::boolean(outcome.canFinish)
              << ", \"error\": " << (outcome.error.empty() && !outcome.failed ? "null" : Json::quote(outcome.error))
              << ", \"failed_at\": ";
    if (outcome.failedAt >= 0) {
        std::cout << outcome.failedAt;
    } else {
        std::cout << "null";
    }
    // A load failure never fills models, so the empty string is printed as an empty array.
    std::cout << ",\n \"models\": " << (outcome.models.empty() ? "[]" : outcome.models) << "}\n";
}

}

const char *Replay::usage()
{
    return "usage: tidepool-level replay [--systemdir DIR] [--codename NAME] LEVEL_FILE MOVES\n"
           "  Runs LEVEL_FILE as the game does when it loads a saved game, with no\n"
           "  window and sound off, replays MOVES (\"-\" reads them from standard\n"
           "  input) and lets the room settle. Prints one JSON object: codename,\n"
           "  steps, solved, can_finish, error, failed_at and the models.\n"
           "  --systemdir DIR   the data directory (default: the shipped data)\n"
           "  --codename NAME   the level's code name (default: the file's base name)\n"
           "  Exit status: 0 solved, 1 not solved, 2 usage error or a level that\n"
           "  cannot be loaded, 3 a move that could not be performed.\n";
}

int Replay::run(const std::vector<std::string> &args, const char *argv0)
{
    ToolArgs line(args, {"--systemdir", "--codename"});
    line.expectPositional(2, "LEVEL_FILE and MOVES");
    if (!line.error().empty()) {
        return ToolArgs::usageError("replay", line.error(), usage(), BAD_LEVEL);
    }
    const std::string &file = line.positional()[0];
    const std::string moves = ToolArgs::readMoves(line.positional()[1]);
    Outcome outcome;
    // --codename overrides the default base name of the file.
    outcome.codename = line.has("--codename") ? line.value("--codename")
                                              : Headless::defaultCodename(file);

    // The engine is declared before the level so that the level is destroyed while the agents are
    // still running.
    Headless engine(line.systemdir(argv0));
    std::unique_ptr<Level> level;
    try {
        level.reset(engine.loadLevel(file, outcome.codename));
    } catch (const std::exception &e) {
        // Before the level loads there is no room, so only the codename and the error are
        // reported, with exit status 2.
        outcome.error = e.what();
        outcome.failed = true;
        print(outcome);
        return BAD_LEVEL;
    }
    Room *room = level->getRoom();
    int status = NOT_SOLVED;
    try {
        for (size_t i = 0; i < moves.size(); ++i) {
            // failedAt is set before each move, so when loadMove throws it holds the index of the
            // symbol that failed, for example 2 for the third symbol.
            outcome.failedAt = static_cast<long long>(i);
            room->loadMove(moves[i]);
        }
        // Reset after the last move, so a failure during settling has no index.
        outcome.failedAt = -1;
        settle(room);
    } catch (const LoadException &e) {
        outcome.error = e.what();
        outcome.failed = true;
        status = BAD_MOVE;
    }
    // steps is the number of moves the room recorded, which can be fewer than the moves string
    // after a failure.
    outcome.steps = static_cast<int>(room->getMoves().size());
    outcome.solved = room->isSolved();
    outcome.canFinish = room->canFinish();
    outcome.models = describeModels(room);
    print(outcome);
    // A failed move takes precedence over whether the room ended up solved.
    if (status == BAD_MOVE) {
        return status;
    }
    return outcome.solved ? SOLVED : NOT_SOLVED;
}

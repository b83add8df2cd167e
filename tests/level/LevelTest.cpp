/*
 * Drives whole levels through LevelEnv. Each test starts a level from a Lua script with
 * startLevel, advances it with cycle or cycles, and checks the room, the restart counter, the
 * moves string, the notice or files written under the user directory. LevelPlay presses keys and
 * waits for the step to finish. LevelShaft compares item and fish places across undo and redo.
 * LevelSave snapshots every model around a save and a load. The expectations rest on the cycle in
 * which the first round comes, a level ends or restarts, and a move comes to rest.
 */
#include "LevelEnv.h"

#include "level/Controls.h"
#include "level/Cube.h"
#include "level/Level.h"
#include "level/LevelScript.h"
#include "level/Room.h"
#include "level/Rules.h"

#include "level/LevelNotice.h"

#include "gengine/KeyStroke.h"
#include "gengine/TestSupport.h"
#include "plan/StateInput.h"

#include <cstdio>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// A walled room with one small fish at x 5, row 2, with open floor to its left and above, so it
// can step left down to x 2 and up to row 1.
const char *const OPEN_ROOM = R"(
file_include("script/level_lib.lua")
lib.createRoom{
    map = {
        "########",
        "#......#",
        "#....s.#",
        "#......#",
        "########",
    },
    legend = {
        ["#"] = {kind = "item_fixed"},
        s = {kind = "fish_small"},
    },
}
)";

class LevelPlay : public LevelEnv {
    protected:
        /** The small fish of OPEN_ROOM: the walls come first in reading order. */
        V2 fishLoc() const { return room()->getModel(1)->getLoc(); }
        // Sends the key straight to the room, then runs eight cycles; in these rooms that is
        // enough for one step to end before a location is read.
        void press(SDLKey key)
        {
            room()->controlEvent(key);
            cycles(8);
        }
        // One symbol per move is recorded, as the asserts show: "l" for left, "u" for up.
        std::string moves() const { return room()->getMoves(); }
};

TEST_F(LevelPlay, FirstRoundComesInTheSecondCycleAndASolvedLevelLeavesAfterElevenMore)
{
    // The room holds only walls, and lib.update appends level_isNewRound to a Lua table that
    // persists between cycles.
    startLevel("calm", R"(
file_include("script/level_lib.lua")
lib.createRoom{map = {"###"}, legend = {["#"] = {kind = "item_fixed"}}}
rounds = rounds or {}
lib.update = function() rounds[#rounds + 1] = level_isNewRound() end
)");
    cycles(2);
    // The first update saw no new round and the second saw one, so rounds begin in cycle 2.
    m_level->getLevelScript()->doString("assert(rounds[1] == false and rounds[2] == true)");
    // The room without goals is solved at rest from the first cycle on:
    // the countdown is set then, runs 10 cycles and ends the level in the 12th.
    cycles(9);
    EXPECT_FALSE(levelLeft());
    cycle();
    EXPECT_TRUE(levelLeft());
    // Leaving through the countdown marks the level complete in the status.
    EXPECT_TRUE(m_status->isComplete());
}

TEST_F(LevelPlay, ALostLevelRestartsItself76CyclesAfterTheFishDied)
{
    startLevel("crushed", R"(
file_include("script/level_lib.lua")
lib.createRoom{
    map = {"#####", "#.b.#", "#.s.#", "#####"},
    legend = {["#"] = {kind = "item_fixed"}, b = {kind = "item_heavy"}, s = {kind = "fish_small"}},
}
)");
    // The first round (cycle 2) kills the small fish under the heavy item.
    cycles(2);
    // Model 2 is the fish: the walls are model 0 and the heavy item model 1, in reading order.
    EXPECT_FALSE(room()->getModel(2)->isAlive());
    // After 77 cycles in all the first attempt still runs; the counter starts at 1 for it.
    cycles(75);
    EXPECT_EQ(1, m_level->getRestartCounter());
    // The 78th cycle, 76 after the death in cycle 2, restarts the level: the counter moves to 2
    // and the room is built anew with a living fish.
    cycle();
    EXPECT_EQ(2, m_level->getRestartCounter());
    EXPECT_TRUE(room()->getModel(2)->isAlive());
}

TEST_F(LevelPlay, RestartKeyCountsAndLoadingDoesNot)
{
    startLevel("open", OPEN_ROOM);
    cycles(3);
    // Backspace through the level's input restarts at once, with no cycle run, and counts as a new
    // attempt.
    m_level->getInput()->keyEvent(KeyStroke(SDLK_BACKSPACE, KMOD_NONE));
    EXPECT_EQ(2, m_level->getRestartCounter());
    cycles(3);
    // A save followed by a load replays the game but is not a restart, so the counter stays at 2.
    m_level->action_save();
    m_level->action_load();
    EXPECT_EQ(2, m_level->getRestartCounter());
}

TEST_F(LevelPlay, UndoStepsBackWhileHeldRedoStepsForthAndPlayGoesOn)
{
    startLevel("open", OPEN_ROOM);
    cycles(3);
    // The fish starts at x 5, the column of s in OPEN_ROOM.
    std::vector<int> xs = {fishLoc().getX()};
    for (int i = 0; i < 3; ++i) {
        press(SDLK_LEFT);
        xs.push_back(fishLoc().getX());
    }
    ASSERT_EQ((std::vector<int>{5, 4, 3, 2}), xs);
    ASSERT_EQ("lll", moves());

    // Undo held for one cycle before its release goes back two moves, from x 2 to x 4, so a held
    // undo keeps stepping while cycles run; finishUndo is the release.
    m_level->action_undo(1);
    cycle();
    m_level->finishUndo();
    EXPECT_EQ(4, fishLoc().getX());
    EXPECT_EQ("l", moves());
    EXPECT_FALSE(m_level->isUndoing());

    // A step of -1 is redo; pressed and released with no cycle between, it goes forth exactly one
    // move, to x 3 and "ll".
    m_level->action_undo(-1);
    m_level->finishUndo();
    EXPECT_EQ(3, fishLoc().getX());
    EXPECT_EQ("ll", moves());

    // Play goes on from the restored place: up moves the fish from (3,2) to (3,1). Neither undo
    // nor redo counted as a restart.
    press(SDLK_UP);
    EXPECT_EQ("llu", moves());
    EXPECT_EQ(V2(3, 1).toString(), fishLoc().toString());
    EXPECT_EQ(1, m_level->getRestartCounter());

    // The new move ended the redo history: redo finds nothing to go to.
    m_level->action_undo(-1);
    m_level->finishUndo();
    EXPECT_EQ("llu", moves());
}

// Pushing the item left drops it down the shaft, three rows deep.
const char *const SHAFT_ROOM = R"(
file_include("script/level_lib.lua")
lib.createRoom{
    map = {
        "########",
        "#......#",
        "#...as.#",
        "###.####",
        "###.####",
        "###.####",
        "########",
    },
    legend = {
        ["#"] = {kind = "item_fixed"},
        a = {kind = "item_light"},
        s = {kind = "fish_small"},
    },
}
)";

class LevelShaft : public LevelPlay {
    protected:
        /** Where the item and the fish are. */
        std::string places() const
        {
            // Model 1 is the light item and model 2 the fish, since a precedes s in reading order;
            // one string lets a single comparison cover both.
            return room()->getModel(1)->getLoc().toString() + " " + room()->getModel(2)->getLoc().toString();
        }
        /** One step of undo (1) or redo (-1), the key released at once. */
        void undo(int steps)
        {
            // With no cycle between press and release, each call moves exactly one step.
            m_level->action_undo(steps);
            m_level->finishUndo();
        }
};

TEST_F(LevelShaft, UndoAcrossAFallLandsWhereTheFallEnded)
{
    startLevel("shaft", SHAFT_ROOM);
    cycles(3);
    const std::string start = places();
    // The press and eight more cycles let the pushed item fall three rows and come to rest before
    // the place is taken.
    press(SDLK_LEFT);
    cycles(8);
    const std::string landed = places();
    // The item was pushed from (4,2) to (3,2) and fell to (3,5).
    ASSERT_EQ(V2(3, 5).toString(), room()->getModel(1)->getLoc().toString());
    press(SDLK_UP);
    ASSERT_EQ("lu", moves());

    // The first undo goes back over the up move to where the fall ended; the second goes over the
    // push to the start, so a push and its fall make one undo step.
    undo(1);
    EXPECT_EQ(landed, places());
    EXPECT_EQ("l", moves());
    undo(1);
    EXPECT_EQ(start, places());
    EXPECT_EQ("", moves());
}

TEST_F(LevelShaft, NoUndoPointIsTakenInTheMiddleOfAFall)
{
    startLevel("shaft", SHAFT_ROOM);
    cycles(3);
    const std::string start = places();
    // The key goes straight to the room with no settling cycles, so the loop below can stop while
    // the item is still in the shaft.
    room()->controlEvent(SDLK_LEFT);
    // Runs cycles until the item reaches row 3, the shaft's top, with a cap of 40 so a stalled
    // fall cannot loop forever.
    for (int i = 0; i < 40 && room()->getModel(1)->getLoc().getY() < 3; ++i) {
        cycle();
    }
    ASSERT_EQ(V2(3, 3).toString(), room()->getModel(1)->getLoc().toString()) << "the item is falling";

    // Undo in the fall goes back before the push. The fall never came to
    // rest, so there is nothing to redo: a redo must not bring back the
    // item hanging in the shaft.
    undo(1);
    EXPECT_EQ(start, places());
    undo(-1);
    EXPECT_EQ(start, places());
    EXPECT_EQ("", moves());
}

// The extra fish sits right under the light item, so an up move pushes it; the walls are model 0,
// the item model 1, the fish model 2.
const char *const EXTRA_ROOM = R"(
file_include("script/level_lib.lua")
lib.createRoom{
    map = {
        "#########",
        "#.......#",
        "#....a..#",
        "#....e..#",
        "#########",
    },
    legend = {
        ["#"] = {kind = "item_fixed"},
        a = {kind = "item_light"},
        e = {kind = "fish_extra-'\\\"]"},
    },
}
)";

class LevelSave : public LevelPlay {
    protected:
        /** Moves the extra fish by a symbol the way a scripted show does. */
        void show(const std::string &luaSymbol)
        {
            // The symbol is pasted into Lua as an expression, so callers pass it already quoted;
            // the six cycles let the scripted move end.
            m_level->getLevelScript()->doString(
                "level_planShow(function() return level_action_move(" + luaSymbol + ") end)");
            cycles(6);
        }
        std::vector<std::pair<std::string, bool>> snapshot() const
        {
            // Location and facing of every model in index order, so equal snapshots mean the same
            // room.
            std::vector<std::pair<std::string, bool>> models;
            for (int i = 0; i < room()->getModelCount(); ++i) {
                models.push_back({room()->getModel(i)->getLoc().toString(), room()->getModel(i)->isLeft()});
            }
            return models;
        }
};

TEST_F(LevelSave, SaveThenLoadRestoresEveryModelWhateverTheSymbols)
{
    startLevel("extra", EXTRA_ROOM);
    cycles(3);
    // Symbols up ', down \, left ", right ]: a turn, a push up, a step right.
    show("']'");
    show("\"'\"");
    show("']'");
    ASSERT_EQ("]']", moves());
    std::vector<std::pair<std::string, bool>> saved = snapshot();
    m_level->action_save();
    std::string file = LevelEnv::readFile(userDir() + "/saves/extra.lua");
    // The save starts with a newline and the moves as a single-quoted Lua string in which the
    // apostrophe is escaped, followed by the models part.
    EXPECT_EQ(0u, file.find("\nsaved_moves = ']\\']'\n\nsaved_models = "));
    EXPECT_NE('\n', file.back());

    // Down and left then change the room, so the load has something to put back.
    show("'\\\\'");
    show("'\"'");
    EXPECT_NE(saved, snapshot());

    // The load replays the saved moves over eight cycles and ends with the moves and every model
    // as they were at the save.
    m_level->action_load();
    cycles(8);
    EXPECT_FALSE(m_level->isLoading());
    EXPECT_EQ("]']", moves());
    EXPECT_EQ(saved, snapshot());
}

TEST_F(LevelSave, ASavedGameWithAnEmptyMovesStringHasTwoApostrophes)
{
    startLevel("open", OPEN_ROOM);
    // After one cycle nothing has moved, so the saved moves are empty.
    cycles(1);
    m_level->action_save();
    std::string file = LevelEnv::readFile(userDir() + "/saves/open.lua");
    EXPECT_EQ(0u, file.find("\nsaved_moves = ''\n\nsaved_models = {"));
}

TEST_F(LevelSave, ALevelThatCannotBeFinishedIsNotSaved)
{
    startLevel("crushed", R"(
file_include("script/level_lib.lua")
lib.createRoom{
    map = {"#####", "#.b.#", "#.s.#", "#####"},
    legend = {["#"] = {kind = "item_fixed"}, b = {kind = "item_heavy"}, s = {kind = "fish_small"}},
}
)");
    const std::string file = userDir() + "/saves/crushed.lua";
    const std::string earlier = "saved_moves = ''\nsaved_models = 'earlier'\n";
    // writeData's path leads to the same file userDir() names here, as the comparison below relies
    // on.
    writeData("../user/saves/crushed.lua", earlier);
    // Once the fish is dead, saving leaves the earlier file as it was.
    cycles(2);
    ASSERT_FALSE(room()->getModel(2)->isAlive());
    m_level->action_save();
    EXPECT_EQ(earlier, LevelEnv::readFile(file)) << "the earlier saved game is kept";
    // With the file removed, a second save still writes nothing, so the refusal does not hinge on
    // a file already being there.
    remove(file.c_str());
    m_level->action_save();
    EXPECT_NE(0, access(file.c_str(), F_OK)) << "no saved game is written";
}

TEST_F(LevelSave, ABadMoveInASavedGameStopsTheLoadingAndTheGameGoesOn)
{
    startLevel("open", OPEN_ROOM);
    cycles(3);
    writeData("../user/saves/open.lua", "saved_moves = 'x'\nsaved_models = 'old'\n");
    // The load meets the bad symbol, stops loading within three cycles and leaves a playable room
    // with no moves.
    m_level->action_load();
    cycles(3);
    EXPECT_FALSE(m_level->isLoading());
    EXPECT_EQ("", moves());
}

TEST_F(LevelSave, ASavedGameThatFailsLeavesTheLevelAsItWasAndSaysSo)
{
    // Gives the notice text for a failed load, so the notice can be compared.
    writeData("script/labels.lua", "label_text('level_load_failed', 'en', 'The saved game cannot be loaded.')");
    struct Case {
            const char *content;
            const char *reason;
    };
    // Each case pairs a save file with text the warning must contain: broken Lua, missing or
    // non-text moves, a models table of the wrong count or shape, a non-table models value, a file
    // that calls the loader itself, and one refused as not compiled code.
    const Case cases[] = {
        {"\nsaved_moves = 'll", "unfinished string"},
        {"", "saved_moves is not a text"},
        {"saved_moves = 12", "saved_moves is not a text"},
        {"saved_moves = 'l'\nsaved_models = {moves = 'l', models = {{1}}}", "has 1 models, the room 2"},
        {"saved_moves = 'l'\nsaved_models = {moves = 'l', models = {{0, 0, false, 0, 0, 3, ''}, {1}}}",
            "saved model 1 has the wrong shape"},
        {"saved_moves = 'l'\nsaved_models = {moves = 'l', models = {}, state = '{'}", "has 0 models"},
        {"saved_moves = 'l'\nsaved_models = 'x'", "not a table"},
        {"level_action_load()", "level_action_load"},
        {"\x1bLua", "not compiled code"},
    };
    startLevel("open", OPEN_ROOM);
    cycles(3);
    // Two moves give the state and undo history every failed load must keep: x 3 and "ll".
    press(SDLK_LEFT);
    press(SDLK_LEFT);
    ASSERT_EQ("ll", moves());
    for (const Case &c : cases) {
        writeData("../user/saves/open.lua", c.content);
        // captureLog collects the log at info level and above during the load, so the warning's
        // file and reason can be checked.
        std::string log = testsupport::captureLog([&]() { m_level->action_load(); }, LOG_LEVEL_INFO);
        // Three cycles later the moves, the fish and the restart counter are unchanged: a failed
        // load neither replays nor restarts.
        cycles(3);
        EXPECT_EQ("ll", moves()) << c.content;
        EXPECT_EQ(3, fishLoc().getX()) << c.content;
        EXPECT_EQ(1, m_level->getRestartCounter());
        EXPECT_NE(std::string::npos, log.find("WARNING cannot load game")) << log;
        EXPECT_NE(std::string::npos, log.find("saves/open.lua")) << log;
        EXPECT_NE(std::string::npos, log.find(c.reason)) << c.content << "\n"
                                                         << log;
        EXPECT_EQ("The saved game cannot be loaded.", m_level->getNotice()->getText());
        // The globals read from the file are cleared after each failure, so a bad file leaves
        // nothing for the next load.
        m_level->getLevelScript()->doString("assert(saved_moves == nil and saved_models == nil)");
    }
    // The undo history is the one from before: one step back.
    m_level->action_undo(1);
    m_level->finishUndo();
    EXPECT_EQ("l", moves());
}

TEST_F(LevelSave, AnEarlierLoadLeavesNothingBehindForTheNextOne)
{
    startLevel("open", OPEN_ROOM);
    cycles(3);
    // A save and load of one left move first, leaving "l".
    press(SDLK_LEFT);
    m_level->action_save();
    m_level->action_load();
    cycles(8);
    ASSERT_EQ("l", moves());
    // A saved game of moves alone: the room replays them from the start,
    // never the snapshot of the load before.
    writeData("../user/saves/open.lua", "saved_moves = 'u'");
    m_level->action_load();
    cycles(12);
    EXPECT_EQ("u", moves());
    // (5,1) is the start (5,2) moved up, not the place the earlier load's left step would give.
    EXPECT_EQ(V2(5, 1).toString(), fishLoc().toString());
}

TEST_F(LevelPlay, ReplayModeShowsOneMovePerRoundAndNeverEndsTheLoading)
{
    startLevel("open", OPEN_ROOM);
    // Counts lib.update calls in a Lua global, replacing the room script's update.
    m_level->getLevelScript()->doString("updates = 0; lib.update = function() updates = updates + 1 end");
    cycles(1);
    m_level->loadReplay("ll");
    // One cycle after loadReplay the first move is played; ten more play the second.
    cycles(1);
    EXPECT_EQ("l", moves());
    cycles(10);
    EXPECT_EQ("ll", moves());
    EXPECT_EQ(3, fishLoc().getX());
    // Loading stays on after the replay's moves run out.
    EXPECT_TRUE(m_level->isLoading());
    // Only the update of the cycle before the replay ran, so no update runs while replaying.
    m_level->getLevelScript()->doString("assert(updates == 1, updates)");
}

TEST_F(LevelPlay, ARunawayLevelFileFailsAsAnyScriptErrorInItDoes)
{
    // outcomeOf returns what the call reported; a script that never ends is cut off and reported
    // at its file and line like any script error.
    std::string said = testsupport::outcomeOf([&]() {
        startLevel("loop", "while true do end\n");
        cycles(2);
    });
    EXPECT_TRUE(testsupport::contains(said, "loop.lua:1: script runs too long")) << said;
}

TEST_F(LevelPlay, ARunawayLevelUpdateFailsAsAnyScriptErrorInItDoes)
{
    const std::string loop = "while true do end\n";
    std::string said = testsupport::outcomeOf([&]() {
        // The loop sits in lib.update, so the level loads and the time limit fires in a later
        // update.
        startLevel("busy", std::string(OPEN_ROOM) + "lib.update = function() " + loop + " end");
        cycles(3);
    });
    EXPECT_TRUE(testsupport::contains(said, "script runs too long")) << said;
}

TEST_F(LevelPlay, RunawaySavedGamesAndSolutionsEndWithAWarningOrError)
{
    startLevel("open", OPEN_ROOM);
    cycles(3);
    // Both files set saved_moves first, so the reported place is the loop rather than the first
    // statement.
    const std::string loop = "saved_moves = ''\nwhile true do end\n";
    writeData("../user/saves/open.lua", loop);
    writeData("../user/solved/open.lua", loop);

    std::string said = testsupport::outcomeOf([&]() { m_level->action_load(); cycles(3); });
    EXPECT_TRUE(testsupport::contains(said, "saves/open.lua:2: script runs too long")) << said;

    std::string moves = "(not read)";
    // Reading the solved moves only warns and gives an empty string.
    said = testsupport::outcomeOf([&]() { moves = m_status->readSolvedMoves(); });
    EXPECT_TRUE(testsupport::contains(said, "WARNING")) << said;
    EXPECT_TRUE(testsupport::contains(said, "solved/open.lua:2: script runs too long")) << said;
    EXPECT_EQ("", moves);
    // The player's files stay as they were.
    EXPECT_EQ(loop, LevelEnv::readFile(userDir() + "/saves/open.lua"));
    EXPECT_EQ(loop, LevelEnv::readFile(userDir() + "/solved/open.lua"));
}

TEST_F(LevelPlay, RoomsAndModelsAtTheEdgesAreRefusedWithClearErrors)
{
    struct Case {
            const char *script;
            const char *error;
    };
    // Bad room sizes, a second room, fish shapes with no cells (the big one all dots), and
    // locations at the smallest int.
    const Case cases[] = {
        {"level_createRoom(0, 0, '')", "bad room size; w=0; h=0"},
        {"level_createRoom(5, 0, '')", "bad room size; w=5; h=0"},
        {"level_createRoom(3, 3, '')\nlevel_createRoom(4, 4, '')", "room is already created"},
        {"level_createRoom(3, 3, '')\ngame_addModel('fish_small', 1, 1, '')", "fish has an empty shape"},
        {"level_createRoom(3, 3, '')\ngame_addModel('fish_big', 1, 1, '...\\n..')", "fish has an empty shape"},
        {"level_createRoom(3, 3, '')\ngame_addModel('item_light', -2147483648, 0, 'X')", "bad location"},
        {"level_createRoom(3, 3, '')\ngame_addModel('item_light', 0, -2147483648, 'X')", "bad location"},
    };
    int number = 0;
    for (const Case &c : cases) {
        std::string said = testsupport::outcomeOf([&]() {
            // A fresh codename per case, edge1, edge2 and so on, from the pre-increment.
            startLevel("edge" + std::to_string(++number), c.script);
            cycles(1);
        });
        EXPECT_TRUE(testsupport::contains(said, c.error)) << c.script << "\n"
                                                          << said;
        // Only the bottom state stays for the next case.
        testsupport::outcomeOf([&]() {
            // Pops every state the failed start left above the bottom one and lets the manager
            // apply the pops, inside outcomeOf so errors here do not end the test.
            while (m_manager->size() > 1) {
                m_manager->popState(m_manager->top());
            }
            m_manager->updateGame();
        });
    }
}

}

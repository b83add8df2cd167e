#include "LevelEnv.h"

#include "level/Cube.h"
#include "level/Level.h"
#include "level/LevelHint.h"
#include "level/LevelScript.h"
#include "level/Room.h"

#include "gengine/KeyStroke.h"
#include "gengine/OptionAgent.h"
#include "plan/StateInput.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace {

// The small fish must leave down the shaft at the right; pushing the shell
// down the shaft ("rrrrr": a turn and four steps) blocks it for good.
// Shortest from the start: "u", a turn, five "r" and three "d": 10.
const char *const PIT_ROOM = R"(
file_include("script/level_lib.lua")
lib.createRoom{
    map = {
        "########",
        "#......#",
        "#s.a...#",
        "######.#",
        "######.#",
    },
    legend = {
        ["#"] = {kind = "item_fixed"},
        s = {kind = "fish_small"},
        a = {kind = "item_light"},
    },
}
-- Counts what the engine asks the level library to say.
stuck_told = 0
local tell = script_stuck
function script_stuck()
    stuck_told = stuck_told + 1
    tell()
    stuck_talking = model_isTalking(1)
end
)";

class LevelHintPlay : public LevelEnv {
    protected:
        /** The shipped labels, so that the lines read as the player reads them. */
        void SetUp() override
        {
            LevelEnv::SetUp();
            std::filesystem::copy_file(std::string(std::getenv("TIDEPOOL_SOURCE_DIR")) + "/data/script/labels.lua",
                systemDir() + "/script/labels.lua");
        }
        void press(SDLKey key, int times = 1)
        {
            for (int i = 0; i < times; ++i) {
                room()->controlEvent(key);
                cycles(8);
            }
        }
        std::string moves() const { return room()->getMoves(); }
        const LevelHint *hint() const { return m_level->getHint(); }
        /** Cycles until the search has answered; the search runs on its own thread. */
        void waitForAnswer()
        {
            for (int i = 0; i < 10000 && hint()->getShow() == LevelHint::SHOW_SEARCHING; ++i) {
                cycle();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            ASSERT_EQ(LevelHint::SHOW_ANSWER, hint()->getShow());
        }
        /** Cycles until no search of the level runs any more, the watch included. */
        void settleWatch()
        {
            for (int i = 0; i < 200; ++i) {
                cycle();
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        }
        /** Whether the level library was asked to tell the fish exactly n times. */
        bool told(int n) const
        {
            try {
                m_level->getLevelScript()->doString("assert(stuck_told == " + std::to_string(n) + ")");
            } catch (const std::exception &) {
                return false;
            }
            return true;
        }
        /** Into the pit and a turn after it, with the watch on or off. */
        void playIntoThePit(const char *warn, int expected)
        {
            OptionAgent::instance()->setParam("warn_stuck", warn);
            startLevel("pit", PIT_ROOM);
            cycles(3);
            press(SDLK_RIGHT, 4);
            settleWatch();
            EXPECT_TRUE(told(0));
            press(SDLK_RIGHT);
            settleWatch();
            EXPECT_TRUE(told(expected));
            // Whatever follows a lost position is lost too and not told again.
            press(SDLK_LEFT);
            settleWatch();
            EXPECT_TRUE(told(expected));
            EXPECT_EQ("rrrrrl", moves());
        }
};

TEST_F(LevelHintPlay, AHintNamesTheNextMoveAndLeavesTheMovesAlone)
{
    OptionAgent::instance()->setParam("warn_stuck", "0");
    startLevel("pit", PIT_ROOM);
    cycles(3);
    press(SDLK_RIGHT, 2);
    ASSERT_EQ("rr", moves());
    ASSERT_TRUE(m_level->action_hint());
    EXPECT_EQ(LevelHint::SHOW_SEARCHING, hint()->getShow());
    waitForAnswer();
    EXPECT_EQ(HintFinder::SOLVABLE, hint()->getAnswer().verdict);
    EXPECT_EQ(8, hint()->getAnswer().remaining);
    EXPECT_EQ("8 moves to go", hint()->getText());
    EXPECT_EQ("rr", moves());
    EXPECT_EQ(1, hint()->getHintsUsed());
    // Following the hint: the next answer is one move shorter.
    press(hint()->getAnswer().next == 'u' ? SDLK_UP : SDLK_RIGHT);
    EXPECT_EQ(LevelHint::SHOW_NOTHING, hint()->getShow());
    ASSERT_TRUE(m_level->action_hint());
    waitForAnswer();
    EXPECT_EQ(7, hint()->getAnswer().remaining);
    EXPECT_EQ(2, hint()->getHintsUsed());
}

TEST_F(LevelHintPlay, ASolutionFoundWithHintsIsStoredWithTheirNumber)
{
    OptionAgent::instance()->setParam("warn_stuck", "0");
    startLevel("pit", PIT_ROOM);
    cycles(3);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(m_level->action_hint());
        waitForAnswer();
    }
    press(SDLK_UP);
    press(SDLK_RIGHT, 6);
    press(SDLK_DOWN, 3);
    cycles(40);
    EXPECT_TRUE(levelLeft());
    EXPECT_EQ("\nsaved_moves = 'urrrrrrddd'\nsaved_hints = 2\n", readFile(userDir() + "/solved/pit.lua"));
}

TEST_F(LevelHintPlay, NoWayOutSaysHowFarAndUndoGoesThere)
{
    OptionAgent::instance()->setParam("warn_stuck", "0");
    startLevel("pit", PIT_ROOM);
    cycles(3);
    press(SDLK_RIGHT, 5);
    press(SDLK_LEFT, 2);
    ASSERT_EQ("rrrrrll", moves());
    ASSERT_TRUE(m_level->action_hint());
    waitForAnswer();
    EXPECT_EQ(HintFinder::UNSOLVABLE, hint()->getAnswer().verdict);
    EXPECT_EQ(3, hint()->getAnswer().undo);
    EXPECT_EQ("No way out from here - undo 3 moves", hint()->getText());
    EXPECT_EQ(4, hint()->undoTarget());
    m_level->action_undoTo(hint()->undoTarget());
    cycles(3);
    EXPECT_EQ("rrrr", moves());
    EXPECT_EQ(-1, hint()->undoTarget());
    ASSERT_TRUE(m_level->action_hint());
    waitForAnswer();
    EXPECT_EQ(HintFinder::SOLVABLE, hint()->getAnswer().verdict);
    EXPECT_EQ(6, hint()->getAnswer().remaining);
}

TEST_F(LevelHintPlay, AMoveOrEscapeCancelsTheSearch)
{
    OptionAgent::instance()->setParam("warn_stuck", "0");
    startLevel("pit", PIT_ROOM);
    cycles(3);
    ASSERT_TRUE(m_level->action_hint());
    press(SDLK_UP);
    EXPECT_EQ(LevelHint::SHOW_NOTHING, hint()->getShow());
    EXPECT_FALSE(hint()->isSearching());
    ASSERT_TRUE(m_level->action_hint());
    EXPECT_TRUE(m_level->cancelHint());
    EXPECT_FALSE(m_level->cancelHint());
    EXPECT_EQ(LevelHint::SHOW_NOTHING, hint()->getShow());
    // Escape cancels a search and leaves the level only when none runs.
    ASSERT_TRUE(m_level->action_hint());
    m_level->getInput()->keyEvent(KeyStroke(SDLK_ESCAPE, KMOD_NONE));
    cycles(2);
    EXPECT_FALSE(levelLeft());
    EXPECT_EQ(LevelHint::SHOW_NOTHING, hint()->getShow());
    m_level->getInput()->keyEvent(KeyStroke(SDLK_ESCAPE, KMOD_NONE));
    cycles(2);
    EXPECT_TRUE(levelLeft());
}

TEST_F(LevelHintPlay, TheFishSayOnceThatTheyAreStuck)
{
    playIntoThePit("1", 1);
    // The small fish (after the walls) said it.
    EXPECT_NO_THROW(m_level->getLevelScript()->doString("assert(stuck_talking)"));
}

TEST_F(LevelHintPlay, NothingIsSaidWithTheWatchOff)
{
    playIntoThePit("0", 0);
}

}

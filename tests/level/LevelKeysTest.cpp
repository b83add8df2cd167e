// The player's keys in a level: keys rebound in the configuration or while
// the level runs move the fish and work the level keys, the keys they
// replaced do nothing any more, and the gamepad's d-pad moves the active
// fish as a held arrow key does.
#include "LevelEnv.h"

#include "level/Level.h"
#include "level/Room.h"

#include "gengine/InputAgent.h"
#include "gengine/KeyStroke.h"
#include "gengine/OptionAgent.h"
#include "plan/StateInput.h"

#include <cstring>
#include <string>

namespace {

// The small fish starts left of the big one, with free water on every side of both, so each press
// should give exactly one move.
const char *const TWO_FISH = R"(
file_include("script/level_lib.lua")
lib.createRoom{
    map = {
        "##########",
        "#........#",
        "#..s...S.#",
        "#........#",
        "##########",
    },
    legend = {
        ["#"] = {kind = "item_fixed"},
        s = {kind = "fish_small"},
        S = {kind = "fish_big"},
    },
}
)";

// A one-row corridor with the fish at its right end, so a held left can swim it many cells before
// the wall.
const char *const LONG_ROOM = R"(
file_include("script/level_lib.lua")
lib.createRoom{
    map = {
        "####################",
        "#..................#",
        "#.................s#",
        "####################",
    },
    legend = {
        ["#"] = {kind = "item_fixed"},
        s = {kind = "fish_small"},
    },
}
)";

class LevelKeys : public LevelEnv {
    protected:
        // A full press and release, then eight cycles so that the move finishes before moves() is
        // read.
        void press(SDLKey key)
        {
            m_level->getInput()->keyEvent(KeyStroke(key, KMOD_NONE));
            m_level->getInput()->keyUpEvent(KeyStroke(key, KMOD_NONE));
            cycles(8);
        }
        std::string moves() const { return room()->getMoves(); }
        // The event is zeroed so that the joystick and hat indexes are 0. It goes through SDL's
        // queue, and InputAgent::update then reads it as real input would.
        void pushHat(Uint8 value)
        {
            SDL_Event event;
            std::memset(&event, 0, sizeof(event));
            event.type = SDL_JOYHATMOTION;
            event.jhat.type = event.type;
            event.jhat.value = value;
            ASSERT_EQ(0, SDL_PushEvent(&event));
            InputAgent::instance()->update();
        }
};

}

TEST_F(LevelKeys, ARemappedKeyMovesItsFishAndTheOldKeyNoLongerDoes)
{
    struct Case {
            const char *param;
            const char *value;
            SDLKey newKey;
            SDLKey oldKey;
            const char *moves;
    };
    // Each row gives the option, its new value, the key that value names, the default key it
    // replaced, and the move expected. Lowercase symbols are small-fish moves and uppercase ones
    // big-fish moves; key_left moves the active fish, which is the small one at the start.
    const Case cases[] = {
        {"key_small_left", "u", SDLK_u, SDLK_j, "l"},
        {"key_big_left", "f", SDLK_f, SDLK_a, "L"},
        {"key_left", "kp4", SDLK_KP4, SDLK_LEFT, "l"},
        {"key_small_up", "e", SDLK_e, SDLK_i, "u"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.param) + "=" + c.value);
        // Cleared before the level starts so that the level begins with the default binding, which
        // the running level must then drop.
        OptionAgent::instance()->setParam(c.param, "");
        startLevel("two", TWO_FISH);
        cycles(3);
        // Rebound while the level runs, as the keys page does.
        OptionAgent::instance()->setParam(c.param, c.value);
        // The replaced key must no longer move anything.
        press(c.oldKey);
        EXPECT_EQ("", moves());
        press(c.newKey);
        EXPECT_EQ(c.moves, moves());
        // Leaving the level lets the next case start a fresh one.
        m_level->quitState();
        cycles(1);
    }
}

TEST_F(LevelKeys, KeysFromTheConfigurationWorkFromTheStartAndAConflictKeepsTheDefault)
{
    // "j" is the default small-fish left key (see the case table above), so key_switch set to "j"
    // conflicts with it.
    writeData("script/options.lua",
        "setParam(\"key_restart\", \"r\")\n"
        "setParam(\"key_switch\", \"j\")\n");
    // Read again, as at start-up.
    OptionAgent::instance()->setParam("systemdir", "");
    // Only after this is the new options file in effect, which must happen before the level
    // starts.
    OptionAgent::instance()->setParam("systemdir", systemDir());
    startLevel("two", TWO_FISH);
    cycles(3);
    press(SDLK_BACKSPACE);
    // The count starts at 1 for the run begun by startLevel; Backspace leaves it there, and "r"
    // raises it to 2.
    EXPECT_EQ(1, m_level->getRestartCounter()) << "the old restart key does nothing";
    press(SDLK_r);
    EXPECT_EQ(2, m_level->getRestartCounter());

    // "j" belongs to the small fish, so switching stays on Space.
    press(SDLK_j);
    // "j" still moves the small fish left, so it was not taken as the switch key.
    EXPECT_EQ("l", moves());
    press(SDLK_SPACE);
    press(SDLK_LEFT);
    // After Space switches fish, LEFT gives an uppercase big-fish move.
    EXPECT_EQ("lL", moves()) << "Space switched to the big fish";
}

TEST_F(LevelKeys, TheDpadMovesTheActiveFishWhileHeldAndStopsWhenLetGo)
{
    startLevel("long", LONG_ROOM);
    cycles(3);
    // Hat left acts as a held left arrow, not as one press.
    pushHat(SDL_HAT_LEFT);
    cycles(8);
    const std::string first = moves();
    EXPECT_EQ("l", first.substr(0, 1));
    cycles(16);
    EXPECT_LT(first.size(), moves().size()) << "held, it swims on";
    // Every move so far is a small-fish left move.
    EXPECT_EQ(std::string(moves().size(), 'l'), moves());
    pushHat(SDL_HAT_CENTERED);
    cycles(8);
    const std::string stopped = moves();
    // After the hat is centred, sixteen more cycles add no moves.
    cycles(16);
    EXPECT_EQ(stopped, moves());
}

/*
 * Tests GameAgent inside AgentFixture. SetUp writes the world map files, adds a fresh GameAgent to
 * the fixture's pack and inits the pack. The tests then drive the global key binder, shutdown's
 * playtime accounting, demo creation from a level script, and opening the console from a state
 * that has only the common keys.
 */
#include "plan/AgentFixture.h"

#include "../gengine/TestSupport.h"

#include "game/GameAgent.h"
#include "level/LevelStatus.h"
#include "plan/GameState.h"
#include "plan/StateInput.h"
#include "plan/StateManager.h"
#include "gengine/BaseException.h"
#include "gengine/InputAgent.h"
#include "gengine/KeyBinder.h"
#include "gengine/KeyStroke.h"
#include "gengine/OptionAgent.h"
#include "gengine/Path.h"
#include "gengine/SimpleMsg.h"

#include "SDL.h"

#include <filesystem>
#include <string>

namespace {

class GameAgentTest : public AgentFixture {
    protected:
        GameAgent *m_game = nullptr;

        void SetUp() override
        {
            AgentFixture::SetUp();
            // The world map files must exist before the pack's init runs.
            testsupport::writeWorldMapFiles(m_dir);
            m_game = new GameAgent();
            m_agents->pack().addAgent(m_game);
            m_agents->pack().init();
        }
        // Sends a key-down with the given modifier straight to the global key binder, as a press
        // would.
        void pressBound(SDLKey key, int mod)
        {
            InputAgent::instance()->getKeyBinder()->keyDown(testsupport::keysym(key, mod));
        }
};

TEST_F(GameAgentTest, BindsTheGlobalKeys)
{
    ASSERT_TRUE(m_game->isInitialized());
    // Right Alt with keypad plus and minus send inc_loglevel and dec_loglevel; keypad plus alone
    // sends nothing, so exactly two messages are recorded.
    pressBound(SDLK_KP_PLUS, KMOD_RALT);
    pressBound(SDLK_KP_MINUS, KMOD_RALT);
    pressBound(SDLK_KP_PLUS, KMOD_NONE);
    EXPECT_EQ(std::vector<std::string>({"inc_loglevel", "dec_loglevel"}), m_app.got);
    // F11 is already bound, so binding it again throws LogicException.
    EXPECT_THROW(InputAgent::instance()->getKeyBinder()->addStroke(
                     KeyStroke(SDLK_F11, KMOD_NONE), new SimpleMsg("App", "x")),
        LogicException);
}

TEST_F(GameAgentTest, ShutdownAddsTheSecondsOfThisRunToPlaytime)
{
    OptionAgent::instance()->setParam("playtime", 100);
    // Reading the ticks before and after shutdown bounds the seconds it adds: with before = after
    // = 3, playtime must be exactly 103.
    unsigned before = SDL_GetTicks() / 1000;
    m_game->shutdown();
    unsigned after = SDL_GetTicks() / 1000;
    int playtime = OptionAgent::instance()->getInt("playtime", 0);
    EXPECT_GE(playtime, static_cast<int>(100 + before));
    EXPECT_LE(playtime, static_cast<int>(100 + after));
    // The new total is also written into the user config as a string parameter.
    EXPECT_NE(std::string::npos,
        userConfig().find("setParam(\"playtime\", \"" + std::to_string(playtime) + "\")"));
    // After shutdown the agent has no state manager.
    EXPECT_EQ(nullptr, m_game->getManager());
}

TEST_F(GameAgentTest, HugeStoredPlaytimeDoesNotOverflow)
{
    // Stored at the largest int, the total must stay 2147483647 after shutdown adds this run's
    // seconds rather than wrap.
    OptionAgent::instance()->setParam("playtime", "2147483647");
    m_game->shutdown();
    EXPECT_EQ(2147483647, OptionAgent::instance()->getInt("playtime", 0));
}

TEST_F(GameAgentTest, LevelsCanStartDemos)
{
    // The caller owns the returned state and deletes it.
    GameState *demo = LevelStatus::makeDemo(Path::dataReadPath("script/demo.lua"));
    ASSERT_NE(nullptr, demo);
    EXPECT_STREQ("state_demo", demo->getName());
    delete demo;
}

/** A screen with only the common keys, to press backquote on. */
class PlainState : public GameState {
    public:
        // The StateInput handler gives this state only the keys common to all states.
        PlainState() { takeHandler(new StateInput(this)); }
        const char *getName() const override { return "state_plain"; }
    protected:
        void ownInitState() override {}
        void ownUpdateState() override {}
        void ownPauseState() override {}
        void ownResumeState() override {}
        void ownCleanState() override {}
};

TEST_F(GameAgentTest, BackquoteOpensTheConsole)
{
    // The console needs a font in the data dir; it is linked from the system DejaVu font.
    std::filesystem::create_symlink("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
        m_dir + "/font/font_console.ttf");
    StateManager manager;
    PlainState *plain = new PlainState();
    manager.pushState(nullptr, plain);
    // Backquote on the plain state's input must leave the console state on top of the manager.
    plain->getInput()->keyEvent(KeyStroke(SDLK_BACKQUOTE, KMOD_NONE));
    ASSERT_NE(nullptr, manager.top());
    EXPECT_STREQ("state_console", manager.top()->getName());
}

}

/*
 * Tests the stack of game states: pushing, popping, changing and quitting, which states are
 * paused, run on the background or drawn, and whose input handler the input agent holds.
 * ProbeState writes each lifecycle hook into a shared Log, so tests compare the exact order of
 * init, pause, resume, bg, fg, clean, draw and delete. taken() hands over and resets that log,
 * while painted() returns only what one video draw adds. States are made with new and given to the
 * manager or to another state's pushState. The logs show that a state leaving the stack is deleted
 * only on the next updateGame.
 */
#include "plan/AgentFixture.h"

#include "plan/GameInput.h"
#include "plan/GameState.h"
#include "plan/StateInput.h"
#include "plan/StateManager.h"
#include "gengine/BaseException.h"
#include "gengine/Drawable.h"
#include "gengine/InputAgent.h"
#include "gengine/KeyStroke.h"
#include "gengine/OptionAgent.h"
#include "gengine/SimpleMsg.h"
#include "gengine/VideoAgent.h"

#include <functional>
#include <string>
#include <vector>

namespace {

typedef std::vector<std::string> Log;

/** A state that logs every hook, is its own drawable and may act in its update. */
class ProbeState : public GameState, public Drawable {
    public:
        // Runs at the end of each update hook, letting a test quit or push from inside a frame.
        std::function<void(ProbeState *)> onUpdate;
        // Makes ownInitState throw, to exercise a start that fails.
        bool failsToStart = false;

        // overlay becomes allowBg, so states below keep running and drawing; playing gives a
        // GameInput, which adds help and menu keys, instead of a StateInput.
        ProbeState(const std::string &name, Log *log, bool overlay = false, bool playing = false)
            : m_name(name), m_log(log), m_overlay(overlay)
        {
            takeHandler(playing ? new GameInput(this) : new StateInput(this));
            // The state draws itself, so painted() shows where it sits in the draw order.
            registerDrawable(this);
        }
        ~ProbeState() override { note("deleted"); }
        const char *getName() const override { return m_name.c_str(); }
        bool allowBg() const override { return m_overlay; }
        void drawOn(SDL_Surface * /*screen*/) override { note("drawn"); }
        void pressKey(SDLKey key, int mod = KMOD_NONE)
        {
            getInput()->keyEvent(KeyStroke(key, mod));
        }
    protected:
        void ownInitState() override
        {
            note("init");
            if (failsToStart) {
                throw LogicException(InfoText("cannot start").addValue("name", m_name));
            }
        }
        void ownUpdateState() override
        {
            note("update");
            if (onUpdate) {
                onUpdate(this);
            }
        }
        void ownPauseState() override { note("pause"); }
        void ownResumeState() override { note("resume"); }
        void ownCleanState() override { note("clean"); }
        void ownNoteBg() override { note("bg"); }
        void ownNoteFg() override { note("fg"); }
    private:
        std::string m_name;
        Log *m_log;
        bool m_overlay;

        void note(const std::string &what) { m_log->push_back(m_name + " " + what); }
};

class StateManagerTest : public AgentFixture {
    protected:
        Log m_log;
        StateManager *m_manager = nullptr;

        void SetUp() override
        {
            AgentFixture::SetUp();
            m_manager = new StateManager();
        }
        void TearDown() override
        {
            delete m_manager;
            AgentFixture::TearDown();
        }
        ProbeState *state(const std::string &name, bool overlay = false)
        {
            return new ProbeState(name, &m_log, overlay);
        }
        /** The log since the last call. */
        Log taken()
        {
            Log result;
            // Swapping leaves m_log empty, so each call sees only entries since the previous one.
            result.swap(m_log);
            return result;
        }
        /** What the video agent paints, in order. */
        Log painted()
        {
            // Earlier entries are set aside and put back afterwards, so drawing leaves the next
            // taken() unchanged.
            Log before;
            before.swap(m_log);
            VideoAgent::instance()->drawOn(VideoAgent::instance()->getSurface());
            Log result;
            result.swap(m_log);
            m_log.swap(before);
            return result;
        }
        // The handler the input agent currently sends keys to, or null when there is none.
        const InputHandler *inputOwner() const { return InputAgent::instance()->getHandler(); }
};

TEST_F(StateManagerTest, MapLevelHelpAndBackToAnEmptyStack)
{
    ProbeState *map = state("W");
    m_manager->pushState(nullptr, map);
    EXPECT_EQ(Log({"W init"}), taken());
    EXPECT_EQ(map->getInput(), inputOwner());

    ProbeState *level = state("L");
    map->pushState(level);
    // A plain state on top is started first, then the one below is paused, and the input moves to
    // the new top.
    EXPECT_EQ(Log({"L init", "W pause"}), taken());
    EXPECT_FALSE(map->isActive());
    EXPECT_EQ(level->getInput(), inputOwner());

    ProbeState *help = state("H", true);
    level->pushState(help);
    // An overlay only sends the state below to the background: it stays active and is still drawn,
    // beneath the overlay.
    EXPECT_EQ(Log({"H init", "L bg"}), taken());
    EXPECT_TRUE(level->isActive());
    EXPECT_TRUE(level->isOnBg());
    EXPECT_EQ(Log({"L drawn", "H drawn"}), painted());
    EXPECT_EQ(help->getInput(), inputOwner());

    m_manager->updateGame();
    // Both run in an update, bottom first; the paused map does not run.
    EXPECT_EQ(Log({"L update", "H update"}), taken());

    help->pressKey(SDLK_ESCAPE);
    // Escape pops the help at once, cleaning it and bringing the level to the foreground, but the
    // help is deleted only in the next update.
    EXPECT_EQ(Log({"H clean", "L fg"}), taken());
    EXPECT_FALSE(level->isOnBg());
    EXPECT_EQ(level->getInput(), inputOwner());
    EXPECT_EQ(Log({"L drawn"}), painted());
    m_manager->updateGame();
    EXPECT_EQ(Log({"L update", "H deleted"}), taken());

    level->pressKey(SDLK_ESCAPE);
    EXPECT_EQ(Log({"L clean", "W resume"}), taken());
    EXPECT_EQ(map->getInput(), inputOwner());
    EXPECT_TRUE(m_app.got.empty());

    // Quitting the last state cleans it, sends quit to the app and leaves no input owner; the
    // remaining states are deleted on the next update.
    map->quitState();
    EXPECT_EQ(Log({"W clean"}), taken());
    EXPECT_EQ(std::vector<std::string>({"quit"}), m_app.got);
    EXPECT_TRUE(m_manager->isEmpty());
    EXPECT_EQ(nullptr, inputOwner());
    EXPECT_EQ(Log(), painted());
    m_manager->updateGame();
    EXPECT_EQ(Log({"L deleted", "W deleted"}), taken());
}

TEST_F(StateManagerTest, StateQuittingInItsUpdateIsDeletedAfterTheFrame)
{
    ProbeState *map = state("W");
    m_manager->pushState(nullptr, map);
    ProbeState *level = state("L");
    map->pushState(level);
    level->pushState(state("H", true));
    // The level quits during its own update: the map resumes and goes to the background under the
    // remaining overlay, which still updates in the same frame, and the level is deleted at its
    // end.
    level->onUpdate = [](ProbeState *self) { self->quitState(); };
    taken();

    m_manager->updateGame();
    EXPECT_EQ(Log({"L update", "L clean", "W resume", "W bg", "H update", "L deleted"}),
        taken());
    EXPECT_EQ(2, m_manager->size());
    EXPECT_TRUE(map->isOnBg());
}

TEST_F(StateManagerTest, OverlayOnOverlayKeepsBothLowerStatesRunning)
{
    ProbeState *level = state("L");
    m_manager->pushState(nullptr, level);
    ProbeState *menu = state("M", true);
    level->pushState(menu);
    ProbeState *console = state("C", true);
    menu->pushState(console);
    // Each new overlay sends every active state below it to the background, so L gets bg twice.
    EXPECT_EQ(Log({"L init", "M init", "L bg", "C init", "L bg", "M bg"}), taken());
    EXPECT_TRUE(level->isActive() && level->isOnBg());
    EXPECT_TRUE(menu->isActive() && menu->isOnBg());
    EXPECT_EQ(Log({"L drawn", "M drawn", "C drawn"}), painted());
    EXPECT_EQ(console->getInput(), inputOwner());

    // A plain state pushed on top pauses everything under it.
    ProbeState *level2 = state("X");
    console->pushState(level2);
    // A plain state pauses every state under it, from the top down.
    EXPECT_EQ(Log({"X init", "C pause", "M pause", "L pause"}), taken());
    EXPECT_FALSE(level->isOnBg());
    EXPECT_EQ(Log({"X drawn"}), painted());
}

TEST_F(StateManagerTest, PushBelowTheTopInsertsAPausedStateAndTheTopKeepsTheInput)
{
    ProbeState *map = state("W");
    m_manager->pushState(nullptr, map);
    ProbeState *level = state("L");
    map->pushState(level);
    taken();
    map->pushState(state("X"));
    // Pushing from a state that is not the top puts the new state under the top, started and
    // paused at once; the top and its input stay as they were.
    EXPECT_EQ(Log({"X init", "X pause"}), taken());
    EXPECT_EQ(3, m_manager->size());
    EXPECT_EQ(level, m_manager->top());
    EXPECT_EQ(level->getInput(), inputOwner());
}

TEST_F(StateManagerTest, ChangeAndNextStateReplaceAStateInPlace)
{
    ProbeState *map = state("W");
    m_manager->pushState(nullptr, map);
    ProbeState *menu = state("M");
    map->changeState(menu);
    // changeState cleans the old state before the new one starts in the same slot.
    EXPECT_EQ(Log({"W init", "W clean", "M init"}), taken());
    EXPECT_EQ(1, m_manager->size());
    EXPECT_EQ(menu->getInput(), inputOwner());

    ProbeState *level = state("L");
    // A next state takes the level's slot when the level pops: Escape cleans L and starts P
    // without resuming M.
    level->setNextState(state("P"));
    menu->pushState(level);
    taken();
    level->pressKey(SDLK_ESCAPE);
    EXPECT_EQ(Log({"L clean", "P init"}), taken());
    EXPECT_EQ(2, m_manager->size());
    EXPECT_EQ("P", std::string(m_manager->top()->getName()));
    // Replacing a state is not quitting, so no quit reaches the app.
    EXPECT_TRUE(m_app.got.empty());
}

TEST_F(StateManagerTest, QuitMessageQuitsTheStateAndOtherMessagesAreIgnored)
{
    ProbeState *map = state("W");
    m_manager->pushState(nullptr, map);
    map->pushState(state("L"));
    // Messages are addressed by state name, and only quit has an effect.
    SimpleMsg("L", "jump").send();
    EXPECT_EQ(2, m_manager->size());
    SimpleMsg("L", "quit").send();
    EXPECT_EQ(1, m_manager->size());
    EXPECT_TRUE(map->isActive());
}

TEST_F(StateManagerTest, MisuseIsRefused)
{
    ProbeState *map = state("W");
    m_manager->pushState(nullptr, map);
    // A local state that is never given to the manager.
    ProbeState stranger("S", &m_log);
    try {
        m_manager->pushState(&stranger, state("N"));
        FAIL() << "pushed above a state that is not on the stack";
    } catch (const LogicException &e) {
        EXPECT_EQ("game state is not found in stack; state='S'", std::string(e.what()));
    }
    // Popping null, updating or pausing a state outside the stack and resuming a running one all
    // throw, and the stack keeps its single state.
    EXPECT_THROW(m_manager->popState(nullptr), LogicException);
    EXPECT_THROW(stranger.updateState(), LogicException);
    EXPECT_THROW(stranger.pauseState(), LogicException);
    EXPECT_THROW(map->resumeState(), LogicException);
    EXPECT_EQ(1, m_manager->size());
}

TEST_F(StateManagerTest, KeysOfEveryState)
{
    ProbeState *map = state("W");
    m_manager->pushState(nullptr, map);
    ProbeState *level = state("L");
    map->pushState(level);

    // Escape with Ctrl held does not pop the level.
    level->pressKey(SDLK_ESCAPE, KMOD_LCTRL);
    EXPECT_EQ(2, m_manager->size()) << "Ctrl+Escape is not Escape";

    EXPECT_EQ("", OptionAgent::instance()->getParam("subtitles"));
    // F6 flips subtitles from unset to 1 and then to 0, and each change is written to the user's
    // configuration file.
    level->pressKey(SDLK_F6);
    EXPECT_EQ("1", OptionAgent::instance()->getParam("subtitles"));
    EXPECT_NE(std::string::npos, userConfig().find("setParam(\"subtitles\", \"1\")"));
    level->pressKey(SDLK_F6);
    EXPECT_EQ("0", OptionAgent::instance()->getParam("subtitles"));
    EXPECT_NE(std::string::npos, userConfig().find("setParam(\"subtitles\", \"0\")"));

    // Backquote is described even with no console maker installed; F6 with Alt has no description.
    EXPECT_EQ("debug console", level->getInput()->getKeyDesc(KeyStroke(SDLK_BACKQUOTE, 0)));
    EXPECT_EQ("", level->getInput()->getKeyDesc(KeyStroke(SDLK_F6, KMOD_LALT)));
}

// Log for states made by makeOverlay, which takes no arguments; the test that installs it sets
// this first.
Log *s_madeLog = nullptr;

GameState *makeOverlay()
{
    return new ProbeState("O", s_madeLog, true);
}

TEST_F(StateManagerTest, HelpMenuAndConsoleKeysPushTheInstalledOverlays)
{
    s_madeLog = &m_log;
    // The level has a GameInput, while the menu pushed on it has a plain StateInput.
    ProbeState *level = new ProbeState("L", &m_log, false, true);
    m_manager->pushState(nullptr, level);
    ProbeState *menu = state("M");
    level->pushState(menu);
    taken();

    // Without makers the keys push nothing.
    menu->pressKey(SDLK_BACKQUOTE);
    level->pressKey(SDLK_F1);
    EXPECT_EQ(2, m_manager->size());

    StateInput::setConsoleMaker(makeOverlay);
    GameInput::setHelpMaker(makeOverlay);
    GameInput::setMenuMaker(makeOverlay);
    menu->pressKey(SDLK_F1);
    menu->pressKey(SDLK_F10);
    EXPECT_EQ(2, m_manager->size()) << "a plain state has no help or menu";
    // Backquote works in any state, so the overlay goes on top of the plain menu.
    menu->pressKey(SDLK_BACKQUOTE);
    EXPECT_EQ(Log({"O init", "M bg"}), taken());
    // Quitting the overlay and then the menu leaves the level on top again.
    m_manager->top()->quitState();
    menu->quitState();
    taken();
    // On the playing level, the help, menu and console keys each push the overlay from their
    // maker.
    for (SDLKey key : {SDLK_F1, SDLK_F10, SDLK_BACKQUOTE}) {
        level->pressKey(key);
        EXPECT_EQ(Log({"O init", "L bg"}), taken()) << key;
        m_manager->top()->quitState();
        taken();
    }
    // The makers are static and would otherwise stay installed for the tests that follow.
    StateInput::setConsoleMaker(nullptr);
    GameInput::setHelpMaker(nullptr);
    GameInput::setMenuMaker(nullptr);
}

TEST_F(StateManagerTest, DetachedHandlerSeesNothingHeld)
{
    ProbeState *map = state("W");
    m_manager->pushState(nullptr, map);
    ProbeState *level = state("L");
    map->pushState(level);
    // The map is paused, so its handler no longer holds the input.
    const InputHandler *paused = map->getInput();
    // A detached handler reports the mouse at -1, -1 and no key held down.
    EXPECT_EQ(V2(-1, -1), paused->getMouseLoc());
    for (int key = 0; key < SDLK_LAST; ++key) {
        ASSERT_FALSE(paused->isPressed(static_cast<SDLKey>(key)));
    }
}

}

namespace {

// A failed state is cleaned at once but, like a quit state, is deleted only on the next update.
TEST_F(StateManagerTest, AStateThatCannotStartLeavesTheStackAsItWas)
{
    ProbeState *map = state("W");
    m_manager->pushState(nullptr, map);
    taken();

    // Pushed from the map: the map never stops and keeps the input.
    ProbeState *broken = state("L");
    broken->failsToStart = true;
    // The exception reaches the caller after L is cleaned, and the map was never paused.
    EXPECT_THROW(map->pushState(broken), LogicException);
    EXPECT_EQ(Log({"L init", "L clean"}), taken());
    EXPECT_EQ(1, m_manager->size());
    EXPECT_TRUE(map->isActive());
    EXPECT_EQ(map->getInput(), inputOwner());
    EXPECT_EQ(Log({"W drawn"}), painted());
    m_manager->updateGame();
    EXPECT_EQ(Log({"W update", "L deleted"}), taken());

    // In the place of a state above the map: that one is gone, the map runs again.
    ProbeState *chooser = state("P");
    map->pushState(chooser);
    taken();
    ProbeState *second = state("L2");
    second->failsToStart = true;
    // P is cleaned before L2 starts, so when L2 fails the slot stays empty and the map below
    // resumes and takes the input back.
    EXPECT_THROW(chooser->changeState(second), LogicException);
    EXPECT_EQ(Log({"P clean", "L2 init", "L2 clean", "W resume"}), taken());
    EXPECT_EQ(map, m_manager->top());
    EXPECT_EQ(map->getInput(), inputOwner());
    m_manager->updateGame();
    EXPECT_EQ(Log({"W update", "P deleted", "L2 deleted"}), taken());
}

}

/*
 * Runs the life cycle of a game state: the manager calls initState, pauseState, resumeState,
 * cleanState, noteBg and noteFg, and each checks the active flag, updates the flags and calls the
 * subclass's matching own hook. installHandlers and removeHandlers attach the state's input
 * handler and drawer to the global input and video agents. pushState, changeState and quitState
 * forward to the manager, which takes over the new state; off the stack they throw LogicException.
 */
#include "plan/GameState.h"

#include "plan/StateManager.h"
#include "plan/StateInput.h"
#include "gengine/MultiDrawer.h"
#include "gengine/MessagerAgent.h"
#include "gengine/InputAgent.h"
#include "gengine/VideoAgent.h"
#include "gengine/SimpleMsg.h"
#include "gengine/BaseException.h"
#include "gengine/Log.h"

GameState::GameState()
    : m_active(false), m_onBg(false), m_nextState(nullptr),
      m_handler(nullptr), m_drawer(new MultiDrawer()), m_manager(nullptr)
{
}

GameState::~GameState()
{
    // A next state that was never handed to the stack is still ours.
    delete m_nextState;
    delete m_handler;
    delete m_drawer;
}

StateManager *GameState::manager() const
{
    if (!m_manager) {
        throw LogicException(InfoText("game state is not found in stack")
                                 .addValue("state", getName()));
    }
    return m_manager;
}

void GameState::takeHandler(StateInput *handler)
{
    delete m_handler;
    m_handler = handler;
}

void GameState::registerDrawable(Drawable *drawable)
{
    m_drawer->acceptDrawer(drawable);
}

void GameState::deregisterDrawable(const Drawable *drawable)
{
    m_drawer->removeDrawer(drawable);
}

void GameState::setNextState(GameState *nextState)
{
    // Setting the same pointer again must not delete the state that stays.
    if (nextState != m_nextState) {
        delete m_nextState;
        m_nextState = nextState;
    }
}

void GameState::receiveSimple(const SimpleMsg *msg)
{
    if (msg->getName() == "quit") {
        quitState();
    } else {
        LOG_WARNING(InfoText("unknown msg").addValue("msg", msg->describe()));
    }
}

void GameState::initState(StateManager *manager)
{
    LOG_DEBUG(InfoText("initState").addValue("name", getName()));
    // The state listens for messages such as "quit" from initState until cleanState removes it by
    // name.
    MessagerAgent::instance()->addListener(this);
    m_manager = manager;
    m_active = true;
    m_onBg = false;
    ownInitState();
}

void GameState::updateState()
{
    if (!m_active) {
        throw LogicException(InfoText("update - state is not active")
                                 .addValue("name", getName()));
    }
    ownUpdateState();
}

void GameState::pauseState()
{
    if (!m_active) {
        throw LogicException(InfoText("pause - state is not active")
                                 .addValue("name", getName()));
    }
    ownPauseState();
    m_onBg = false;
    m_active = false;
}

void GameState::resumeState()
{
    if (m_active) {
        throw LogicException(InfoText("resume - state is already active")
                                 .addValue("name", getName()));
    }
    // The flag is set before the hook here and cleared after the hook in pauseState, so each hook
    // runs while the state counts as active.
    m_active = true;
    ownResumeState();
}

void GameState::cleanState()
{
    LOG_DEBUG(InfoText("cleanState").addValue("name", getName()));
    if (!m_active) {
        throw LogicException(InfoText("clean - state is not active")
                                 .addValue("name", getName()));
    }
    ownCleanState();
    // Handlers come off first; once the manager is forgotten, pushState, changeState and quitState
    // throw until the state is started again.
    removeHandlers();
    m_manager = nullptr;
    m_active = false;
    m_onBg = false;
    removeWatchers();
    MessagerAgent::instance()->removeListener(getName());
}

void GameState::noteBg()
{
    LOG_DEBUG(InfoText("noteBg").addValue("name", getName()));
    ownNoteBg();
    m_onBg = true;
}

void GameState::noteFg()
{
    LOG_DEBUG(InfoText("noteFg").addValue("name", getName()));
    m_onBg = false;
    ownNoteFg();
}

void GameState::installHandlers()
{
    LOG_DEBUG(InfoText("installHandlers").addValue("state", getName()));
    InputAgent::instance()->installHandler(m_handler);
    VideoAgent::instance()->acceptDrawer(m_drawer);
}

void GameState::removeHandlers()
{
    InputAgent::instance()->installHandler(nullptr);
    VideoAgent::instance()->removeDrawer(m_drawer);
}

void GameState::pushState(GameState *newState)
{
    // Without a manager the new state is deleted here and manager() then throws LogicException, so
    // the caller never keeps it.
    if (!m_manager) {
        delete newState;
    }
    manager()->pushState(this, newState);
}

void GameState::changeState(GameState *newState)
{
    if (!m_manager) {
        delete newState;
    }
    manager()->changeState(this, newState);
}

void GameState::quitState()
{
    StateManager *stack = manager();
    // The next state is detached before changeState so that the destructor, which deletes
    // m_nextState, does not also delete the state the stack now owns.
    if (m_nextState) {
        GameState *next = m_nextState;
        m_nextState = nullptr;
        stack->changeState(this, next);
    } else {
        stack->popState(this);
    }
}

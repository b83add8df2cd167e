/*
 * Keeps the stack of game states, bottom first, and a trash of removed states. A push or change
 * inserts the new state above the caller, starts it with initState and runs checkStack, which
 * pauses hidden states, resumes the visible ones and reinstalls handlers. Removed states are
 * cleaned at once but deleted only in emptyTrash, so a state may remove itself while its own code
 * runs.
 */
#include "plan/StateManager.h"

#include "plan/GameState.h"
#include "gengine/SimpleMsg.h"
#include "gengine/BaseException.h"
#include "gengine/Log.h"

#include <algorithm>

StateManager::~StateManager()
{
    emptyTrash();
    for (GameState *state : m_states) {
        delete state;
    }
}

StateManager::t_states::iterator StateManager::findState(GameState *who)
{
    t_states::iterator it = std::find(m_states.begin(), m_states.end(), who);
    if (it == m_states.end()) {
        throw LogicException(InfoText("game state is not found in stack")
                                 .addValue("state", who ? who->getName() : "(null)"));
    }
    return it;
}

void StateManager::insertAbove(GameState *who, GameState *newState)
{
    if (!who) {
        m_states.push_back(newState);
        return;
    }
    t_states::iterator it;
    try {
        it = findState(who);
    } catch (...) {
        delete newState;
        throw;
    }
    m_states.insert(it + 1, newState);
}

void StateManager::startState(GameState *newState)
{
    try {
        newState->initState(this);
    } catch (...) {
        // A state that cannot start (a level whose file is missing) must not
        // stay half-started on the stack: it leaves, and the states that
        // were there run on.
        if (newState->isActive()) {
            try {
                newState->cleanState();
            } catch (const BaseException &e) {
                LOG_WARNING(e.info());
            }
        }
        m_states.erase(std::remove(m_states.begin(), m_states.end(), newState), m_states.end());
        m_trash.push_back(newState);
        // checkStack runs only when states remain, as it throws on an empty stack.
        if (!m_states.empty()) {
            checkStack();
        }
        throw;
    }
}

void StateManager::pushState(GameState *who, GameState *newState)
{
    insertAbove(who, newState);
    startState(newState);
    checkStack();
}

void StateManager::changeState(GameState *who, GameState *newState)
{
    if (!who) {
        delete newState;
        findState(who);
    }
    insertAbove(who, newState);
    try {
        removeState(who);
    } catch (...) {
        // When who cannot be removed, the new state inserted above it is taken out again and
        // deleted.
        m_states.erase(std::find(m_states.begin(), m_states.end(), newState));
        delete newState;
        throw;
    }
    startState(newState);
    checkStack();
}

void StateManager::popState(GameState *who)
{
    removeState(who);
    if (m_states.empty()) {
        // Popping the last state asks the application to quit through a "quit" message to App.
        SimpleMsg("App", "quit").send();
    } else {
        checkStack();
    }
}

void StateManager::removeState(GameState *who)
{
    findState(who);
    who->cleanState();
    m_trash.push_back(who);
    m_states.erase(std::remove(m_states.begin(), m_states.end(), who), m_states.end());
}

void StateManager::updateGame()
{
    // The states pushed during the frame wait for the next one; removed
    // states are inactive from their removal on and are skipped.
    const t_states frame = m_states;
    for (GameState *state : frame) {
        if (state->isActive()) {
            state->updateState();
        }
    }
    emptyTrash();
}

void StateManager::emptyTrash()
{
    // Deleting a state may delete others that push into the trash.
    while (!m_trash.empty()) {
        t_states old;
        old.swap(m_trash);
        for (GameState *state : old) {
            delete state;
        }
    }
}

void StateManager::checkStack()
{
    if (m_states.empty()) {
        throw LogicException(InfoText("game state stack is empty"));
    }
    // A top state still marked onBg from a former overlay is brought to the foreground first.
    if (m_states.back()->isOnBg()) {
        m_states.back()->noteFg();
    }
    pausePass();
    resumePass(m_states.size() - 1);
    handlersPass();
}

void StateManager::pausePass()
{
    // Walking from the top down, a state stays active only if the state right above it is active
    // and allows background; e.g. [A, B, C] with only C allowing it: C keeps B, B pauses A.
    for (t_states::size_type upper = m_states.size() - 1; upper > 0; --upper) {
        GameState *lower = m_states[upper - 1];
        bool keepsLower = m_states[upper]->isActive() && m_states[upper]->allowBg();
        if (!keepsLower && lower->isActive()) {
            lower->pauseState();
        }
    }
}

void StateManager::resumePass(t_states::size_type index)
{
    GameState *state = m_states[index];
    // The recursion resumes the states below first, bottom up, and marks the state directly below
    // each overlay as onBg after it resumed.
    if (state->allowBg() && index > 0) {
        resumePass(index - 1);
        m_states[index - 1]->noteBg();
    }
    if (!state->isActive()) {
        state->resumeState();
    }
}

void StateManager::handlersPass()
{
    // Every state's handlers come off, then each active state installs its own, bottom up, so the
    // top active state installs last.
    for (GameState *state : m_states) {
        state->removeHandlers();
        if (state->isActive()) {
            state->installHandlers();
        }
    }
}

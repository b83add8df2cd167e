/*
 * Turns key presses into actions of a game state. The constructor binds Escape and backquote as
 * fixed strokes and the help, options and subtitles actions by name; keyEvent looks a stroke up
 * and runs a common action, hands a subclass index to specKey, or passes an unbound stroke to
 * specStroke. The console screen comes from a static maker function and is pushed above the owning
 * state by pushMade.
 */
#include "plan/StateInput.h"

#include "plan/GameState.h"
#include "gengine/BaseException.h"
#include "gengine/KeyMap.h"
#include "gengine/OptionAgent.h"
#include "gengine/Log.h"

namespace {

// Indexes 1 to 5 are the common keys; subclasses use other numbers (ConsoleInput uses 101 to 104),
// and any index not listed here reaches specKey.
enum {
    KEY_QUIT = 1,
    KEY_CONSOLE = 2,
    KEY_HELP = 3,
    KEY_MENU = 4,
    KEY_SUBTITLES = 5
};

}

StateInput::t_stateMaker StateInput::ms_consoleMaker = nullptr;

StateInput::StateInput(GameState *state)
    : m_state(state)
{
    registerKey(KeyStroke(SDLK_ESCAPE, KMOD_NONE), KEY_QUIT, "quit");
    registerKey(KeyStroke(SDLK_BACKQUOTE, KMOD_NONE), KEY_CONSOLE, "debug console");
    registerAction("help", KEY_HELP, "help screen");
    registerAction("options", KEY_MENU, "game menu");
    registerAction("subtitles", KEY_SUBTITLES, "enable subtitles");
}

void StateInput::registerKey(const KeyStroke &stroke, int index, const std::string &desc)
{
    KeyDesc key = {index, desc};
    // map::insert keeps an existing entry, so a stroke bound twice keeps its first binding.
    m_keys.insert(std::make_pair(stroke, key));
}

void StateInput::registerAction(const std::string &action, int index, const std::string &desc)
{
    KeyDesc key = {index, desc};
    m_actions.insert(std::make_pair(action, key));
}

const StateInput::KeyDesc *StateInput::findKey(const KeyStroke &stroke) const
{
    t_keys::const_iterator it = m_keys.find(stroke);
    if (it != m_keys.end()) {
        return &it->second;
    }
    // Only strokes without modifiers and with a key inside the SDLKey range are looked up as
    // actions; the range check comes before the cast to SDLKey.
    if (m_actions.empty() || stroke.getMod() != KMOD_NONE
        || stroke.getKey() <= SDLK_UNKNOWN || stroke.getKey() >= SDLK_LAST) {
        return nullptr;
    }
    // Action names the handler has not bound give nullptr, like unknown strokes.
    const std::string action = KeyMap::current().actionOf(static_cast<SDLKey>(stroke.getKey()));
    t_actions::const_iterator bound = m_actions.find(action);
    return bound == m_actions.end() ? nullptr : &bound->second;
}

std::string StateInput::getKeyDesc(const KeyStroke &stroke) const
{
    const KeyDesc *key = findKey(stroke);
    return key ? key->desc : std::string();
}

void StateInput::keyEvent(const KeyStroke &stroke)
{
    const KeyDesc *key = findKey(stroke);
    if (!key) {
        specStroke(stroke);
        return;
    }
    switch (key->index) {
        case KEY_QUIT:
            quitState();
            break;
        case KEY_CONSOLE:
            enableConsole();
            break;
        case KEY_HELP:
            enableHelp();
            break;
        case KEY_MENU:
            enableMenu();
            break;
        case KEY_SUBTITLES:
            enableSubtitles();
            break;
        default:
            specKey(key->index);
            break;
    }
}

void StateInput::quitState()
{
    m_state->quitState();
}

void StateInput::enableConsole()
{
    pushMade(ms_consoleMaker, "debug console");
}

void StateInput::enableSubtitles()
{
    OptionAgent *options = OptionAgent::instance();
    bool enabled = options->getBool("subtitles", false);
    // The option is stored as the text "0" or "1", the opposite of what getBool read with false
    // for an unset option: F6 on an unset option turns subtitles on.
    options->storeParam("subtitles", enabled ? "0" : "1");
}

void StateInput::specKey(int keyIndex)
{
    LOG_WARNING(InfoText("unknown key").addValue("keyIndex", keyIndex));
}

void StateInput::pushMade(t_stateMaker maker, const char *what)
{
    if (!maker) {
        LOG_WARNING(InfoText("state is not available").addValue("state", what));
        return;
    }
    GameState *made = nullptr;
    try {
        made = maker();
    } catch (const BaseException &e) {
        // A screen that cannot be built (a broken script, a missing picture)
        // is not worth ending the game for: the state below goes on.
        LOG_WARNING(InfoText("state is not available").addValue("state", what).addValue("reason", e.info().text()));
        return;
    }
    // pushState deletes the made state and throws LogicException when the owning state is not on
    // the stack.
    m_state->pushState(made);
}

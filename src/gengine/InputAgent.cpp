/*
 * Turns SDL events into key and mouse input for the installed handler. Each update polls every
 * pending event: joystick buttons are rewritten as key events mapped through KeyMap, hat and stick
 * motion becomes held direction keys, and everything passes through dispatch to the key binder and
 * the handler. Afterwards a held joystick button is repeated and the mouse state, in logical
 * pixels, is handed over. The handler gets SDL's key state together with m_padKeys, the keys the
 * pad holds.
 */
#include "gengine/InputAgent.h"

#include "gengine/AgentPack.h"
#include "gengine/DisplayScale.h"
#include "gengine/InputHandler.h"
#include "gengine/KeyBinder.h"
#include "gengine/KeyMap.h"
#include "gengine/MouseStroke.h"
#include "gengine/SimpleMsg.h"

#include <cstring>

// The clock starts as the agent's own SDL clock; setClock(nullptr) returns to it.
InputAgent::InputAgent()
    : m_keys(nullptr), m_keyBinder(nullptr), m_handler(nullptr), m_clock(&m_sdlClock),
      m_lastJoyTime(0), m_hatDirs(0), m_stickX(0), m_stickY(0)
{
    std::memset(&m_lastJoy, 0, sizeof(m_lastJoy));
    std::memset(m_padKeys, 0, sizeof(m_padKeys));
    for (SDLKey &held : m_padHeld) {
        held = SDLK_UNKNOWN;
    }
}

InputAgent::~InputAgent()
{
    delete m_keyBinder;
}

InputAgent *InputAgent::instance()
{
    return AgentPack::getAgentAs<InputAgent>("60input");
}

// Each init starts with a fresh binder, no handler and no pad keys held; SDL_EnableUNICODE makes
// key events carry the typed character.
void InputAgent::ownInit()
{
    delete m_keyBinder;
    m_keyBinder = new KeyBinder();
    m_handler = nullptr;
    m_keys = SDL_GetKeyState(nullptr);
    std::memset(&m_lastJoy, 0, sizeof(m_lastJoy));
    releasePad();
    SDL_EnableUNICODE(1);
}

void InputAgent::ownShutdown()
{
    delete m_keyBinder;
    m_keyBinder = nullptr;
}

void InputAgent::setClock(const Clock *clock)
{
    m_clock = clock ? clock : &m_sdlClock;
}

void InputAgent::installHandler(InputHandler *handler)
{
    // The old handler is left with no pressed keys and a mouse at (-1, -1) with no buttons, so it
    // sees nothing held after losing input.
    if (m_handler) {
        m_handler->takePressed(nullptr);
        m_handler->mouseState(V2(-1, -1), 0);
    }
    m_handler = handler;
    if (m_handler) {
        // The new handler gets the current state at once instead of waiting for the next update.
        m_handler->takePressed(m_keys, m_padKeys);
        Uint8 buttons = 0;
        V2 loc = mouseState(&buttons);
        m_handler->mouseState(loc, buttons);
    }
}

SDLKey InputAgent::joyButtonKey(Uint8 button)
{
    const KeyMap &keys = KeyMap::current();
    // A remapped pad action wins over the device's table, and the buttons
    // the table gives to actions follow the keys the player chose.
    const std::string padAction = keys.padActionOf(button);
    // Escape is returned itself rather than looked up as an action; buttons outside the table give
    // SDLK_UNKNOWN.
    if (padAction == "escape") {
        return SDLK_ESCAPE;
    }
    if (!padAction.empty()) {
        return keys.firstKey(padAction);
    }
    switch (button) {
        case 0: return keys.firstKey("up");
        case 2: return keys.firstKey("left");
        case 4: return keys.firstKey("down");
        case 6: return keys.firstKey("right");
        case 8: return keys.firstKey("options");
        case 10: return keys.firstKey("save");
        case 11: return keys.firstKey("load");
        case 12: return SDLK_RETURN;
        case 13: return keys.firstKey("steps");
        default: return SDLK_UNKNOWN;
    }
}

void InputAgent::rewriteJoyEvent(SDL_Event *event) const
{
    // Button and direction are read first because the event is wiped before being rebuilt as a key
    // event; the scancode keeps the button number.
    const Uint8 button = event->jbutton.button;
    const bool pressed = event->type == SDL_JOYBUTTONDOWN;
    const SDLKey sym = joyButtonKey(button);
    std::memset(event, 0, sizeof(*event));
    event->type = pressed ? SDL_KEYDOWN : SDL_KEYUP;
    event->key.type = event->type;
    event->key.which = 0;
    event->key.state = pressed ? SDL_PRESSED : SDL_RELEASED;
    event->key.keysym.scancode = button;
    event->key.keysym.sym = sym;
    event->key.keysym.mod = KMOD_NONE;
    // A keyboard gives a character only for the ASCII keys (Return, Escape,
    // Space, Backspace); arrows and function keys must not type one.
    event->key.keysym.unicode = sym < 128 ? static_cast<Uint16>(sym) : 0;
}

void InputAgent::dispatch(const SDL_Event &event)
{
    switch (event.type) {
        case SDL_KEYDOWN:
            m_keyBinder->keyDown(event.key.keysym);
            if (m_handler) {
                m_handler->keyEvent(KeyStroke(event.key.keysym));
            }
            break;
        case SDL_KEYUP:
            if (m_handler) {
                m_handler->keyUpEvent(KeyStroke(event.key.keysym));
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (m_handler) {
                m_handler->mouseEvent(MouseStroke(event.button));
            }
            break;
        case SDL_QUIT:
            SimpleMsg("App", "quit").send();
            break;
        default:
            break;
    }
}

void InputAgent::ownUpdate()
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_JOYBUTTONDOWN || event.type == SDL_JOYBUTTONUP) {
            // The raw button event is kept, not the rewritten one, so repeatJoy rewrites it again
            // with the key map current at that time.
            m_lastJoy = event;
            m_lastJoyTime = m_clock->getMicros();
            rewriteJoyEvent(&event);
        } else if (event.type == SDL_JOYHATMOTION || event.type == SDL_JOYAXISMOTION) {
            padMotion(event);
            // Hat and stick events are not dispatched themselves; padMotion sends key events for
            // direction changes.
            continue;
        }
        dispatch(event);
    }
    repeatJoy();
    handMouseState();
}

void InputAgent::repeatJoy()
{
    if (m_lastJoy.type != SDL_JOYBUTTONDOWN) {
        return;
    }
    const Sint64 now = m_clock->getMicros();
    // Repeats fire once per JOY_REPEAT_MICROS while the last button event was a press, the first
    // one also after that delay; a release stored in m_lastJoy stops them.
    if (now - m_lastJoyTime > JOY_REPEAT_MICROS) {
        m_lastJoyTime = now;
        SDL_Event event = m_lastJoy;
        rewriteJoyEvent(&event);
        dispatch(event);
    }
}

void InputAgent::padMotion(const SDL_Event &event)
{
    if (event.type == SDL_JOYHATMOTION) {
        // Only the first joystick's first hat and axes 0 and 1 are read; a hat event replaces all
        // four direction bits.
        if (event.jhat.which != 0 || event.jhat.hat != 0) {
            return;
        }
        m_hatDirs = event.jhat.value;
    } else {
        if (event.jaxis.which != 0) {
            return;
        }
        if (event.jaxis.axis == 0) {
            m_stickX = event.jaxis.value;
        } else if (event.jaxis.axis == 1) {
            m_stickY = event.jaxis.value;
        } else {
            return;
        }
    }
    updatePadDirs();
}

void InputAgent::updatePadDirs()
{
    static const char *const actions[PAD_DIRS] = {"up", "down", "left", "right"};
    const bool held[PAD_DIRS] = {
        (m_hatDirs & SDL_HAT_UP) != 0 || m_stickY < -STICK_THRESHOLD,
        (m_hatDirs & SDL_HAT_DOWN) != 0 || m_stickY > STICK_THRESHOLD,
        (m_hatDirs & SDL_HAT_LEFT) != 0 || m_stickX < -STICK_THRESHOLD,
        (m_hatDirs & SDL_HAT_RIGHT) != 0 || m_stickX > STICK_THRESHOLD,
    };
    for (int dir = 0; dir < PAD_DIRS; ++dir) {
        // A released direction sends the up event of the key stored when it was pressed, so
        // changing the key map while held still releases that key.
        if (!held[dir] && m_padHeld[dir] != SDLK_UNKNOWN) {
            const SDLKey key = m_padHeld[dir];
            m_padHeld[dir] = SDLK_UNKNOWN;
            m_padKeys[key] = 0;
            sendKey(key, false);
        } else if (held[dir] && m_padHeld[dir] == SDLK_UNKNOWN) {
            const SDLKey key = KeyMap::current().firstKey(actions[dir]);
            // Pressed only for a key strictly between SDLK_UNKNOWN and SDLK_LAST, a valid index
            // into m_padKeys. Each direction is separate, so a diagonal hat holds two keys.
            if (key > SDLK_UNKNOWN && key < SDLK_LAST) {
                m_padHeld[dir] = key;
                m_padKeys[key] = 1;
                sendKey(key, true);
            }
        }
    }
}

// Clears pad state without sending key-up events.
void InputAgent::releasePad()
{
    std::memset(m_padKeys, 0, sizeof(m_padKeys));
    for (SDLKey &held : m_padHeld) {
        held = SDLK_UNKNOWN;
    }
    m_hatDirs = 0;
    m_stickX = 0;
    m_stickY = 0;
}

void InputAgent::sendKey(SDLKey sym, bool pressed)
{
    // A synthetic key event with no character or scancode, sent through dispatch so the key binder
    // sees it too.
    SDL_Event event;
    std::memset(&event, 0, sizeof(event));
    event.type = pressed ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.type = event.type;
    event.key.state = pressed ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = sym;
    event.key.keysym.mod = KMOD_NONE;
    dispatch(event);
}

V2 InputAgent::mouseState(Uint8 *buttons) const
{
    int x = 0;
    int y = 0;
    *buttons = SDL_GetMouseState(&x, &y);
    return DisplayScale::toLogical(x, y);
}

void InputAgent::handMouseState()
{
    // Runs every update, so the handler has the latest pointer position even when no mouse event
    // arrived.
    if (m_handler) {
        Uint8 buttons = 0;
        V2 loc = mouseState(&buttons);
        m_handler->mouseState(loc, buttons);
    }
}

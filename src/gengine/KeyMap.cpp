/*
 * Holds which keys trigger each game action and which joystick buttons stand for the pad actions,
 * starting from the ACTIONS and PAD_BUTTONS defaults. current() reads every key_ and joy_
 * parameter from the running option agent, compares them with the values that built the cached
 * map, and rebuilds only on a change, raising the version callers compare. A custom key value is
 * accepted only when it parses, fits a single-key action and clashes with no reserved key or other
 * action; refused values keep their defaults. keyByName, keyName and keyLabel convert between key
 * codes, parameter spellings and shown text.
 */
#include "gengine/KeyMap.h"

#include "gengine/AgentPack.h"
#include "gengine/Log.h"
#include "gengine/OptionAgent.h"
#include "gengine/TextTool.h"

#include <algorithm>
#include <cctype>
#include <memory>

namespace {

// name is the spelling used in key_ parameters; label is the text shown to the player.
struct KeyNameEntry {
        SDLKey key;
        const char *name;
        const char *label;
};

/** Keys with a name; letters and digits are named by themselves. */
const KeyNameEntry KEY_NAMES[] = {
    {SDLK_UP, "up", "Up"},
    {SDLK_DOWN, "down", "Down"},
    {SDLK_LEFT, "left", "Left"},
    {SDLK_RIGHT, "right", "Right"},
    {SDLK_SPACE, "space", "Space"},
    {SDLK_BACKSPACE, "backspace", "Backspace"},
    {SDLK_TAB, "tab", "Tab"},
    {SDLK_RETURN, "return", "Return"},
    {SDLK_ESCAPE, "escape", "Esc"},
    {SDLK_DELETE, "delete", "Delete"},
    {SDLK_INSERT, "insert", "Insert"},
    {SDLK_HOME, "home", "Home"},
    {SDLK_END, "end", "End"},
    {SDLK_PAGEUP, "pageup", "PgUp"},
    {SDLK_PAGEDOWN, "pagedown", "PgDn"},
    {SDLK_MINUS, "minus", "Minus"},
    {SDLK_PLUS, "plus", "Plus"},
    {SDLK_EQUALS, "equals", "="},
    {SDLK_COMMA, "comma", ","},
    {SDLK_PERIOD, "period", "."},
    {SDLK_SLASH, "slash", "/"},
    {SDLK_SEMICOLON, "semicolon", ";"},
    {SDLK_QUOTE, "quote", "'"},
    {SDLK_LEFTBRACKET, "leftbracket", "["},
    {SDLK_RIGHTBRACKET, "rightbracket", "]"},
    {SDLK_BACKSLASH, "backslash", "\\"},
    {SDLK_BACKQUOTE, "backquote", "`"},
    {SDLK_KP_PERIOD, "kp_period", "Keypad ."},
    {SDLK_KP_DIVIDE, "kp_divide", "Keypad /"},
    {SDLK_KP_MULTIPLY, "kp_multiply", "Keypad *"},
    {SDLK_KP_MINUS, "kp_minus", "Keypad -"},
    {SDLK_KP_PLUS, "kp_plus", "Keypad +"},
    {SDLK_KP_ENTER, "kp_enter", "Enter"},
    {SDLK_KP_EQUALS, "kp_equals", "Keypad ="},
};

// Fields: the action name read as key_<name>, its default keys as comma-separated names for
// parseKeys, a description, and a flag that limits the action to one key.
const KeyMap::Action ACTIONS[] = {
    {"up", "up", "move the active fish up", true},
    {"down", "down", "move the active fish down", true},
    {"left", "left", "move the active fish left", true},
    {"right", "right", "move the active fish right", true},
    {"small_up", "i", "move the small fish up", true},
    {"small_down", "k", "move the small fish down", true},
    {"small_left", "j", "move the small fish left", true},
    {"small_right", "l", "move the small fish right", true},
    {"big_up", "w", "move the big fish up", true},
    {"big_down", "s", "move the big fish down", true},
    {"big_left", "a", "move the big fish left", true},
    {"big_right", "d", "move the big fish right", true},
    {"switch", "space", "switch the fish", false},
    {"save", "f2", "save the game", false},
    {"load", "f3", "load the saved game", false},
    {"restart", "backspace", "restart the level", false},
    {"undo", "minus,kp_minus", "undo a move", false},
    {"redo", "plus,equals,kp_plus", "redo a move", false},
    {"steps", "f5", "show the number of moves", false},
    {"hint", "h", "show a hint", false},
    {"subtitles", "f6", "subtitles on and off", false},
    {"help", "f1", "help screen", false},
    {"options", "f10", "options menu", false},
};

// Fields: the pad action read as joy_<name>, its default button number and a description; the
// defaults differ from each other.
const KeyMap::PadButton PAD_BUTTONS[] = {
    {"switch", 14, "joystick button that switches the fish"},
    {"undo", 16, "joystick button that undoes a move"},
    {"redo", 17, "joystick button that redoes a move"},
    {"restart", 15, "joystick button that restarts the level"},
    {"escape", 9, "joystick button that leaves the screen (Escape)"},
};

// Largest number a joy_ parameter may give.
const int MAX_BUTTON = 255;

// Cast to unsigned char first, since tolower of a negative char is undefined.
std::string lowered(const std::string &text)
{
    std::string low = text;
    for (char &c : low) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return low;
}

// Only spaces and tabs are cut: "  f2\t" gives "f2", and an all-blank text gives "".
std::string trimmed(const std::string &text)
{
    const std::string::size_type first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return "";
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// dynamic_cast gives null when the agent found is not an OptionAgent; current() then falls back to
// the defaults.
OptionAgent *runningOptions()
{
    return dynamic_cast<OptionAgent *>(AgentPack::findAgent("20option"));
}

/** The parameters of every action and pad button, read once. */
std::vector<std::string> readValues(OptionAgent *options, const char *prefix, size_t count,
    const char *(*nameAt)(size_t))
{
    std::vector<std::string> values(count);
    for (size_t i = 0; i < count; ++i) {
        // An unset parameter reads as "", which readKeys and readButtons treat as keeping the
        // default.
        values[i] = options->getParam(std::string(prefix) + nameAt(i), "");
    }
    return values;
}

const char *actionNameAt(size_t i)
{
    return ACTIONS[i].name;
}
const char *padNameAt(size_t i)
{
    return PAD_BUTTONS[i].name;
}

const size_t ACTION_COUNT = sizeof(ACTIONS) / sizeof(ACTIONS[0]);
const size_t PAD_COUNT = sizeof(PAD_BUTTONS) / sizeof(PAD_BUTTONS[0]);

// signature holds the key_ values followed by the joy_ values that built map; version counts
// rebuilds.
struct Cache {
        std::vector<std::string> signature;
        std::unique_ptr<KeyMap> map;
        int version = 0;
};

Cache &cache()
{
    static Cache theCache;
    return theCache;
}

}

const std::vector<KeyMap::Action> &KeyMap::actions()
{
    static const std::vector<Action> list(ACTIONS, ACTIONS + ACTION_COUNT);
    return list;
}

const std::vector<KeyMap::PadButton> &KeyMap::padButtons()
{
    static const std::vector<PadButton> list(PAD_BUTTONS, PAD_BUTTONS + PAD_COUNT);
    return list;
}

int KeyMap::actionIndex(const std::string &name)
{
    for (size_t i = 0; i < ACTION_COUNT; ++i) {
        if (name == ACTIONS[i].name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Every action starts from its default keys and every pad button from its default number, so
// values read later only override what they accept.
KeyMap::KeyMap()
    : m_keys(ACTION_COUNT), m_buttons(PAD_COUNT)
{
    for (size_t i = 0; i < ACTION_COUNT; ++i) {
        parseKeys(ACTIONS[i].defaults, &m_keys[i]);
    }
    for (size_t i = 0; i < PAD_COUNT; ++i) {
        m_buttons[i] = PAD_BUTTONS[i].defaultButton;
    }
}

const KeyMap &KeyMap::current()
{
    OptionAgent *options = runningOptions();
    if (!options) {
        // No engine runs (a tool, a test of the rules, the solver's threads):
        // the defaults hold, made once and never changed.
        static const KeyMap defaults;
        return defaults;
    }
    Cache &known = cache();
    std::vector<std::string> signature = readValues(options, "key_", ACTION_COUNT, actionNameAt);
    std::vector<std::string> buttons = readValues(options, "joy_", PAD_COUNT, padNameAt);
    signature.insert(signature.end(), buttons.begin(), buttons.end());
    // Rebuilds when nothing is cached or any value differs: setting key_hint to "g" changes one
    // element, so the next call builds a new map and version goes from 1 to 2.
    if (!known.map || signature != known.signature) {
        std::unique_ptr<KeyMap> map(new KeyMap());
        // The first ACTION_COUNT entries of the signature are the key_ values.
        map->readKeys(std::vector<std::string>(signature.begin(), signature.begin() + ACTION_COUNT));
        map->readButtons(buttons);
        known.map = std::move(map);
        known.signature = signature;
        ++known.version;
    }
    // The reference points into the cache and lasts until a later call with changed values
    // replaces the map.
    return *known.map;
}

// current() runs first so the version reflects the options as they are now; the first build makes
// it 1, and without options it stays 0.
int KeyMap::version()
{
    if (!runningOptions()) {
        return 0;
    }
    current();
    return cache().version;
}

void KeyMap::readKeys(const std::vector<std::string> &values)
{
    std::vector<bool> custom(ACTION_COUNT, false);
    for (size_t i = 0; i < ACTION_COUNT; ++i) {
        if (values[i].empty()) {
            continue;
        }
        t_keys keys;
        // "up" allows one key, so key_up = "up,w" is refused whole.
        if (!parseKeys(values[i], &keys) || (ACTIONS[i].single && keys.size() > 1)) {
            LOG_WARNING(InfoText("bad key, the default stays")
                            .addValue("param", std::string("key_") + ACTIONS[i].name)
                            .addValue("value", values[i]));
            continue;
        }
        m_keys[i] = keys;
        custom[i] = true;
    }
    // A refused value falls back to its defaults, which may in turn meet a
    // value accepted before; each pass refuses at least one value, so the
    // loop ends.
    bool changed = true;
    // Worked case: key_switch = "h" is accepted, key_hint = "w" clashes with big_up and returns to
    // "h", so the next pass finds switch's "h" held by hint and returns switch to "space".
    while (changed) {
        changed = false;
        for (size_t i = 0; i < ACTION_COUNT; ++i) {
            if (!custom[i]) {
                continue;
            }
            for (SDLKey key : m_keys[i]) {
                const std::string holder = isReserved(key) ? "reserved" : holderOf(key, i);
                if (holder.empty()) {
                    continue;
                }
                LOG_WARNING(InfoText("key is taken, the default stays")
                                .addValue("param", std::string("key_") + ACTIONS[i].name)
                                .addValue("value", values[i])
                                .addValue("taken_by", holder));
                m_keys[i].clear();
                parseKeys(ACTIONS[i].defaults, &m_keys[i]);
                custom[i] = false;
                changed = true;
                // The action's key list was just replaced, so its loop must not go on.
                break;
            }
        }
    }
}

void KeyMap::readButtons(const std::vector<std::string> &values)
{
    for (size_t i = 0; i < PAD_COUNT; ++i) {
        if (values[i].empty()) {
            continue;
        }
        bool ok = false;
        const int button = TextTool::readInt(trimmed(values[i]), &ok);
        bool taken = false;
        // A number already given to an earlier entry of PAD_BUTTONS counts as taken.
        for (size_t other = 0; other < i; ++other) {
            taken = taken || m_buttons[other] == button;
        }
        // Accepted numbers lie in 0..MAX_BUTTON and parse as a whole integer.
        if (!ok || button < 0 || button > MAX_BUTTON || taken) {
            LOG_WARNING(InfoText("bad joystick button, the default stays")
                            .addValue("param", std::string("joy_") + PAD_BUTTONS[i].name)
                            .addValue("value", values[i]));
            continue;
        }
        m_buttons[i] = button;
    }
}

// The action at except is skipped; passing ACTION_COUNT skips none. The first holder in table
// order is named, "" when none.
std::string KeyMap::holderOf(SDLKey key, size_t except) const
{
    for (size_t i = 0; i < ACTION_COUNT; ++i) {
        if (i == except) {
            continue;
        }
        for (SDLKey other : m_keys[i]) {
            if (other == key) {
                return ACTIONS[i].name;
            }
        }
    }
    return "";
}

KeyMap::t_keys KeyMap::keysOf(const std::string &action) const
{
    const int index = actionIndex(action);
    // An unknown action has no keys.
    return index < 0 ? t_keys() : m_keys[index];
}

SDLKey KeyMap::firstKey(const std::string &action) const
{
    const int index = actionIndex(action);
    if (index < 0 || m_keys[index].empty()) {
        return SDLK_UNKNOWN;
    }
    return m_keys[index].front();
}

std::string KeyMap::actionOf(SDLKey key) const
{
    return holderOf(key, ACTION_COUNT);
}

// Labels joined by " / ": the default redo keys read "Plus / = / Keypad +".
std::string KeyMap::describe(const std::string &action) const
{
    std::string text;
    for (SDLKey key : keysOf(action)) {
        if (!text.empty()) {
            text += " / ";
        }
        text += keyLabel(key);
    }
    return text;
}

// Replaces each {action} by its keys: "press {undo} or {foo}" becomes "press Minus / Keypad - or
// {foo}". From an opening brace with no closing one, the text is copied unchanged.
std::string KeyMap::withKeys(const std::string &text) const
{
    std::string result;
    std::string::size_type pos = 0;
    while (pos < text.size()) {
        const std::string::size_type open = text.find('{', pos);
        const std::string::size_type close =
            open == std::string::npos ? open : text.find('}', open);
        if (close == std::string::npos) {
            break;
        }
        const std::string name = text.substr(open + 1, close - open - 1);
        result += text.substr(pos, open - pos);
        // A word that names no action is the translator's text: it stays.
        result += actionIndex(name) >= 0 ? describe(name) : text.substr(open, close - open + 1);
        pos = close + 1;
    }
    // min keeps substr in range when the last brace closes at the end of the text.
    return result + text.substr(std::min(pos, text.size()));
}

// An unknown action is also answered "reserved"; the action's own keys are no conflict, and ""
// means the key is free.
std::string KeyMap::conflictOf(const std::string &action, SDLKey key) const
{
    const int index = actionIndex(action);
    if (index < 0 || isReserved(key)) {
        return "reserved";
    }
    return holderOf(key, static_cast<size_t>(index));
}

// Fails on an unknown name, a repeated key or no key at all, leaving *keys untouched: "plus,
// equals" gives the plus and equals keys.
bool KeyMap::parseKeys(const std::string &text, t_keys *keys)
{
    t_keys parsed;
    for (const std::string &piece : TextTool::split(text, ',')) {
        const SDLKey key = keyByName(trimmed(piece));
        if (key == SDLK_UNKNOWN) {
            return false;
        }
        for (SDLKey known : parsed) {
            if (known == key) {
                return false;
            }
        }
        parsed.push_back(key);
    }
    if (parsed.empty()) {
        return false;
    }
    *keys = parsed;
    return true;
}

// Case does not matter. A single letter or digit is its own SDL keysym code; "f1".."f15" give
// function keys, with "f0", "f01" and "f16" refused before the name table is searched;
// "kp0".."kp9" give keypad digits.
SDLKey KeyMap::keyByName(const std::string &name)
{
    const std::string low = lowered(name);
    if (low.size() == 1) {
        const char c = low[0];
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            return static_cast<SDLKey>(c);
        }
    }
    if (low.size() >= 2 && low.size() <= 3 && low[0] == 'f'
        && std::isdigit(static_cast<unsigned char>(low[1]))) {
        bool ok = false;
        const int number = TextTool::readInt(low.substr(1), &ok);
        if (ok && low[1] != '0' && number >= 1 && number <= 15) {
            return static_cast<SDLKey>(SDLK_F1 + number - 1);
        }
        return SDLK_UNKNOWN;
    }
    if (low.size() == 3 && low.compare(0, 2, "kp") == 0
        && std::isdigit(static_cast<unsigned char>(low[2]))) {
        return static_cast<SDLKey>(SDLK_KP0 + (low[2] - '0'));
    }
    for (const KeyNameEntry &entry : KEY_NAMES) {
        if (low == entry.name) {
            return entry.key;
        }
    }
    // Keys without a name go by number; a bare number would be a digit key.
    if (low.size() > 3 && low.compare(0, 3, "key") == 0
        && std::isdigit(static_cast<unsigned char>(low[3]))) {
        bool ok = false;
        const int number = TextTool::readInt(low.substr(3), &ok);
        // The number must lie strictly between SDLK_UNKNOWN and SDLK_LAST, so "key0" is refused.
        if (ok && number > SDLK_UNKNOWN && number < SDLK_LAST) {
            return static_cast<SDLKey>(number);
        }
    }
    return SDLK_UNKNOWN;
}

// Gives the spelling keyByName reads: "f" plus number, "kp" plus digit, a table name, otherwise
// "key" plus the code.
std::string KeyMap::keyName(SDLKey key)
{
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9)) {
        return std::string(1, static_cast<char>(key));
    }
    if (key >= SDLK_F1 && key <= SDLK_F15) {
        return "f" + TextTool::toText(key - SDLK_F1 + 1);
    }
    if (key >= SDLK_KP0 && key <= SDLK_KP9) {
        return "kp" + TextTool::toText(key - SDLK_KP0);
    }
    for (const KeyNameEntry &entry : KEY_NAMES) {
        if (key == entry.key) {
            return entry.name;
        }
    }
    return "key" + TextTool::toText(key);
}

std::string KeyMap::keyLabel(SDLKey key)
{
    // Letters are shown in upper case; digits are not in KEY_NAMES and fall through to keyName, so
    // 5 shows as "5".
    if (key >= SDLK_a && key <= SDLK_z) {
        return std::string(1, static_cast<char>(std::toupper(key)));
    }
    if (key >= SDLK_F1 && key <= SDLK_F15) {
        return "F" + TextTool::toText(key - SDLK_F1 + 1);
    }
    if (key >= SDLK_KP0 && key <= SDLK_KP9) {
        return "Keypad " + TextTool::toText(key - SDLK_KP0);
    }
    for (const KeyNameEntry &entry : KEY_NAMES) {
        if (key == entry.key) {
            return entry.label;
        }
    }
    return keyName(key);
}

bool KeyMap::isReserved(SDLKey key)
{
    // Escape leaves every screen, Tab and Return choose on the map, the
    // backquote opens the console and F11 switches the full screen; the
    // modifier keys change strokes instead of making their own.
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_TAB:
        case SDLK_RETURN:
        case SDLK_BACKQUOTE:
        case SDLK_F11:
            return true;
        default:
            // The range from SDLK_NUMLOCK to SDLK_UNDO is refused as a whole.
            return key >= SDLK_NUMLOCK && key <= SDLK_UNDO;
    }
}

// -1 for a name that is no pad action.
int KeyMap::padButton(const std::string &name) const
{
    for (size_t i = 0; i < PAD_COUNT; ++i) {
        if (name == PAD_BUTTONS[i].name) {
            return m_buttons[i];
        }
    }
    return -1;
}

// The first pad action with this button in table order; "" when none.
std::string KeyMap::padActionOf(int button) const
{
    for (size_t i = 0; i < PAD_COUNT; ++i) {
        if (m_buttons[i] == button) {
            return PAD_BUTTONS[i].name;
        }
    }
    return "";
}

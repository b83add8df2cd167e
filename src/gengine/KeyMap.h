#ifndef HEADER_KEYMAP_H
#define HEADER_KEYMAP_H

// The keys of the player's actions: the arrows of the active fish, the keys
// of the small and the big fish, the level keys and the keys of the help,
// options and subtitle screens. Each action reads the parameter "key_" +
// its name, a list of key names separated by commas ("z", "minus,kp_minus").
// Invariant of the keys in force: no key serves two actions and no action
// uses a reserved key (Escape, Tab, Return, backquote, F11). A value that
// names no key, or that would break the invariant, is refused with a
// warning naming the parameter, and that action keeps its default keys.
// Without an option agent (tools, tests of the rules) the defaults hold.

#include "SDL.h"

#include <string>
#include <vector>

class KeyMap {
    public:
        typedef std::vector<SDLKey> t_keys;
        struct Action {
                const char *name;
                const char *defaults;
                const char *help;
                /** A fish direction takes one key; the others may take several. */
                bool single;
        };
        /** The gamepad buttons that stand for an action, parameter "joy_" + name. */
        struct PadButton {
                const char *name;
                int defaultButton;
                const char *help;
        };
    private:
        std::vector<t_keys> m_keys;
        std::vector<int> m_buttons;

        KeyMap();
        void readKeys(const std::vector<std::string> &values);
        void readButtons(const std::vector<std::string> &values);
        std::string holderOf(SDLKey key, size_t except) const;
    public:
        /** Every action, in the order the help and the keys page list them. */
        static const std::vector<Action> &actions();
        static const std::vector<PadButton> &padButtons();
        /** The index of the action in actions(), -1 when there is none. */
        static int actionIndex(const std::string &name);

        /** The keys in force; rebuilt when a "key_" parameter has changed. */
        static const KeyMap &current();
        /** Grows whenever the keys in force change, so holders of copies can
         * refresh; 0 while no engine runs. */
        static int version();

        /** The keys of the action; empty for an unknown action. */
        t_keys keysOf(const std::string &action) const;
        /** The first key of the action, SDLK_UNKNOWN for an unknown action. */
        SDLKey firstKey(const std::string &action) const;
        /** The action that uses the key, "" when none does. */
        std::string actionOf(SDLKey key) const;
        /** The keys of the action as the player reads them: "Minus / [-]". */
        std::string describe(const std::string &action) const;

        /**
         * The text with every "{action}" replaced by the keys of that
         * action, for texts that tell the player which key to press; a word
         * in braces that names no action stays as it is.
         */
        std::string withKeys(const std::string &text) const;

        /**
         * Who holds the key against binding it to action: "" when it is
         * free (or already the action's), the other action's name, or
         * "reserved" for a key no action may take.
         */
        std::string conflictOf(const std::string &action, SDLKey key) const;

        /** Parses a list of key names; false (keys untouched) when one is no key. */
        static bool parseKeys(const std::string &text, t_keys *keys);
        /** The key of a name ("f2", "space", "a", "kp_minus", "key300"), SDLK_UNKNOWN if none. */
        static SDLKey keyByName(const std::string &name);
        /** The name parseKeys reads back; "key" and the number for keys without a name. */
        static std::string keyName(SDLKey key);
        /** The name shown to the player ("Space", "F2", "I"). */
        static std::string keyLabel(SDLKey key);
        static bool isReserved(SDLKey key);

        /** The joystick button of a pad action in force; -1 for an unknown action. */
        int padButton(const std::string &name) const;
        /** The pad action of a remapped button, "" when the button has none. */
        std::string padActionOf(int button) const;
};

#endif

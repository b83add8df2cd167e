#ifndef HEADER_LEVELINPUT_H
#define HEADER_LEVELINPUT_H

// The keys of a level, as the player's key map binds them: switch fish,
// save, load, restart, the step display, undo and redo (held down they keep
// stepping; releasing them ends the undo; after a "no way out" hint undo
// goes back to where the hint points), and the hint. Other keys go to the
// room's fish controls, and a left click
// selects the fish under the pointer.

#include "plan/GameInput.h"

class Level;

class LevelInput : public GameInput {
    private:
        enum {
            KEY_SWITCH = 101,
            KEY_SAVE,
            KEY_LOAD,
            KEY_RESTART,
            KEY_SHOW_STEPS,
            KEY_UNDO,
            KEY_REDO,
            KEY_HINT
        };
        Level *m_level;
    protected:
        void specKey(int keyIndex) override;
        void specStroke(const KeyStroke &stroke) override;
        /** Escape stops a hint search first; only with none running it leaves the level. */
        void quitState() override;
    public:
        explicit LevelInput(Level *level);
        void keyUpEvent(const KeyStroke &stroke) override;
        void mouseEvent(const MouseStroke &stroke) override;
};

#endif

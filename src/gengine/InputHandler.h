#ifndef HEADER_INPUTHANDLER_H
#define HEADER_INPUTHANDLER_H

// The receiver of the input agent's events: one handler, that of the top
// game state, is installed at a time. While installed it sees SDL's key
// state and the mouse of the last frame; detached it holds no key state and
// reports the mouse at (-1, -1) with no buttons. The input agent never owns it.

#include "gengine/InputProvider.h"
#include "gengine/NoCopy.h"

class KeyStroke;
class MouseStroke;

class InputHandler : public InputProvider, public NoCopy {
    private:
        const Uint8 *m_keys;
        const Uint8 *m_padKeys;
        Uint8 m_buttons;
        V2 m_mouseLoc;
    public:
        InputHandler();

        bool isPressed(SDLKey key) const override;
        bool isLeftPressed() const override;
        bool isRightPressed() const override;
        bool isMiddlePressed() const override;
        V2 getMouseLoc() const override;
        /** "input; mouse='[x,y]'; buttons=N". */
        std::string toString() const override;

        virtual void keyEvent(const KeyStroke & /*stroke*/) {}
        virtual void keyUpEvent(const KeyStroke & /*stroke*/) {}
        virtual void mouseEvent(const MouseStroke & /*stroke*/) {}

        /**
         * Called by the input agent; null detaches the key state. A key
         * counts as held when either table holds it: padKeys are the keys
         * the gamepad's directions stand for.
         */
        void takePressed(const Uint8 *keys, const Uint8 *padKeys = nullptr)
        {
            m_keys = keys;
            m_padKeys = padKeys;
        }
        /** Called by the input agent once per frame with logical coordinates. */
        void mouseState(const V2 &loc, Uint8 buttons);
};

#endif

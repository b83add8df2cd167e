#ifndef HEADER_KEYSINPUT_H
#define HEADER_KEYSINPUT_H

// Input of the keys page. While the page waits for a new key, every key
// press goes to it, Escape included (which cancels the wait). Otherwise Up
// and Down pick a row, Return waits for its key, Delete restores its
// default, clicks go to the page, and Escape or the options key leave.

#include "plan/StateInput.h"

class MenuKeys;

class KeysInput : public StateInput {
    private:
        MenuKeys *m_keys;

        /** Handles the page's own keys; false for any other. */
        bool pageKey(const KeyStroke &stroke);
    protected:
        void enableMenu() override { quitState(); }
    public:
        explicit KeysInput(MenuKeys *keys);
        void keyEvent(const KeyStroke &stroke) override;
        void mouseEvent(const MouseStroke &stroke) override;
};

#endif

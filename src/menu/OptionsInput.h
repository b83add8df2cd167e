#ifndef HEADER_OPTIONSINPUT_H
#define HEADER_OPTIONSINPUT_H

// Input of the options menu: clicks go to its widgets; Minus and Plus (also
// Equals and the keypad's) make the window smaller and larger, as the
// buttons of its scale row do; F10 and Escape close it, F1 does nothing
// here.

#include "plan/StateInput.h"

class MenuOptions;

class OptionsInput : public StateInput {
    private:
        MenuOptions *m_menu;
    protected:
        void enableMenu() override { quitState(); }
        void specKey(int keyIndex) override;
    public:
        explicit OptionsInput(MenuOptions *menu);
        void mouseEvent(const MouseStroke &stroke) override;
};

#endif

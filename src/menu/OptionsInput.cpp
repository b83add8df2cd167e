/*
 * Turns Minus and Plus keys into scale steps on the menu, lets every other key fall to StateInput,
 * and hands all mouse strokes to the menu.
 */
#include "menu/OptionsInput.h"

#include "menu/MenuOptions.h"

namespace {

// Indexes for the two scale keys, which specKey checks before passing the rest on.
enum {
    KEY_SMALLER = 101,
    KEY_LARGER = 102
};

}

OptionsInput::OptionsInput(MenuOptions *menu)
    : StateInput(menu), m_menu(menu)
{
    // Plus is Shift and Equals on many keyboards; the stroke ignores Shift.
    for (int key : {SDLK_MINUS, SDLK_KP_MINUS}) {
        registerKey(KeyStroke(key, KMOD_NONE), KEY_SMALLER, "smaller window");
    }
    for (int key : {SDLK_PLUS, SDLK_EQUALS, SDLK_KP_PLUS}) {
        registerKey(KeyStroke(key, KMOD_NONE), KEY_LARGER, "larger window");
    }
}

void OptionsInput::specKey(int keyIndex)
{
    switch (keyIndex) {
        case KEY_SMALLER:
            m_menu->stepScale(-1);
            break;
        case KEY_LARGER:
            m_menu->stepScale(1);
            break;
        default:
            StateInput::specKey(keyIndex);
            break;
    }
}

void OptionsInput::mouseEvent(const MouseStroke &stroke)
{
    m_menu->mouseButton(stroke);
}

/*
 * Routes input of the keys page to its MenuKeys. While a key is awaited, every key goes to
 * captureKey; otherwise the page keys are tried before the shared StateInput bindings, and clicks
 * go straight to the page.
 */
#include "menu/KeysInput.h"

#include "menu/MenuKeys.h"

KeysInput::KeysInput(MenuKeys *keys)
    : StateInput(keys), m_keys(keys)
{
}

void KeysInput::keyEvent(const KeyStroke &stroke)
{
    if (m_keys->isCapturing()) {
        m_keys->captureKey(stroke);
        // The stroke is consumed even when it is refused, so the capture holds the keyboard until
        // a key is accepted or a bare Escape cancels it.
        return;
    }
    // The page's own keys come first: the player may have given one of
    // them to an action of the menus.
    if (!pageKey(stroke)) {
        StateInput::keyEvent(stroke);
    }
}

bool KeysInput::pageKey(const KeyStroke &stroke)
{
    // A key with any modifier is left to the StateInput bindings.
    if (stroke.getMod() != KMOD_NONE) {
        return false;
    }
    switch (stroke.getKey()) {
        case SDLK_UP:
            m_keys->moveSelection(-1);
            break;
        case SDLK_DOWN:
            m_keys->moveSelection(1);
            break;
        case SDLK_PAGEUP:
            // Page keys jump five rows; moveSelection stops at the ends of the list.
            m_keys->moveSelection(-5);
            break;
        case SDLK_PAGEDOWN:
            m_keys->moveSelection(5);
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            m_keys->startCapture();
            break;
        case SDLK_DELETE:
            m_keys->restoreDefault();
            break;
        default:
            return false;
    }
    return true;
}

void KeysInput::mouseEvent(const MouseStroke &stroke)
{
    m_keys->mouseButton(stroke);
}

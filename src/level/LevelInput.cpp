/*
 * Turns the level's registered key actions into calls on the Level, sends other key strokes to the
 * room's fish controls, and sends mouse clicks to model selection. Switch and save wait while the
 * level is busy. Load, undo and redo wait only while a show runs. Restart always works, and
 * removes a show first.
 */
#include "level/LevelInput.h"

#include "level/Level.h"
#include "level/LevelHint.h"
#include "level/Room.h"

#include "gengine/MouseStroke.h"
#include "gengine/OptionAgent.h"

LevelInput::LevelInput(Level *level)
    : GameInput(level), m_level(level)
{
    registerAction("switch", KEY_SWITCH, "switch");
    registerAction("save", KEY_SAVE, "save");
    registerAction("load", KEY_LOAD, "load");
    registerAction("restart", KEY_RESTART, "restart");
    registerAction("steps", KEY_SHOW_STEPS, "show number of steps");
    registerAction("undo", KEY_UNDO, "undo");
    registerAction("redo", KEY_REDO, "redo");
    // The strings "undo" and "redo" are matched again in keyUpEvent, so the release of either key
    // ends the undo.
    registerAction("hint", KEY_HINT, "hint");
}

void LevelInput::quitState()
{
    // cancelHint reports whether it stopped a hint search; if it did, Escape does nothing more and
    // the level stays.
    if (!m_level->cancelHint()) {
        GameInput::quitState();
    }
}

void LevelInput::specKey(int keyIndex)
{
    switch (keyIndex) {
        case KEY_SWITCH:
            if (!m_level->isBusy()) {
                m_level->switchFish();
            }
            break;
        case KEY_SAVE:
            if (!m_level->isBusy()) {
                m_level->action_save();
            }
            break;
        case KEY_LOAD:
            if (!m_level->isShowing()) {
                m_level->action_load();
            }
            break;
        case KEY_RESTART:
            m_level->removeShow();
            m_level->action_restart(1);
            break;
        case KEY_SHOW_STEPS: {
            OptionAgent *options = OptionAgent::instance();
            // Flips the boolean option through its string form: "0" when it was on, "1" when it
            // was off.
            options->setParam("show_steps", options->getBool("show_steps", false) ? "0" : "1");
            break;
        }
        case KEY_UNDO:
            if (!m_level->isShowing()) {
                // After a "no way out" answer, one press goes straight back to the hint's target
                // length instead of a single step.
                const long long target = m_level->getHint()->undoTarget();
                if (target >= 0) {
                    m_level->action_undoTo(target);
                } else {
                    m_level->action_undo(1);
                }
            }
            break;
        case KEY_HINT:
            m_level->action_hint();
            break;
        case KEY_REDO:
            if (!m_level->isShowing()) {
                m_level->action_undo(-1);
            }
            break;
        default:
            GameInput::specKey(keyIndex);
    }
}

void LevelInput::specStroke(const KeyStroke &stroke)
{
    int key = stroke.getKey();
    // Only key codes strictly inside the SDL key range reach the room, and only when a room exists
    // and the level is not busy.
    if (key > SDLK_UNKNOWN && key < SDLK_LAST && !m_level->isBusy() && m_level->hasRoom()) {
        m_level->getRoom()->controlEvent(static_cast<SDLKey>(key));
    }
}

void LevelInput::keyUpEvent(const KeyStroke &stroke)
{
    std::string desc = getKeyDesc(stroke);
    if (desc == "undo" || desc == "redo") {
        m_level->finishUndo();
    }
}

void LevelInput::mouseEvent(const MouseStroke &stroke)
{
    if (m_level->hasRoom() && !m_level->isBusy()) {
        m_level->getRoom()->selectModel(stroke.getButton(), stroke.getLoc());
    }
}

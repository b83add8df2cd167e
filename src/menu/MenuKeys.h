#ifndef HEADER_MENUKEYS_H
#define HEADER_MENUKEYS_H

// The keys page of the options menu: every action of the key map with the
// keys in force, one row each, over a light veil. The player picks a row
// (Up, Down, or a click), presses Return or clicks it again, then presses
// the new key. A key that another action uses, or a reserved one, is
// refused with a message naming its holder, and nothing changes; an
// accepted key is stored in the user's configuration at once. Delete gives
// the picked action its default keys back; Escape leaves the page, or
// cancels the wait for a key. Only the rows around the picked one are
// shown, so the page fits the smallest room.

#include "plan/GameState.h"
#include "gengine/Drawable.h"
#include "gengine/KeyStroke.h"
#include "gengine/V2.h"

#include <memory>
#include <string>

class Font;
class Labels;
class MouseStroke;

class MenuKeys : public GameState, public Drawable {
    private:
        std::unique_ptr<Font> m_font;
        std::unique_ptr<Labels> m_labels;
        int m_selected;
        bool m_capturing;
        std::string m_message;
        int m_firstShown;

        int rowHeight() const;
        int shownRows() const;
        void keepSelectionShown();
        std::string rowText(int index) const;
        std::string actionLabel(const std::string &action) const;
        void drawLine(SDL_Surface *screen, const std::string &text, int y,
            const SDL_Color &color) const;
    protected:
        void ownInitState() override;
        void ownUpdateState() override {}
        void ownPauseState() override {}
        void ownResumeState() override {}
        void ownCleanState() override {}
    public:
        /** Reads the labels and the font; their errors pass to the caller. */
        MenuKeys();
        ~MenuKeys() override;
        /** A new keys page, as the state to push. */
        static GameState *createState();

        const char *getName() const override { return "state_keys"; }
        bool allowBg() const override { return true; }
        void drawOn(SDL_Surface *screen) override;

        /** Moves the picked row by delta, within the list. */
        void moveSelection(int delta);
        /** Waits for the new key of the picked row. */
        void startCapture();
        bool isCapturing() const { return m_capturing; }
        /**
         * The key pressed while waiting: binds it to the picked action, or
         * refuses it with a message; Escape cancels. False when it was refused.
         */
        bool captureKey(const KeyStroke &stroke);
        /** Gives the picked action its default keys back. */
        void restoreDefault();
        /** A click picks the row under the pointer; a second click waits for a key. */
        void mouseButton(const MouseStroke &stroke);

        int getSelected() const { return m_selected; }
        const std::string &getMessage() const { return m_message; }
        /** The name of the picked action. */
        std::string selectedAction() const;
};

#endif

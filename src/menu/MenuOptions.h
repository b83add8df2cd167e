#ifndef HEADER_MENUOPTIONS_H
#define HEADER_MENUOPTIONS_H

// The options menu: a column of widgets bound to parameters (volumes,
// language, speech, subtitles and their size, reduced motion, the window's
// scale), a button to the keys page and a back button, centred over a light
// veil above the state that opened it, which keeps running beneath. A
// status line shows the tip under the mouse. The whole widget tree is built
// anew, in the new language, in the update after "lang" changes.
//
// The scale row (smaller, the scale in force, larger) stands beside the
// languages where the screen has room for it and the desktop room for more
// than one scale; elsewhere Minus and Plus still change the scale. On a
// screen too small for the menu (a room of 16x12 cells) it is built compact:
// narrower sliders, no gaps, the back button beside the subtitles. Where
// even the compact menu does not fit (a room of 12x9 cells) it is drawn on a
// light panel of its own size and shrunk onto the screen; clicks and tips
// are taken back through the same factor, so the room below never moves.

#include "plan/GameState.h"
#include "gengine/Drawable.h"
#include "gengine/V2.h"

#include <memory>

class MouseStroke;
class VBox;
class WiStatusBar;

class MenuOptions : public GameState, public Drawable {
    private:
        VBox *m_menu;
        WiStatusBar *m_statusBar;
        bool m_needsRefresh;
        /** Screen pixels per menu pixel: 1, or less when the menu is shrunk. */
        double m_scale;
        /** Where the menu's top left corner lands on the screen. */
        V2 m_origin;

        /** The screen position in menu coordinates. */
        V2 toMenu(const V2 &screenLoc) const;

        /** From the widest menu to the smallest: the first that fits the screen is taken. */
        enum Layout { LAYOUT_WITH_SCALE,
            LAYOUT_PLAIN,
            LAYOUT_COMPACT };

        void prepareMenu();
        /** The menu tree; *bar is set to its status line. Loading errors pass to the caller. */
        std::unique_ptr<VBox> buildMenu(Layout layout, WiStatusBar **bar);
    protected:
        void ownInitState() override;
        void ownUpdateState() override;
        void ownPauseState() override {}
        void ownResumeState() override;
        void ownCleanState() override {}
    public:
        /** Builds the menu; missing labels, pictures or fonts throw. */
        MenuOptions();
        ~MenuOptions() override;
        /** A new options menu, as the state to push: what F10 and the world
         * map's options button open (for GameInput::setMenuMaker). */
        static GameState *createState();

        const char *getName() const override { return "state_options"; }
        bool allowBg() const override { return true; }
        /** "keys" opens the keys page above the menu, "scale_smaller" and
         * "scale_larger" step the window's scale, "quit" closes the menu. */
        void receiveSimple(const SimpleMsg *msg) override;
        /** Accepts "param_changed" of "lang" only. */
        void receiveString(const StringMsg *msg) override;
        void drawOn(SDL_Surface *screen) override;

        void mouseButton(const MouseStroke &stroke);
        /** Makes the window one scale smaller (delta -1) or larger (1), kept with the options. */
        void stepScale(int delta);
        VBox *getMenu() const { return m_menu; }
        double getScale() const { return m_scale; }
        /** The menu position on the screen. */
        V2 toScreen(const V2 &menuLoc) const;
        const WiStatusBar *getStatusBar() const { return m_statusBar; }
};

#endif

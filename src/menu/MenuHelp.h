#ifndef HEADER_MENUHELP_H
#define HEADER_MENUHELP_H

// The help screen: a label ("help" in a level, "help_map" with the map's
// legend on the world map) as a paragraph centred over a dark veil, an
// overlay above the state that opened it, which keeps running beneath.
// Each "{action}" of the text shows the keys in force of that action. The
// text is read once, when the screen opens, and laid out for the screen
// below it: the largest font size up to 14 at which every line fits, so it
// is whole on the smallest room, where the veil is denser. Any key or click
// closes it.

#include "plan/GameState.h"
#include "gengine/Drawable.h"
#include "gengine/V2.h"

#include <string>

class IWidget;
class WiPara;

class MenuHelp : public GameState, public Drawable {
    private:
        WiPara *m_para;
        std::string m_text;
        /** The veil's opacity: denser where the text fills the screen. */
        Uint8 m_veilAlpha;
    protected:
        void ownInitState() override;
        void ownUpdateState() override {}
        void ownPauseState() override {}
        void ownResumeState() override;
        void ownCleanState() override {}
    public:
        static constexpr Uint8 LIGHT_VEIL = 129;
        static constexpr Uint8 DENSE_VEIL = 208;

        /** Reads the labels and the menu font; their errors pass to the caller. */
        explicit MenuHelp(const std::string &label = "help");
        ~MenuHelp() override;
        /** A new help screen, as the state to push (for GameInput::setHelpMaker). */
        static GameState *createState();
        /** A help screen with the legend of the world map. */
        static GameState *createMapState();

        const char *getName() const override { return "state_help"; }
        bool allowBg() const override { return true; }
        void drawOn(SDL_Surface *screen) override;
        const WiPara *getPara() const { return m_para; }
        Uint8 getVeilAlpha() const { return m_veilAlpha; }

        /** Where the widget's top-left corner goes to centre it on the screen
         * ("screen_width", "screen_height"). */
        static V2 centredOnScreen(const IWidget *widget);
};

#endif

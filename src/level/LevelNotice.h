#ifndef HEADER_LEVELNOTICE_H
#define HEADER_LEVELNOTICE_H

// A short text over the room that tells the player what happened and what to
// do now (a fish died, a saved game could not be loaded). It is laid out anew
// for the screen it lands on, in the largest font size at which every line
// fits, over a dark band so it reads above any room. It shows until hidden,
// or for a number of drawn frames. The room below is not moved.

#include "gengine/Drawable.h"

#include <memory>
#include <string>

class WiPara;

class LevelNotice : public Drawable {
    public:
        enum ePlace {
            PLACE_TOP,
            PLACE_BOTTOM
        };
    private:
        ePlace m_place;
        std::string m_text;
        int m_time;
        std::unique_ptr<WiPara> m_para;
        int m_laidW;
        int m_laidH;
        bool m_broken;

        bool layOut(int screenW, int screenH);
    public:
        explicit LevelNotice(ePlace place);
        ~LevelNotice() override;

        /** Shows the text for `frames` drawn frames, or until hide() when frames < 0; empty text hides. */
        void show(const std::string &text, int frames);
        void hide();
        bool isShown() const { return !m_text.empty() && m_time != 0; }
        /** The text shown, empty when hidden. */
        std::string getText() const { return isShown() ? m_text : ""; }
        void drawOn(SDL_Surface *screen) override;

        /** The text broken at spaces into lines of at most `width` characters (a longer word keeps its own line); line breaks stay. */
        static std::string wrapWords(const std::string &text, std::size_t width);
        /** The label of the player's language from "script/labels.lua"; "" (logged) when it cannot be read. */
        static std::string playerText(const std::string &name);
};

#endif

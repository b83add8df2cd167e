#ifndef HEADER_SUBTITLEAGENT_H
#define HEADER_SUBTITLEAGENT_H

// The subtitles, agent "70subtitle". A text is broken into lines that fit
// the screen width less 40 pixels, so no line runs off the screen's edge;
// each line enters at the bottom, rises to its place and is pushed 26
// pixels higher by every later line. One update moves every line and drops
// the oldest one when it is gone (at most one a update, so a newer line
// that is gone waits for the older ones). The parameter "subtitle_size"
// ("normal" or "large") chooses the font of new lines; large lines keep
// proportionally larger distances. A colour may carry a marker that starts
// each of its texts, so that speakers differ by more than colour. The agent
// owns the lines, the colours, the markers and the fonts; game states
// register it as a drawable to show the lines over their screen.

#include "gengine/BaseAgent.h"
#include "gengine/Drawable.h"

#include "SDL.h"

#include <deque>
#include <map>
#include <string>

class Font;
class ResColorPack;
class Title;

class SubTitleAgent : public BaseAgent, public Drawable {
    private:
        std::deque<Title *> m_titles;
        Font *m_font;
        Font *m_largeFont;
        ResColorPack *m_colors;
        std::map<std::string, std::string> m_markers;
        int m_limitY;

        /** The distances of one size of lines, from the bottom of the screen. */
        struct Metrics {
                int startY;
                int finalHeight;
                int space;
        };
        bool isLarge() const;
        Metrics metrics() const;
        const Font *currentFont() const;

        std::string nextLine(const std::string &text, const SDL_Color &color);
        void newShortSubtitle(const std::string &text, const SDL_Color &color);
        int lowestY() const;
    protected:
        void ownInit() override;
        void ownUpdate() override;
        void ownShutdown() override;
    public:
        SubTitleAgent();
        ~SubTitleAgent() override;
        static SubTitleAgent *instance();
        const char *getName() const override { return "70subtitle"; }

        /** Draws every line, oldest first, when "subtitles" is on. */
        void drawOn(SDL_Surface *screen) override;

        /** Stores the colour, and the marker that starts its texts, under the name. */
        void addFont(const std::string &name, const SDL_Color &color,
            const std::string &marker = "");
        /** Shows the text; throws ResourceException for an unknown colour name. */
        void newSubtitle(const std::string &text, const std::string &colorName);
        void killTalks();
        /** Kills the lines and forgets the colours. */
        void removeAll();
        void shiftTitles(int rate);
        void shiftFinalAll(int rate);

        /** Distance from the screen bottom above which a line is dropped;
         * a demo widens it for its pictures and restores it when it ends. */
        int getLimitY() const { return m_limitY; }
        void setLimitY(int limitY) { m_limitY = limitY; }

        int countTitles() const { return static_cast<int>(m_titles.size()); }
        /** The line at index (0 is the oldest); the agent keeps it. */
        const Title *getTitle(int index) const { return m_titles.at(index); }

        /**
         * Shortens a line that is too wide: cuts it at the last space that
         * does not follow a one-letter word, or, without such a space, drops
         * its last 4 bytes, widened to whole UTF-8 characters.
         */
        static void cutLine(std::string &line);
};

#endif

#ifndef HEADER_KEYCONSOLE_H
#define HEADER_KEYCONSOLE_H

// The debug console: a one-line prompt over whatever screen opened it. The
// typed line runs as Lua code in the global script state; the state below
// keeps running and painting. Nothing of a console (line, history) outlives
// its closing. The console owns its font.

#include "plan/GameState.h"
#include "gengine/Drawable.h"

#include "SDL.h"

#include <string>

class Font;

class KeyConsole : public GameState, public Drawable {
    private:
        Font *m_font;
        SDL_Color m_color;
        std::string m_input;
    protected:
        void ownInitState() override {}
        void ownUpdateState() override {}
        void ownPauseState() override {}
        void ownResumeState() override {}
        void ownCleanState() override {}
    public:
        /** Throws TTFException when the console font cannot be opened. */
        KeyConsole();
        ~KeyConsole() override;
        const char *getName() const override { return "state_console"; }
        bool allowBg() const override { return true; }

        const std::string &getInputText() const { return m_input; }
        void setInputText(const std::string &text) { m_input = text; }
        /** Runs the line in the global script state; a failure is logged
         * as a warning and gives false. */
        bool executeCommand();

        void drawOn(SDL_Surface *screen) override;
};

#endif

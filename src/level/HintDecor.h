#ifndef HEADER_HINTDECOR_H
#define HEADER_HINTDECOR_H

// What the level's hints show over the room: while a search runs, a small
// pulsing indicator with its line; with an answer, its line at the bottom
// and, when a fish should move next, a frame round that fish and an arrow
// the way it should go. The hints and the room belong to the level.

#include "level/Decor.h"

#include <memory>
#include <string>

class Cube;
class Font;
class LevelHint;
class Room;

class HintDecor : public Decor {
    private:
        const LevelHint *m_hint;
        const Room *m_room;
        std::unique_ptr<Font> m_font;
        bool m_fontFailed;
        std::string m_lastText;
        SDL_Surface *m_textSurface;

        Font *font();
        void drawText(const std::string &text, SDL_Surface *screen);
        void drawIndicator(const View *view, SDL_Surface *screen);
        void drawNextMove(const View *view, SDL_Surface *screen);
    public:
        HintDecor(const LevelHint *hint, const Room *room);
        ~HintDecor() override;
        void drawOnScreen(const View *view, SDL_Surface *screen) override;

        /** The fish that performs the symbol, or null; dir gets its direction (a Dir::eDir). */
        static const Cube *fishOf(const Room *room, char symbol, int *dir);
};

#endif

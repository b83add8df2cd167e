#ifndef HEADER_STRETCHER_H
#define HEADER_STRETCHER_H

// Copies the logical surface onto a rectangle of the display, each display
// pixel taking the logical pixel it falls in (nearest neighbour), and only
// where the logical surface changed since the last frame: it keeps a copy of
// the last frame's rows and tells which display bands it wrote, so the caller
// sends only those to the screen. Both surfaces must have the same pixel
// format; the video agent makes the logical surface in the display's format.

#include "SDL.h"

#include <vector>

class Stretcher {
    private:
        std::vector<Uint8> m_last;
        std::vector<int> m_columns;
        std::vector<int> m_rows;
        std::vector<bool> m_changed;
        std::vector<SDL_Rect> m_bands;
        SDL_Rect m_picture;
        int m_sourceW;
        int m_sourceH;
        int m_rowBytes;
        bool m_whole;
    public:
        Stretcher();
        /** The next present() paints everything, bars included. */
        void invalidate() { m_whole = true; }
        /**
         * Surfaces of different depths are left alone (nothing is returned).
         * Stretches what changed of source onto picture (a rectangle inside
         * display) and returns the display rectangles written, empty when
         * nothing changed. After invalidate(), or with a new size, it fills
         * the display outside the picture with colour 0 and returns the
         * whole display.
         */
        const std::vector<SDL_Rect> &present(SDL_Surface *source, SDL_Surface *display,
            const SDL_Rect &picture);
    private:
        bool sameLayout(const SDL_Surface *source, const SDL_Rect &picture) const;
        void prepare(const SDL_Surface *source, const SDL_Rect &picture);
        void findChangedRows(const SDL_Surface *source);
        void stretchRow(const Uint8 *from, Uint8 *to, int bytesPerPixel) const;
        void stretch(SDL_Surface *source, SDL_Surface *display);
        /** Paints the display outside the picture with colour 0. */
        void fillBars(SDL_Surface *display) const;
};

#endif

#ifndef HEADER_DISPLAYSCALE_H
#define HEADER_DISPLAYSCALE_H

// Where the logical picture sits on the display, and the factors that turn
// display pixels into logical ones. The display is a base of 320x240 times a
// whole scale in a window, or the whole desktop in full screen, where the
// picture keeps 4:3 and is centred on black. Process-wide: the video agent
// sets it on every mode change, the input side only reads it. Until the
// first mode change the picture is the whole base display.

#include "gengine/V2.h"

#include "SDL.h"

class DisplayScale {
    public:
        static constexpr int DISPLAY_WIDTH = 320;
        static constexpr int DISPLAY_HEIGHT = 240;
        /** The largest scale a window may have: 2560x1920. */
        static constexpr int MAX_SCALE = 8;

        /** The logical size shown on the whole base display. */
        static void update(int logicalWidth, int logicalHeight);
        /** The logical size shown on the picture rectangle of the display. */
        static void update(int logicalWidth, int logicalHeight, const SDL_Rect &picture);
        /** Logical size over picture size, horizontally and vertically. */
        static float getX() { return ms_x; }
        static float getY() { return ms_y; }
        static const SDL_Rect &getPicture() { return ms_picture; }
        /**
         * A display position in logical pixels, rounded down; (-1, -1) for a
         * position on the black bars around the picture.
         */
        static V2 toLogical(int displayX, int displayY);
        /** A display position in the middle of those that show a logical
         * pixel (where the picture is at least the logical size). */
        static V2 toDisplay(const V2 &logical);

        /**
         * The largest whole scale whose window fits inside nine tenths of the
         * desktop; 1 when the desktop is unknown (0) or smaller.
         */
        static int chooseScale(int desktopWidth, int desktopHeight);
        /**
         * The largest 4:3 rectangle centred on a display: a whole multiple of
         * the base size where one fits, otherwise the largest that keeps 4:3.
         */
        static SDL_Rect fitPicture(int displayWidth, int displayHeight);
    private:
        static int ms_logicalWidth;
        static int ms_logicalHeight;
        static SDL_Rect ms_picture;
        static float ms_x;
        static float ms_y;
};

#endif

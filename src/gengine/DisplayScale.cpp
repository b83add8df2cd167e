#include "gengine/DisplayScale.h"

#include <algorithm>

int DisplayScale::ms_logicalWidth = DISPLAY_WIDTH;
int DisplayScale::ms_logicalHeight = DISPLAY_HEIGHT;
SDL_Rect DisplayScale::ms_picture = {0, 0, DISPLAY_WIDTH, DISPLAY_HEIGHT};
float DisplayScale::ms_x = 1.0f;
float DisplayScale::ms_y = 1.0f;

void DisplayScale::update(int logicalWidth, int logicalHeight)
{
    SDL_Rect whole = {0, 0, DISPLAY_WIDTH, DISPLAY_HEIGHT};
    update(logicalWidth, logicalHeight, whole);
}

void DisplayScale::update(int logicalWidth, int logicalHeight, const SDL_Rect &picture)
{
    ms_logicalWidth = logicalWidth;
    ms_logicalHeight = logicalHeight;
    ms_picture = picture;
    ms_x = static_cast<float>(logicalWidth / static_cast<double>(std::max<int>(1, picture.w)));
    ms_y = static_cast<float>(logicalHeight / static_cast<double>(std::max<int>(1, picture.h)));
}

V2 DisplayScale::toLogical(int displayX, int displayY)
{
    // Whole numbers, so that a click maps to the logical pixel that the
    // stretch showed there. Display coordinates are 16-bit and logical sides
    // at most a few thousand, so the products stay far inside the int range.
    const long x = static_cast<long>(displayX) - ms_picture.x;
    const long y = static_cast<long>(displayY) - ms_picture.y;
    if (x < 0 || y < 0 || x >= ms_picture.w || y >= ms_picture.h) {
        return V2(-1, -1);
    }
    return V2(static_cast<int>(x * ms_logicalWidth / ms_picture.w),
        static_cast<int>(y * ms_logicalHeight / ms_picture.h));
}

namespace {

/**
 * The middle of the display pixels that show logical pixel l of size
 * logical on size shown: those d with d * logical / shown == l.
 */
long middleOf(long l, long logical, long shown)
{
    const long first = (l * shown + logical - 1) / logical;
    const long last = ((l + 1) * shown + logical - 1) / logical - 1;
    return (first + std::max(first, last)) / 2;
}

}

V2 DisplayScale::toDisplay(const V2 &logical)
{
    const long width = std::max(1, ms_logicalWidth);
    const long height = std::max(1, ms_logicalHeight);
    return V2(static_cast<int>(ms_picture.x + middleOf(logical.getX(), width, ms_picture.w)),
        static_cast<int>(ms_picture.y + middleOf(logical.getY(), height, ms_picture.h)));
}

int DisplayScale::chooseScale(int desktopWidth, int desktopHeight)
{
    // Nine tenths leave room for panels and the window frame.
    int scale = 1;
    while (scale < MAX_SCALE
        && 10L * DISPLAY_WIDTH * (scale + 1) <= 9L * desktopWidth
        && 10L * DISPLAY_HEIGHT * (scale + 1) <= 9L * desktopHeight) {
        ++scale;
    }
    return scale;
}

SDL_Rect DisplayScale::fitPicture(int displayWidth, int displayHeight)
{
    const int scale = std::min(displayWidth / DISPLAY_WIDTH, displayHeight / DISPLAY_HEIGHT);
    int w = DISPLAY_WIDTH * scale;
    int h = DISPLAY_HEIGHT * scale;
    if (scale < 1) {
        // Smaller than the base: as much of the display as keeps 4:3.
        if (displayWidth * 3L <= displayHeight * 4L) {
            w = displayWidth;
            h = static_cast<int>(displayWidth * 3L / 4);
        } else {
            h = displayHeight;
            w = static_cast<int>(displayHeight * 4L / 3);
        }
    }
    SDL_Rect picture;
    picture.x = static_cast<Sint16>((displayWidth - w) / 2);
    picture.y = static_cast<Sint16>((displayHeight - h) / 2);
    picture.w = static_cast<Uint16>(std::max(0, w));
    picture.h = static_cast<Uint16>(std::max(0, h));
    return picture;
}

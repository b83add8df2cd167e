#ifndef HEADER_SCREENGRAB_H
#define HEADER_SCREENGRAB_H

// What a window of the private X server shows, read back through Xlib, so
// window tests can compare pictures and find where text landed. Pixels are
// 0xRRGGBB whatever the server's depth. Xlib stays in ScreenGrab.cpp: its
// type names would clash with the engine's.

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace xserver {

struct Shot {
        int w = 0;
        int h = 0;
        std::vector<uint32_t> pixels;

        uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * w + x]; }
};

/** The window's picture; an empty shot when the display or window cannot be read. */
Shot grabWindow(const std::string &display, const std::string &windowId);

/** The whole screen, as a full-screen program shows it; empty when it cannot be read. */
Shot grabScreen(const std::string &display);

/** Writes the shot as a binary PPM for a person to look at; false when it cannot. */
bool savePpm(const Shot &shot, const std::string &file);

/** The smallest rectangle {x, y, w, h} holding every pixel that differs; w = 0 when none does. */
inline std::vector<int> differenceBox(const Shot &a, const Shot &b)
{
    int minX = a.w, minY = a.h, maxX = -1, maxY = -1;
    for (int y = 0; y < a.h && y < b.h; ++y) {
        for (int x = 0; x < a.w && x < b.w; ++x) {
            if (a.at(x, y) != b.at(x, y)) {
                minX = x < minX ? x : minX;
                minY = y < minY ? y : minY;
                maxX = x > maxX ? x : maxX;
                maxY = y > maxY ? y : maxY;
            }
        }
    }
    if (maxX < 0) {
        return {0, 0, 0, 0};
    }
    return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

}

#endif

#ifndef HEADER_WINDOWSHOT_H
#define HEADER_WINDOWSHOT_H

// A window's pixels read back from the X server, for tests that compare
// what the game shows before and after a key. Kept apart from the engine's
// headers, whose names (Drawable, Font) X also uses.

#include <string>
#include <vector>

namespace windowshot {

/** Pixels as 8-bit red, green, blue, row by row; empty when the window could not be read. */
struct Shot {
        int w = 0;
        int h = 0;
        std::vector<unsigned char> rgb;
};

/** The window (its id in decimal, as xdotool prints it) on the display. */
Shot grab(const std::string &display, const std::string &window);

}

#endif

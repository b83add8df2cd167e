/*
 * Reads back what an X server shows for one window or for the whole root window, turning each
 * pixel into 0xRRGGBB, and writes such shots as binary PPM files. grabWindow and grabScreen both
 * go through grab, which opens its own display connection and closes it before returning. channel
 * rescales each colour field of a pixel to 0..255, so the result does not depend on the server's
 * depth.
 */
#include "ScreenGrab.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace xserver {

namespace {

/** The value of one colour channel scaled to 0..255. */
uint32_t channel(unsigned long pixel, unsigned long mask)
{
    if (mask == 0) {
        return 0;
    }
    int shift = 0;
    // The mask is nonzero here, so this stops at its lowest set bit; for a 16-bit red mask 0xF800,
    // shift is 11 and max is 31, so a field value of 16 gives 16*255/31 = 131.
    while (!((mask >> shift) & 1)) {
        ++shift;
    }
    unsigned long max = mask >> shift;
    return static_cast<uint32_t>(((pixel & mask) >> shift) * 255 / max);
}

}

namespace {

/** The picture of the window, or of the root window when root is set. */
Shot grab(const std::string &display, const std::string &windowId, bool root)
{
    Shot shot;
    Display *dpy = XOpenDisplay(display.c_str());
    if (!dpy) {
        return shot;
    }
    // windowId is parsed only when root is false, so grabScreen's empty string is never read as a
    // number.
    Window window = root ? DefaultRootWindow(dpy) : static_cast<Window>(std::stoul(windowId));
    XWindowAttributes attrs;
    // When the attributes or the image cannot be read, shot keeps w = h = 0 and no pixels.
    if (XGetWindowAttributes(dpy, window, &attrs)) {
        XImage *image = XGetImage(dpy, window, 0, 0, static_cast<unsigned>(attrs.width),
            static_cast<unsigned>(attrs.height), AllPlanes, ZPixmap);
        if (image) {
            shot.w = attrs.width;
            shot.h = attrs.height;
            shot.pixels.reserve(static_cast<size_t>(shot.w) * shot.h);
            for (int y = 0; y < shot.h; ++y) {
                for (int x = 0; x < shot.w; ++x) {
                    unsigned long p = XGetPixel(image, x, y);
                    shot.pixels.push_back(channel(p, image->red_mask) << 16
                        | channel(p, image->green_mask) << 8 | channel(p, image->blue_mask));
                }
            }
            XDestroyImage(image);
        }
    }
    XCloseDisplay(dpy);
    return shot;
}

}

/** The window's picture; an empty shot when the display or window cannot be read. */
Shot grabWindow(const std::string &display, const std::string &windowId)
{
    return grab(display, windowId, false);
}

Shot grabScreen(const std::string &display)
{
    return grab(display, "", true);
}

// Writes a "P6" header with width, height and 255, then three bytes per pixel. The stream state is
// returned, so a file that cannot be opened or written gives false.
bool savePpm(const Shot &shot, const std::string &file)
{
    std::ofstream out(file, std::ios::binary);
    out << "P6\n"
        << shot.w << " " << shot.h << "\n255\n";
    for (uint32_t pixel : shot.pixels) {
        out.put(static_cast<char>(pixel >> 16 & 0xff));
        out.put(static_cast<char>(pixel >> 8 & 0xff));
        out.put(static_cast<char>(pixel & 0xff));
    }
    return static_cast<bool>(out);
}

}

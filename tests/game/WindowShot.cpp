/*
 * Reads one window's pixels from an X server into rows of 8-bit red, green and blue bytes. grab
 * opens a display connection and closes it before returning. channel rescales each colour field to
 * 0..255, whatever the server's depth.
 */
#include "WindowShot.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace windowshot {

namespace {

int channel(unsigned long pixel, unsigned long mask)
{
    if (mask == 0) {
        return 0;
    }
    int shift = 0;
    // The mask is nonzero, so the loop ends at its lowest set bit; the field is then scaled from
    // 0..max to 0..255.
    while (!((mask >> shift) & 1)) {
        ++shift;
    }
    const unsigned long max = mask >> shift;
    return static_cast<int>(((pixel & mask) >> shift) * 255 / max);
}

}

Shot grab(const std::string &display, const std::string &window)
{
    Shot shot;
    Display *x = XOpenDisplay(display.c_str());
    if (!x) {
        return shot;
    }
    // The id is read as a decimal number, the way xdotool prints it.
    const Window id = std::stoul(window);
    XWindowAttributes attributes;
    XImage *image = nullptr;
    if (XGetWindowAttributes(x, id, &attributes)) {
        image = XGetImage(x, id, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    }
    // The image stays null when the attributes cannot be read, so the shot is left empty with w =
    // h = 0.
    if (image) {
        shot.w = image->width;
        shot.h = image->height;
        // Three bytes are pushed per pixel, row by row.
        for (int y = 0; y < shot.h; ++y) {
            for (int px = 0; px < shot.w; ++px) {
                const unsigned long pixel = XGetPixel(image, px, y);
                shot.rgb.push_back(static_cast<unsigned char>(channel(pixel, image->red_mask)));
                shot.rgb.push_back(static_cast<unsigned char>(channel(pixel, image->green_mask)));
                shot.rgb.push_back(static_cast<unsigned char>(channel(pixel, image->blue_mask)));
            }
        }
        XDestroyImage(image);
    }
    XCloseDisplay(x);
    return shot;
}

}

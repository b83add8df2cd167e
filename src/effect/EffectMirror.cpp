/*
 * Draws a mirror pixel by pixel. The centre pixel's colour marks the glass, glass pixels take the
 * screen pixel mirrored to their left, and other opaque pixels are drawn as they are.
 */
#include "effect/EffectMirror.h"

#include "effect/PixelTool.h"
#include "effect/SurfaceLock.h"

const char *EffectMirror::NAME = "mirror";

namespace {

// The reflection axis lies between model columns 1 and 2, so glass starts only in column 4, right
// of the frame.
const int MIRROR_BORDER = 3;

bool isOnSurface(const SDL_Surface *surface, int x, int y)
{
    return x >= 0 && x < surface->w && y >= 0 && y < surface->h;
}

} // namespace

void EffectMirror::blit(SDL_Surface *screen, SDL_Surface *surface, int x, int y)
{
    // An empty model has no centre pixel to read.
    if (surface->w <= 0 || surface->h <= 0) {
        return;
    }
    SurfaceLock lock1(screen);
    SurfaceLock lock2(surface);

    SDL_Color mirror = PixelTool::getColor(surface, surface->w / 2, surface->h / 2);
    for (int py = 0; py < surface->h; ++py) {
        for (int px = 0; px < surface->w; ++px) {
            SDL_Color pixel = PixelTool::getColor(surface, px, py);
            // Example: px = 4 reads x - 1, and px = 10 reads x - 7. Any glass read falls left of
            // x, and writes land at x + 4 or beyond, so no read sees a pixel this blit already
            // wrote.
            int reflectedX = x + MIRROR_BORDER - px;
            if (px > MIRROR_BORDER && PixelTool::colorEquals(pixel, mirror)
                && isOnSurface(screen, reflectedX, y + py)) {
                SDL_Color reflected = PixelTool::getColor(screen, reflectedX, y + py);
                PixelTool::putColor(screen, x + px, y + py, reflected);
            } else if (pixel.unused == 255) {
                PixelTool::putColor(screen, x + px, y + py, pixel);
            }
        }
    }
}

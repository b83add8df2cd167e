/*
 * Outlines everything that differs from a background value. Each pass grows the shape by one pixel
 * into background pixels above, below, left or right, and drawOn repeats the pass width times.
 */
#include "effect/Outline.h"

#include "effect/PixelTool.h"
#include "effect/SurfaceLock.h"
#include "effect/SurfaceTool.h"

Outline::Outline(const SDL_Color &color, int width)
    : m_color(color), m_width(width), m_pixel(0)
{
}

void Outline::drawOnColorKey(SDL_Surface *surface)
{
    // Uses the colour key as background, which is how Font marks the space around its text.
    drawOn(surface, surface->format->colorkey);
}

void Outline::drawOn(SDL_Surface *surface, Uint32 bgColor)
{
    // Mapped to the surface's format once, and then written raw by every pass.
    m_pixel = SDL_MapRGB(surface->format, m_color.r, m_color.g, m_color.b);
    // A width of 0 or less draws nothing.
    for (int i = 0; i < m_width; ++i) {
        drawOneLine(surface, bgColor);
    }
}

/** One ring: the copy says what was text before the pass began. */
void Outline::drawOneLine(SDL_Surface *surface, Uint32 bgColor)
{
    // The copy is made before the lock: SDL must not blit from a locked surface.
    SDL_Surface *previous = SurfaceTool::createClone(surface);
    {
        SurfaceLock lock1(surface);
        SurfaceLock lock2(previous);
        for (int y = 0; y < surface->h; ++y) {
            for (int x = 0; x < surface->w; ++x) {
                // Reads from the copy so pixels painted in this pass do not spread again in the
                // same pass; without it one pass could flood the whole background.
                if (PixelTool::getPixel(previous, x, y) != bgColor) {
                    fillNeighbours(surface, bgColor, x, y);
                }
            }
        }
    }
    SDL_FreeSurface(previous);
}

void Outline::fillNeighbours(SDL_Surface *surface, Uint32 bgColor, int x, int y)
{
    // Only the four edge neighbours count, so corners fill one pass later and the rings are
    // diamond-shaped.
    const int neighbours[4][2] = {{x - 1, y}, {x, y - 1}, {x + 1, y}, {x, y + 1}};
    for (const auto &n : neighbours) {
        // The bounds check stops rings at the surface edge.
        if (n[0] >= 0 && n[0] < surface->w && n[1] >= 0 && n[1] < surface->h
            && PixelTool::getPixel(surface, n[0], n[1]) == bgColor) {
            PixelTool::putPixel(surface, n[0], n[1], m_pixel);
        }
    }
}

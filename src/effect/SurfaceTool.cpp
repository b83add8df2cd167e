/*
 * Creates SDL surfaces and draws one onto another. createEmpty and createClone wrap SDL allocation
 * and throw SDLException when it fails. alphaFill builds a temporary tint with createEmpty and
 * blends it onto the target, and createTransparent combines a colour key with alphaFill.
 * blitScaled locks both surfaces and, through PixelTool, averages blocks of source pixels into
 * each target pixel.
 */
#include "effect/SurfaceTool.h"

#include "effect/PixelTool.h"
#include "effect/SurfaceLock.h"
#include "gengine/SDLException.h"

#include <algorithm>

SDL_Surface *SurfaceTool::createEmpty(SDL_Surface *surface, int width, int height)
{
    // Only exactly 0 means "the model's size"; other values go to SDL unchanged.
    if (width == 0) {
        width = surface->w;
    }
    if (height == 0) {
        height = surface->h;
    }
    const SDL_PixelFormat *format = surface->format;
    // Same flags, depth and channel masks as the model, so raw pixel values mean the same colour
    // in both surfaces.
    SDL_Surface *result = SDL_CreateRGBSurface(surface->flags, width, height,
        format->BitsPerPixel, format->Rmask, format->Gmask, format->Bmask, format->Amask);
    if (!result) {
        throw SDLException(InfoText("CreateRGBSurface"));
    }
    return result;
}

SDL_Surface *SurfaceTool::createClone(SDL_Surface *surface)
{
    // Converting into the surface's own format and flags gives a pixel-for-pixel copy in a new
    // surface.
    SDL_Surface *clone = SDL_ConvertSurface(surface, surface->format, surface->flags);
    if (!clone) {
        throw SDLException(InfoText("ConvertSurface"));
    }
    return clone;
}

void SurfaceTool::alphaFill(SDL_Surface *surface, SDL_Rect *rect, const SDL_Color &color)
{
    // A null rect means the whole surface, placed at 0, 0.
    int width = rect ? rect->w : surface->w;
    int height = rect ? rect->h : surface->h;
    if (width <= 0 || height <= 0) {
        // createEmpty would read a 0 as "the whole surface"
        return;
    }
    SDL_Surface *tint = createEmpty(surface, width, height);
    // With per-pixel alpha SDL ignores the surface alpha, so the tint's
    // pixels carry the same alpha themselves.
    SDL_FillRect(tint, nullptr, SDL_MapRGBA(tint->format, color.r, color.g, color.b, color.unused));
    // SDL_SRCALPHA makes the blit below blend the tint at color.unused rather than copy it.
    SDL_SetAlpha(tint, SDL_SRCALPHA | SDL_RLEACCEL, color.unused);

    SDL_Rect dest;
    dest.x = rect ? rect->x : 0;
    dest.y = rect ? rect->y : 0;
    // SDL_BlitSurface clips the tint to the target, so a rect reaching past the edge is cut off.
    SDL_BlitSurface(tint, nullptr, surface, &dest);
    // The tint lives only for this call; every call allocates and frees one.
    SDL_FreeSurface(tint);
}

SDL_Surface *SurfaceTool::createTransparent(int width, int height, const SDL_Color &color)
{
    // No alpha mask is given, so the colour key alone makes pixels transparent.
    SDL_Surface *surface = SDL_CreateRGBSurface(SDL_SRCCOLORKEY, width, height, 32, 0, 0, 0, 0);
    if (!surface) {
        throw SDLException(InfoText("CreateRGBSurface"));
    }
    SDL_SetColorKey(surface, SDL_SRCCOLORKEY | SDL_RLEACCEL,
        SDL_MapRGB(surface->format, color.r, color.g, color.b));
    // The fill goes through alphaFill, so the colour's alpha decides how much of it covers the new
    // surface.
    alphaFill(surface, nullptr, color);
    return surface;
}

void SurfaceTool::blitScaled(SDL_Surface *source, SDL_Surface *target, const SDL_Rect &to)
{
    // An empty source or a zero-size rectangle draws nothing; this also keeps to.w and to.h away
    // from the divisions below.
    if (source->w <= 0 || source->h <= 0 || to.w == 0 || to.h == 0) {
        return;
    }
    // Both locks are held for the whole scaling so PixelTool may touch the pixels; their
    // destructors unlock on return.
    SurfaceLock lockSource(source);
    SurfaceLock lockTarget(target);
    for (int ty = 0; ty < to.h; ++ty) {
        int y = to.y + ty;
        if (y < 0 || y >= target->h) {
            continue;
        }
        // The source rows and columns this target pixel covers, at least one.
        int y0 = static_cast<int>(static_cast<long long>(ty) * source->h / to.h);
        // The product is taken in long long to avoid overflow. Example shrinking 10 rows to 4: ty
        // 0 covers rows 0 to 1, ty 1 rows 2 to 4, ty 2 rows 5 to 6, ty 3 rows 7 to 9. Stretching 2
        // rows to 5: ty 2 gives y0 = 4 / 5 = 0 and y1 = max(1, 6 / 5) = 1, one source row.
        int y1 = std::max(y0 + 1, static_cast<int>(static_cast<long long>(ty + 1) * source->h / to.h));
        for (int tx = 0; tx < to.w; ++tx) {
            int x = to.x + tx;
            if (x < 0 || x >= target->w) {
                continue;
            }
            int x0 = static_cast<int>(static_cast<long long>(tx) * source->w / to.w);
            int x1 = std::max(x0 + 1, static_cast<int>(static_cast<long long>(tx + 1) * source->w / to.w));
            long r = 0, g = 0, b = 0, n = 0;
            for (int sy = y0; sy < y1 && sy < source->h; ++sy) {
                for (int sx = x0; sx < x1 && sx < source->w; ++sx) {
                    SDL_Color c = PixelTool::getColor(source, sx, sy);
                    r += c.r;
                    g += c.g;
                    b += c.b;
                    ++n;
                }
            }
            if (n > 0) {
                // Only red, green and blue are averaged; the result is always opaque whatever the
                // source's alpha.
                SDL_Color mean = {static_cast<Uint8>(r / n), static_cast<Uint8>(g / n),
                    static_cast<Uint8>(b / n), 255};
                // putColor maps the mean through the target's own format.
                PixelTool::putColor(target, x, y, mean);
            }
        }
    }
}

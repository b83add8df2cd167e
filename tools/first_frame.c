/*
 * Preloaded into the game, ends it at the first frame that shows anything
 * (a display update with a pixel that is not black), so that the time from
 * start to the first picture can be measured from outside:
 *
 *   cc -shared -fPIC -o first_frame.so tools/first_frame.c -ldl
 *   LD_PRELOAD=./first_frame.so /usr/bin/time build/src/game/tidepool ...
 *
 * tools/startup_time.sh does both.
 */
#ifndef _GNU_SOURCE
#define _GNU_SOURCE
#endif
#include <SDL/SDL.h>
#include <dlfcn.h>
#include <stdio.h>
#include <unistd.h>

static int shows_something(SDL_Surface *surface)
{
    int lit = 0;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
        return 0;
    }
    const Uint8 *pixels = surface->pixels;
    for (int y = 0; y < surface->h && !lit; ++y) {
        const Uint8 *row = pixels + (size_t)y * surface->pitch;
        for (int x = 0; x < surface->w * surface->format->BytesPerPixel; ++x) {
            if (row[x]) {
                lit = 1;
                break;
            }
        }
    }
    if (SDL_MUSTLOCK(surface)) {
        SDL_UnlockSurface(surface);
    }
    return lit;
}

static void end_when_shown(SDL_Surface *surface)
{
    if (surface && shows_something(surface)) {
        fputs("first frame\n", stderr);
        _exit(0);
    }
}

int SDL_Flip(SDL_Surface *screen)
{
    int (*real)(SDL_Surface *) = (int (*)(SDL_Surface *))dlsym(RTLD_NEXT, "SDL_Flip");
    int result = real(screen);
    end_when_shown(screen);
    return result;
}

void SDL_UpdateRects(SDL_Surface *screen, int count, SDL_Rect *rects)
{
    void (*real)(SDL_Surface *, int, SDL_Rect *) =
        (void (*)(SDL_Surface *, int, SDL_Rect *))dlsym(RTLD_NEXT, "SDL_UpdateRects");
    real(screen, count, rects);
    end_when_shown(screen);
}

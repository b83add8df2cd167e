/*
 * Preloaded into the game, ends it at the first frame that shows anything
 * (a display update with a pixel that is not black), so that the time from
 * start to the first picture can be measured from outside:
 *
 *   cc -shared -fPIC -o first_frame.so tools/first_frame.c -ldl
 *   LD_PRELOAD=./first_frame.so /usr/bin/time build/src/game/tidepool ...
 *
 * With FIRST_FRAME_REPORT set to a file name, the processor time used up to
 * that frame (user and system seconds) is written there to the microsecond,
 * finer than /usr/bin/time reports it. tools/startup_time.sh does all this.
 *
 * The check must cost little beside the game: a black frame of a big window
 * is a few megabytes, so rows are compared with a zero row by memcmp, and an
 * update that SDL_Flip makes of the same frame is not looked at twice.
 */
#ifndef _GNU_SOURCE
#define _GNU_SOURCE
#endif
#include <SDL/SDL.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <unistd.h>

static int in_flip;

static int shows_something(SDL_Surface *surface)
{
    static const Uint8 zeros[4096];
    int lit = 0;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
        return 0;
    }
    const Uint8 *pixels = surface->pixels;
    const size_t bytes = (size_t)surface->w * surface->format->BytesPerPixel;
    for (int y = 0; y < surface->h && !lit; ++y) {
        const Uint8 *row = pixels + (size_t)y * surface->pitch;
        for (size_t x = 0; x < bytes && !lit; x += sizeof zeros) {
            const size_t part = bytes - x < sizeof zeros ? bytes - x : sizeof zeros;
            lit = memcmp(row + x, zeros, part) != 0;
        }
    }
    if (SDL_MUSTLOCK(surface)) {
        SDL_UnlockSurface(surface);
    }
    return lit;
}

static void report(void)
{
    const char *file = getenv("FIRST_FRAME_REPORT");
    struct rusage usage;
    if (!file || getrusage(RUSAGE_SELF, &usage) != 0) {
        return;
    }
    FILE *out = fopen(file, "w");
    if (out) {
        fprintf(out, "%ld.%06ld %ld.%06ld\n", (long)usage.ru_utime.tv_sec,
            (long)usage.ru_utime.tv_usec, (long)usage.ru_stime.tv_sec,
            (long)usage.ru_stime.tv_usec);
        fclose(out);
    }
}

static void end_when_shown(SDL_Surface *surface)
{
    if (surface && shows_something(surface)) {
        report();
        fputs("first frame\n", stderr);
        _exit(0);
    }
}

int SDL_Flip(SDL_Surface *screen)
{
    int (*real)(SDL_Surface *) = (int (*)(SDL_Surface *))dlsym(RTLD_NEXT, "SDL_Flip");
    ++in_flip;
    int result = real(screen);
    --in_flip;
    end_when_shown(screen);
    return result;
}

void SDL_UpdateRects(SDL_Surface *screen, int count, SDL_Rect *rects)
{
    void (*real)(SDL_Surface *, int, SDL_Rect *) =
        (void (*)(SDL_Surface *, int, SDL_Rect *))dlsym(RTLD_NEXT, "SDL_UpdateRects");
    real(screen, count, rects);
    if (!in_flip) {
        end_when_shown(screen);
    }
}

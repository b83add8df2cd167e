// The stretch of a 640x480x16 logical surface (the world map) onto a
// 1280x960 display (scale 4 on a 1920x1080 desktop): the whole picture, as
// after a mode change or on a frame where everything moved; an idle frame,
// where nothing changed; and SDL's own stretch of the whole picture, which
// the display used before, for comparison.

#include "gengine/Stretcher.h"

#include <benchmark/benchmark.h>

namespace {

class Surfaces {
    public:
        SDL_Surface *source;
        SDL_Surface *display;
        SDL_Rect picture;

        Surfaces()
            : source(SDL_CreateRGBSurface(SDL_SWSURFACE, 640, 480, 16, 0xF800, 0x07E0, 0x001F, 0)),
              display(SDL_CreateRGBSurface(SDL_SWSURFACE, 1280, 960, 16, 0xF800, 0x07E0, 0x001F, 0))
        {
            picture.x = 0;
            picture.y = 0;
            picture.w = 1280;
            picture.h = 960;
            Uint32 seed = 7;
            for (int y = 0; y < source->h; ++y) {
                Uint16 *row = reinterpret_cast<Uint16 *>(static_cast<Uint8 *>(source->pixels) + y * source->pitch);
                for (int x = 0; x < source->w; ++x) {
                    seed = seed * 1103515245u + 12345u;
                    row[x] = static_cast<Uint16>(seed >> 16);
                }
            }
        }
        ~Surfaces()
        {
            SDL_FreeSurface(source);
            SDL_FreeSurface(display);
        }
        Surfaces(const Surfaces &) = delete;
        Surfaces &operator=(const Surfaces &) = delete;
};

void BM_StretchWholePicture(benchmark::State &state)
{
    Surfaces surfaces;
    Stretcher stretcher;
    for (auto _ : state) {
        stretcher.invalidate();
        benchmark::DoNotOptimize(stretcher.present(surfaces.source, surfaces.display, surfaces.picture).size());
    }
}

void BM_StretchIdleFrame(benchmark::State &state)
{
    Surfaces surfaces;
    Stretcher stretcher;
    stretcher.present(surfaces.source, surfaces.display, surfaces.picture);
    for (auto _ : state) {
        benchmark::DoNotOptimize(stretcher.present(surfaces.source, surfaces.display, surfaces.picture).size());
    }
}

void BM_SdlSoftStretchWholePicture(benchmark::State &state)
{
    Surfaces surfaces;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SDL_SoftStretch(surfaces.source, nullptr, surfaces.display, nullptr));
    }
}

}

BENCHMARK(BM_StretchWholePicture)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StretchIdleFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SdlSoftStretchWholePicture)->Unit(benchmark::kMicrosecond);

// One frame as a level shows it: a 600x450 wavy background, 40 models (a
// few through the pixel effects), two subtitle lines, then the video agent's
// stretch onto the 320x240x16 display and its flip, on SDL's dummy driver.

#include "effect/EffectDisintegrate.h"
#include "effect/EffectMirror.h"
#include "effect/EffectNone.h"
#include "effect/EffectReverse.h"
#include "effect/EffectZx.h"
#include "effect/Font.h"
#include "effect/WavyPicture.h"
#include "gengine/AgentPack.h"
#include "gengine/OptionAgent.h"
#include "gengine/Path.h"
#include "gengine/ScriptAgent.h"
#include "gengine/VideoAgent.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ftw.h>
#include <sys/stat.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Callback for nftw below: returns remove's result, and a nonzero result makes nftw stop the walk.
int removeEntry(const char *path, const struct stat *, int, struct FTW *)
{
    return remove(path);
}

/** A picture in the display format with per-pixel alpha, as loaded pictures are. */
SDL_Surface *makePicture(int w, int h, unsigned seed)
{
    // A 32-bit surface with an explicit alpha mask, so the alpha bits written below survive the
    // conversion to the display format with alpha.
    SDL_Surface *raw = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32,
        0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000);
    SDL_LockSurface(raw);
    for (int y = 0; y < h; ++y) {
        Uint32 *row = reinterpret_cast<Uint32 *>(static_cast<Uint8 *>(raw->pixels) + y * raw->pitch);
        for (int x = 0; x < w; ++x) {
            // A linear congruential step per pixel, so a given seed always yields the same
            // picture; bits 8 to 31 of the seed become the colour.
            seed = seed * 1103515245u + 12345u;
            // A rim of transparent pixels around an opaque body, like a model.
            const bool body = x > 1 && y > 1 && x < w - 2 && y < h - 2;
            // Rim pixels still get random colour bits but alpha 0. For w = 15, only x = 2 to 12
            // are opaque.
            row[x] = (body ? 0xFF000000u : 0u) | (seed >> 8 & 0x00FFFFFFu);
        }
    }
    SDL_UnlockSurface(raw);
    // The caller owns the converted surface; a Model frees it in its destructor.
    SDL_Surface *converted = SDL_DisplayFormatAlpha(raw);
    SDL_FreeSurface(raw);
    return converted;
}

/** A model: one picture drawn through its view effect. */
class Model : public Drawable {
    private:
        SDL_Surface *m_surface;
        std::unique_ptr<ViewEffect> m_effect;
        int m_x, m_y;
        // Kept so drawOn can build a fresh effect of the same kind.
        int m_kind;
    public:
        Model(int kind, int x, int y, SDL_Surface *surface)
            : m_surface(surface), m_effect(effectFor(kind)), m_x(x), m_y(y), m_kind(kind) {}
        ~Model() override { SDL_FreeSurface(m_surface); }
        // Kinds 1 to 4 pick an effect, any other kind the plain one; the caller owns the returned
        // object.
        static ViewEffect *effectFor(int kind)
        {
            switch (kind) {
                case 1: return new EffectMirror();
                case 2: return new EffectDisintegrate();
                case 3: return new EffectZx();
                case 4: return new EffectReverse();
                default: return new EffectNone();
            }
        }
        void drawOn(SDL_Surface *screen) override
        {
            // A fresh effect starts its work again, so a disintegrating model keeps costing the
            // same each frame instead of staying gone.
            if (m_effect->isDisintegrated()) {
                // Keep the vanishing model vanishing, frame after frame.
                m_effect.reset(effectFor(m_kind));
            }
            if (!m_effect->isInvisible()) {
                m_effect->blit(screen, m_surface, m_x, m_y);
            }
            // Runs even while invisible, so the effect's state advances every frame after the
            // current state has been drawn.
            m_effect->updateEffect();
        }
};

class Background : public Drawable {
    private:
        WavyPicture m_picture;
        // Incremented before each draw, so the first frame draws cycle 1 and the waves move on
        // every frame.
        int m_cycle;
    public:
        explicit Background(SDL_Surface *surface)
            : m_picture(surface, V2(0, 0)), m_cycle(0)
        {
            m_picture.setWaves(3.0f, 40.0f, 0.2f);
        }
        void drawOn(SDL_Surface *screen) override { m_picture.drawAtCycle(screen, ++m_cycle); }
};

/** Subtitle lines are rendered once when they appear and blitted each frame. */
class Subtitles : public Drawable {
    private:
        // Owned here and freed in the destructor.
        std::vector<SDL_Surface *> m_lines;
    public:
        explicit Subtitles(const Font &font)
        {
            const SDL_Color yellow = {255, 255, 0, 0};
            m_lines.push_back(font.renderTextOutlined("Look, the steel pipe is in the way again.", yellow));
            m_lines.push_back(font.renderTextOutlined("Then you push it, I am far too small.", yellow));
        }
        ~Subtitles() override
        {
            for (SDL_Surface *line : m_lines) {
                SDL_FreeSurface(line);
            }
        }
        void drawOn(SDL_Surface *screen) override
        {
            // Two lines of 24 pixels with 10 pixels below them: on a 450-high screen the first
            // line sits at y = 392, the second at 416.
            int y = screen->h - 2 * 24 - 10;
            for (SDL_Surface *line : m_lines) {
                SDL_Rect rect;
                // Centred horizontally; the casts are needed because SDL_Rect holds 16-bit fields.
                rect.x = static_cast<Sint16>((screen->w - line->w) / 2);
                rect.y = static_cast<Sint16>(y);
                SDL_BlitSurface(line, nullptr, screen, &rect);
                y += 24;
            }
        }
};

void BM_Frame(benchmark::State &state)
{
    // The last argument 0 keeps any driver already chosen in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    char pattern[] = "/tmp/tidepool-bench-XXXXXX";
    const std::string dir = mkdtemp(pattern);
    {
        AgentPack pack;
        pack.addAgent(new ScriptAgent());
        pack.addAgent(new OptionAgent());
        pack.addAgent(new VideoAgent());
        // The options are set after this call and before the plain init() below, so they are in
        // place when that second call runs.
        pack.init("30video");
        OptionAgent *options = OptionAgent::instance();
        options->setParam("systemdir", dir);
        options->setParam("userdir", dir + "/user");
        options->setParam("screen_width", 600);
        options->setParam("screen_height", 450);

        // The icon is read as the agent starts; any picture file will do.
        mkdir((dir + "/images").c_str(), 0777);
        SDL_Init(SDL_INIT_VIDEO);
        SDL_Surface *icon = SDL_CreateRGBSurface(SDL_SWSURFACE, 2, 2, 32, 0, 0, 0, 0);
        // SDL_SaveBMP writes BMP data even under the .png name.
        SDL_SaveBMP(icon, (dir + "/images/icon.png").c_str());
        SDL_FreeSurface(icon);
        pack.init();
        VideoAgent *video = VideoAgent::instance();

        // Must precede constructing the Font; shutdown comes only after the inner block has
        // destroyed the font.
        Font::init();
        {
            Font font(Path::nativePath("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"), 18);
            Background background(makePicture(600, 450, 7));
            std::vector<std::unique_ptr<Model>> models;
            for (int i = 0; i < 40; ++i) {
                // Two each through mirror, disintegrate, zx and reverse.
                const int kind = i < 8 ? 1 + i / 2 : 0;
                // Sides of 15, 30 or 45 pixels; for i = 4, w = 30 and h = 15 * (1 + 1) = 30.
                const int w = 15 * (1 + i % 3);
                const int h = 15 * (1 + (i / 3) % 3);
                // Eight columns 70 apart and five rows 80 apart: i = 39 lands at (505, 335).
                models.emplace_back(new Model(kind, 15 + (i % 8) * 70, 15 + (i / 8) * 80,
                    makePicture(w, h, 100 + i)));
            }
            Subtitles subtitles(font);

            // The agent receives raw pointers to objects on this stack frame, so they must stay
            // alive until removeAll below.
            video->acceptDrawer(&background);
            for (auto &model : models) {
                video->acceptDrawer(model.get());
            }
            video->acceptDrawer(&subtitles);

            for (auto _ : state) {
                // One timed iteration is one whole frame through the agent.
                video->update();
            }
            // Must run before the drawers leave scope, or the agent would keep pointers to
            // destroyed objects.
            video->removeAll();
        }
        Font::shutdown();
        pack.shutdown();
    }
    // FTW_DEPTH visits each directory's entries before the directory, so it is empty when removed;
    // FTW_PHYS does not follow symbolic links.
    nftw(dir.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

}

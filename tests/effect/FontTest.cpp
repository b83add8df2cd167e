/*
 * Checks text rendering: a rendered string is a colour-keyed surface of calcTextWidth by getHeight
 * whose only non-key pixels are its glyphs, an empty string renders as a space and logs a warning
 * naming the colour, each outline width adds black pixels up to that taxicab distance around the
 * glyphs without touching them, and a missing font file raises TTFException naming the file. inkOf
 * turns a surface into a glyph mask, and inkDistance measures distances to that mask. Each test
 * opens a fresh font at size 20 and starts the font library only if it is not running yet.
 */
#include "effect/Font.h"
#include "effect/PixelTool.h"
#include "gengine/Path.h"
#include "gengine/SDLException.h"

#include "SurfaceFixture.h"
#include "VideoFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace fixture;

namespace {

// Absolute system path, so these tests need this font installed.
const char *const FONT_FILE = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const SDL_Color WHITE = {255, 255, 255, 255};

class FontTest : public testing::Test {
    protected:
        std::unique_ptr<Font> font;
        void SetUp() override
        {
            ensureVideo();
            if (!TTF_WasInit()) {
                Font::init();
            }
            font.reset(new Font(Path::nativePath(FONT_FILE), 20));
        }
};

/** Which pixels differ from the colour key, row by row. */
std::vector<std::vector<bool>> inkOf(SDL_Surface *surface)
{
    // Indexed as ink[y][x]; the surface is locked while getPixel reads its raw memory.
    std::vector<std::vector<bool>> ink(surface->h, std::vector<bool>(surface->w));
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            ink[y][x] = PixelTool::getPixel(surface, x, y) != surface->format->colorkey;
        }
    }
    SDL_UnlockSurface(surface);
    return ink;
}

/** Taxicab distance from (x, y) to the nearest inked pixel. */
int inkDistance(const std::vector<std::vector<bool>> &ink, int x, int y)
{
    // Starts above any real distance and is returned unchanged when nothing is inked.
    int best = 1 << 30;
    for (size_t iy = 0; iy < ink.size(); ++iy) {
        for (size_t ix = 0; ix < ink[iy].size(); ++ix) {
            if (ink[iy][ix]) {
                int d = std::abs(static_cast<int>(ix) - x) + std::abs(static_cast<int>(iy) - y);
                best = d < best ? d : best;
            }
        }
    }
    return best;
}

} // namespace

TEST_F(FontTest, RenderedTextIsColourKeyedAndShowsOnlyItsGlyphs)
{
    SurfacePtr text(font->renderText("Ab", WHITE));
    EXPECT_EQ(font->calcTextWidth("Ab"), text->w);
    EXPECT_EQ(font->getHeight(), text->h);
    EXPECT_TRUE(text->flags & SDL_SRCCOLORKEY);

    // Over an opaque red screen, every pixel outside the ink must stay red after the blit and
    // every inked pixel must change it.
    SurfacePtr screen = makeRgba(text->w, text->h);
    SDL_FillRect(screen.get(), nullptr, 0xff0000ff);
    SDL_BlitSurface(text.get(), nullptr, screen.get(), nullptr);
    std::vector<std::vector<bool>> ink = inkOf(text.get());
    int inked = 0;
    for (int y = 0; y < text->h; ++y) {
        for (int x = 0; x < text->w; ++x) {
            EXPECT_EQ(!ink[y][x], rawAt(screen.get(), x, y) == 0xff0000ff) << x << "," << y;
            inked += ink[y][x];
        }
    }
    EXPECT_GT(inked, 20);
}

TEST_F(FontTest, EmptyTextRendersASpaceWithAWarning)
{
    testing::internal::CaptureStderr();
    SurfacePtr text(font->renderText("", {1, 2, 3, 255}));
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(font->calcTextWidth(" "), text->w);
    EXPECT_NE(std::string::npos, log.find("src/effect/Font:")) << log;
    EXPECT_NE(std::string::npos, log.find("WARNING empty text to render; r=1; g=2; b=3")) << log;
}

TEST_F(FontTest, OutlineGrowsOneRingPerPassAroundTheGlyphs)
{
    // Padded with a space on each side so it matches the outlined "A" in size, as the asserts
    // below require; its ink serves as the glyph mask.
    SurfacePtr plain(font->renderText(" A ", WHITE));
    std::vector<std::vector<bool>> ink = inkOf(plain.get());
    const Uint32 black = SDL_MapRGB(plain->format, 0, 0, 0);
    for (int width : {1, 2}) {
        SurfacePtr outlined(font->renderTextOutlined("A", WHITE, width));
        ASSERT_EQ(plain->w, outlined->w);
        ASSERT_EQ(plain->h, outlined->h);
        SDL_LockSurface(outlined.get());
        SDL_LockSurface(plain.get());
        int ring = 0;
        for (int y = 0; y < plain->h; ++y) {
            for (int x = 0; x < plain->w; ++x) {
                Uint32 pixel = PixelTool::getPixel(outlined.get(), x, y);
                if (ink[y][x]) {
                    // glyph pixels are never painted over
                    EXPECT_EQ(PixelTool::getPixel(plain.get(), x, y), pixel) << x << "," << y;
                } else if (inkDistance(ink, x, y) <= width) {
                    // For example, with width 1 the four direct neighbours of a glyph pixel are
                    // black, but a diagonal neighbour, at distance 2, keeps the colour key.
                    EXPECT_EQ(black, pixel) << "width " << width << " at " << x << "," << y;
                    ++ring;
                } else {
                    EXPECT_EQ(outlined->format->colorkey, pixel) << "width " << width << " at " << x << "," << y;
                }
            }
        }
        SDL_UnlockSurface(plain.get());
        SDL_UnlockSurface(outlined.get());
        // The ring must be large enough to show that it grows with the width.
        EXPECT_GT(ring, 10 * width);
    }
}

TEST_F(FontTest, MissingFontFileIsNamed)
{
    try {
        Font missing(Path::nativePath("/nonexistent/font.ttf"), 12);
        ADD_FAILURE() << "no exception";
    } catch (const TTFException &e) {
        // The message must begin with the call name and the file path.
        EXPECT_EQ(0u, e.info().text().find("OpenFont; file='/nonexistent/font.ttf'")) << e.what();
    }
}

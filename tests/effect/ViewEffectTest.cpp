/*
 * Tests the view effects that draw a model surface onto a screen: a plain alpha blit, invisible,
 * columns reversed, mirror glass that reflects the screen to its left, disintegration driven by
 * random bytes, and the rolling two-colour stripes of the zx effect. Screens start as a known
 * background or stripe pattern and models number their pixels, so each screen pixel can be traced
 * to the model or screen pixel that should land there. The disintegrate and zx tests also step the
 * effects with updateEffect to check countdowns, phases and stripe heights. One zx test switches
 * the reduced_motion option through a test engine core.
 */
#include "effect/EffectDisintegrate.h"
#include "effect/EffectInvisible.h"
#include "effect/EffectMirror.h"
#include "effect/EffectNone.h"
#include "effect/EffectReverse.h"
#include "effect/EffectZx.h"
#include "gengine/Random.h"
#include "gengine/TestSupport.h"

#include "SurfaceFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace fixture;

namespace {

// An opaque near-black that no model pixel uses, so an untouched screen pixel can be told from a
// drawn one.
const Uint32 BACKGROUND = 0xff010101;

SurfacePtr makeScreen(int w, int h)
{
    SurfacePtr screen = makeRgba(w, h);
    SDL_FillRect(screen.get(), nullptr, BACKGROUND);
    return screen;
}

/** A model whose pixel (x, y) is opaque red x * 16 + y (distinct up to
 * 16x16), with a green that sets it apart from the background. */
SurfacePtr makeNumberedModel(int w, int h)
{
    SurfacePtr model = makeRgba(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Red x * 16 + y stays below 256 up to 16x16; for example, (3, 4) is red 52. Green 200
            // keeps every pixel from matching BACKGROUND.
            setColor(model.get(), x, y, rgba(static_cast<Uint8>(x * 16 + y), 200, 7));
        }
    }
    return model;
}

} // namespace

TEST(ViewEffect, NamesAndVisibilityOfAFreshEffect)
{
    struct Case {
            std::unique_ptr<ViewEffect> effect;
            const char *name;
            bool invisible;
    };
    Case cases[] = {
        {std::unique_ptr<ViewEffect>(new EffectNone()), "none", false},
        {std::unique_ptr<ViewEffect>(new EffectMirror()), "mirror", false},
        {std::unique_ptr<ViewEffect>(new EffectReverse()), "reverse", false},
        {std::unique_ptr<ViewEffect>(new EffectInvisible()), "invisible", true},
        {std::unique_ptr<ViewEffect>(new EffectDisintegrate()), "disintegrate", false},
        {std::unique_ptr<ViewEffect>(new EffectZx()), "zx", false},
    };
    for (Case &c : cases) {
        EXPECT_STREQ(c.name, c.effect->getName());
        EXPECT_EQ(c.invisible, c.effect->isInvisible()) << c.name;
        // No effect starts disintegrated, and only EffectInvisible starts invisible.
        EXPECT_FALSE(c.effect->isDisintegrated()) << c.name;
    }
}

TEST(ViewEffect, NoneBlitsWithAlphaAndInvisibleDrawsNothing)
{
    SurfacePtr model = makeNumberedModel(2, 1);
    // Pixel (1, 0) becomes fully transparent, so the blit at x 1 must leave screen (2, 0) at the
    // background.
    setColor(model.get(), 1, 0, rgba(200, 0, 0, 0));
    SurfacePtr screen = makeScreen(4, 1);
    EffectNone().blit(screen.get(), model.get(), 1, 0);
    // Model (0, 0) has red 0 and is opaque, so it lands at screen (1, 0) as that colour in the
    // screen's format.
    EXPECT_EQ(mapped(screen.get(), rgba(0, 200, 7)), rawAt(screen.get(), 1, 0));
    EXPECT_EQ(BACKGROUND, rawAt(screen.get(), 2, 0));

    SurfacePtr untouched = makeScreen(4, 1);
    EffectInvisible().blit(untouched.get(), model.get(), 0, 0);
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(BACKGROUND, rawAt(untouched.get(), x, 0));
    }
}

TEST(EffectReverse, DrawsColumnsRightToLeftAndOnlyOpaquePixels)
{
    SurfacePtr model = makeNumberedModel(3, 2);
    // Alpha 254 is just short of opaque. The reverse effect must skip this pixel and leave the
    // background there.
    setColor(model.get(), 1, 1, rgba(9, 9, 9, 254));
    SurfacePtr screen = makeScreen(16, 3);
    EffectReverse().blit(screen.get(), model.get(), 10, 1);

    for (int py = 0; py < 2; ++py) {
        for (int px = 0; px < 3; ++px) {
            Uint32 expected = (px == 1 && py == 1) ? BACKGROUND : rawAt(model.get(), px, py);
            // Drawn at x 10, model column px lands at 10 + (3 - 1 - px), that is 12 - px: column 0
            // goes to 12 and column 2 to 10.
            EXPECT_EQ(expected, rawAt(screen.get(), 12 - px, 1 + py)) << px << "," << py;
        }
    }
    // The pixel right of the model and the row above it stay background.
    EXPECT_EQ(BACKGROUND, rawAt(screen.get(), 13, 1));
    EXPECT_EQ(BACKGROUND, rawAt(screen.get(), 12, 0));
}

TEST(EffectReverse, ClipsAtTheScreenEdges)
{
    SurfacePtr model = makeNumberedModel(3, 3);
    SurfacePtr screen = makeScreen(2, 2);
    // At (-1, -1), only model rows 1 and 2 reach the screen, and only the mirrored columns that
    // land at screen x 0 and 1.
    EffectReverse().blit(screen.get(), model.get(), -1, -1);
    // screen (0, 0) is model column 1 (mirrored from 3 - 1 - 1), row 1
    EXPECT_EQ(rawAt(model.get(), 1, 1), rawAt(screen.get(), 0, 0));
    // Screen (1, 1) is model row 2 and model column 0, since -1 + (2 - 0) = 1.
    EXPECT_EQ(rawAt(model.get(), 0, 2), rawAt(screen.get(), 1, 1));
}

namespace {

// A mirror model 8 wide and 3 high: the whole surface is glass colour (the
// centre pixel is (4, 1)) except a red opaque pixel at (6, 0) and a
// transparent pixel of a different colour at (7, 2).
const SDL_Color GLASS = {50, 60, 70, 255};
const SDL_Color FRAME = {255, 0, 0, 255};

SurfacePtr makeMirror()
{
    SurfacePtr model = makeRgba(8, 3);
    // The whole model is glass colour first. Only pixels of that colour, from column 4 on, may
    // become reflection.
    SDL_FillRect(model.get(), nullptr, mapped(model.get(), GLASS));
    setColor(model.get(), 6, 0, FRAME);
    // An alpha 0 pixel: the screen below it must stay as it was.
    setColor(model.get(), 7, 2, rgba(1, 1, 1, 0));
    return model;
}

/** Screen whose pixel (x, y) is opaque colour (x * 10 + 100, y, 0). */
SurfacePtr makeStripedScreen(int w, int h)
{
    SurfacePtr screen = makeRgba(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The cast wraps for columns 16 and up (column 16 gives red 4), but all 20 columns
            // still get distinct reds.
            setColor(screen.get(), x, y, rgba(static_cast<Uint8>(x * 10 + 100), static_cast<Uint8>(y), 0));
        }
    }
    return screen;
}

} // namespace

TEST(EffectMirror, ReflectsTheScreenLeftOfTheModelInItsGlass)
{
    SurfacePtr model = makeMirror();
    SurfacePtr screen = makeStripedScreen(20, 3);
    SurfacePtr before = makeStripedScreen(20, 3);
    const int x = 10;
    EffectMirror().blit(screen.get(), model.get(), x, 0);

    for (int py = 0; py < 3; ++py) {
        for (int px = 0; px < 8; ++px) {
            Uint32 expected;
            if (px == 6 && py == 0) {
                // An opaque pixel that is not glass is drawn in the model's own colour.
                expected = mapped(screen.get(), FRAME);
            } else if (px == 7 && py == 2) {
                // The transparent pixel keeps what the screen had before.
                expected = rawAt(before.get(), x + px, py);
            } else if (px <= 3) {
                // the first four columns are never glass, even in glass colour
                expected = mapped(screen.get(), GLASS);
            } else {
                // Glass column px shows the screen column x + 3 - px from before the blit: column
                // 4 shows x - 1 and column 7 shows x - 4.
                expected = rawAt(before.get(), x + 3 - px, py);
            }
            EXPECT_EQ(expected, rawAt(screen.get(), x + px, py)) << px << "," << py;
        }
    }
    // column x + 4 shows x - 1; nothing left of the model changes
    EXPECT_EQ(rawAt(before.get(), x - 1, 1), rawAt(screen.get(), x + 4, 1));
    // The reflection only reads the screen left of the model, so those columns are unchanged.
    for (int sx = 0; sx < x; ++sx) {
        EXPECT_EQ(rawAt(before.get(), sx, 2), rawAt(screen.get(), sx, 2));
    }
}

TEST(EffectMirror, GlassWhoseReflectionLeavesTheScreenIsDrawnAsTheModel)
{
    struct Case {
            int x;
            int y;
    };
    // x = 2: columns 4 and 5 reflect screen columns 1 and 0, columns 6 and 7
    // would reflect -1 and -2. Also a mirror hanging over the top, the left
    // and the bottom edge of the screen.
    const Case cases[] = {{2, 0}, {0, 0}, {-3, 0}, {2, -1}, {2, 1}};
    for (const Case &c : cases) {
        SurfacePtr model = makeMirror();
        SurfacePtr screen = makeStripedScreen(12, 3);
        SurfacePtr before = makeStripedScreen(12, 3);
        EffectMirror().blit(screen.get(), model.get(), c.x, c.y);
        for (int py = 0; py < 3; ++py) {
            for (int px = 0; px < 8; ++px) {
                int sx = c.x + px;
                int sy = c.y + py;
                // Only model pixels that land on the screen are checked. The right edge is never
                // passed, since x + 7 stays under 12 for every case.
                if (sx < 0 || sy < 0 || sy >= 3) {
                    continue;
                }
                // By default a pixel is glass colour. That covers columns 0 to 3 and any glass
                // whose mirrored source column is off the screen.
                Uint32 expected = mapped(screen.get(), GLASS);
                if (px == 6 && py == 0) {
                    expected = mapped(screen.get(), FRAME);
                } else if (px == 7 && py == 2) {
                    expected = rawAt(before.get(), sx, sy);
                } else if (px > 3 && c.x + 3 - px >= 0) {
                    expected = rawAt(before.get(), c.x + 3 - px, sy);
                }
                EXPECT_EQ(expected, rawAt(screen.get(), sx, sy))
                    << "mirror at " << c.x << "," << c.y << " pixel " << px << "," << py;
            }
        }
    }
}

TEST(EffectDisintegrate, CountsDownInFourteenUpdatesAndStaysAtZero)
{
    EffectDisintegrate effect;
    // Starting at 400, each update takes off 30, so 13 updates leave 10. The 14th update stops at
    // 0 instead of going to -20.
    const int expected[] = {400, 370, 340, 310, 280, 250, 220, 190, 160, 130, 100, 70, 40, 10, 0, 0, 0};
    for (size_t i = 0; i < sizeof(expected) / sizeof(expected[0]); ++i) {
        EXPECT_EQ(expected[i], effect.getDisint()) << "after " << i << " updates";
        // Disintegrated and invisible both turn true exactly when the count reaches 0.
        EXPECT_EQ(expected[i] == 0, effect.isDisintegrated()) << i;
        EXPECT_EQ(expected[i] == 0, effect.isInvisible()) << i;
        effect.updateEffect();
    }
}

namespace {

/** Screen pixels that a disintegrating 16x16 model (more pixels than the
 * random table has bytes) leaves at the given number of updates. */
SurfacePtr disintegrated(int updates, SDL_Surface *model)
{
    EffectDisintegrate effect;
    for (int i = 0; i < updates; ++i) {
        effect.updateEffect();
    }
    // The 18x18 screen holds the 16x16 model at (1, 2), so the model's last row falls on the
    // screen's last row.
    SurfacePtr screen = makeScreen(18, 18);
    effect.blit(screen.get(), model, 1, 2);
    return screen;
}

} // namespace

TEST(EffectDisintegrate, ShowsOnlyOpaquePixelsWhoseRandomByteIsBelowTheCountdown)
{
    // Random is set up before any blit, so the effect and the Random::aByte lookups below read the
    // same bytes.
    Random::init();
    SurfacePtr model = makeNumberedModel(16, 16);
    setColor(model.get(), 3, 4, rgba(7, 7, 7, 254));
    struct Case {
            int updates;
            int threshold;
    };
    // Each threshold is 400 - 30 * updates; for example, 5 updates give 250.
    const Case cases[] = {{0, 400}, {5, 250}, {9, 130}, {13, 10}};
    for (const Case &c : cases) {
        SurfacePtr screen = disintegrated(c.updates, model.get());
        int shown = 0;
        for (int py = 0; py < 16; ++py) {
            for (int px = 0; px < 16; ++px) {
                bool opaque = !(px == 3 && py == 4);
                // The pixel index py * 16 + px selects the byte; for example, (3, 1) uses byte 19.
                // A pixel shows only if it is opaque and its byte is below the countdown.
                bool visible = opaque && Random::aByte(static_cast<unsigned>(py * 16 + px)) < c.threshold;
                Uint32 expected = visible ? rawAt(model.get(), px, py) : BACKGROUND;
                EXPECT_EQ(expected, rawAt(screen.get(), 1 + px, 2 + py))
                    << c.threshold << " at " << px << "," << py;
                shown += visible;
            }
        }
        // At 400 every byte value passes, so all 256 pixels show except the one at alpha 254: 255.
        if (c.threshold >= 256) {
            EXPECT_EQ(255, shown);
        }
    }
}

TEST(EffectDisintegrate, ModelsOfOneWidthLoseTheSamePixels)
{
    Random::init();
    SurfacePtr first = makeRgba(16, 16);
    SDL_FillRect(first.get(), nullptr, 0xff404040);
    SurfacePtr second = makeRgba(16, 16);
    SDL_FillRect(second.get(), nullptr, 0xff808080);
    // Both models are 16 wide, so the same positions meet the same random bytes whatever the
    // colours.
    SurfacePtr screen1 = disintegrated(11, first.get());
    SurfacePtr screen2 = disintegrated(11, second.get());
    for (int y = 0; y < 18; ++y) {
        for (int x = 0; x < 18; ++x) {
            // Only whether a pixel was drawn is compared, not its colour.
            EXPECT_EQ(rawAt(screen1.get(), x, y) == BACKGROUND, rawAt(screen2.get(), x, y) == BACKGROUND);
        }
    }
}

namespace {

// A zx model 3 wide with distinct corner colours, a colour-keyed hole in the
// middle column and a 16-bit screen.
const SDL_Color TOP_LEFT = {255, 0, 0, 255};
const SDL_Color BOTTOM_LEFT = {0, 255, 0, 255};
const SDL_Color TOP_RIGHT = {0, 0, 255, 255};
const SDL_Color BOTTOM_RIGHT = {255, 255, 0, 255};
// The key colour, set into every even row of the middle column.
const Uint32 ZX_KEY = 0xffff00ff; // opaque magenta

SurfacePtr makeZxModel(int h)
{
    SurfacePtr model = makeRgba(3, h);
    SDL_FillRect(model.get(), nullptr, 0xff404040);
    setColor(model.get(), 0, 0, TOP_LEFT);
    setColor(model.get(), 0, h - 1, BOTTOM_LEFT);
    setColor(model.get(), 2, 0, TOP_RIGHT);
    setColor(model.get(), 2, h - 1, BOTTOM_RIGHT);
    // Even rows of column 1 become keyed holes. Odd rows keep the grey fill.
    for (int y = 0; y < h; y += 2) {
        setRaw(model.get(), 1, y, ZX_KEY);
    }
    SDL_SetColorKey(model.get(), SDL_SRCCOLORKEY, ZX_KEY);
    return model;
}

} // namespace

TEST(EffectZx, WideStripesSwitchColourAfterThirtyEightRows)
{
    SurfacePtr model = makeZxModel(80);
    SurfacePtr screen = makeRgb565(4, 80);
    SDL_FillRect(screen.get(), nullptr, 0);
    EffectZx effect;
    // Drawn at x 1 on a 4-wide screen, so screen column 0 stays black and columns 1 to 3 carry the
    // model.
    effect.blit(screen.get(), model.get(), 1, 0);

    const Uint32 colour1 = mapped(screen.get(), TOP_LEFT);
    const Uint32 colour2 = mapped(screen.get(), BOTTOM_LEFT);
    for (int y = 0; y < 80; ++y) {
        // rows 0-37 in colour 1, 38-75 in colour 2, then colour 1 again
        Uint32 stripe = (y < 38 || y >= 76) ? colour1 : colour2;
        // Each row is one flat colour taken from the left-hand corners, not the model's own pixel.
        EXPECT_EQ(stripe, rawAt(screen.get(), 1, y)) << y;
        EXPECT_EQ(stripe, rawAt(screen.get(), 3, y)) << y;
        // In the middle column, the keyed even rows leave the black screen, and the odd rows take
        // the stripe colour.
        EXPECT_EQ(y % 2 == 0 ? 0u : stripe, rawAt(screen.get(), 2, y)) << y;
        EXPECT_EQ(0u, rawAt(screen.get(), 0, y));
    }
    // A fresh effect is in zx 1. After 80 rows with stripes of 38, the count stands at 80 - 2 * 38
    // = 4.
    EXPECT_EQ(1, effect.getZx());
    EXPECT_DOUBLE_EQ(4.0, effect.getCountHeight());
}

TEST(EffectZx, StripesRollOnFromFrameToFrame)
{
    SurfacePtr model = makeZxModel(30);
    SurfacePtr screen = makeRgb565(3, 30);
    EffectZx effect;
    effect.blit(screen.get(), model.get(), 0, 0);
    // After 30 rows, the first stripe of 38 rows is still running at the bottom.
    EXPECT_EQ(mapped(screen.get(), TOP_LEFT), rawAt(screen.get(), 0, 29));
    // The same effect again, with no update between: the stripe count carries on rather than
    // restarting at the top.
    effect.blit(screen.get(), model.get(), 0, 0);
    // countHeight went on from 30: row 8 is the 39th row drawn
    EXPECT_EQ(mapped(screen.get(), TOP_LEFT), rawAt(screen.get(), 0, 7));
    EXPECT_EQ(mapped(screen.get(), BOTTOM_LEFT), rawAt(screen.get(), 0, 8));
}

TEST(EffectZx, NarrowStripesUseTheRightCorners)
{
    SurfacePtr model = makeZxModel(12);
    SurfacePtr screen = makeRgb565(3, 12);
    EffectZx effect;
    // 52 updates reach phase 52, where the phase test expects zx 3 and a stripe height of 3.4.
    for (int i = 0; i < 52; ++i) {
        effect.updateEffect();
    }
    effect.blit(screen.get(), model.get(), 0, 0);
    // stripe height 3.4: the count passes it at rows 3 (4.0), 6 (3.6) and 10 (4.2)
    const Uint32 colour3 = mapped(screen.get(), TOP_RIGHT);
    const Uint32 colour4 = mapped(screen.get(), BOTTOM_RIGHT);
    const Uint32 expected[12] = {colour3, colour3, colour3, colour4, colour4, colour4,
        colour3, colour3, colour3, colour3, colour4, colour4};
    for (int y = 0; y < 12; ++y) {
        EXPECT_EQ(expected[y], rawAt(screen.get(), 0, y)) << y;
    }
}

TEST(EffectZx, PhasesCycleThroughWideAndNarrowStripes)
{
    EffectZx effect;
    for (int update = 1; update <= 1001; ++update) {
        effect.updateEffect();
        // Phases run from 0 to 499 and wrap, so updates 501 and 1001 are phase 1 again.
        int phase = update % 500;
        ASSERT_EQ(phase, effect.getPhase());
        double h = effect.getStripeHeight();
        // Phase 1 starts wide stripes at exactly 38 in zx 1, and phase 52 starts narrow ones at
        // 3.4 in zx 3.
        if (phase == 1) {
            EXPECT_EQ(1, effect.getZx());
            EXPECT_DOUBLE_EQ(38.0, h);
        } else if (phase == 52) {
            EXPECT_EQ(3, effect.getZx());
            EXPECT_DOUBLE_EQ(3.4, h);
        } else if (phase >= 2 && phase <= 51) {
            // 3/4 of at most 3% off plus a quarter of 38: stays near 38
            EXPECT_GT(h, 30.0) << phase;
            EXPECT_LT(h, 46.0) << phase;
        } else if (update > 52) {
            // Past phase 52 the narrow stripes vary, but they stay between 2.5 and 4.5.
            EXPECT_GT(h, 2.5) << phase;
            EXPECT_LT(h, 4.5) << phase;
        }
    }
}

TEST(EffectZx, WithReducedMotionTheStripesStandStillAndRollOnAfter)
{
    // A test engine core supplies the options, so reduced_motion can be switched for this effect.
    testsupport::EngineCore core;
    core.options()->setParam("reduced_motion", "1");
    SurfacePtr model = makeZxModel(30);
    SurfacePtr first = makeRgb565(3, 30);
    SurfacePtr later = makeRgb565(3, 30);
    EffectZx effect;
    effect.blit(first.get(), model.get(), 0, 0);
    // With reduced motion on, three updates each followed by a blit must all reproduce the first
    // frame.
    for (int i = 0; i < 3; ++i) {
        effect.updateEffect();
        effect.blit(later.get(), model.get(), 0, 0);
    }
    for (int y = 0; y < 30; ++y) {
        EXPECT_EQ(rawAt(first.get(), 0, y), rawAt(later.get(), 0, y)) << y;
    }
    EXPECT_DOUBLE_EQ(0.0, effect.getCountHeight()) << "the rolling state was left alone";

    // Switched off, the effect rolls on as ever.
    core.options()->setParam("reduced_motion", "0");
    // Switched off, two blits of 30 rows put the stripe change at row 8 of the second frame. That
    // is the same as in StripesRollOnFromFrameToFrame, so counting starts again from 0.
    effect.blit(first.get(), model.get(), 0, 0);
    effect.blit(later.get(), model.get(), 0, 0);
    EXPECT_EQ(mapped(later.get(), TOP_LEFT), rawAt(later.get(), 0, 7));
    EXPECT_EQ(mapped(later.get(), BOTTOM_LEFT), rawAt(later.get(), 0, 8));
}

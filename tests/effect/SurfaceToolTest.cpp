/*
 * Checks the surface helpers: an empty surface in another surface's pixel format, a clone that
 * keeps the colour key, a semi-transparent fill of one rectangle, and a surface that is colour key
 * throughout. Results are read back with the fixture's raw readers, and through PixelTool for the
 * tinted and transparent cases.
 */
#include "effect/PixelTool.h"
#include "effect/SurfaceTool.h"

#include "SurfaceFixture.h"

#include <gtest/gtest.h>

using namespace fixture;

TEST(SurfaceTool, EmptySurfaceTakesTheModelsFormatAndMissingSizes)
{
    SurfacePtr model = makeRgb565(7, 3);
    struct Case {
            int w;
            int h;
            int expectedW;
            int expectedH;
    };
    // A width or height of 0 takes the model's 7 or 3. Sizes other than 0 are kept, even when they
    // are larger than the model.
    const Case cases[] = {{0, 5, 7, 5}, {4, 0, 4, 3}, {0, 0, 7, 3}, {2, 9, 2, 9}};
    for (const Case &c : cases) {
        SurfacePtr empty(SurfaceTool::createEmpty(model.get(), c.w, c.h));
        EXPECT_EQ(c.expectedW, empty->w);
        EXPECT_EQ(c.expectedH, empty->h);
        EXPECT_EQ(16, empty->format->BitsPerPixel);
        EXPECT_EQ(0xf800u, empty->format->Rmask);
        EXPECT_EQ(0x001fu, empty->format->Bmask);
    }
}

TEST(SurfaceTool, CloneCopiesPixelsAndColourKey)
{
    SurfacePtr model = makeRgba(3, 2);
    SDL_FillRect(model.get(), nullptr, 0xff102030);
    setRaw(model.get(), 1, 1, 0xff00ff00);
    // The key equals the pixel at (1, 1), so the clone must carry the pixel, the key value and the
    // key flag.
    SDL_SetColorKey(model.get(), SDL_SRCCOLORKEY, 0xff00ff00);
    SurfacePtr clone(SurfaceTool::createClone(model.get()));
    ASSERT_NE(model.get(), clone.get());
    EXPECT_EQ(0xff00ff00u, rawAt(clone.get(), 1, 1));
    EXPECT_EQ(0xff102030u, rawAt(clone.get(), 2, 0));
    EXPECT_EQ(0xff00ff00u, clone->format->colorkey);
    EXPECT_TRUE(clone->flags & SDL_SRCCOLORKEY);
}

TEST(SurfaceTool, AlphaFillTintsOnlyTheRectangle)
{
    SurfacePtr screen = makeRgb565(4, 2);
    SDL_FillRect(screen.get(), nullptr, 0);
    SDL_Rect rect = {1, 0, 2, 1};
    SurfaceTool::alphaFill(screen.get(), &rect, rgba(255, 255, 255, 128));
    SDL_Color tinted = PixelTool::getColor(screen.get(), 1, 0);
    // White at alpha 128 over black lands near half intensity. The tolerance of 8 allows for the 5
    // red bits of the 565 format.
    EXPECT_NEAR(128, tinted.r, 8);
    // Both tinted pixels must get the same green, so the whole rectangle gets one blend.
    EXPECT_EQ(tinted.g, PixelTool::getColor(screen.get(), 2, 0).g);
    EXPECT_EQ(0u, rawAt(screen.get(), 0, 0));
    EXPECT_EQ(0u, rawAt(screen.get(), 3, 0));
    EXPECT_EQ(0u, rawAt(screen.get(), 1, 1));

    // an empty rectangle tints nothing (not the whole surface)
    SDL_Rect nothing = {0, 1, 0, 1};
    // Pixel (0, 1) is the rectangle's own origin, so it would be the first to change if the empty
    // rectangle were filled.
    SurfaceTool::alphaFill(screen.get(), &nothing, rgba(255, 255, 255, 255));
    EXPECT_EQ(0u, rawAt(screen.get(), 0, 1));
}

TEST(SurfaceTool, TransparentSurfaceIsAllColourKey)
{
    SurfacePtr surface(SurfaceTool::createTransparent(3, 2, rgba(10, 20, 30, 255)));
    EXPECT_EQ(32, surface->format->BitsPerPixel);
    EXPECT_TRUE(surface->flags & SDL_SRCCOLORKEY);
    // Locked while PixelTool reads the pixel memory directly, as SDL requires for surface memory
    // access.
    SDL_LockSurface(surface.get());
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(surface->format->colorkey, PixelTool::getPixel(surface.get(), x, y));
        }
    }
    SDL_UnlockSurface(surface.get());

    SurfacePtr screen = makeRgba(3, 2);
    SDL_FillRect(screen.get(), nullptr, 0xff777777);
    // Blitting onto grey must leave grey: every source pixel matches the key, so none is copied.
    SDL_BlitSurface(surface.get(), nullptr, screen.get(), nullptr);
    EXPECT_EQ(0xff777777u, rawAt(screen.get(), 2, 1));
}

/*
 * Tests the helpers that write and read raw pixel values of 1 to 4 bytes, and the surface calls
 * built on them. Packing and unpacking are checked against byte layouts that depend on the host's
 * byte order. The surface tests compare against pixels read straight from memory by the fixture,
 * not through PixelTool. Unknown depths must throw a LogicException with a fixed message.
 */
#include "effect/PixelTool.h"
#include "gengine/BaseException.h"

#include "SurfaceFixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace fixture;

TEST(PixelTool, PacksAndUnpacksEveryDepth)
{
    struct Case {
            Uint8 bpp;
            Uint32 value;
            Uint8 bytes[4];
    };
    const Uint32 one = 1;
    // Reads the lowest-addressed byte of the value 1. It is 1 only on a little-endian host, and
    // that decides the expected byte order for 2 and 4 bytes.
    const bool little = *reinterpret_cast<const Uint8 *>(&one) == 1;
    const Case cases[] = {
        {1, 0xab, {0xab, 0, 0, 0}},
        {2, 0x1234, {Uint8(little ? 0x34 : 0x12), Uint8(little ? 0x12 : 0x34), 0, 0}},
        // three bytes are always stored lowest byte first
        {3, 0x123456, {0x56, 0x34, 0x12, 0}},
        {4, 0x89abcdef, {Uint8(little ? 0xef : 0x89), Uint8(little ? 0xcd : 0xab), Uint8(little ? 0xab : 0xcd), Uint8(little ? 0x89 : 0xef)}},
    };
    for (const Case &c : cases) {
        // The 0xee filler marks every byte that packing must leave alone: byte 0 before the pixel
        // and the bytes past bpp after it.
        Uint8 buffer[6] = {0xee, 0xee, 0xee, 0xee, 0xee, 0xee};
        // odd offset: pixels of odd-pitch rows are not aligned
        PixelTool::packPixel(c.bpp, buffer + 1, c.value);
        for (int i = 0; i < 4; ++i) {
            // For bpp 2, buffer bytes 1 and 2 carry the value, and bytes 3 and 4 must still read
            // 0xee.
            Uint8 expected = i < c.bpp ? c.bytes[i] : 0xee;
            EXPECT_EQ(expected, buffer[1 + i]) << "bpp " << int(c.bpp) << " byte " << i;
        }
        EXPECT_EQ(0xee, buffer[0]);
        EXPECT_EQ(c.value, PixelTool::unpackPixel(c.bpp, buffer + 1)) << int(c.bpp);
    }
}

TEST(PixelTool, PackingCutsTheValueToTheDepth)
{
    Uint8 buffer[4] = {0, 0, 0, 0x77};
    // At depth 3, 0xff123456 keeps its low bytes 0x56, 0x34 and 0x12; the 0xff must not reach
    // buffer[3], which holds 0x77.
    PixelTool::packPixel(3, buffer, 0xff123456);
    EXPECT_EQ(0x123456u, PixelTool::unpackPixel(3, buffer));
    EXPECT_EQ(0x77, buffer[3]);
}

TEST(PixelTool, RejectsUnknownDepths)
{
    Uint8 buffer[8] = {0};
    // Each depth must fail both ways: unpacking with the exact message, packing with the exception
    // type.
    for (Uint8 bpp : {Uint8(0), Uint8(5), Uint8(8)}) {
        try {
            PixelTool::unpackPixel(bpp, buffer);
            ADD_FAILURE() << "no exception for bpp " << int(bpp);
        } catch (const LogicException &e) {
            EXPECT_EQ("unknown color depth; bpp=" + std::to_string(bpp), e.info().text());
        }
        EXPECT_THROW(PixelTool::packPixel(bpp, buffer, 1), LogicException);
    }
}

TEST(PixelTool, PutPixelIgnoresPositionsOutsideTheSurface)
{
    SurfacePtr surface = makeRgba(3, 2);
    SDL_FillRect(surface.get(), nullptr, 0x11223344);
    // One step past each of the four sides, plus a point outside on both axes at once; none may
    // change the 3x2 surface.
    const int outside[][2] = {{-1, 0}, {3, 0}, {0, -1}, {0, 2}, {-5, 9}};
    for (const auto &pos : outside) {
        PixelTool::putPixel(surface.get(), pos[0], pos[1], 0xffffffff);
    }
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(0x11223344u, rawAt(surface.get(), x, y));
        }
    }
    // The bottom-right corner (2, 1) is the last valid position and must still be written.
    PixelTool::putPixel(surface.get(), 2, 1, 0xffffffff);
    EXPECT_EQ(0xffffffffu, rawAt(surface.get(), 2, 1));
}

TEST(PixelTool, ColorsCarryAlphaInTheFourthByte)
{
    SurfacePtr surface = makeRgba(2, 1);
    PixelTool::putColor(surface.get(), 1, 0, rgba(10, 20, 30, 40));
    // With the fixture's masks (alpha 0xff000000, red 0x00ff0000, green 0x0000ff00, blue
    // 0x000000ff), r 10, g 20, b 30, a 40 give the bytes 0x28, 0x0a, 0x14, 0x1e.
    EXPECT_EQ(0x280a141eu, rawAt(surface.get(), 1, 0));
    SDL_Color back = PixelTool::getColor(surface.get(), 1, 0);
    EXPECT_EQ(10, back.r);
    EXPECT_EQ(20, back.g);
    EXPECT_EQ(30, back.b);
    EXPECT_EQ(40, back.unused);
    EXPECT_EQ(0x280a141eu, PixelTool::getPixel(surface.get(), 1, 0));
}

TEST(PixelTool, ColorEqualityIgnoresAlphaAndConversionDropsIt)
{
    // Alpha 0 against alpha 255 still compares equal, while a difference in blue or in red does
    // not.
    EXPECT_TRUE(PixelTool::colorEquals(rgba(1, 2, 3, 0), rgba(1, 2, 3, 255)));
    EXPECT_FALSE(PixelTool::colorEquals(rgba(1, 2, 3), rgba(1, 2, 4)));
    EXPECT_FALSE(PixelTool::colorEquals(rgba(0, 2, 3), rgba(1, 2, 3)));

    SurfacePtr screen = makeRgb565(1, 1);
    // On the 565 surface, full red fills the five red bits, 0xf800; that format has no alpha bits.
    EXPECT_EQ(0xf800u, PixelTool::convertColor(screen->format, rgba(255, 0, 0, 0)));
    SurfacePtr rgbaSurface = makeRgba(1, 1);
    // On the 32-bit surface, the alpha of 3 is not kept: the result has alpha byte 0xff along with
    // blue 0xff.
    EXPECT_EQ(0xff0000ffu, PixelTool::convertColor(rgbaSurface->format, rgba(0, 0, 255, 3)));
}

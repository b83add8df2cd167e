/*
 * Tests the scale arithmetic of DisplayScale: choosing a whole window scale, fitting a 4:3
 * full-screen picture into any display, and mapping points between display and logical pixels.
 * update sets the logical size and picture that later calls use. The last two tests therefore
 * restore the default size before they end.
 */
#include "gengine/DisplayScale.h"

#include <gtest/gtest.h>

namespace {

struct ScaleCase {
        int desktopW, desktopH, scale;
};

TEST(DisplayScale, WindowScaleIsTheLargestThatFitsNineTenthsOfTheDesktop)
{
    // The cases imply a 320x240 unit. For 1920x1080 nine tenths is 1728x972: scale 4 gives
    // 1280x960 and fits, while scale 5 needs 1200 rows. For 1366x768, scale 3 needs 720 rows, more
    // than 691. Unknown or negative sizes give 1.
    const ScaleCase cases[] = {
        {0, 0, 1},     // the driver does not know the desktop
        {320, 240, 1}, // the device
        {640, 480, 1}, // 640x480 itself is more than nine tenths
        {800, 600, 2},
        {1280, 1024, 3},
        {1366, 768, 2},
        {1920, 1080, 4}, // 960 rows fit inside 972
        {2560, 1440, 5},
        {100000, 100000, DisplayScale::MAX_SCALE},
        {-5, 1080, 1},
    };
    for (const ScaleCase &c : cases) {
        EXPECT_EQ(c.scale, DisplayScale::chooseScale(c.desktopW, c.desktopH))
            << c.desktopW << "x" << c.desktopH;
    }
}

struct FitCase {
        int displayW, displayH;
        int x, y, w, h;
};

TEST(DisplayScale, FullScreenPictureKeepsFourThirdsAndIsCentred)
{
    // The picture is centred: 1366x768 takes whole scale 3, 960x720, so x is (1366-960)/2 = 203
    // and y is (768-720)/2 = 24. For 320x100 the width is 100*4/3 truncated to 133, so x is
    // (320-133)/2 = 93.
    const FitCase cases[] = {
        {1920, 1080, 320, 60, 1280, 960}, // whole scale 4, bars all round
        {1280, 960, 0, 0, 1280, 960},
        {1366, 768, 203, 24, 960, 720},
        {320, 240, 0, 0, 320, 240},
        {200, 240, 0, 45, 200, 150}, // smaller than the base: as large as keeps 4:3
        {320, 100, 93, 0, 133, 100},
    };
    for (const FitCase &c : cases) {
        SDL_Rect picture = DisplayScale::fitPicture(c.displayW, c.displayH);
        EXPECT_EQ(c.x, picture.x) << c.displayW << "x" << c.displayH;
        EXPECT_EQ(c.y, picture.y) << c.displayW << "x" << c.displayH;
        EXPECT_EQ(c.w, picture.w) << c.displayW << "x" << c.displayH;
        EXPECT_EQ(c.h, picture.h) << c.displayW << "x" << c.displayH;
    }
}

struct PointCase {
        int displayX, displayY, logicalX, logicalY;
};

TEST(DisplayScale, DisplayPointsMapThroughThePictureAndBarsMapNowhere)
{
    // 640x480 logical pixels in a 1280x960 picture give half a logical pixel per display pixel.
    // Display x 322 is 2 pixels in and maps to 1, 321 maps to 0, and 1599 maps to 639. Points in
    // the bars or off the screen give -1,-1.
    SDL_Rect picture = {320, 60, 1280, 960};
    DisplayScale::update(640, 480, picture);
    EXPECT_FLOAT_EQ(0.5f, DisplayScale::getX());
    EXPECT_FLOAT_EQ(0.5f, DisplayScale::getY());
    const PointCase cases[] = {
        {320, 60, 0, 0},
        {321, 61, 0, 0},
        {322, 62, 1, 1},
        {960, 540, 320, 240},
        {1599, 1019, 639, 479},
        {319, 500, -1, -1},
        {1600, 500, -1, -1},
        {960, 59, -1, -1},
        {960, 1020, -1, -1},
        {-3, -3, -1, -1},
    };
    for (const PointCase &c : cases) {
        EXPECT_EQ(V2(c.logicalX, c.logicalY), DisplayScale::toLogical(c.displayX, c.displayY))
            << c.displayX << "," << c.displayY;
    }
    // Restores the default so later tests do not inherit this mapping.
    DisplayScale::update(DisplayScale::DISPLAY_WIDTH, DisplayScale::DISPLAY_HEIGHT);
}

TEST(DisplayScale, ALogicalPixelGoesBackToADisplayPointInsideIt)
{
    // A window that changes its scale puts the pointer back on the logical
    // pixel it was on: whole and other ratios, with and without bars.
    const SDL_Rect pictures[] = {{0, 0, 640, 480}, {0, 0, 1280, 960}, {320, 60, 1280, 960},
        {0, 0, 1000, 750}, {3, 5, 700, 525}};
    const V2 sizes[] = {V2(640, 480), V2(180, 135), V2(320, 240)};
    for (const SDL_Rect &picture : pictures) {
        for (const V2 &size : sizes) {
            DisplayScale::update(size.getX(), size.getY(), picture);
            for (const V2 &point : {V2(0, 0), V2(1, 2), V2(size.getX() / 2, size.getY() / 3),
                     V2(size.getX() - 1, size.getY() - 1)}) {
                const V2 shown = DisplayScale::toDisplay(point);
                EXPECT_EQ(point, DisplayScale::toLogical(shown.getX(), shown.getY()))
                    << picture.w << " " << size.getX() << ": " << point.getX() << "," << point.getY();
            }
        }
    }
    DisplayScale::update(DisplayScale::DISPLAY_WIDTH, DisplayScale::DISPLAY_HEIGHT);
}

}

/*
 * Checks Slider on the "volume_music" parameter, with each unit of the range two pixels wide and
 * 30 pixels high. A left click inside the bar sets the value under the mouse; any other click
 * leaves the parameter untouched. Drawing shows the value as a green run from the left, clamped to
 * the range, and veils the rest without painting outside the slider.
 */
#include "widget/WidgetFixture.h"

#include "widget/Slider.h"
#include "gengine/OptionAgent.h"

#include <gtest/gtest.h>

class SliderTest : public WidgetFixture {
    protected:
        // The default of -1 stands for "nothing set", since every case first resets the parameter
        // to an empty string.
        int volume() const { return OptionAgent::instance()->getInt("volume_music", -1); }
        void setVolume(const std::string &value)
        {
            OptionAgent::instance()->setParam("volume_music", value);
        }
};

TEST_F(SliderTest, IsTwoPixelsPerUnitAndThirtyHigh)
{
    Slider slider("volume_music", 0, 100);
    // A range of 0 to 100 at two pixels per unit gives 200 pixels.
    EXPECT_EQ(200, slider.getW());
    EXPECT_EQ(30, slider.getH());
}

TEST_F(SliderTest, ClickSetsTheValueUnderTheMouse)
{
    struct Case {
            int offset;
            Uint8 button;
            int expected;
    };
    // The expected values fit (offset + 1) / 2 in integer division: 37 gives 19, 2 gives 1 and 199
    // gives 100; offsets 200 and -1 are outside the bar.
    const Case cases[] = {
        {37, SDL_BUTTON_LEFT, 19},
        {0, SDL_BUTTON_LEFT, 0},
        {1, SDL_BUTTON_LEFT, 1},
        {2, SDL_BUTTON_LEFT, 1},
        {199, SDL_BUTTON_LEFT, 100},
        {200, SDL_BUTTON_LEFT, -1}, // one pixel past the last column
        {-1, SDL_BUTTON_LEFT, -1},
        {50, SDL_BUTTON_RIGHT, -1},
    };
    Slider slider("volume_music", 0, 100);
    slider.setShift(V2(30, 40));
    for (const Case &c : cases) {
        // Resetting before each click makes -1 mean that this click had no effect.
        OptionAgent::instance()->setParam("volume_music", "");
        slider.mouseButton(stroke(V2(30 + c.offset, 50), c.button));
        EXPECT_EQ(c.expected, volume()) << "offset " << c.offset;
    }
    // Below the bar's 30 rows nothing happens either.
    slider.mouseButton(stroke(V2(80, 70)));
    EXPECT_EQ(-1, volume());
}

TEST_F(SliderTest, BarShowsTheParameterClampedToTheRange)
{
    struct Case {
            const char *value;
            int greenUpTo; // first column that is not green
    };
    // The green run is twice the value: 50 gives 100 columns, 250 is clamped to 200, and -7 and
    // the text "loud" give none.
    const Case cases[] = {
        {"50", 100},
        {"0", 0},
        {"250", 200},
        {"-7", 0},
        {"loud", 0},
    };
    const SDL_Color green = fixture::rgba(0, 255, 0);
    Slider slider("volume_music", 0, 100);
    slider.setShift(V2(10, 20));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        clearScreen();
        setVolume(c.value);
        slider.drawOn(m_screen.get());
        if (c.greenUpTo > 0) {
            // The last green column is checked at the top row (20) and the bottom row (49) of the
            // 30-row bar.
            EXPECT_TRUE(sameRgb(green, pixel(10 + c.greenUpTo - 1, 20)));
            EXPECT_TRUE(sameRgb(green, pixel(10 + c.greenUpTo - 1, 49)));
        }
        // The rest of the slider is only veiled; outside it is untouched.
        if (c.greenUpTo < 200) {
            EXPECT_FALSE(sameRgb(green, pixel(10 + c.greenUpTo, 20)));
        }
        // (210, 20) is one column past the 200-wide bar and (10, 50) is one row below it.
        EXPECT_TRUE(sameRgb(fixture::rgba(0, 0, 0), pixel(210, 20)));
        EXPECT_TRUE(sameRgb(fixture::rgba(0, 0, 0), pixel(10, 50)));
    }
}

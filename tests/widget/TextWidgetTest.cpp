/*
 * Checks the text widgets against a 14-point menu font: WiPara stacks one WiLabel per line with no
 * gaps, and each label's width equals that of a single label of the same text. WiStatusBar has a
 * fixed width and the font's height, draws nothing until a label is set, and over a light picture
 * sets its text on a darker backing that ends before the bar's full width.
 */
#include "widget/WidgetFixture.h"

#include "widget/WiLabel.h"
#include "widget/WiPara.h"
#include "widget/WiStatusBar.h"
#include "effect/Font.h"
#include "gengine/Path.h"

#include <gtest/gtest.h>

#include <memory>

class TextWidgetTest : public WidgetFixture {
    protected:
        std::unique_ptr<Font> m_font;
        const SDL_Color white = fixture::rgba(255, 255, 255);

        void SetUp() override
        {
            WidgetFixture::SetUp();
            // The data's menu font is the link that WidgetFixture::SetUp creates.
            m_font.reset(new Font(Path::nativePath(dataFile("font/font_menu.ttf")), 14));
        }
        void TearDown() override
        {
            // The font is released before the base TearDown, in reverse order of setup.
            m_font.reset();
            WidgetFixture::TearDown();
        }
        int labelWidth(const std::string &text) const
        {
            return WiLabel(text, *m_font, white).getW();
        }
};

TEST_F(TextWidgetTest, ParagraphHoldsOneLabelPerLine)
{
    struct Case {
            const char *text;
            std::vector<std::string> lines;
    };
    // An empty line between two lines becomes a " " label, and a trailing newline adds no line.
    const Case cases[] = {
        {"first\n\nlast", {"first", " ", "last"}},
        {"only\n", {"only"}},
        {"one\ntwo", {"one", "two"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        WiPara para(c.text, *m_font, white);
        ASSERT_EQ(static_cast<int>(c.lines.size()), para.countWidgets());
        int height = 0;
        for (int i = 0; i < para.countWidgets(); ++i) {
            EXPECT_EQ(labelWidth(c.lines[i]), para.getWidget(i)->getW());
            // Each label sits at the sum of the heights above it, which also adds up to the
            // paragraph's height.
            EXPECT_EQ(V2(0, height), para.getWidget(i)->getShift());
            height += para.getWidget(i)->getH();
        }
        EXPECT_EQ(height, para.getH());
    }
}

TEST_F(TextWidgetTest, StatusBarHasAFixedSizeAndDrawsOnlyALabel)
{
    WiStatusBar bar(new Font(Path::nativePath(dataFile("font/font_menu.ttf")), 16),
        fixture::rgba(0, 255, 0), 150);
    bar.setShift(V2(10, 10));
    EXPECT_EQ(150, bar.getW());
    EXPECT_EQ(Font(Path::nativePath(dataFile("font/font_menu.ttf")), 16).getHeight(), bar.getH());

    bar.drawOn(m_screen.get());
    // Before any label is set, every pixel in the bar's 150 x height area must stay black; drawn
    // stays false here, so the second scan starts fresh.
    bool drawn = false;
    for (int x = 10; x < 160 && !drawn; ++x) {
        for (int y = 10; y < 10 + bar.getH() && !drawn; ++y) {
            drawn = !sameRgb(fixture::rgba(0, 0, 0), pixel(x, y));
        }
    }
    EXPECT_FALSE(drawn);

    bar.setLabel("Music");
    bar.drawOn(m_screen.get());
    for (int x = 10; x < 160 && !drawn; ++x) {
        for (int y = 10; y < 10 + bar.getH() && !drawn; ++y) {
            drawn = !sameRgb(fixture::rgba(0, 0, 0), pixel(x, y));
        }
    }
    EXPECT_TRUE(drawn);
}

TEST_F(TextWidgetTest, StatusLineStandsOnADarkBackingOverALightPicture)
{
    SDL_FillRect(m_screen.get(), nullptr, SDL_MapRGB(m_screen->format, 240, 240, 240));
    WiStatusBar bar(new Font(Path::nativePath(dataFile("font/font_menu.ttf")), 16),
        fixture::rgba(0, 255, 0), 150);
    bar.setShift(V2(10, 10));
    bar.setLabel("Music");
    bar.drawOn(m_screen.get());
    // The leading blank of the outlined text lies on the backing, and
    // nothing reaches past the text's width.
    const SDL_Color backing = pixel(11, 10 + bar.getH() / 2);
    EXPECT_LT(backing.r, 160);
    EXPECT_LT(backing.g, 160);
    // At x 155, still inside the bar's 150 width, the grey is untouched, so the backing follows
    // the text rather than the full bar.
    EXPECT_TRUE(sameRgb(fixture::rgba(240, 240, 240), pixel(155, 10 + bar.getH() / 2)));
}

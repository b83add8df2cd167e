/*
 * Tests Stretcher::present, which scales a source surface into a rectangle of a display surface,
 * blackens the display outside that rectangle and returns the bands of display rows it wrote. A
 * Stretcher keeps state between calls: after a full first paint it rewrites only the rows whose
 * source rows changed, while invalidate, a new source size or a new rectangle repaint everything.
 * The local Surface holds small integer pixel values instead of colours, so drawings and results
 * read as rows of digits. Most tests run at both 16 and 32 bits per pixel.
 */
#include "gengine/Stretcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/** A surface of the given depth whose pixels are small numbers. */
class Surface {
    private:
        SDL_Surface *m_surface;
    public:
        // Zero masks leave the format to SDL; the tests store raw values 0 to 9, not colours.
        Surface(int w, int h, int bpp)
            : m_surface(SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, bpp, 0, 0, 0, 0)) {}
        ~Surface() { SDL_FreeSurface(m_surface); }
        Surface(const Surface &) = delete;
        Surface &operator=(const Surface &) = delete;
        SDL_Surface *get() const { return m_surface; }

        // 2-byte pixels are read as Uint16 and others as Uint32, which covers the 16 and 32 bit
        // depths used here.
        Uint32 at(int x, int y) const
        {
            const Uint8 *row = static_cast<const Uint8 *>(m_surface->pixels) + y * m_surface->pitch;
            return m_surface->format->BytesPerPixel == 2
                ? reinterpret_cast<const Uint16 *>(row)[x]
                : reinterpret_cast<const Uint32 *>(row)[x];
        }
        void set(int x, int y, Uint32 value)
        {
            Uint8 *row = static_cast<Uint8 *>(m_surface->pixels) + y * m_surface->pitch;
            if (m_surface->format->BytesPerPixel == 2) {
                reinterpret_cast<Uint16 *>(row)[x] = static_cast<Uint16>(value);
            } else {
                reinterpret_cast<Uint32 *>(row)[x] = value;
            }
        }
        /** Rows of the surface as digits, '.' for 0, for comparing at a glance. */
        std::vector<std::string> rows() const
        {
            std::vector<std::string> result;
            for (int y = 0; y < m_surface->h; ++y) {
                std::string row;
                for (int x = 0; x < m_surface->w; ++x) {
                    Uint32 pixel = at(x, y);
                    // Only the last digit is shown, so 10 would read as '0'.
                    row += pixel == 0 ? '.' : static_cast<char>('0' + pixel % 10);
                }
                result.push_back(row);
            }
            return result;
        }
        /** Fills from text rows of digits. */
        void draw(const std::vector<std::string> &rows)
        {
            for (size_t y = 0; y < rows.size(); ++y) {
                for (size_t x = 0; x < rows[y].size(); ++x) {
                    set(static_cast<int>(x), static_cast<int>(y), static_cast<Uint32>(rows[y][x] - '0'));
                }
            }
        }
};

// SDL_Rect has 16-bit fields, hence the casts.
SDL_Rect rect(int x, int y, int w, int h)
{
    SDL_Rect r;
    r.x = static_cast<Sint16>(x);
    r.y = static_cast<Sint16>(y);
    r.w = static_cast<Uint16>(w);
    r.h = static_cast<Uint16>(h);
    return r;
}

// Writes "x,y wxh;" for each band in the returned order; an empty string means nothing was
// written.
std::string describe(const std::vector<SDL_Rect> &bands)
{
    std::string text;
    for (const SDL_Rect &band : bands) {
        text += std::to_string(band.x) + "," + std::to_string(band.y) + " "
            + std::to_string(band.w) + "x" + std::to_string(band.h) + ";";
    }
    return text;
}

class StretcherTest : public testing::TestWithParam<int> {
};

TEST_P(StretcherTest, WholeRatioRepeatsEveryPixelAndLeavesBlackBars)
{
    // 3x2 into a 6x4 rectangle at (1,1) is a factor of 2 on both axes, so each source pixel fills
    // a 2x2 block, the prefilled 9s outside become 0 and the first present reports the whole
    // display.
    Surface source(3, 2, GetParam());
    Surface display(8, 6, GetParam());
    source.draw({"123", "456"});
    display.draw({"99999999", "99999999", "99999999", "99999999", "99999999", "99999999"});
    Stretcher stretcher;
    EXPECT_EQ("0,0 8x6;", describe(stretcher.present(source.get(), display.get(), rect(1, 1, 6, 4))));
    EXPECT_EQ((std::vector<std::string>{
                  "........",
                  ".112233.",
                  ".112233.",
                  ".445566.",
                  ".445566.",
                  "........"}),
        display.rows());
}

TEST_P(StretcherTest, OtherRatiosTakeThePixelThatCoversEachDisplayPixel)
{
    Surface source(3, 2, GetParam());
    Surface display(4, 3, GetParam());
    source.draw({"123", "456"});
    Stretcher stretcher;
    // 3x2 into 4x3: the expected columns follow x * 3 / 4 = 0, 0, 1, 2 and the rows y * 2 / 3 = 0,
    // 0, 1.
    stretcher.present(source.get(), display.get(), rect(0, 0, 4, 3));
    EXPECT_EQ((std::vector<std::string>{"1123", "1123", "4456"}), display.rows());
}

TEST_P(StretcherTest, OnlyChangedRowsAreWrittenAndReported)
{
    Surface source(3, 3, GetParam());
    Surface display(6, 6, GetParam());
    source.draw({"123", "456", "789"});
    Stretcher stretcher;
    // The first present paints everything; later ones compare against it.
    stretcher.present(source.get(), display.get(), rect(0, 0, 6, 6));

    // A mark on the display shows whether a row was written again.
    display.set(0, 0, 9);
    display.set(0, 5, 9);
    // With nothing changed, no band is returned and the mark survives.
    EXPECT_EQ("", describe(stretcher.present(source.get(), display.get(), rect(0, 0, 6, 6))));
    EXPECT_EQ(9u, display.at(0, 0));

    // Only the middle source row changed, so only display rows 2 and 3 are written; the marks in
    // rows 0 and 5 remain.
    source.set(1, 1, 1);
    EXPECT_EQ("0,2 6x2;", describe(stretcher.present(source.get(), display.get(), rect(0, 0, 6, 6))));
    EXPECT_EQ((std::vector<std::string>{"912233", "112233", "441166", "441166", "778899", "978899"}),
        display.rows());

    source.set(0, 0, 5);
    source.set(0, 2, 5);
    // Rows 0 and 2 changed, with unchanged row 1 between them, so they come back as two bands
    // rather than one.
    EXPECT_EQ("0,0 6x2;0,4 6x2;",
        describe(stretcher.present(source.get(), display.get(), rect(0, 0, 6, 6))));

    // invalidate forces a full band although the source is unchanged.
    stretcher.invalidate();
    EXPECT_EQ("0,0 6x6;", describe(stretcher.present(source.get(), display.get(), rect(0, 0, 6, 6))));
    EXPECT_EQ("558899", display.rows()[5]);
}

TEST_P(StretcherTest, ANewSizeOrPlacePaintsEverythingAgain)
{
    Surface small(2, 2, GetParam());
    Surface large(3, 3, GetParam());
    Surface display(6, 6, GetParam());
    small.draw({"12", "34"});
    large.draw({"111", "111", "111"});
    Stretcher stretcher;
    stretcher.present(small.get(), display.get(), rect(0, 0, 6, 6));
    // A new source size repaints the whole display.
    EXPECT_EQ("0,0 6x6;", describe(stretcher.present(large.get(), display.get(), rect(0, 0, 6, 6))));
    // A new rectangle repaints too, and everything outside the 3x3 area is blackened.
    EXPECT_EQ("0,0 6x6;", describe(stretcher.present(large.get(), display.get(), rect(0, 0, 3, 3))));
    EXPECT_EQ((std::vector<std::string>{"111...", "111...", "111...", "......", "......", "......"}),
        display.rows());
}

TEST_P(StretcherTest, APictureReachingPastTheDisplayIsShrunkToWhatFits)
{
    Surface source(2, 2, GetParam());
    Surface display(3, 3, GetParam());
    source.draw({"12", "34"});
    Stretcher stretcher;
    // A 4x4 rectangle at (1,1) leaves only 2x2 on a 3x3 display, so the 2x2 source is shown at
    // ratio 1.
    stretcher.present(source.get(), display.get(), rect(1, 1, 4, 4));
    EXPECT_EQ((std::vector<std::string>{"...", ".12", ".34"}), display.rows());
}

// Runs every parameterized test at 16 and 32 bits, covering both pixel widths of Surface.
INSTANTIATE_TEST_SUITE_P(Depths, StretcherTest, testing::Values(16, 32));

TEST(Stretcher, SurfacesOfDifferentDepthsAreLeftAlone)
{
    Surface source(2, 2, 16);
    Surface display(4, 4, 32);
    source.draw({"12", "34"});
    display.draw({"9999", "9999", "9999", "9999"});
    Stretcher stretcher;
    // Depths differ, so present returns no bands and the display keeps its 9s.
    EXPECT_TRUE(stretcher.present(source.get(), display.get(), rect(0, 0, 4, 4)).empty());
    EXPECT_EQ("9999", display.rows()[0]);
}

}

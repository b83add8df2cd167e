/*
 * Tests how a shape is read from text and how a model's cells are marked into a field. Shape turns
 * a picture of 'X' and '.' into a list of cells, refuses any other character, and draws an image
 * coloured by weight. MarkMask places a model's cells in a Field and reports which other models,
 * or the border, lie next to them in a given direction. The MaskTest fixture gives each test a
 * fresh 4 by 3 field for its models to write into.
 */
#include "level/Cube.h"
#include "level/Field.h"
#include "level/MarkMask.h"
#include "level/ModelFactory.h"
#include "level/Rules.h"
#include "level/Shape.h"
#include "gengine/BaseException.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

namespace {

TEST(Shape, ReadsCellsInReadingOrder)
{
    struct Case {
            const char *text;
            const char *cells;
            int w;
            int h;
    };
    // Cells come row by row, and w and h are one past the largest x and y of any 'X', so dots and
    // lines after the last 'X' add nothing. For example, "\n\n.X..\n" has its only cell at [1,2],
    // giving w 2 and h 3.
    const Case cases[] = {
        {"X", "[0,0]", 1, 1},
        {"X\n", "[0,0]", 1, 1},
        {".X\nXX", "[1,0][0,1][1,1]", 2, 2},
        {"...", "", 0, 0},
        {"\n\n.X..\n", "[1,2]", 2, 3},
        {"XXX\nX", "[0,0][1,0][2,0][0,1]", 3, 2},
    };
    for (const Case &c : cases) {
        Shape shape(c.text);
        EXPECT_EQ(c.cells, shape.toString()) << c.text;
        EXPECT_EQ(c.w, shape.getW()) << c.text;
        EXPECT_EQ(c.h, shape.getH()) << c.text;
    }
}

TEST(Shape, RefusesAnyOtherCharacter)
{
    // A space, a carriage return, a lowercase letter and a tab each fail, and the message starts
    // with the rule and quotes the whole shape.
    const char *texts[] = {"X X", "X\r\nX", "x", "X\t"};
    for (const char *text : texts) {
        try {
            Shape shape(text);
            ADD_FAILURE() << text;
        } catch (const LayoutException &e) {
            EXPECT_EQ(0, std::string(e.what()).find("bad shape char; char="));
            EXPECT_NE(std::string::npos, std::string(e.what()).find("shape='" + std::string(text) + "'"));
        }
    }
    // A text one character longer than MAX_SIZE is refused even though it holds only dots.
    EXPECT_THROW(Shape(std::string(Shape::MAX_SIZE + 1, '.')), LayoutException);
}

Uint32 pixelAt(SDL_Surface *surface, int x, int y)
{
    SDL_LockSurface(surface);
    // This assumes 4 bytes per pixel: pitch counts bytes per row, so pitch / 4 is the row stride
    // in Uint32 pixels.
    const Uint32 pixel = static_cast<Uint32 *>(surface->pixels)[y * surface->pitch / 4 + x];
    SDL_UnlockSurface(surface);
    return pixel;
}

TEST(Shape, GeneratedPictureColoursTheCellsByWeight)
{
    Shape shape("X.\nXX");
    const unsigned hash = shape.colourHash();
    // The expected value folds each cell, in reading order, into h * 961 + x * 31 + y starting
    // from 0: [0,0] gives 0, [0,1] gives 1, and [1,1] gives 961 + 31 + 1 = 993.
    EXPECT_EQ(((0u * 961 + 0 * 31 + 1) * 961 + 1 * 31 + 1), hash) << "cells [0,0] [0,1] [1,1]";

    SDL_Surface *heavy = shape.createImage(Cube::HEAVY);
    ASSERT_EQ(30, heavy->w);
    ASSERT_EQ(30, heavy->h);
    // The 30-pixel image of this 2 by 2 shape gives 15 pixels per cell, so (14,29) lies in cell
    // [0,1] and (20,5) in the empty cell [1,0]. With the hash 993, 993 % 205 = 173, which makes
    // the blue 223.
    EXPECT_EQ(SDL_MapRGB(heavy->format, 0, 0, 50 + hash % 205), pixelAt(heavy, 14, 29));
    EXPECT_EQ(SDL_MapRGB(heavy->format, 255, 0, 255), pixelAt(heavy, 20, 5)) << "no cell: transparent";
    SDL_FreeSurface(heavy);

    SDL_Surface *light = shape.createImage(Cube::LIGHT);
    // 993 % 255 = 228, so the light cell at (0,0) is red 27 and green 228.
    EXPECT_EQ(SDL_MapRGB(light->format, 255 - hash % 255, hash % 255, 0), pixelAt(light, 0, 0));
    SDL_FreeSurface(light);
    SDL_Surface *fixed = shape.createImage(Cube::FIXED);
    // Fixed cells are grey whatever the hash; (16,16) lies in cell [1,1].
    EXPECT_EQ(SDL_MapRGB(fixed->format, 128, 128, 128), pixelAt(fixed, 16, 16));
    SDL_FreeSurface(fixed);
}

class MaskTest : public testing::Test {
    protected:
        Field field{4, 3};
        // Each model made here gets index 7, so it can be told apart from the border, which
        // reports index -1; it is also written into the fixture's field at once.
        std::unique_ptr<Cube> make(const char *kind, V2 loc, const char *shape)
        {
            std::unique_ptr<Cube> model(ModelFactory::createModel(kind, loc, shape));
            model->setIndex(7);
            model->getRules()->takeField(&field);
            return model;
        }
};

TEST_F(MaskTest, ListsEachOverlappingModelOnce)
{
    // The wall fills the whole second row and the item sits on it at [1,0] and [2,0], so two of
    // the item's cells face the wall below.
    std::unique_ptr<Cube> wall = make("item_fixed", V2(0, 1), "XXXX");
    std::unique_ptr<Cube> item = make("item_light", V2(1, 0), "XX");
    MarkMask mask(item.get(), &field);

    CubeList below = mask.getResist(Dir::DIR_DOWN);
    ASSERT_EQ(1u, below.size());
    EXPECT_EQ(wall.get(), below[0]);
    EXPECT_TRUE(mask.getResist(Dir::DIR_NO).empty());

    CubeList above = mask.getResist(Dir::DIR_UP);
    ASSERT_EQ(1u, above.size());
    // Above the item lies the top border, which is returned as a model with index -1.
    EXPECT_EQ(-1, above[0]->getIndex());

    // Placing the item at (0,1) would overlap the wall in [0,1] and [1,1].
    CubeList placed = mask.getPlacedResist(V2(0, 1));
    ASSERT_EQ(1u, placed.size()) << "two overlapping cells, one model";
}

TEST_F(MaskTest, UnmaskLeavesCellsThatAnotherModelTook)
{
    std::unique_ptr<Cube> item = make("item_light", V2(0, 0), "XX");
    std::unique_ptr<Cube> other(ModelFactory::createModel("item_light", V2(1, 0), "X"));
    // The second model is written straight into the field over the item's second cell, and unmask
    // must clear only the cells that still name the item.
    field.setModel(V2(1, 0), other.get(), nullptr);
    MarkMask(item.get(), &field).unmask();
    EXPECT_EQ(nullptr, field.getModel(V2(0, 0)));
    EXPECT_EQ(other.get(), field.getModel(V2(1, 0)));
}

TEST_F(MaskTest, AnEmptyShapeIsFullyOutAndWritesNothing)
{
    // A shape of only dots has no cells, so it counts as fully out and marks nothing; a one-cell
    // model in the last corner [3,2] is still inside.
    std::unique_ptr<Cube> nothing = make("item_light", V2(1, 1), "...");
    MarkMask mask(nothing.get(), &field);
    EXPECT_TRUE(mask.isFullyOut());
    EXPECT_EQ(nullptr, field.getModel(V2(1, 1)));

    std::unique_ptr<Cube> item = make("item_light", V2(3, 2), "X");
    EXPECT_FALSE(MarkMask(item.get(), &field).isFullyOut());
}

TEST_F(MaskTest, BorderDirTestsLeftRightUpDownPerCell)
{
    // This goal lets the border give way, so getBorderDir reports a side instead of DIR_NO.
    const Goal out(Goal::SATISFY_IGNORE, Goal::SATISFY_TRUE);
    std::unique_ptr<Cube> corner = make("item_light", V2(3, 2), "X");
    corner->setGoal(out);
    // The corner [3,2] touches both the right and the bottom border; right is tested before down.
    EXPECT_EQ(Dir::DIR_RIGHT, MarkMask(corner.get(), &field).getBorderDir());
    corner.reset();

    std::unique_ptr<Cube> pair = make("item_light", V2(2, 2), "XX");
    pair->setGoal(out);
    EXPECT_EQ(Dir::DIR_DOWN, MarkMask(pair.get(), &field).getBorderDir())
        << "the left cell comes first and already lies in the last row";

    pair->setGoal(Goal::noGoal());
    EXPECT_EQ(Dir::DIR_NO, MarkMask(pair.get(), &field).getBorderDir())
        << "the border blocks a model that should not go out";
}

TEST_F(MaskTest, TakingAnOccupiedPlaceNamesBothModels)
{
    // The fixed wall takes [0,0] first, so a light item asking for the same cell is refused and
    // the field keeps the wall.
    std::unique_ptr<Cube> wall = make("item_fixed", V2(0, 0), "X");
    std::unique_ptr<Cube> item(ModelFactory::createModel("item_light", V2(0, 0), "X"));
    try {
        item->getRules()->takeField(&field);
        FAIL();
    } catch (const LayoutException &e) {
        EXPECT_EQ("position is occupied; model='model; loc='[0,0]'; alive=0; weight=1; power=0; shape='[0,0]''"
                  "; resist='model; loc='[0,0]'; alive=0; weight=3; power=0; shape='[0,0]''",
            std::string(e.what()));
    }
    EXPECT_EQ(wall.get(), field.getModel(V2(0, 0)));

    // At [3,0] the second cell would be at x 4, past the 4-wide field.
    std::unique_ptr<Cube> outside(ModelFactory::createModel("item_light", V2(3, 0), "XX"));
    EXPECT_THROW(outside->getRules()->takeField(&field), LayoutException) << "the border is in the way";
    // At INT_MAX the second cell lies past any int, and takeField must still refuse with
    // LayoutException.
    std::unique_ptr<Cube> far(ModelFactory::createModel("item_light", V2(INT_MAX, 0), "XX"));
    EXPECT_THROW(far->getRules()->takeField(&field), LayoutException);
}

}

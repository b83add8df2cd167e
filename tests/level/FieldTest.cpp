/*
 * Checks the grid geometry: V2 arithmetic, the direction vectors, and the Field that maps each
 * cell to the model on it. One shared border model answers for every location outside the field.
 * Writes can name the model they replace, so an erase clears a cell only when it still holds that
 * model. Marks can be saved and restored, and sizes that cannot be allocated are refused.
 */
#include "level/Cube.h"
#include "level/Dir.h"
#include "level/Field.h"
#include "level/ModelFactory.h"
#include "gengine/BaseException.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

namespace {

TEST(V2, RendersBracketsAndShrinksTowardZero)
{
    EXPECT_EQ("[7,-3]", V2(7, -3).toString());
    // shrink divides each part and rounds toward zero: -7/2 gives -3 and 5/2 gives 2.
    EXPECT_EQ(V2(-3, 2), V2(-7, 5).shrink(2));
    EXPECT_EQ(V2(3, 4), V2(1, 5).plus(V2(2, -1)));
    // INT_MIN divided by -1 is expected to come out as INT_MAX.
    EXPECT_EQ(V2(-4, INT_MAX), V2(4, INT_MIN).shrink(-1));
}

TEST(Dir, UpDecreasesY)
{
    struct Case {
            Dir::eDir dir;
            V2 shift;
    };
    // y grows downward, so up is [0,-1].
    const Case cases[] = {
        {Dir::DIR_NO, V2(0, 0)},
        {Dir::DIR_UP, V2(0, -1)},
        {Dir::DIR_DOWN, V2(0, 1)},
        {Dir::DIR_LEFT, V2(-1, 0)},
        {Dir::DIR_RIGHT, V2(1, 0)},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.shift, Dir::dir2xy(c.dir)) << c.dir;
    }
}

TEST(Field, EverythingOutsideIsTheBorder)
{
    Field field(3, 2);
    // Any outside location gets the border, whether it is near the edge or holds extreme int
    // values.
    const V2 outside[] = {V2(-1, 0), V2(3, 0), V2(0, -1), V2(0, 2), V2(-1000, -1000), V2(INT_MAX, INT_MIN)};
    for (const V2 &loc : outside) {
        const Cube *model = field.getModel(loc);
        ASSERT_NE(nullptr, model) << loc.toString();
        EXPECT_EQ(-1, model->getIndex());
        EXPECT_EQ(Cube::FIXED, model->getWeight());
        EXPECT_EQ(field.getBorder(), model);
    }
    // An empty cell inside the field holds nullptr.
    EXPECT_EQ(nullptr, field.getModel(V2(2, 1)));
}

TEST(Field, ConditionalWritesEraseOnlyTheirOwnMarks)
{
    Field field(1, 1);
    std::unique_ptr<Cube> a(ModelFactory::createModel("item_light", V2(5, 5), "X"));
    std::unique_ptr<Cube> b(ModelFactory::createModel("item_light", V2(5, 5), "X"));

    // The third argument names the model to replace. With nullptr there, the write is
    // unconditional.
    field.setModel(V2(0, 0), a.get(), nullptr);
    field.setModel(V2(0, 0), b.get(), nullptr);
    EXPECT_EQ(b.get(), field.getModel(V2(0, 0))) << "a write without a model to replace overwrites";
    // An erase that names a model clears the cell only if it still holds that model.
    field.setModel(V2(0, 0), nullptr, a.get());
    EXPECT_EQ(b.get(), field.getModel(V2(0, 0))) << "erasing a keeps b";
    field.setModel(V2(0, 0), nullptr, b.get());
    EXPECT_EQ(nullptr, field.getModel(V2(0, 0)));

    // [1,0] is already outside a 1x1 field, so both writes are dropped and reading gives the
    // border.
    field.setModel(V2(1, 0), a.get(), nullptr);
    field.setModel(V2(-1, 0), a.get(), nullptr);
    EXPECT_EQ(field.getBorder(), field.getModel(V2(1, 0))) << "writes outside are dropped";
}

TEST(Field, RestoredMarksComeBackRowByRowAndOnlyIntoAFieldOfTheSameSize)
{
    Field field(2, 2);
    std::unique_ptr<Cube> a(ModelFactory::createModel("item_light", V2(5, 5), "X"));
    field.setModel(V2(1, 0), a.get(), nullptr);
    // This copies every cell while a sits at [1,0].
    const std::vector<Cube *> kept = field.getMarks();
    field.setModel(V2(1, 0), nullptr, nullptr);
    field.setModel(V2(0, 1), a.get(), nullptr);

    // Restoring puts a back at [1,0] and clears [0,1], which was empty in the copy.
    field.restoreMarks(kept);
    EXPECT_EQ(a.get(), field.getModel(V2(1, 0)));
    EXPECT_EQ(nullptr, field.getModel(V2(0, 1)));

    Field other(3, 2);
    EXPECT_THROW(other.restoreMarks(kept), LogicException);
    EXPECT_EQ(nullptr, other.getModel(V2(1, 0))) << "a refused restore changes nothing";
}

TEST(Field, RefusesSizesThatCannotBeAllocated)
{
    // Negative sizes, MAX_CELLS by 2, and INT_MAX squared are all refused.
    const int sizes[][2] = {{-1, 5}, {5, -1}, {Field::MAX_CELLS, 2}, {INT_MAX, INT_MAX}};
    for (const auto &size : sizes) {
        EXPECT_THROW(Field(size[0], size[1]), LayoutException) << size[0] << "x" << size[1];
    }
    // A 0x0 field is allowed, and every location of it gives the border.
    Field empty(0, 0);
    EXPECT_EQ(-1, empty.getModel(V2(0, 0))->getIndex());
}

}

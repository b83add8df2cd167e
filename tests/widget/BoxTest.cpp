/*
 * Checks how HBox and VBox lay out their children: each child's shift comes from the box's shift
 * plus the sizes of the children before it, and the box's size comes from its children. Moving a
 * box moves its children again, and centring only takes effect when the box next lays them out.
 * Tip lookup joins the box's tip and the tip of the child under the mouse with " - ", and nested
 * boxes join every level. Children are handed over as raw pointers and are never deleted in these
 * tests.
 */
#include "widget/WidgetFixture.h"

#include "widget/HBox.h"
#include "widget/VBox.h"
#include "widget/WiSpace.h"

#include <gtest/gtest.h>

namespace {

/** A space that carries a tip. */
WiSpace *tipped(int w, int h, const std::string &tip)
{
    // Creates a space with a tip, for use in the tip cases.
    WiSpace *space = new WiSpace(w, h);
    space->setTip(tip);
    return space;
}

}

TEST(HBoxTest, ChildrenSitSideBySideAndTheRowTakesTheHighest)
{
    HBox row;
    WiSpace *first = new WiSpace(10, 5);
    WiSpace *second = new WiSpace(20, 30);
    row.addWidget(first);
    row.addWidget(second);
    // The width is the sum 10 + 20 = 30, and the height is the larger of 5 and 30.
    EXPECT_EQ(30, row.getW());
    EXPECT_EQ(30, row.getH());
    EXPECT_EQ(V2(0, 0), first->getShift());
    EXPECT_EQ(V2(10, 0), second->getShift());

    // The shift moves every child by the same amount, so the second child lands at 7 + 10 = 17.
    row.setShift(V2(7, 3));
    EXPECT_EQ(V2(7, 3), first->getShift());
    EXPECT_EQ(V2(17, 3), second->getShift());

    // A child added after the move goes on from the moved row.
    WiSpace *third = new WiSpace(4, 4);
    row.addWidget(third);
    // The third child goes after the first two widths: 7 + 10 + 20 = 37.
    EXPECT_EQ(V2(37, 3), third->getShift());
}

TEST(VBoxTest, CentredChildrenSitInTheMiddleOfTheWidest)
{
    VBox plain;
    VBox centred;
    centred.setCentered(true);
    WiSpace *plainSecond = new WiSpace(60, 8);
    WiSpace *centredSecond = new WiSpace(60, 8);
    plain.addWidget(new WiSpace(100, 5));
    plain.addWidget(plainSecond);
    centred.addWidget(new WiSpace(100, 5));
    centred.addWidget(centredSecond);

    // The centred child is offset by (100 - 60) / 2 = 20; y is 5, the first child's height, and
    // the column's height is 5 + 8 = 13.
    EXPECT_EQ(V2(0, 5), plainSecond->getShift());
    EXPECT_EQ(V2(20, 5), centredSecond->getShift());
    EXPECT_EQ(100, centred.getW());
    EXPECT_EQ(13, centred.getH());
}

TEST(VBoxTest, CentringAfterAddingTakesEffectOnTheNextShift)
{
    VBox column;
    WiSpace *narrow = new WiSpace(10, 4);
    column.addWidget(narrow);
    column.addWidget(new WiSpace(50, 4));
    column.setCentered(true);
    // setCentered leaves the children where they are; the next setShift lays them out again,
    // putting the narrow child at 100 + (50 - 10) / 2 = 120.
    EXPECT_EQ(V2(0, 0), narrow->getShift());

    column.setShift(V2(100, 50));
    EXPECT_EQ(V2(120, 50), narrow->getShift());
    EXPECT_EQ(V2(100, 54), column.getWidget(1)->getShift());
}

TEST(WiBoxTest, TipJoinsTheBoxAndTheChildUnderTheMouse)
{
    struct Case {
            const char *boxTip;
            V2 loc;
            const char *expected;
    };
    // The row holds an untipped 20x20 space at x 0 to 19 and a 20x10 space tipped "loud" at x 20
    // to 39, so (35, 15) lies inside the row's height but below the short child.
    const Case cases[] = {
        {"Music", V2(25, 5), "Music - loud"},
        {"", V2(25, 5), "loud"},
        {"Music", V2(5, 5), "Music"},   // over a child without tip
        {"Music", V2(35, 15), "Music"}, // over no child: below the short one
        {"", V2(5, 5), ""},
    };
    for (const Case &c : cases) {
        HBox row;
        row.addWidget(new WiSpace(20, 20));
        row.addWidget(tipped(20, 10, "loud"));
        row.setTip(c.boxTip);
        SCOPED_TRACE(c.loc.toString());
        EXPECT_EQ(c.expected, IWidget::getTipAt(&row, c.loc));
    }
}

TEST(WiBoxTest, NestedBoxesJoinEveryLevelAndOutsideGivesNothing)
{
    VBox menu;
    HBox *row = new HBox();
    row->setTip("Language");
    HBox *flags = new HBox();
    flags->addWidget(tipped(10, 10, "cs"));
    flags->addWidget(tipped(10, 10, "de"));
    row->addWidget(new WiSpace(5, 10));
    row->addWidget(flags);
    menu.addWidget(row);
    menu.setShift(V2(100, 100));

    // From the shift of (100, 100), the 5-wide space covers x 100 to 104, "cs" 105 to 114 and "de"
    // 115 to 124; x 125 is past the row and x 99 is before the menu, so both give an empty tip,
    // even though the row has a tip.
    EXPECT_EQ("Language - de", IWidget::getTipAt(&menu, V2(120, 105)));
    EXPECT_EQ("Language", IWidget::getTipAt(&menu, V2(102, 105)));
    EXPECT_EQ("", IWidget::getTipAt(&menu, V2(125, 105)));
    EXPECT_EQ("", IWidget::getTipAt(&menu, V2(99, 105)));
}

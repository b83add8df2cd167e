/*
 * Checks how SelectLang lays out its flags in rows, reads flag tips, sets the option parameter
 * from a click and refuses broken flag scripts. writeFlags from the fixture writes a script with a
 * chosen number of flags of a chosen picture width.
 */
#include "menu/MenuFixture.h"

#include "menu/SelectLang.h"
#include "widget/HBox.h"
#include "gengine/BaseException.h"
#include "gengine/OptionAgent.h"
#include "gengine/Path.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Counts the flags in each row, taking every child of the SelectLang as a row box.
std::vector<int> rowSizes(const SelectLang &select)
{
    std::vector<int> sizes;
    for (int i = 0; i < select.countWidgets(); ++i) {
        sizes.push_back(static_cast<const WiBox *>(select.getWidget(i))->countWidgets());
    }
    return sizes;
}

}

class SelectLangTest : public MenuFixture {};

TEST_F(SelectLangTest, RowTakesFlagsUntilItIsWiderThan200Pixels)
{
    struct Case {
            int count;
            int pictureW;
            std::vector<int> rows;
    };
    // Each flag takes its picture width plus 8. A row closes once it is wider than 200, and with
    // no flags a single empty row remains.
    const Case cases[] = {
        {6, 48, {4, 2}}, // 4 x 56 = 224 passes 200
        {6, 42, {5, 1}}, // 4 x 50 = 200 does not
        {4, 48, {4, 0}}, // the row that passed stays; an empty one follows
        {2, 48, {2}},
        {0, 48, {0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " flags of " << c.pictureW);
        writeFlags("script/select_test.lua", c.count, c.pictureW);
        SelectLang select("lang", Path::dataReadPath("script/select_test.lua"));
        EXPECT_EQ(c.rows, rowSizes(select));
    }
}

TEST_F(SelectLangTest, FlagsAreRadioBoxesOfTheParameterWithTheValueAsTip)
{
    SelectLang select("speech", Path::dataReadPath("script/select_lang.lua"));
    select.setShift(V2(10, 10));
    ASSERT_EQ(224, select.getW());
    ASSERT_EQ(56, select.getH());

    // Rows are 28 high and flags 56 wide, so 10 + 56 + 5 is inside the second flag of a row after
    // the shift of 10, 10.
    EXPECT_EQ("cs", IWidget::getTipAt(&select, V2(10 + 56 + 5, 15)));
    EXPECT_EQ("sv", IWidget::getTipAt(&select, V2(10 + 56 + 5, 10 + 28 + 5)));
    // The third place of the second row gives no tip.
    EXPECT_EQ("", IWidget::getTipAt(&select, V2(10 + 2 * 56 + 5, 10 + 28 + 5)));

    select.mouseButton(stroke(V2(10 + 2 * 56 + 5, 15)));
    EXPECT_EQ("de", OptionAgent::instance()->getParam("speech"));
}

TEST_F(SelectLangTest, BadScriptsThrow)
{
    // A flag without a picture, one whose picture is missing, and a script error after a good flag
    // must each throw.
    const char *const scripts[] = {
        "select_addFlag('cs')",
        "select_addFlag('cs', 'images/flags/missing.png')",
        "select_addFlag('en', 'images/flags/en.png') error('broken')",
    };
    for (const char *script : scripts) {
        writeData("script/bad.lua", script);
        EXPECT_THROW(SelectLang("lang", Path::dataReadPath("script/bad.lua")), BaseException)
            << script;
    }
}

#include "menu/MenuFixture.h"

#include "gengine/Labels.h"
#include "gengine/BaseException.h"
#include "gengine/OptionAgent.h"
#include "gengine/Path.h"
#include "gengine/TestSupport.h"

#include <gtest/gtest.h>

using testsupport::captureLog;
using testsupport::contains;

class LabelsTest : public MenuFixture {
    protected:
        Path labelsFile() const { return Path::dataReadPath("script/labels.lua"); }
};

TEST_F(LabelsTest, LabelComesInThePlayersLanguageElseInEnglish)
{
    struct Case {
            const char *lang;
            const char *name;
            const char *expected;
    };
    // "cs_CZ" finds the "cs" text, and "menu_sound" has no Czech text, so it falls back to
    // English. An empty or unknown language also gives English.
    const Case cases[] = {
        {"en", "menu_music", "Music"},
        {"cs", "menu_music", "Hudba"},
        {"cs_CZ", "menu_music", "Hudba"},
        {"cs", "menu_sound", "Sound"},
        {"", "menu_back", "Back"},
        {"de", "menu_back", "Back"},
    };
    Labels labels(labelsFile());
    for (const Case &c : cases) {
        // One Labels object serves every case, so the lang option is read on each lookup and not
        // when the file is loaded.
        OptionAgent::instance()->setParam("lang", c.lang);
        EXPECT_EQ(c.expected, labels.getLabel(c.name)) << c.lang << " " << c.name;
    }
}

TEST_F(LabelsTest, MissingLabelShowsQuestionMarksAndIsLogged)
{
    Labels labels(labelsFile());
    std::string shown;
    std::string log = captureLog([&]() { shown = labels.getLabel("menu_nothing"); });
    EXPECT_EQ("???", shown);
    EXPECT_TRUE(contains(log, "cannot find dialog")) << log;
    EXPECT_EQ("???", labels.getFormatted("menu_nothing", {"menu_nothing", "1"}));
}

TEST_F(LabelsTest, FormattedLabelTakesTheArgumentsAfterTheName)
{
    Labels labels(labelsFile());
    // The argument list starts with the label name itself, so "12" fills %1 and "9" fills %2. A
    // missing argument leaves its placeholder as it is.
    EXPECT_EQ("12 steps, best 9", labels.getFormatted("steps", {"steps", "12", "9"}));
    EXPECT_EQ("12 steps, best %2", labels.getFormatted("steps", {"steps", "12"}));
}

TEST_F(LabelsTest, BadLabelsFileThrows)
{
    // A label with no text, a table for the text, a missing parenthesis and a script that raises
    // an error must each fail the load.
    const char *const scripts[] = {
        "label_text('menu_music', 'en')",
        "label_text('menu_music', 'en', {})",
        "label_text('menu_music', 'en', 'Music'",
        "error('broken labels')",
    };
    for (const char *script : scripts) {
        writeData("script/bad.lua", script);
        EXPECT_THROW(Labels(Path::dataReadPath("script/bad.lua")), BaseException) << script;
    }
}

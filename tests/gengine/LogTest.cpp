/*
 * Tests the logging helpers. InfoText builds a "text; name=value" record. writeLog filters by
 * level and prints one escaped line to stderr, tagged with source name and line. logSourceName
 * trims a path to its tree-relative form without the extension. The SDL and TTF exceptions append
 * the library's last error text.
 */
#include "gengine/BaseException.h"
#include "gengine/Log.h"
#include "gengine/SDLException.h"

#include "SDL.h"

#include <gtest/gtest.h>

namespace {

// Restores the global log level when it leaves scope, so a test's threshold does not leak into
// later tests, even when an assertion ends the test early.
class LogLevelGuard {
    public:
        LogLevelGuard()
            : m_saved(getLogLevel()) {}
        ~LogLevelGuard() { setLogLevel(m_saved); }
    private:
        int m_saved;
};

// Writes one fixed record at level under the given threshold and returns exactly what reached
// stderr.
std::string logged(int level, int threshold)
{
    LogLevelGuard guard;
    setLogLevel(threshold);
    testing::internal::CaptureStderr();
    writeLog(level, "src/gengine/Environ", 42, InfoText("hello").addValue("x", 1));
    return testing::internal::GetCapturedStderr();
}

TEST(InfoText, ChainsQuotedTextAndPlainIntegers)
{
    EXPECT_EQ("setParam; param='sound'; value='0'",
        InfoText("setParam").addValue("param", "sound").addValue("value", "0").text());
    // String values are quoted and integers are not.
    EXPECT_EQ("unknown key; keyIndex=9", InfoText("unknown key").addValue("keyIndex", 9).text());
}

TEST(WriteLog, FiltersByLevelAndNamesEachLevel)
{
    struct Case {
            int level;
            int threshold;
            const char *expected;
    };
    // A record is printed when its level is at most the threshold. Level 5 prints as UNKNOWN.
    const Case cases[] = {
        {7, 6, ""},
        {6, 6, "src/gengine/Environ:42: INFO hello; x=1\n"},
        {5, 6, "src/gengine/Environ:42: UNKNOWN hello; x=1\n"},
        {4, 6, "src/gengine/Environ:42: WARNING hello; x=1\n"},
        {3, 3, "src/gengine/Environ:42: ERROR hello; x=1\n"},
        {4, 3, ""},
        {7, 7, "src/gengine/Environ:42: DEBUG hello; x=1\n"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.expected, logged(c.level, c.threshold)) << c.level << " at " << c.threshold;
    }
}

TEST(WriteLog, OneRecordIsOneLineWhateverItsValuesHold)
{
    struct Case {
            std::string value;
            const char *written;
    };
    // Newline, tab, return and NUL get backslash escapes, other control bytes a two-digit hex
    // escape, and each backslash is doubled. Every record therefore stays on one line.
    const Case cases[] = {
        {"plain text \xc5\xbe", "plain text \xc5\xbe"},
        {"two\nlines", "two\\nlines"},
        {std::string("cut\0here", 8), "cut\\x00here"},
        {"tab\tand\rreturn", "tab\\tand\\rreturn"},
        {"\x1b[31mred\x7f", "\\x1b[31mred\\x7f"},
        {"back\\slash\\n", "back\\\\slash\\\\n"},
    };
    LogLevelGuard guard;
    setLogLevel(LOG_LEVEL_WARNING);
    for (const Case &c : cases) {
        testing::internal::CaptureStderr();
        writeLog(LOG_LEVEL_WARNING, "src/x", 1, InfoText("bad").addValue("v", c.value));
        EXPECT_EQ(std::string("src/x:1: WARNING bad; v='") + c.written + "'\n",
            testing::internal::GetCapturedStderr());
    }
}

TEST(WriteLog, MacroNamesTheSourceFileWithoutRootOrExtension)
{
    // The kept path starts at src/ or tests/, leading ./ and ../ are dropped, and the extension
    // goes while a dot in a directory name stays.
    EXPECT_EQ("tests/gengine/LogTest", logSourceName(__FILE__));
    EXPECT_EQ("src/gengine/Environ", logSourceName("/elsewhere/tree/src/gengine/Environ.cpp"));
    EXPECT_EQ("src/a.b/Name", logSourceName("src/a.b/Name"));
    EXPECT_EQ("tests/level/RoomTest", logSourceName("../../../tests/level/RoomTest.cpp"));
    EXPECT_EQ("src/level/Room", logSourceName("./../src/level/Room.cpp"));
}

TEST(Exceptions, LibraryErrorsAppendTheLibraryText)
{
    SDL_SetError("no video");
    SDLException e(InfoText("SetVideoMode").addValue("width", 320).addValue("height", 240).addValue("bpp", 16));
    EXPECT_STREQ("SetVideoMode; width=320; height=240; bpp=16; SDL='no video'", e.what());
    SDL_SetError("bad font");
    EXPECT_STREQ("Init; TTF='bad font'", TTFException(InfoText("Init")).what());
    LayoutException layout(InfoText("bad shape"));
    // info() reaches the bare text through the base class, without any library suffix.
    const BaseException &base = layout;
    EXPECT_EQ("bad shape", base.info().text());
}

}

/*
 * Tests the LevelFile helpers: escaping text for a quoted Lua string, building the CODENAME chunk,
 * judging whether a codename stays inside its folder, and writing a file atomically. Escaped
 * output is never compared with an expected escaped form. readBack runs it in a fresh Lua state
 * and compares what Lua parsed with the original bytes. The atomic writes run inside a throwaway
 * directory that TempDir creates and deletes. They are checked by reading the file back and
 * listing the directory.
 */
#include "level/LevelFile.h"

#include "gengine/BaseException.h"

#include "lua.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/** Runs `chunk` in a fresh Lua state and returns the global `name`. */
std::string readBack(const std::string &chunk, const char *name)
{
    // A new state for each chunk keeps globals from earlier chunks from leaking in. No libraries
    // are opened because the chunks only assign.
    lua_State *L = luaL_newstate();
    // Returned when the chunk fails to load or run, so a bad escape shows up as a mismatch in the
    // test output.
    std::string result = "<load error>";
    if (luaL_loadbuffer(L, chunk.data(), chunk.size(), "chunk") == 0 && lua_pcall(L, 0, 0, 0) == 0) {
        lua_getglobal(L, name);
        size_t size = 0;
        // Asking for the length keeps embedded NUL bytes, which the length-taking std::string
        // constructor keeps too; a number global would be converted to text by lua_tolstring.
        const char *text = lua_tolstring(L, -1, &size);
        result = text ? std::string(text, size) : "<not a string>";
    }
    lua_close(L);
    return result;
}

std::string slurp(const std::string &path)
{
    // Binary mode keeps "\r\n" bytes as written; a missing file gives an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

class TempDir {
    public:
        TempDir()
        {
            // mkdtemp overwrites the XXXXXX in place, so the pattern must be a writable array
            // rather than a string literal.
            char pattern[] = "/tmp/tidepool-levelfile-XXXXXX";
            m_path = ::mkdtemp(pattern);
        }
        // Removes the directory with everything left in it when the test's object goes out of
        // scope.
        ~TempDir() { std::system(("rm -rf '" + m_path + "'").c_str()); }
        const std::string &path() const { return m_path; }
    private:
        std::string m_path;
};

// Texts that stress Lua quoting: both quote kinds, backslash, "]]" and "a]" near the long-bracket
// closer, newlines and CR, raw bytes, and a multibyte sequence. The NUL text is built with an
// explicit length of 8 because the C-string constructor would stop at the NUL. The two literals
// after "\x01" are split so that the '7' is not read as part of the hex escape; Lua's decimal
// escapes take up to three digits, so an escaped byte followed by a digit must still read back as
// two characters.
const std::string awkwardTexts[] = {
    "uuDDlrLR",
    "it's",
    "a\\b",
    "say \"hi\"",
    "]]",
    "[[x]]",
    "a]",
    "\nleading newline",
    "line\r\nend",
    std::string("nul\0byte", 8),
    "\x01\x1f\x7f",
    "digit after escape \x01"
    "7",
    "\xc3\xa9t\xc3\xa9",
};

TEST(LevelFile, OrdinarySymbolsKeepTheirBytes)
{
    // Plain letters pass through untouched, and empty text stays empty.
    EXPECT_EQ("uuDDlrLR", LevelFile::escapeLua("uuDDlrLR", '\''));
    EXPECT_EQ("", LevelFile::escapeLua("", '"'));
    // A plain codename is written in Lua's long-bracket form.
    EXPECT_EQ("CODENAME = [[cellar]]", LevelFile::codenameChunk("cellar"));
}

TEST(LevelFile, EveryTextReadsBackUnchangedInBothQuotes)
{
    for (const std::string &text : awkwardTexts) {
        // Each text is escaped for the quote it is placed in, so a quote of the other kind may
        // stay bare.
        EXPECT_EQ(text, readBack("x = '" + LevelFile::escapeLua(text, '\'') + "'", "x"));
        EXPECT_EQ(text, readBack("x = \"" + LevelFile::escapeLua(text, '"') + "\"", "x"));
    }
}

TEST(LevelFile, EveryCodenameReadsBackUnchanged)
{
    for (const std::string &text : awkwardTexts) {
        // The texts containing "]]" check that the long-bracket form is not closed early.
        EXPECT_EQ(text, readBack(LevelFile::codenameChunk(text), "CODENAME"));
    }
}

TEST(LevelFile, RefusesCodenamesThatLeaveTheirFolder)
{
    struct Case {
            std::string name;
            bool safe;
    };
    // Dots inside a name or at its start are allowed. Empty, "." and "..", any slash or backslash,
    // and an embedded NUL are refused; the NUL case needs its explicit length of 5.
    const Case cases[] = {
        {"cellar", true},
        {"two words", true},
        {"dots..inside", true},
        {".hidden", true},
        {"", false},
        {".", false},
        {"..", false},
        {"../escape", false},
        {"a/b", false},
        {"/abs", false},
        {"back\\slash", false},
        {std::string("nul\0x", 5), false},
    };
    for (const Case &c : cases) {
        // Streaming the name shows which case failed.
        EXPECT_EQ(c.safe, LevelFile::isSafeCodename(c.name)) << c.name;
    }
}

TEST(LevelFile, AtomicWriteReplacesTheWholeFileAndLeavesNoTemporary)
{
    TempDir dir;
    std::string path = dir.path() + "/saved.lua";
    // The longer content is written first so that any leftover tail of it would show after the
    // shorter write.
    LevelFile::writeAtomic(path, "old content that is longer");
    LevelFile::writeAtomic(path, "new");
    EXPECT_EQ("new", slurp(path));
    std::string listing;
    // -A lists dot-files too, so a hidden temporary left behind would appear in the listing.
    FILE *ls = ::popen(("ls -A '" + dir.path() + "'").c_str(), "r");
    char buffer[256];
    while (std::fgets(buffer, sizeof(buffer), ls)) {
        listing += buffer;
    }
    ::pclose(ls);
    // Exactly one entry: the target file alone.
    EXPECT_EQ("saved.lua\n", listing);
}

TEST(LevelFile, AtomicWriteIntoAMissingFolderThrowsAndKeepsNothing)
{
    TempDir dir;
    // The parent folder does not exist, so the write cannot succeed.
    std::string path = dir.path() + "/missing/saved.lua";
    try {
        LevelFile::writeAtomic(path, "x");
        FAIL() << "no exception";
    } catch (const PathException &e) {
        const std::string what = e.what();
        // find returning 0 means the message begins with this prefix; the path must also appear in
        // it.
        EXPECT_EQ(0u, what.find("cannot write file; ")) << what;
        EXPECT_NE(std::string::npos, what.find("file='" + path + "'")) << what;
    }
    struct stat info;
    // stat failing shows that nothing was created at the target path.
    EXPECT_NE(0, ::stat(path.c_str(), &info));
}

}

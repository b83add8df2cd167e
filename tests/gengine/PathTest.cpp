/*
 * Tests how Path turns a data-relative name into a native file name, and how FileSys writes files.
 * Path gets the language and the user and system folders either from the option agent that an
 * EngineCore starts or from setDataDirs and setLanguage. dataReadPath tries the user folder before
 * the system one, and the localized name before the plain one in each. dataWritePath creates the
 * file inside the user folder. The FileSys cases replace a file through a temporary copy and use
 * WatchedFileOps to see the order of low-level calls or to make one of them fail.
 */
#include "gengine/BaseException.h"
#include "gengine/BaseListener.h"
#include "gengine/FileSys.h"
#include "gengine/MessagerAgent.h"
#include "gengine/Path.h"
#include "gengine/StringMsg.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using testsupport::captureLog;
using testsupport::contains;
using testsupport::EngineCore;
using testsupport::TempDir;
using testsupport::WatchedFileOps;

namespace {

TEST(Path, LocalizesOnlyTheExtensionOfTheFileName)
{
    // The core's options hold the language that localizePath reads, so each case sets it again
    // before checking.
    EngineCore core;
    struct Case {
            const char *lang;
            const char *file;
            const char *expected;
    };
    // The suffix "__" plus the language goes before the last dot of the file name only. A dot in a
    // folder name (dir.d) or no dot at all leaves the name unchanged, and "en" or an empty
    // language adds nothing. Example: cs with a.b/c.d.png splits at the dot before png, giving
    // a.b/c.d__cs.png.
    const Case cases[] = {
        {"cs", "images/title.png", "images/title__cs.png"},
        {"cs", "title.png", "title__cs.png"},
        {"cs", "a.b/c.d.png", "a.b/c.d__cs.png"},
        {"cs", "README", "README"},
        {"cs", "dir.d/file", "dir.d/file"},
        {"en", "images/title.png", "images/title.png"},
        {"", "images/title.png", "images/title.png"},
        {"de_DE", "x.lua", "x__de_DE.lua"},
    };
    for (const Case &c : cases) {
        core.options()->setParam("lang", c.lang);
        // The streamed language and file name show which row failed.
        EXPECT_EQ(c.expected, Path::localizePath(c.file)) << c.lang << " " << c.file;
    }
}

TEST(Path, ReadPrefersUserOverSystemAndLocalisedOverPlain)
{
    const char *file = "images/title.png";
    struct Case {
            bool userLocal, userPlain, systemLocal;
            const char *expected;
    };
    const Case cases[] = {
        {true, true, true, "user/images/title__cs.png"},
        {false, true, true, "user/images/title.png"},
        {false, false, true, "system/images/title__cs.png"},
        {false, false, false, "system/images/title.png"},
    };
    for (const Case &c : cases) {
        // A fresh core per case, so files written for one case cannot satisfy the next.
        EngineCore core;
        core.options()->setParam("lang", "cs");
        // The plain system file is always present and the flags add the other three candidates.
        // The lookup order is user localized, user plain, system localized, system plain, so each
        // row expects the first candidate it wrote.
        core.dir.write("system/images/title.png", "s");
        if (c.userLocal) core.dir.write("user/images/title__cs.png", "ul");
        if (c.userPlain) core.dir.write("user/images/title.png", "u");
        if (c.systemLocal) core.dir.write("system/images/title__cs.png", "sl");
        // An empty placeholder, overwritten inside the lambda so that only the log of that one
        // call is captured.
        Path path = Path::nativePath("");
        std::string log = captureLog([&]() { path = Path::dataReadPath(file); });
        EXPECT_EQ(core.dir.file(c.expected), path.getNative());
        // Only a hit on a localized name is logged as "INFO localized", with the full native path.
        bool localized = contains(c.expected, "__cs");
        EXPECT_EQ(localized, contains(log, "INFO localized; path='" + core.dir.file(c.expected)))
            << log;
    }
}

TEST(Path, MissingFileReadsFromTheSystemPathWithoutCheckingIt)
{
    EngineCore core;
    // When no candidate exists, the plain system name is returned without checking it, so the
    // error surfaces only when the caller opens it.
    Path path = Path::dataReadPath("script/none.lua");
    EXPECT_EQ(core.dir.file("system/script/none.lua"), path.getNative());
    EXPECT_FALSE(path.exists());
}

TEST(Path, WritePathCreatesTheUserTreeAndAnEmptyFileOnce)
{
    EngineCore core;
    // This userdir does not exist yet, so dataWritePath must create new/user/saves and an empty
    // level.lua inside it.
    core.options()->setParam("userdir", core.dir.file("new/user"));
    std::string log = captureLog([]() { Path::dataWritePath("saves/level.lua"); });
    EXPECT_TRUE(contains(log, "INFO creating path; path='" + core.dir.file("new/user/saves/level.lua")))
        << log;
    EXPECT_TRUE(core.dir.exists("new/user/saves/level.lua"));
    EXPECT_EQ("", core.dir.read("new/user/saves/level.lua"));
    // A second call finds the file already present, returns the same path and logs no creation.
    Path again = Path::nativePath("");
    log = captureLog([&]() { again = Path::dataWritePath("saves/level.lua"); });
    EXPECT_EQ(core.dir.file("new/user/saves/level.lua"), again.getNative());
    EXPECT_FALSE(contains(log, "creating path")) << log;
}

TEST(Path, WritePathNeverLeavesTheUserTree)
{
    // A plain file where the user directory or one of its folders should be.
    EngineCore core;
    // Each userdir below is blocked. blocker is itself a file, blocker/user lies under that file,
    // and in user the saves folder is a file. Every one must raise PathException naming the
    // target, and nothing may be written into the system tree instead.
    core.dir.write("blocker", "a file where a directory should be");
    core.dir.write("user/saves", "a file where the saves folder should be");
    for (const char *userdir : {"blocker", "blocker/user", "user"}) {
        core.options()->setParam("userdir", core.dir.file(userdir));
        std::string error = "(no failure)";
        try {
            Path::dataWritePath("saves/x.lua");
        } catch (const PathException &e) {
            error = e.what();
        }
        // A find result of 0 checks that the message starts with this text; the strerror text that
        // follows is left unchecked.
        EXPECT_EQ(0u, error.find("cannot write file; file='" + core.dir.file(userdir) + "/saves/x.lua'; stderror='")) << error;
        EXPECT_FALSE(core.dir.exists("system/saves")) << userdir;
    }
    // The failed attempts leave the blocking file's content untouched.
    EXPECT_EQ("a file where a directory should be", core.dir.read("blocker"));
}

TEST(Path, EmptyDirectoriesResolveRelativeToTheCurrentDirectory)
{
    EngineCore core;
    // Empty folders add no prefix, since join with an empty directory returns the bare name, so
    // both paths stay relative.
    core.options()->setParam("userdir", "");
    core.options()->setParam("systemdir", "");
    EXPECT_EQ("script/none.lua", Path::dataUserPath("script/none.lua").getNative());
    EXPECT_EQ("script/none.lua", Path::dataReadPath("script/none.lua").getNative());
}

TEST(Path, LooksUpInTheFoldersItIsHandedWithoutAnyAgent)
{
    TempDir dir;
    dir.write("user/a.lua", "u");
    dir.write("system/a__cs.lua", "s");
    // setDataDirs and setLanguage feed Path directly with no option agent running; setting them
    // back to empty restores plain relative names.
    Path::setDataDirs(dir.file("system"), dir.file("user"));
    Path::setLanguage("cs");
    EXPECT_EQ(dir.file("user/a.lua"), Path::dataReadPath("a.lua").getNative());
    // dataSystemPath skips the user folder but still prefers the localized system file.
    EXPECT_EQ(dir.file("system/a__cs.lua"), Path::dataSystemPath("a.lua").getNative());
    Path::setDataDirs("", "");
    Path::setLanguage("");
    EXPECT_EQ("a.lua", Path::dataReadPath("a.lua").getNative());
}

/** Records where "a.png" is looked up when the language changes. */
class LanguageWatcher : public BaseListener {
    public:
        // Native path of a.png at each lang change, looked up from inside the notification itself.
        std::vector<std::string> seen;
        const char *getName() const override { return "watcher"; }
        void receiveString(const StringMsg *msg) override
        {
            // A lookup is recorded only for the lang parameter.
            if (msg->getValue() == "lang") {
                seen.push_back(Path::dataReadPath("a.png").getNative());
            }
        }
};

TEST(Path, FollowsTheOptionsBeforeAnyOtherWatcherHearsOfThem)
{
    // Declared outside the core's block; it is removed from the messager before the core ends.
    LanguageWatcher watcher;
    {
        EngineCore core;
        core.dir.write("system/a__de.png", "d");
        MessagerAgent::instance()->addListener(&watcher);
        watcher.registerWatcher("lang");
        // Path must already hold the new language when the watcher runs. After de the localized
        // system file is found; after en the plain system name is returned.
        core.options()->setParam("lang", "de");
        core.options()->setParam("lang", "en");
        const std::vector<std::string> expected = {
            core.dir.file("system/a__de.png"), core.dir.file("system/a.png")};
        EXPECT_EQ(expected, watcher.seen);
        core.options()->setParam("lang", "de");
        // A userdir change reaches dataUserPath at once too.
        core.options()->setParam("userdir", core.dir.file("other"));
        EXPECT_EQ(core.dir.file("other/b.png"), Path::dataUserPath("b.png").getNative());
        MessagerAgent::instance()->removeListener("watcher");
    }
    // A stopped option agent leaves no folder or language behind.
    EXPECT_EQ("a.png", Path::dataReadPath("a.png").getNative());
}

TEST(FileSys, JoinAndExists)
{
    // An empty folder gives the bare name; otherwise join puts one slash between the parts.
    EXPECT_EQ("f", FileSys::join("", "f"));
    EXPECT_EQ("d/f", FileSys::join("d", "f"));
    EXPECT_EQ("./.tidepool", FileSys::join(".", ".tidepool"));
    TempDir dir;
    // The empty path counts as existing.
    EXPECT_TRUE(FileSys::exists(""));
    EXPECT_TRUE(FileSys::exists(dir.path()));
    EXPECT_FALSE(FileSys::exists(dir.file("none")));
}

TEST(FileSys, CreatePathMakesEveryParentButNotTheLastName)
{
    TempDir dir;
    // createPath treats the last name as a file: it makes a, b and c but not file.
    FileSys::createPath(dir.file("a/b/c/file"));
    EXPECT_TRUE(dir.exists("a/b/c"));
    EXPECT_FALSE(dir.exists("a/b/c/file"));
    // A name with no folder part needs nothing created and must not throw.
    FileSys::createPath("relative-name-without-dir");
    try {
        // createDir on an existing directory throws, quoting the strerror text before the
        // directory name.
        FileSys::createDir(dir.path());
        ADD_FAILURE() << "created an existing directory";
    } catch (const PathException &e) {
        EXPECT_EQ("cannot create dir; stderror='File exists'; dir='" + dir.path() + "'",
            std::string(e.what()));
    }
}

TEST(FileSys, ReplaceFileKeepsTheOldFileWhenWritingFails)
{
    TempDir dir;
    dir.write("config", "old");
    FileSys::replaceFile(dir.file("config"), "new");
    EXPECT_EQ("new", dir.read("config"));
    // A directory at config.tmp makes the temporary file impossible to create, so the replace
    // fails before the old config is touched.
    dir.write("config.tmp/block", "");
    EXPECT_THROW(FileSys::replaceFile(dir.file("config"), "newer"), PathException);
    EXPECT_EQ("new", dir.read("config"));
    // replaceFile does not create a missing parent folder, and reading from one fails as well.
    EXPECT_THROW(FileSys::replaceFile(dir.file("none/config"), "x"), PathException);
    EXPECT_THROW(FileSys::readFile(dir.file("none/config")), PathException);
}

TEST(FileSys, ReplaceFileFlushesTheTemporaryFileBeforeTheRename)
{
    TempDir dir;
    dir.write("config", "old");
    WatchedFileOps ops;
    // Each write moves at most two bytes, so five bytes take three writes. sync comes before close
    // and rename so the data is on disk before the new name replaces the old file.
    ops.chunk = 2;
    FileSys::replaceFile(dir.file("config"), "abcde");
    const std::vector<std::string> expected =
        {"open", "write", "write", "write", "sync", "close", "rename"};
    EXPECT_EQ(expected, ops.calls);
    EXPECT_EQ("abcde", dir.read("config"));
    // After the rename no temporary file remains.
    EXPECT_FALSE(dir.exists("config.tmp"));
}

TEST(FileSys, ReplaceFileKeepsTheOldFileWhenAnyStepFails)
{
    // Each step fails in turn with ENOSPC. Every failure must give the same message naming the
    // target, keep the old content and remove the temporary file.
    const char *const steps[] = {"open", "write", "sync", "close", "rename"};
    for (const char *step : steps) {
        SCOPED_TRACE(step);
        TempDir dir;
        dir.write("config", "old");
        WatchedFileOps ops;
        ops.failing = step;
        ops.failError = ENOSPC;
        try {
            FileSys::replaceFile(dir.file("config"), "new");
            ADD_FAILURE() << "no error reported";
        } catch (const PathException &e) {
            EXPECT_EQ("cannot write file; stderror='No space left on device'; file='"
                    + dir.file("config") + "'",
                std::string(e.what()));
        }
        EXPECT_EQ("old", dir.read("config"));
        EXPECT_FALSE(dir.exists("config.tmp"));
    }
}

}

/*
 * Checks how InstallDirs finds its folders. installedData starts from the program's own path,
 * steps by the build-defined offset to the data directory and returns the resolved path only when
 * that directory holds script/init.lua. userData derives the player's folder from an XDG data home
 * or a home directory.
 */
#include "gengine/InstallDirs.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using testsupport::TempDir;

TEST(InstallDirs, InstalledDataIsFoundBesideTheProgramOnlyWhenItHoldsTheStartScript)
{
    TempDir root;
    // The layout of the install prefix the build was configured for.
    const std::string bin = root.file("usr/bin");
    const std::string data = root.file(std::string("usr/bin/") + TIDEPOOL_BIN_TO_DATA);
    root.write("usr/bin/tidepool", "");
    // The program file exists but the data directory has no script/init.lua yet, so nothing is
    // reported.
    EXPECT_EQ("", InstallDirs::installedData(bin + "/tidepool"));

    root.write(std::string("usr/bin/") + TIDEPOOL_BIN_TO_DATA + "/script/init.lua", "");
    const std::string found = InstallDirs::installedData(bin + "/tidepool");
    ASSERT_FALSE(found.empty());
    // The result must be fully resolved: no '..' from the relative offset may remain, and it must
    // match realpath of the expected directory.
    EXPECT_EQ(std::string::npos, found.find("..")) << found;
    char *same = realpath(data.c_str(), nullptr);
    ASSERT_NE(nullptr, same);
    EXPECT_EQ(std::string(same), found);
    free(same);

    EXPECT_EQ("", InstallDirs::installedData("tidepool"));
    EXPECT_EQ("", InstallDirs::installedData(""));
}

TEST(InstallDirs, PlayersFolderFollowsTheDesktopDataHome)
{
    struct Case {
            const char *xdgDataHome;
            const char *home;
            const char *folder;
    };
    // An absolute data home wins, with its trailing slash dropped. An unset, empty or relative one
    // falls back to home plus .local/share. A relative or unset home then gives an empty result,
    // and a root of '/' gives no doubled slash.
    const Case cases[] = {
        {"/x/data", "/h", "/x/data/tidepool"},
        {"/x/data/", "/h", "/x/data/tidepool"},
        {nullptr, "/h", "/h/.local/share/tidepool"},
        {"", "/h/", "/h/.local/share/tidepool"},
        {"relative/data", "/h", "/h/.local/share/tidepool"},
        {nullptr, "relative", ""},
        {nullptr, nullptr, ""},
        {"/", nullptr, "/tidepool"},
        {nullptr, "/", "/.local/share/tidepool"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.folder, InstallDirs::userData(c.xdgDataHome, c.home))
            << (c.xdgDataHome ? c.xdgDataHome : "(unset)") << " " << (c.home ? c.home : "(unset)");
    }
}

}

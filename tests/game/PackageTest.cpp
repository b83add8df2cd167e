// The Debian package as a player gets it: built by CPack from this build,
// unpacked into a temporary root, and the installed game started there from
// the root folder with a fresh home and no arguments, on a 1920x1080 desktop.
#include "gengine/TestSupport.h"
#include "ScreenGrab.h"
#include "VirtualDisplay.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <vector>

using testsupport::TempDir;
using testsupport::contains;
using xserver::Child;
using xserver::xdotool;

namespace {

/** Standard output of a shell command and its exit status. */
std::pair<int, std::string> shell(const std::string &command)
{
    std::string output;
    // The command runs through the shell with standard error joined to standard output, so a
    // failing tool's messages end up in the text that the assertions print.
    FILE *pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) {
        return {-1, output};
    }
    char buffer[4096];
    size_t got;
    // Reads until fread returns 0, which happens at end of stream or on a read error; either one
    // ends the loop.
    while ((got = fread(buffer, 1, sizeof(buffer), pipe)) > 0) {
        output.append(buffer, got);
    }
    // pclose waits for the shell and gives its wait status; a command ended by a signal is
    // reported as -1, the same value as a failed popen.
    int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

std::string quoted(const std::string &text)
{
    // Single quotes make the shell take spaces and other special characters in the path literally.
    return "'" + text + "'";
}

bool isFile(const std::string &path)
{
    struct stat info;
    // stat follows symlinks, so a link to a regular file counts; a missing path or a directory
    // gives false.
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string findDeb(const std::string &dir)
{
    std::string found;
    if (DIR *listing = opendir(dir.c_str())) {
        while (struct dirent *entry = readdir(listing)) {
            std::string name = entry->d_name;
            // rfind at position 0 is a prefix test. When several names match, the one readdir
            // returns last wins, and readdir's order is not specified.
            if (name.rfind("tidepool_", 0) == 0 && name.size() > 4 && name.substr(name.size() - 4) == ".deb") {
                found = dir + "/" + name;
            }
        }
        closedir(listing);
    }
    // Returns "" when the folder cannot be opened or holds no matching package.
    return found;
}

TEST(Package, InstallsEverythingAndTheInstalledGameFindsItsDataAndTheDesktopFolder)
{
    // Missing tools skip the test instead of failing it.
    if (system("command -v dpkg-deb >/dev/null && command -v Xvfb >/dev/null"
               " && command -v xdotool >/dev/null")
        != 0) {
        GTEST_SKIP() << "needs dpkg-deb, Xvfb and xdotool";
    }
    TempDir dir;
    const std::string build = getenv("TIDEPOOL_BINARY_DIR");
    // -B sends the package into the temporary folder, so the build tree gains no package file.
    auto made = shell(std::string(TIDEPOOL_CPACK) + " -G DEB -B " + quoted(dir.file("pkg"))
        + " --config " + quoted(build + "/CPackConfig.cmake"));
    ASSERT_EQ(0, made.first) << made.second;
    const std::string deb = findDeb(dir.file("pkg"));
    ASSERT_FALSE(deb.empty()) << made.second;

    // Each runtime library the game links must appear in the control file's Depends field.
    auto depends = shell("dpkg-deb -f " + quoted(deb) + " Depends");
    for (const char *package : {"libsdl1.2debian", "libsdl-image1.2", "libsdl-mixer1.2",
             "libsdl-ttf2.0-0", "libsdl-gfx1.2-5", "liblua5.1-0"}) {
        EXPECT_TRUE(contains(depends.second, package)) << package << " in " << depends.second;
    }

    const std::string root = dir.file("root");
    // dpkg -x only extracts the data files. It runs no maintainer scripts and leaves the package
    // database alone, so the test needs no root.
    auto unpacked = shell("dpkg -x " + quoted(deb) + " " + quoted(root));
    ASSERT_EQ(0, unpacked.first) << unpacked.second;
    const char *files[] = {
        "usr/bin/tidepool",
        "usr/bin/tidepool-level",
        "usr/share/tidepool/script/init.lua",
        "usr/share/tidepool/script/worldmap.lua",
        "usr/share/tidepool/images/icon.png",
        "usr/share/tidepool/font/font_menu.ttf",
        "usr/share/applications/org.tidepool.Tidepool.desktop",
        "usr/share/metainfo/org.tidepool.Tidepool.metainfo.xml",
        "usr/share/icons/hicolor/16x16/apps/tidepool.png",
        "usr/share/icons/hicolor/48x48/apps/tidepool.png",
        "usr/share/icons/hicolor/256x256/apps/tidepool.png",
        "usr/share/doc/tidepool/copyright",
    };
    for (const char *file : files) {
        EXPECT_TRUE(isFile(root + "/" + file)) << file;
    }
    // The desktop entry belongs only under usr/share/applications, with no second copy in the
    // game's data folder.
    EXPECT_FALSE(isFile(root + "/usr/share/tidepool/desktop/org.tidepool.Tidepool.desktop"));

    // Compressed as Debian does, gzip -9n: no file name or time inside, and
    // the text is the source's.
    const std::string source = getenv("TIDEPOOL_SOURCE_DIR");
    const std::pair<const char *, const char *> gzipped[] = {
        {"usr/share/man/man6/tidepool.6.gz", "docs/man/tidepool.6"},
        {"usr/share/man/man6/tidepool-level.6.gz", "docs/man/tidepool-level.6"},
        {"usr/share/doc/tidepool/changelog.gz", "docs/package/changelog"},
        {"usr/share/doc/tidepool/README.md.gz", "README.md"},
    };
    for (const auto &file : gzipped) {
        SCOPED_TRACE(file.first);
        const std::string packed = root + "/" + file.first;
        std::ifstream in(packed, std::ios::binary);
        std::string header(10, '\0');
        // The gzip header starts with two magic bytes. Flag bit 0x08 of byte 3 marks a stored file
        // name, bytes 4 to 7 hold the time, and a value of 2 in byte 8 means maximum compression.
        ASSERT_TRUE(in.read(&header[0], 10)) << "missing";
        EXPECT_EQ("\x1f\x8b", header.substr(0, 2));
        EXPECT_EQ(0, header[3] & 0x08) << "the file name is inside";
        EXPECT_EQ(std::string(4, '\0'), header.substr(4, 4)) << "the time is inside";
        EXPECT_EQ(2, header[8]) << "not the best compression";
        // cmp -s exits 0 only when the decompressed text equals the source byte for byte, and that
        // exit is the pipeline's status.
        EXPECT_EQ(0, shell("gzip -dc " + quoted(packed) + " | cmp -s - " + quoted(source + "/" + file.second)).first);
        // Dropping the three characters of ".gz" gives the path where a plain copy would lie.
        EXPECT_FALSE(isFile(packed.substr(0, packed.size() - 3))) << "also uncompressed";
    }
    // The changelog's version is the package's.
    auto changelogVersion = shell("dpkg-parsechangelog -l " + quoted(source + "/docs/package/changelog")
        + " -S Version");
    auto packageVersion = shell("dpkg-deb -f " + quoted(deb) + " Version");
    // Both outputs are compared whole, trailing newline included.
    EXPECT_EQ(packageVersion.second, changelogVersion.second);
    // One copy of each font on the system: links into the DejaVu package.
    EXPECT_TRUE(contains(depends.second, "fonts-dejavu-core")) << depends.second;
    for (const char *font : {"font_menu.ttf", "font_console.ttf", "font_subtitle.ttf"}) {
        struct stat info;
        const std::string path = root + "/usr/share/tidepool/font/" + font;
        // lstat examines the link itself, because its target need not exist under the temporary
        // root.
        ASSERT_EQ(0, lstat(path.c_str(), &info)) << font;
        EXPECT_TRUE(S_ISLNK(info.st_mode)) << font;
        // The link target must be an absolute path into the system's DejaVu folder; grep -q
        // supplies the pipeline's status.
        EXPECT_EQ(0, shell("readlink " + quoted(path) + " | grep -q '^/usr/share/fonts/truetype/dejavu/'").first)
            << font;
    }

    // The level tool finds the installed data beside it, from any folder.
    const std::string data = root + "/usr/share/tidepool";
    // Starting from / shows the tool finds its data beside its own binary rather than through the
    // working folder. The moves come in on standard input.
    auto replay = shell("cd / && " + quoted(root + "/usr/bin/tidepool-level") + " replay "
        + quoted(data + "/levels/first_steps.lua") + " - < " + quoted(data + "/solutions/first_steps.txt"));
    EXPECT_EQ(0, replay.first) << replay.second;
    // Either spacing of the JSON field is accepted.
    EXPECT_TRUE(contains(replay.second, "\"solved\": true") || contains(replay.second, "\"solved\":true"))
        << replay.second;

    // The game from the root folder, a fresh home, no arguments.
    xserver::VirtualDisplay server(dir.file("xvfb.log"), "1920x1080x24");
    ASSERT_FALSE(server.name().empty()) << "Xvfb did not start";
    const std::string home = dir.file("home");
    ASSERT_EQ(0, mkdir(home.c_str(), 0755));
    // Remembers whether / already held a user folder, so the check at the end can only blame this
    // run for creating one.
    const bool rootHadUserDir = isFile("/.tidepool/script/options.lua");
    Child game;
    ASSERT_TRUE(game.start({root + "/usr/bin/tidepool"}, {"DISPLAY=" + server.name(), "HOME=" + home, "XDG_DATA_HOME=", "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "LANG=C", "LC_ALL=C"},
        "/", dir.file("game.log")));
    // Only the first line of xdotool's output is kept as the window id.
    std::string window = xdotool(server.name(), "search --sync --name '^Tidepool$'", 20);
    window = window.substr(0, window.find('\n'));
    ASSERT_FALSE(window.empty()) << dir.read("game.log");
    // The window size the game is expected to choose on a 1920x1080 desktop.
    EXPECT_EQ("1280x960", xserver::windowSize(server.name(), window));

    // The map's first frame is on the screen: the window is not black.
    xserver::Shot shot;
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    bool lit = false;
    while (!lit && std::chrono::steady_clock::now() < end) {
        shot = xserver::grabWindow(server.name(), window);
        // Samples every 16th pixel in both directions, 80 by 60 points over 1280x960, and takes
        // any nonzero pixel as drawn. Grabs repeat without a pause until one is lit or ten seconds
        // pass.
        for (int y = 0; y < 960 && y < shot.h && !lit; y += 16) {
            for (int x = 0; x < 1280 && x < shot.w && !lit; x += 16) {
                lit = shot.at(x, y) != 0;
            }
        }
    }
    EXPECT_TRUE(lit) << "the map did not appear on the screen of " << shot.w << "x" << shot.h;

    xdotool(server.name(), "key --window " + window + " Escape");
    // Escape on the world map must end the game within 15 seconds, and the game must exit with
    // status 0.
    ASSERT_TRUE(game.wait(std::chrono::seconds(15))) << dir.read("game.log");
    EXPECT_EQ(0, game.exitStatus()) << dir.read("game.log");
    std::ifstream options(home + "/.local/share/tidepool/script/options.lua");
    std::string text((std::istreambuf_iterator<char>(options)), std::istreambuf_iterator<char>());
    // The options file is written on the way out, in the fresh home's .local/share, and must
    // record the play time.
    EXPECT_TRUE(contains(text, "setParam(\"playtime\", \"")) << text << dir.read("game.log");
    // An options file under / can only be blamed on this run when none was there before it
    // started.
    if (!rootHadUserDir) {
        EXPECT_FALSE(isFile("/.tidepool/script/options.lua"));
    }
}

}

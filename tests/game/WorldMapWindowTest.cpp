// The game from start to end in a real window: a private X server, the
// program on a tiny data set, and xdotool as the player. Every wait has a
// deadline and every process started here is ended here, so a broken game
// fails the test instead of hanging it.
#include "gengine/TestSupport.h"
#include "ScreenGrab.h"
#include "VirtualDisplay.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using testsupport::TempDir;
using testsupport::contains;
using xserver::Child;
using xserver::xdotool;

namespace {

typedef std::chrono::steady_clock WallClock;

using xserver::waitForCaption;

// A one-row room: fixed items around a single small fish, built with the shipped level library.
const char *const LEVEL = R"(
file_include("script/level_lib.lua")
lib.createRoom{
    map = {"#####", "#.s.#", "#####"},
    legend = {["#"] = {kind = "item_fixed"}, s = {kind = "fish_small"}},
}
)";

}

TEST(WorldMapWindow, StartsOnTheMapPlaysALevelAndEndsWithEscape)
{
    // The test is skipped rather than failed when either tool is not on the PATH.
    if (system("command -v Xvfb >/dev/null && command -v xdotool >/dev/null") != 0) {
        GTEST_SKIP() << "needs Xvfb and xdotool";
    }
    const char *source = getenv("TIDEPOOL_SOURCE_DIR");
    const char *build = getenv("TIDEPOOL_BINARY_DIR");
    ASSERT_TRUE(source && build);
    TempDir dir;
    const std::string data = dir.file("data");
    testsupport::writeMediaFiles(data);
    testsupport::writeWorldMapFiles(data);
    // A map with a single node, 'first'; the captions waited for below are built from these
    // descriptions.
    dir.write("data/script/worldmap.lua",
        "worldmap_addDesc('menu', 'en', 'Menu', 'Tide map')\n"
        "worldmap_addDesc('first', 'en', 'First level', 'Caves')\n"
        "branch_addNode('', 'first', 'levels/first.lua', 10, 10, false)\n");
    // Copies the shipped library so that LEVEL's file_include can find it under the private data
    // folder.
    std::ifstream lib(std::string(source) + "/data/script/level_lib.lua", std::ios::binary);
    std::ostringstream libText;
    libText << lib.rdbuf();
    dir.write("data/script/level_lib.lua", libText.str());
    dir.write("data/levels/first.lua", LEVEL);
    // The start-up script is empty, so none of the shipped one runs.
    dir.write("data/script/init.lua", "");

    xserver::VirtualDisplay server(dir.file("xvfb.log"));
    const std::string display = server.name();
    ASSERT_FALSE(display.empty()) << "Xvfb did not start";
    Child game;
    // systemdir and userdir are relative paths, and they resolve inside the temporary folder
    // because Child changes to dir.path() before it starts the program.
    ASSERT_TRUE(game.start({std::string(build) + "/src/game/tidepool", "systemdir=data",
                               "userdir=user"},
        {"DISPLAY=" + display, "SDL_VIDEODRIVER=x11",
            "SDL_AUDIODRIVER=dummy"},
        dir.path(), dir.file("game.log")));

    // --sync makes xdotool wait for the window, bounded by xdotool's default timeout. Only the
    // first line of its output is the window id.
    std::string window = xdotool(display, "search --sync --name 'Tide map'");
    window = window.substr(0, window.find('\n'));
    ASSERT_FALSE(window.empty()) << "no world map window:\n"
                                 << dir.read("game.log");
    // The keys and checks below expect the game's window to have the focus.
    xdotool(display, "windowfocus --sync " + window);

    // Tab and Return are expected to open the only level, whose caption is checked next.
    xdotool(display, "key --window " + window + " Tab Return");
    EXPECT_TRUE(waitForCaption(display, window, "Caves: First level")) << dir.read("game.log");
    xdotool(display, "key --window " + window + " Escape");
    EXPECT_TRUE(waitForCaption(display, window, "Tide map")) << dir.read("game.log");
    // A second Escape, on the map, is expected to end the program.
    xdotool(display, "key --window " + window + " Escape");

    // The wait is bounded. If the game is still running, Child's destructor kills it.
    ASSERT_TRUE(game.wait(std::chrono::seconds(15))) << "the game did not end:\n"
                                                     << dir.read("game.log");
    EXPECT_EQ(0, game.exitStatus()) << dir.read("game.log");
    // The saved options must contain a playtime entry, showing that the game wrote its options on
    // the way out.
    EXPECT_TRUE(contains(dir.read("user/script/options.lua"), "setParam(\"playtime\", \""))
        << dir.read("user/script/options.lua");
}

namespace {

/** The box of differences is no larger than one map node with its pulse. */
bool sameButForANode(const std::vector<int> &box)
{
    // Index 2 is the width and index 3 the height. An all-equal comparison gives {0, 0, 0, 0},
    // which also passes.
    return box[2] <= 24 && box[3] <= 24;
}

}

TEST(WorldMapWindow, AfterTheIntroTheWholeMapIsBackAsItWas)
{
    if (system("command -v Xvfb >/dev/null && command -v xdotool >/dev/null") != 0) {
        GTEST_SKIP() << "needs Xvfb and xdotool";
    }
    const char *source = getenv("TIDEPOOL_SOURCE_DIR");
    const char *build = getenv("TIDEPOOL_BINARY_DIR");
    ASSERT_TRUE(source && build);
    TempDir dir;
    xserver::VirtualDisplay server(dir.file("xvfb.log"));
    const std::string display = server.name();
    ASSERT_FALSE(display.empty()) << "Xvfb did not start";
    Child game;
    // This test uses the shipped data set and forces English.
    ASSERT_TRUE(game.start({std::string(build) + "/src/game/tidepool",
                               "systemdir=" + std::string(source) + "/data", "userdir=user", "lang=en"},
        {"DISPLAY=" + display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"},
        dir.path(), dir.file("game.log")));
    std::string window = xdotool(display, "search --sync --name 'Tidepool'");
    window = window.substr(0, window.find('\n'));
    ASSERT_FALSE(window.empty()) << "no world map window:\n"
                                 << dir.read("game.log");
    xdotool(display, "windowfocus --sync " + window);

    // For both pictures the pointer rests on open water, away from the
    // buttons and the nodes.
    const std::string water = "mousemove --window " + window + " 300 120";
    // The pointer is moved before the first picture, and the one-second pause lets the window
    // redraw.
    xdotool(display, water);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    xserver::Shot map = xserver::grabWindow(display, window);
    // The loops below compare against this picture, so an empty grab ends the test here.
    ASSERT_LT(0, map.w);

    // The test expects a click in the top-left corner to start the intro. The press and release
    // are separated by pauses.
    xdotool(display, "mousemove --window " + window + " 4 4");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    xdotool(display, "mousedown 1");
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    xdotool(display, "mouseup 1");
    WallClock::time_point end = WallClock::now() + std::chrono::seconds(10);
    bool intro = false;
    while (!intro && WallClock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        // The intro's own picture covers the whole window.
        std::vector<int> changed = xserver::differenceBox(map, xserver::grabWindow(display, window));
        // The intro counts as started when the changed box exceeds three quarters of the window in
        // both directions. For a 640x480 window, that means w > 480 and h > 360.
        intro = changed[2] > map.w * 3 / 4 && changed[3] > map.h * 3 / 4;
    }
    ASSERT_TRUE(intro) << "the intro did not start:\n"
                       << dir.read("game.log");
    // The pointer goes back to the same spot so it matches the first picture.
    xdotool(display, water);

    // Shift makes the game run four times as fast; the intro ends by itself.
    xdotool(display, "keydown shift");
    end = WallClock::now() + std::chrono::seconds(90);
    // The box starts as the whole window, so the loop grabs at least once.
    std::vector<int> box = {0, 0, map.w, map.h};
    xserver::Shot back;
    while (!sameButForANode(box) && WallClock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        back = xserver::grabWindow(display, window);
        // Grabs of another size, including empty ones, are skipped, because differenceBox compares
        // only the overlapping area.
        if (back.w == map.w && back.h == map.h) {
            box = xserver::differenceBox(map, back);
        }
    }
    // Shift is released whether or not the map came back.
    xdotool(display, "keyup shift");
    // On failure, both pictures are saved. back may be empty if no grab succeeded.
    if (!sameButForANode(box)) {
        // Kept in the build folder for a person to compare.
        xserver::savePpm(map, std::string(build) + "/map_before_intro.ppm");
        xserver::savePpm(back, std::string(build) + "/map_after_intro.ppm");
    }
    EXPECT_TRUE(sameButForANode(box)) << "the map differs in x=" << box[0] << " y=" << box[1]
                                      << " w=" << box[2] << " h=" << box[3] << "\n"
                                      << dir.read("game.log");
    // Escape on the map is expected to end the game.
    xdotool(display, "key --window " + window + " Escape");
    EXPECT_TRUE(game.wait(std::chrono::seconds(15))) << dir.read("game.log");
}

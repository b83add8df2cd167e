// The game on a desktop of 1920x1080 in a real window: the window's size
// follows the screen, full screen keeps the desktop's resolution with the
// picture 4:3 and centred on black, and a click still hits what it points at.
#include "gengine/TestSupport.h"
#include "ScreenGrab.h"
#include "VirtualDisplay.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

using testsupport::TempDir;
using xserver::Child;
using xserver::Shot;
using xserver::xdotool;

namespace {

// Size of the Xvfb screen, and so the exact size a full-screen shot must have.
const int SCREEN_W = 1920;
const int SCREEN_H = 1080;
// Scale 4 (960 rows fit inside nine tenths of 1080), centred.
const int PICTURE_X = 320;
const int PICTURE_Y = 60;
// PICTURE_X = (1920 - 1280) / 2 = 320 and PICTURE_Y = (1080 - 960) / 2 = 60, so the bars are equal
// on each side.
const int PICTURE_W = 1280;
const int PICTURE_H = 960;

// Walks the half-open rectangle [x0, x1) x [y0, y1) in steps of three in both directions and is
// true only when every sampled pixel is 0.
bool blackRect(const Shot &shot, int x0, int y0, int x1, int y1)
{
    for (int y = y0; y < y1; y += 3) {
        for (int x = x0; x < x1; x += 3) {
            if (shot.at(x, y) != 0) {
                return false;
            }
        }
    }
    return true;
}

// Checks every pixel of the half-open rectangle and stops at the first nonzero one; the callers
// pass one-pixel-wide strips.
bool anyLit(const Shot &shot, int x0, int y0, int x1, int y1)
{
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (shot.at(x, y) != 0) {
                return true;
            }
        }
    }
    return false;
}

/** The full-screen picture: black bars all round, the picture exactly inside them. */
bool letterboxed(const Shot &shot)
{
    // A shot of any other size, such as one taken while the window is still 1280x960, fails here
    // before the fixed coordinates below are used.
    if (shot.w != SCREEN_W || shot.h != SCREEN_H) {
        return false;
    }
    const int right = PICTURE_X + PICTURE_W;
    const int bottom = PICTURE_Y + PICTURE_H;
    // The four bars must be black where sampled, and each one-pixel strip just inside the
    // picture's edges must hold a lit pixel; a picture placed one pixel off leaves a lit pixel in
    // a bar or an edge strip dark.
    return blackRect(shot, 0, 0, PICTURE_X, SCREEN_H) && blackRect(shot, right, 0, SCREEN_W, SCREEN_H)
        && blackRect(shot, 0, 0, SCREEN_W, PICTURE_Y) && blackRect(shot, 0, bottom, SCREEN_W, SCREEN_H)
        && anyLit(shot, PICTURE_X, PICTURE_Y, PICTURE_X + 1, bottom)
        && anyLit(shot, right - 1, PICTURE_Y, right, bottom)
        && anyLit(shot, PICTURE_X, PICTURE_Y, right, PICTURE_Y + 1)
        && anyLit(shot, PICTURE_X, bottom - 1, right, bottom);
}

// Each test gets its own temp dir, its own Xvfb server and one game child process.
class DesktopWindow : public testing::Test {
    protected:
        TempDir dir;
        std::unique_ptr<xserver::VirtualDisplay> server;
        std::string display;
        Child game;

        void SetUp() override
        {
            // system returns nonzero when either command -v finds nothing, and the test is then
            // skipped, not failed.
            if (system("command -v Xvfb >/dev/null && command -v xdotool >/dev/null") != 0) {
                GTEST_SKIP() << "needs Xvfb and xdotool";
            }
            // The geometry string is width x height x depth, here "1920x1080x24"; the server log
            // goes into the temp dir.
            server.reset(new xserver::VirtualDisplay(dir.file("xvfb.log"),
                std::to_string(SCREEN_W) + "x" + std::to_string(SCREEN_H) + "x24"));
            display = server->name();
            // An empty name means the server did not come up; the assertion ends the test here.
            ASSERT_FALSE(display.empty()) << "Xvfb did not start";
        }
        /** Starts the built game on the shipped data; returns its map window, "" when none came. */
        std::string start(const std::vector<std::string> &params)
        {
            // TIDEPOOL_BINARY_DIR and TIDEPOOL_SOURCE_DIR must be set in the environment.
            std::vector<std::string> argv = {std::string(getenv("TIDEPOOL_BINARY_DIR")) + "/src/game/tidepool",
                std::string("systemdir=") + getenv("TIDEPOOL_SOURCE_DIR") + "/data", "userdir=user", "sound=0"};
            argv.insert(argv.end(), params.begin(), params.end());
            // The child runs in the temp dir, so "userdir=user" resolves inside it, with the x11
            // video driver, dummy audio and the C locale.
            if (!game.start(argv, {"DISPLAY=" + display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "LANG=C", "LC_ALL=C"}, dir.path(), dir.file("game.log"))) {
                return "";
            }
            // Waits for a window whose name is exactly "Tidepool"; the search may print several
            // ids, and only the first line is kept.
            std::string window = xdotool(display, "search --sync --name '^Tidepool$'", 20);
            return window.substr(0, window.find('\n'));
        }
};

TEST_F(DesktopWindow, WindowTakesTheLargestScaleThatFitsOrTheOneAskedFor)
{
    // Each case pairs extra parameters with the expected window size; with none, the game picks
    // 1280x960.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{}, "1280x960"},
        {{"scale=1"}, "320x240"},
        {{"scale=2"}, "640x480"},
    };
    for (const auto &c : cases) {
        std::string window = start(c.first);
        ASSERT_FALSE(window.empty()) << dir.read("game.log");
        // On failure, names the first parameter of the case.
        EXPECT_EQ(c.second, xserver::windowSize(display, window)) << (c.first.empty() ? "" : c.first[0]);
        // Escape must end the game with status 0 within 15 seconds, so the next case can start
        // `game` again.
        xdotool(display, "key --window " + window + " Escape");
        EXPECT_TRUE(game.wait(std::chrono::seconds(15))) << dir.read("game.log");
        EXPECT_EQ(0, game.exitStatus());
    }
}

TEST_F(DesktopWindow, FullScreenKeepsTheDesktopAndFourThirdsAndClicksStillHit)
{
    std::string window = start({});
    ASSERT_FALSE(window.empty()) << dir.read("game.log");
    // F11 toggles full screen.
    xdotool(display, "key --window " + window + " F11");

    Shot shot;
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    // The switch is asynchronous, so the screen is grabbed every 300 ms for up to 15 seconds until
    // it shows the letterbox.
    do {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        shot = xserver::grabScreen(display);
    } while (!letterboxed(shot) && std::chrono::steady_clock::now() < end);
    ASSERT_TRUE(letterboxed(shot)) << "screen " << shot.w << "x" << shot.h << "\n"
                                   << dir.read("game.log");
    // The window covers the whole desktop, whose resolution stays 1920x1080.
    EXPECT_EQ("1920x1080", xserver::windowSize(display, window));

    // The first level's node lies at (320, 108) of the 640x480 map.
    // As a player clicks: the pointer rests on the node a moment first.
    xdotool(display, "mousemove " + std::to_string(PICTURE_X + 320 * 2) + " " + std::to_string(PICTURE_Y + 108 * 2) + " sleep 0.3 mousedown 1 sleep 0.15 mouseup 1");
    std::string caption;
    end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    // The click counts as a hit once the window caption contains the first level's name; polled
    // every 200 ms for up to 15 seconds.
    while (caption.find("First Steps") == std::string::npos && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        caption = xdotool(display, "getwindowname " + window);
    }
    EXPECT_NE(std::string::npos, caption.find("First Steps")) << caption << dir.read("game.log");

    // A second F11 leaves full screen, and the window must return to 1280x960.
    xdotool(display, "key --window " + window + " F11");
    end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (xserver::windowSize(display, window) != "1280x960" && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    EXPECT_EQ("1280x960", xserver::windowSize(display, window));
}

}

// Help, options and the console over shipped rooms of two sizes, in a real
// window: the game on the shipped data under a private X server, a world
// map of one node in a fresh user folder, and xdotool as the player. What
// the overlays draw is found in screenshots by colour: the help's white
// text on its dark veil, the options' dark pictures on their light veil,
// the console's green line.
#include "gengine/TestSupport.h"
#include "ScreenGrab.h"
#include "VirtualDisplay.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <algorithm>
#include <functional>
#include <string>
#include <thread>
#include <vector>

using testsupport::TempDir;
using xserver::xdotool;

namespace {

typedef std::chrono::steady_clock WallClock;

typedef std::function<bool(uint32_t)> Colour;

int red(uint32_t p)
{
    return static_cast<int>((p >> 16) & 0xff);
}
int green(uint32_t p)
{
    return static_cast<int>((p >> 8) & 0xff);
}
int blue(uint32_t p)
{
    return static_cast<int>(p & 0xff);
}

/** The box {x, y, w, h} of the pixels of the colour (and unlike before, when given); w = 0 when none. */
std::vector<int> boxOf(const xserver::Shot &shot, const Colour &colour, const xserver::Shot *before = nullptr)
{
    int minX = shot.w, minY = shot.h, maxX = -1, maxY = -1;
    for (int y = 0; y < shot.h; ++y) {
        for (int x = 0; x < shot.w; ++x) {
            uint32_t p = shot.at(x, y);
            if (!colour(p) || (before && before->w == shot.w && before->h == shot.h && before->at(x, y) == p)) {
                continue;
            }
            minX = std::min(minX, x);
            minY = std::min(minY, y);
            maxX = std::max(maxX, x);
            maxY = std::max(maxY, y);
        }
    }
    if (maxX < 0) {
        return {0, 0, 0, 0};
    }
    return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

std::string describe(const std::vector<int> &box)
{
    return "x=" + std::to_string(box[0]) + " y=" + std::to_string(box[1]) + " w=" + std::to_string(box[2])
        + " h=" + std::to_string(box[3]);
}

/** Something was found, and it keeps the margin from every edge of the window. */
bool insideWithMargin(const std::vector<int> &box, const xserver::Shot &shot, int margin)
{
    return box[2] > 0 && box[0] >= margin && box[1] >= margin
        && box[0] + box[2] <= shot.w - margin && box[1] + box[3] <= shot.h - margin;
}

double meanBrightness(const xserver::Shot &shot)
{
    double sum = 0;
    for (uint32_t p : shot.pixels) {
        sum += red(p) + green(p) + blue(p);
    }
    return shot.pixels.empty() ? 0 : sum / (3.0 * static_cast<double>(shot.pixels.size()));
}

struct Case {
        const char *codename;
        const char *lang;
};

// The smallest shipped room (12x9 cells) and a room of 20x15 cells.
const Case CASES[] = {
    {"narrow_ways", "en"},
    {"narrow_ways", "cs"},
    {"heavy_rain", "en"},
    {"heavy_rain", "cs"},
};

// In display pixels of the 320x240 window.
const int MARGIN = 2;

}

TEST(OverlayWindow, HelpOptionsAndConsoleLieInsideSmallAndLargeRooms)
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

    for (const Case &c : CASES) {
        const std::string which = std::string(c.codename) + " " + c.lang;
        SCOPED_TRACE(which);
        const std::string user = std::string(c.codename) + "_" + c.lang;
        dir.write(user + "/script/one_room.lua",
            "worldmap_addDesc('menu', '" + std::string(c.lang) + "', 'Map', 'Map')\n"
                                                                 "branch_addNode('', '"
                + c.codename + "', 'levels/" + c.codename + ".lua', 320, 100, false)\n");
        xserver::Child game;
        ASSERT_TRUE(game.start({std::string(build) + "/src/game/tidepool", "systemdir=" + std::string(source) + "/data", "userdir=" + dir.file(user), "worldmap=script/one_room.lua",
                                   std::string("lang=") + c.lang},
            {"DISPLAY=" + display, "SDL_VIDEODRIVER=x11",
                "SDL_AUDIODRIVER=dummy"},
            dir.path(), dir.file(user + ".log")));
        std::string window = xdotool(display, "search --sync --name '^Map$'");
        window = window.substr(0, window.find('\n'));
        ASSERT_FALSE(window.empty()) << "no world map window:\n"
                                     << dir.read(user + ".log");
        xdotool(display, "windowfocus --sync " + window);
        xdotool(display, "mousemove --window " + window + " 5 120");
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        xdotool(display, "key Tab Return");
        WallClock::time_point end = WallClock::now() + std::chrono::seconds(15);
        std::string caption = "Map\n";
        while ((caption == "Map\n" || caption.empty()) && WallClock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            caption = xdotool(display, "getwindowname " + window);
        }
        ASSERT_NE("Map\n", caption) << "the level did not start:\n"
                                    << dir.read(user + ".log");
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        const xserver::Shot level = xserver::grabWindow(display, window);
        ASSERT_LT(0, level.w);
        auto shotAfter = [&](const std::string &keys) {
            xdotool(display, "key " + keys);
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            return xserver::grabWindow(display, window);
        };
        auto keep = [&](const xserver::Shot &shot, const std::string &name) {
            xserver::savePpm(shot, std::string(build) + "/overlay_" + user + "_" + name + ".ppm");
        };

        // White text over a veil that darkens the room below half brightness.
        xserver::Shot help = shotAfter("F1");
        std::vector<int> text = boxOf(help, [](uint32_t p) {
            return red(p) > 200 && green(p) > 200 && blue(p) > 200;
        });
        if (!insideWithMargin(text, help, MARGIN)) {
            keep(help, "help");
        }
        EXPECT_TRUE(insideWithMargin(text, help, MARGIN)) << "help text at " << describe(text);
        EXPECT_LT(help.h / 3, text[3]) << "the help is too small to read";

        // The options' pictures are dark; the veil lifts the room above that.
        xserver::Shot options = shotAfter("Escape F10");
        std::vector<int> menu = boxOf(options, [](uint32_t p) {
            return std::max(red(p), std::max(green(p), blue(p))) < 90;
        });
        if (!insideWithMargin(menu, options, MARGIN)) {
            keep(options, "options");
        }
        EXPECT_TRUE(insideWithMargin(menu, options, MARGIN)) << "options menu at " << describe(menu);
        // The orange arrow of the back button (the flags' red and gold hold no blue).
        std::vector<int> back = boxOf(options, [](uint32_t p) {
            return red(p) > 160 && red(p) < 236 && green(p) > 100 && green(p) < 170 && blue(p) > 37 && blue(p) < 80;
        });
        ASSERT_LT(0, back[2]) << "no back button";
        EXPECT_TRUE(insideWithMargin(back, options, MARGIN)) << "back button at " << describe(back);
        xdotool(display, "mousemove --window " + window + " " + std::to_string(back[0] + back[2] / 2) + " " + std::to_string(back[1] + back[3] / 2));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        xdotool(display, "mousedown 1");
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        xdotool(display, "mouseup 1");
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        xserver::Shot after = xserver::grabWindow(display, window);
        EXPECT_LT(meanBrightness(after), (meanBrightness(level) + meanBrightness(options)) / 2)
            << "the back button at " << describe(back) << " did not close the options";
        xdotool(display, "mousemove --window " + window + " 5 120");

        // A line longer than the room keeps its end in view.
        xserver::Shot console = shotAfter("grave a b c d e f g h i j k l m n o p q r s t u v w x y z");
        std::vector<int> line = boxOf(
            console, [](uint32_t p) {
                return green(p) > 150 && red(p) < 90 && blue(p) < 90;
            },
            &level);
        if (!insideWithMargin(line, console, MARGIN)) {
            keep(console, "console");
        }
        EXPECT_TRUE(insideWithMargin(line, console, MARGIN)) << "console line at " << describe(line);
        EXPECT_LT(console.w / 2, line[2]) << "the console line is not drawn";
    }
}

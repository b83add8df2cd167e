// The hint key in a real window: a private X server, the game, xdotool as
// the player and the window's pixels read back through X. Every wait has a
// deadline and every process started here is ended here.
#include "gengine/TestSupport.h"
#include "VirtualDisplay.h"
#include "WindowShot.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using testsupport::TempDir;
using testsupport::contains;
using xserver::Child;
using xserver::xdotool;

namespace {

typedef std::chrono::steady_clock WallClock;

std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/** Pixels of the hint's marking colour (255, 224, 64, as a 16-bit display shows it) below the text line. */
int markPixels(const windowshot::Shot &shot)
{
    int count = 0;
    for (int y = shot.h / 6; y < shot.h; ++y) {
        for (int x = 0; x < shot.w; ++x) {
            const unsigned char *p = &shot.rgb[(static_cast<size_t>(y) * shot.w + x) * 3];
            count += p[0] > 240 && p[1] >= 215 && p[1] <= 235 && p[2] >= 50 && p[2] <= 80;
        }
    }
    return count;
}

/** The game and its window under a private X server. */
class HintWindow : public testing::Test {
    protected:
        TempDir m_dir;
        std::unique_ptr<xserver::VirtualDisplay> m_server;
        std::string m_display;
        Child m_game;
        std::string m_window;

        void SetUp() override
        {
            if (system("command -v Xvfb >/dev/null && command -v xdotool >/dev/null") != 0) {
                GTEST_SKIP() << "needs Xvfb and xdotool";
            }
            m_server.reset(new xserver::VirtualDisplay(m_dir.file("xvfb.log")));
            m_display = m_server->name();
            ASSERT_FALSE(m_display.empty()) << "Xvfb did not start";
        }
        std::string log() const { return readFile(m_dir.file("game.log")); }
        /** Starts the game on the data directory and enters the first level of its map. */
        void enterFirstLevel(const std::string &data)
        {
            const char *build = getenv("TIDEPOOL_BINARY_DIR");
            ASSERT_NE(nullptr, build);
            ASSERT_TRUE(m_game.start({std::string(build) + "/src/game/tidepool", "systemdir=" + data,
                                         "userdir=user", "warn_stuck=0"},
                {"DISPLAY=" + m_display, "SDL_VIDEODRIVER=x11",
                    "SDL_AUDIODRIVER=dummy"},
                m_dir.path(), m_dir.file("game.log")));
            WallClock::time_point end = WallClock::now() + std::chrono::seconds(20);
            while (m_window.empty() && WallClock::now() < end && m_game.running()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                std::stringstream found(xdotool(m_display, "search --onlyvisible --name ."));
                found >> m_window;
            }
            ASSERT_FALSE(m_window.empty()) << "no game window:\n"
                                           << log();
            // The map names the window once it is up.
            std::this_thread::sleep_for(std::chrono::seconds(1));
            const std::string map = xdotool(m_display, "getwindowname " + m_window);
            xdotool(m_display, "windowfocus --sync " + m_window);
            xdotool(m_display, "mousemove --window " + m_window + " 5 120");
            // Keys pressed before the map listens are lost: press again until the level is on.
            for (int attempt = 0; attempt < 5 && m_game.running()
                 && xdotool(m_display, "getwindowname " + m_window) == map;
                 ++attempt) {
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
                xdotool(m_display, "key --window " + m_window + " Tab");
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                xdotool(m_display, "key --window " + m_window + " Return");
                end = WallClock::now() + std::chrono::seconds(6);
                while (xdotool(m_display, "getwindowname " + m_window) == map && WallClock::now() < end) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                }
            }
            ASSERT_NE(map, xdotool(m_display, "getwindowname " + m_window)) << log();
            // The room settles and its first picture is drawn.
            std::this_thread::sleep_for(std::chrono::seconds(1));
        }
        /** Presses the hint key until the game logs an answer; the log line, or "". */
        std::string askForHint()
        {
            const std::regex answered("hint answered[^\\n]*");
            WallClock::time_point end = WallClock::now() + std::chrono::seconds(30);
            std::smatch match;
            for (int press = 0; WallClock::now() < end && m_game.running(); ++press) {
                if (press % 20 == 0) {
                    xdotool(m_display, "key --window " + m_window + " h");
                }
                const std::string text = log();
                if (std::regex_search(text, match, answered)) {
                    return match.str();
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            return "";
        }
        void TearDown() override
        {
            if (!m_window.empty()) {
                xdotool(m_display, "key --window " + m_window + " Escape Escape Escape");
                m_game.wait(std::chrono::seconds(5));
            }
        }
};

TEST_F(HintWindow, InTheFirstLevelTheHintMarksTheFishAndTheWay)
{
    const char *source = getenv("TIDEPOOL_SOURCE_DIR");
    ASSERT_NE(nullptr, source);
    enterFirstLevel(std::string(source) + "/data");
    const windowshot::Shot before = windowshot::grab(m_display, m_window);
    ASSERT_GT(before.w, 0);
    const std::string answer = askForHint();
    ASSERT_FALSE(answer.empty()) << log();
    EXPECT_TRUE(contains(answer, "moves to go")) << answer;
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const windowshot::Shot after = windowshot::grab(m_display, m_window);
    ASSERT_EQ(before.w, after.w);
    // A frame round the fish and an arrow beside it, where there were none.
    EXPECT_GT(markPixels(after), markPixels(before) + 60)
        << "before " << markPixels(before) << ", after " << markPixels(after);
}

// A closed room with both fish and many items: the search runs into its
// limit, and the game goes on meanwhile.
const char *const WIDE_LEVEL = R"(
file_include("script/level_lib.lua")
lib.createRoom{
    map = {
        "####################",
        "#..................#",
        "#..a...B....c......#",
        "#.####...###...d...#",
        "#..................#",
        "#...E....f.....G...#",
        "#..######..####....#",
        "#........h.........#",
        "#..s............S..#",
        "####################",
    },
    legend = {
        ["#"] = {kind = "item_fixed"},
        s = {kind = "fish_small"}, S = {kind = "fish_big"},
        a = {kind = "item_light"}, c = {kind = "item_light"}, d = {kind = "item_light"},
        f = {kind = "item_light"}, h = {kind = "item_light"},
        B = {kind = "item_heavy"}, E = {kind = "item_heavy"}, G = {kind = "item_heavy"},
    },
}
)";

TEST_F(HintWindow, FramesGoOnWhileTheSearchRuns)
{
    const char *source = getenv("TIDEPOOL_SOURCE_DIR");
    ASSERT_NE(nullptr, source);
    const std::string data = m_dir.file("data");
    testsupport::writeMediaFiles(data);
    testsupport::writeWorldMapFiles(data);
    m_dir.write("data/script/worldmap.lua",
        "worldmap_addDesc('menu', 'en', 'Menu', 'Tide map')\n"
        "worldmap_addDesc('wide', 'en', 'Wide level', 'Caves')\n"
        "branch_addNode('', 'wide', 'levels/wide.lua', 10, 10, false)\n");
    m_dir.write("data/script/level_lib.lua", readFile(std::string(source) + "/data/script/level_lib.lua"));
    m_dir.write("data/script/labels.lua", readFile(std::string(source) + "/data/script/labels.lua"));
    m_dir.write("data/levels/wide.lua", WIDE_LEVEL);
    m_dir.write("data/script/init.lua", "");
    enterFirstLevel(data);
    const std::string answer = askForHint();
    ASSERT_FALSE(answer.empty()) << log();
    EXPECT_TRUE(contains(answer, "Too far to see from here")) << answer;
    // Ten cycles a second: a search that held the game up would see one or none.
    std::smatch cycles;
    ASSERT_TRUE(std::regex_search(answer, cycles, std::regex("cycles=([0-9]+)"))) << answer;
    EXPECT_GE(std::stoi(cycles[1]), 5) << answer;
}

}

// tidepool-level visit: what a level plans when the player enters it and
// after undo, load and restart, on fixture levels and on every shipped level.

#include "ToolRun.h"

#include <filesystem>

namespace {

using toolrun::Result;
using toolrun::has;

// Builds the data directory of the source tree from TIDEPOOL_SOURCE_DIR, or "./data" when it is
// unset; the shipped levels and level_lib.lua are read from here.
std::string sourceData()
{
    const char *source = std::getenv("TIDEPOOL_SOURCE_DIR");
    return std::string(source ? source : ".") + "/data";
}

class VisitTool : public toolrun::ToolTest {
    protected:
        // The base SetUp must run first because it creates m_dir; level_lib.lua is then copied in
        // so that fixture levels, run with --systemdir set to the temporary directory, can include
        // it.
        void SetUp() override
        {
            toolrun::ToolTest::SetUp();
            std::filesystem::create_directories(m_dir + "/script");
            std::filesystem::copy_file(sourceData() + "/script/level_lib.lua",
                m_dir + "/script/level_lib.lua");
        }
        /** A level of one fish in a box whose arrival plans a wait; `call` wraps the plan. */
        std::string levelPlanning(const std::string &call)
        {
            // The room is a 5x3 box of walls holding one small fish, and the given call is
            // appended after the room is built, so it runs each time the script runs.
            return writeFile("talk.lua", R"(
file_include("script/level_lib.lua")
lib.createRoom{map = {"#####", "#.s.#", "#####"},
    legend = {["#"] = {kind = "item_fixed"}, s = {kind = "fish_small"}}}
)" + call + "\n");
        }
        // Builds the exact JSON fragment the tests look for in the tool's output, for example
        // event("restart", 2, true) gives {"event": "restart", "restart_counter": 2, "plans":
        // true}; the spacing must match the output character for character.
        static std::string event(const std::string &name, int counter, bool plans)
        {
            return "{\"event\": \"" + name + "\", \"restart_counter\": " + std::to_string(counter)
                + ", \"plans\": " + (plans ? "true" : "false") + "}";
        }
};

TEST_F(VisitTool, AnArrivalActionRunsOncePerVisitOrAlsoAfterEachRestartWhenAsked)
{
    struct Case {
            const char *call;
            bool afterRestart;
    };
    const Case cases[] = {
        {"lib.oncePerVisit('opening', function() lib.planWait(50) end)", false},
        {"lib.oncePerVisit('opening', function() lib.planWait(50) end, true)", true},
    };
    for (const Case &c : cases) {
        std::string level = levelPlanning(c.call);
        // The counter starts at 1 and each restart raises it (to 2, then 3), while undo and load
        // leave it unchanged; only the arrival at start plans in both cases, and the restarts plan
        // only when the third argument is true.
        Result result = run("visit --systemdir " + m_dir + " " + level + " undo load restart undo load restart");
        EXPECT_EQ(0, result.status) << result.out;
        const std::string expected[] = {
            event("start", 1, true),
            event("undo", 1, false),
            event("load", 1, false),
            event("restart", 2, c.afterRestart),
            event("undo", 2, false),
            event("load", 2, false),
            event("restart", 3, c.afterRestart),
        };
        // Each search starts at the end of the previous match, so the events must appear in this
        // order, not just somewhere in the output.
        size_t from = 0;
        for (const std::string &line : expected) {
            size_t at = result.out.find(line, from);
            ASSERT_NE(std::string::npos, at) << c.call << ": " << line << "\n"
                                             << result.out;
            from = at + line.size();
        }
    }
}

TEST_F(VisitTool, EachNameCountsOnItsOwnAndTheRestartCounterAloneDoesNot)
{
    // Two names: the second runs at its own first call, after the first ran.
    std::string level = levelPlanning(R"(
lib.oncePerVisit('a', function() end)
if level_getRestartCounter() == 2 then
    lib.oncePerVisit('b', function() lib.planWait(50) end)
end)");
    // At start 'b' is never called, so nothing is planned; at counter 2 'b' is called for the
    // first time and plans; at counter 3 it is not called at all.
    Result result = run("visit --systemdir " + m_dir + " " + level + " restart restart");
    EXPECT_TRUE(has(result.out, event("start", 1, false))) << result.out;
    EXPECT_TRUE(has(result.out, event("restart", 2, true))) << result.out;
    EXPECT_TRUE(has(result.out, event("restart", 3, false))) << result.out;

    // What the shipped levels did before: the counter stays 1 through undo and load.
    std::string counter = levelPlanning("if level_getRestartCounter() == 1 then lib.planWait(50) end");
    // Keying on the counter alone makes the wait plan again after undo and load, because the
    // counter stays 1 through both.
    Result old = run("visit --systemdir " + m_dir + " " + counter + " undo load");
    EXPECT_TRUE(has(old.out, event("undo", 1, true))) << old.out;
    EXPECT_TRUE(has(old.out, event("load", 1, true))) << old.out;
}

TEST_F(VisitTool, EveryShippedLevelTalksOnArrivalOnly)
{
    std::string levels = sourceData() + "/levels";
    int seen = 0;
    for (const auto &entry : std::filesystem::directory_iterator(levels)) {
        if (entry.path().extension() != ".lua") {
            continue;
        }
        ++seen;
        // No actions are passed, yet the output must still contain an undo, a load and a restart
        // event for the checks below to pass.
        Result result = run("visit --systemdir " + sourceData() + " " + entry.path().string());
        EXPECT_EQ(0, result.status) << entry.path() << "\n"
                                    << result.out;
        for (const char *name : {"undo", "load", "restart"}) {
            std::string again = std::string("\"event\": \"") + name + "\", \"restart_counter\": ";
            // Only the first occurrence of each event is located, and everything after it is
            // scanned, so a plan in any later event also fails.
            size_t at = result.out.find(again);
            ASSERT_NE(std::string::npos, at) << result.out;
            EXPECT_EQ(std::string::npos, result.out.find("\"plans\": true", at))
                << entry.path() << " plans again after " << name << "\n"
                << result.out;
        }
    }
    // This requires at least one level, so an empty or wrong directory cannot pass without any
    // checks running.
    EXPECT_LT(0, seen);
}

TEST_F(VisitTool, BadLevelsAndUsageErrorsGiveStatusTwo)
{
    // A script error, a missing level argument and an unknown action ("jump") must each give
    // status 2; standard error is dropped, so the message has to appear on standard output.
    std::string broken = writeFile("broken.lua", "error('no such thing')\n");
    Result script = run("visit --systemdir " + m_dir + " " + broken);
    EXPECT_EQ(2, script.status);
    EXPECT_TRUE(has(script.out, "no such thing")) << script.out;
    EXPECT_EQ(2, run("visit --systemdir " + m_dir).status);
    EXPECT_EQ(2, run("visit --systemdir " + m_dir + " " + broken + " jump").status);
}

}

// tidepool-level solve on tiny fixture levels: every exit status.

#include "ToolRun.h"

namespace {

using toolrun::EXIT_LEVEL;
using toolrun::has;
using toolrun::SHUT_LEVEL;

class SolveTool : public toolrun::ToolTest {
    protected:
        // Builds the arguments for one solve run.
        std::string solve(const std::string &args) const { return command("solve", args); }
};

TEST_F(SolveTool, ReportsFoundUnsolvableAndStoppedWithTheirStatus)
{
    const std::string exit = writeFile("exit.lua", EXIT_LEVEL);
    const std::string shut = writeFile("shut.lua", SHUT_LEVEL);
    // Status 0 means found, 1 proven unsolvable after all 6 states, and 4 stopped by a limit. Zero
    // for both limits does not stop the search: shut is explored to the end, exhausted, with
    // status 1, while a one-microsecond limit stops it first.
    expectRuns("solve", {
                            {exit, 0, "{\"solved\": true, \"moves\": \"rrrd\", \"steps\": 4, \"states\": "},
                            {shut, 1, "{\"solved\": false, \"moves\": \"\", \"steps\": 0, \"states\": 6, "},
                            {"--max-states 2 " + exit, 4, "\"states\": 2, "},
                            {"--max-seconds 0.000001 --max-states 0 " + shut, 4, "\"exhausted\": false, "},
                            {"--max-seconds 0 --max-states 0 " + shut, 1, "\"exhausted\": true, "},
                        });
    EXPECT_TRUE(has(run(solve(exit)).out, "\"exhausted\": false, "));
    // A search stopped by the state limit reports solved as false but does not claim the space was
    // exhausted.
    toolrun::Result stopped = run(solve("--max-states 2 " + exit));
    EXPECT_TRUE(has(stopped.out, "\"solved\": false")) << stopped.out;
    EXPECT_TRUE(has(stopped.out, "\"exhausted\": false")) << stopped.out;
}

TEST_F(SolveTool, ReportsItsMemoryAndThreads)
{
    const std::string shut = writeFile("shut.lua", SHUT_LEVEL);
    toolrun::Result result = run(solve("--threads 2 " + shut));
    EXPECT_EQ(1, result.status) << result.out;
    // stored equals the 6 states the search reaches on shut.
    EXPECT_TRUE(has(result.out, "\"stored\": 6, \"bytes_per_state\": ")) << result.out;
    EXPECT_TRUE(has(result.out, "\"threads\": 2, \"round\": \"lean\"}")) << result.out;
}

TEST_F(SolveTool, StatsReportsTheWholeSpaceWithSolvesStatuses)
{
    const std::string exit = writeFile("exit.lua", EXIT_LEVEL);
    const std::string shut = writeFile("shut.lua", SHUT_LEVEL);
    // by_depth counts reachable states per depth. For exit, 1+1+1+2+2+1 = 8 equals reachable,
    // while states reports 6. For shut, the sum is 6.
    expectRuns("stats", {
                            // The fish turns, swims right and leaves through the floor, looking
                            // right (depth 4) or, after one more turn, left (depth 5).
                            {exit, 0, "{\"solved\": true, \"exhausted\": true, \"reachable\": 8, \"states\": 6, "
                                      "\"by_depth\": [1, 1, 1, 2, 2, 1], \"shortest\": 4, \"shortest_count\": 1, \"moves\": \"rrrd\", "
                                      "\"dead_ends\": 0, \"dead_end_share\": 0.0000, \"deepest_live\": 4, \"deepest_live_moves\": \"rrrl\""},
                            {shut, 1, "\"reachable\": 6, \"states\": 6, \"by_depth\": [1, 1, 1, 2, 1], \"shortest\": null, "
                                      "\"shortest_count\": 0, \"moves\": \"\", \"dead_ends\": 6, \"dead_end_share\": 1.0000, "
                                      "\"deepest_live\": null"},
                            {"--max-states 2 " + shut, 4, "\"exhausted\": false, \"reachable\": null, \"states\": 2, "},
                            {"--max-states 2 " + shut, 4, "\"dead_ends\": null, \"dead_end_share\": null"},
                            {m_dir + "/missing.lua", 2, "\"error\": "},
                            {"--threads 0 " + shut, 2, ""},
                        });
    EXPECT_TRUE(has(run("stats --help").out, "tidepool-level stats [--systemdir DIR]"));
    EXPECT_TRUE(has(run("--help").out, "stats    count a level's states"));
}

TEST_F(SolveTool, LevelsThatCannotLoadAndUsageErrorsGiveStatusTwo)
{
    const std::string broken = writeFile("broken.lua", "level_createRoom(3, 3, '')\nerror('no such thing')\n");
    toolrun::Result script = run(solve(broken));
    EXPECT_EQ(2, script.status);
    EXPECT_TRUE(has(script.out, "no such thing")) << script.out;
    EXPECT_EQ(2, run(solve(m_dir + "/missing.lua")).status);
    const std::string exit = writeFile("exit.lua", EXIT_LEVEL);
    // These are negative, non-integer and out-of-range values, a dangling --max-seconds, and an
    // unknown option. The level file is left off for --max-seconds so that it is the last
    // argument, with no value.
    for (const char *bad : {"--max-states -1", "--max-states 1e3", "--max-seconds x", "--max-seconds",
             "--bogus", "--threads 0", "--threads 65", "--threads x"}) {
        const std::string args = std::string(bad) + (std::string(bad) == "--max-seconds" ? "" : " " + exit);
        EXPECT_EQ(2, run(solve(args)).status) << bad;
    }
    // Two level files, or none, are usage errors too.
    EXPECT_EQ(2, run(solve(exit + " " + exit)).status);
    EXPECT_EQ(2, run(solve("")).status);
}

TEST_F(SolveTool, HelpDocumentsTheSolveCommand)
{
    toolrun::Result help = run("solve --help");
    EXPECT_EQ(0, help.status);
    EXPECT_TRUE(has(help.out,
        "tidepool-level solve [--systemdir DIR] [--max-states N] [--max-seconds S] [--threads N] LEVEL_FILE"));
    EXPECT_TRUE(has(run("--help").out, "solve    search a shortest solution of a level"));
}

}

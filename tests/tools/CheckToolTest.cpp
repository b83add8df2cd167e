// tidepool-level check on a tiny data set: a world map of two levels and
// an ending, their reference solutions, and every way one of them can fail.

#include "ToolRun.h"

namespace {

using toolrun::EXIT_LEVEL;
using toolrun::has;

// Out to the left at once: "l".
const char *const LEFT_LEVEL = R"(
level_createRoom(4, 3, "")
game_addModel("item_fixed", 0, 0, "XXXX\n...X\nXXXX\n")
local fish = game_addModel("fish_small", 1, 1, "X")
model_setGoal(fish, "goal_escape")
)";

// writeData lays out a data set whose world map has exit as its root, left as its child, and an
// ending named finale that reuses left.lua. Each code name gets a reference solution file.
class CheckTool : public toolrun::ToolTest {
    protected:
        /** The data set; the map's best counts and the solutions come from the test. */
        void writeData(int exitBest, const std::string &exitMoves, const std::string &extraMap = "")
        {
            writeFile("levels/exit.lua", EXIT_LEVEL);
            writeFile("levels/left.lua", LEFT_LEVEL);
            writeFile("script/worldmap.lua",
                "worldmap_addDesc('exit', 'en', 'Exit', 'Out.')\n"
                "branch_addNode('', 'exit', 'levels/exit.lua', 10, 10, false)\n"
                "branch_addNode('exit', 'left', 'levels/left.lua', 20, 20, true, 'script/poster.lua')\n"
                "branch_setEnding('finale', 'levels/left.lua')\n"
                "node_bestSolution('exit', "
                    + std::to_string(exitBest) + ", 'us')\n"
                                                 "node_bestSolution('left', 1, 'us')\n"
                    + extraMap);
            // The exit solution ends in a newline while left.txt has none, and both are accepted
            // in the passing run.
            writeFile("solutions/exit.txt", exitMoves + "\n");
            writeFile("solutions/left.txt", "l");
            writeFile("solutions/finale.txt", "l\n");
        }
        toolrun::Result check(const std::string &args = "")
        {
            // Every run points --systemdir at the temporary directory, so levels, maps and
            // solutions are read from there.
            return run("check --systemdir " + m_dir + " " + args);
        }
};

TEST_F(CheckTool, ASoundDataSetPassesWithATableOfItsLevels)
{
    // A best count of 4 matches the four-move reference rrrd.
    writeData(4, "rrrd");
    toolrun::Result result = check();
    EXPECT_EQ(0, result.status) << result.out;
    EXPECT_TRUE(has(result.out, "exit                    4      4      -        ok\n")) << result.out;
    // All three rows pass: exit, left, and the ending finale, which shows "end" in its row since
    // the map sets no best count for it.
    EXPECT_TRUE(has(result.out, "finale                  1      end    -        ok\n")) << result.out;
    EXPECT_TRUE(has(result.out, "3 passed, 0 failed\n")) << result.out;
    // --optimal fills the column that shows a dash in a plain run with the length found by
    // searching.
    toolrun::Result optimal = check("--optimal");
    EXPECT_EQ(0, optimal.status) << optimal.out;
    EXPECT_TRUE(has(optimal.out, "exit                    4      4      4        ok\n")) << optimal.out;
}

TEST_F(CheckTool, EveryLevelFaultFailsItsRowAndTheStatus)
{
    struct Case {
            int best;
            const char *moves;
            const char *args;
            const char *part;
    };
    // Each case breaks exit one way: a best count of 5 against 4 moves, a reference that stops
    // short, a fifth move the level refuses, and -1, reported as no count. left and finale still
    // pass, giving 2 passed, 1 failed and status 1.
    const Case cases[] = {
        {5, "rrrd", "", "FAIL best solution count differs"},
        {2, "rr", "", "FAIL reference solution does not solve"},
        {5, "rrrrd", "", "FAIL load error - bad move"},
        {-1, "rrrd", "", "FAIL no best solution count"},
    };
    for (const Case &c : cases) {
        writeData(c.best, c.moves);
        toolrun::Result result = check(c.args);
        EXPECT_EQ(1, result.status) << c.moves << "\n"
                                    << result.out;
        EXPECT_TRUE(has(result.out, c.part)) << c.moves << "\n"
                                             << result.out;
        EXPECT_TRUE(has(result.out, "2 passed, 1 failed\n")) << result.out;
    }
}

TEST_F(CheckTool, AnotherWorldMapChecksOnlyItsOwnLevels)
{
    // A best count of 5 is wrong for exit, so only a map without exit can pass.
    writeData(5, "rrrd");
    writeFile("script/short.lua",
        "branch_addNode('', 'left', 'levels/left.lua', 20, 20, false)\n"
        "node_bestSolution('left', 1, 'us')\n");
    toolrun::Result result = check("--worldmap script/short.lua");
    EXPECT_EQ(0, result.status) << result.out;
    EXPECT_TRUE(has(result.out, "1 passed, 0 failed\n")) << result.out;
    EXPECT_FALSE(has(result.out, "exit")) << result.out;
    EXPECT_EQ(1, check().status) << "the default map's wrong count for exit";
    // A missing map file and --worldmap with no value give status 2, not a failed level row.
    EXPECT_EQ(2, check("--worldmap script/none.lua").status);
    EXPECT_EQ(2, check("--worldmap").status);
}

TEST_F(CheckTool, OptimalFailsALongerReferenceSolution)
{
    // rlrrrd is six moves and matches a best count of 6, so the plain check passes; only the
    // search finds rrrd at 4.
    writeData(6, "rlrrrd");
    EXPECT_EQ(0, check().status);
    toolrun::Result result = check("--optimal");
    EXPECT_EQ(1, result.status) << result.out;
    EXPECT_TRUE(has(result.out, "exit                    6      6      4        FAIL shorter solution rrrd\n"))
        << result.out;
}

TEST_F(CheckTool, HintsCountTheRestOfAShortestReferenceOnly)
{
    writeData(4, "rrrd");
    // --hints compares the moves left along the reference with the searched distance; rrrd passes
    // because it is already shortest.
    toolrun::Result shortest = check("--hints");
    EXPECT_EQ(0, shortest.status) << shortest.out;
    writeData(6, "rlrrrd");
    toolrun::Result longer = check("--hints");
    EXPECT_EQ(1, longer.status) << longer.out;
    // From the start the search needs 4 moves while the longer reference still has 6, so the first
    // hint fails.
    EXPECT_TRUE(has(longer.out, "FAIL hint after 0 moves: 4 moves to go, not 6\n")) << longer.out;
}

TEST_F(CheckTool, MissingFilesAndBadCodeNamesFailTheirLevel)
{
    // The extra map lines add a node whose code name "../up" is rejected, and a node "gone" whose
    // level file does not exist, reported as a script failure.
    writeData(4, "rrrd", "branch_addNode('left', '../up', 'levels/left.lua', 30, 30, false)\n"
                         "branch_addNode('left', 'gone', 'levels/gone.lua', 40, 40, false)\n"
                         "node_bestSolution('gone', 1, 'us')\n");
    writeFile("solutions/gone.txt", "l");
    toolrun::Result result = check();
    EXPECT_EQ(1, result.status) << result.out;
    EXPECT_TRUE(has(result.out, "../up")) << result.out;
    EXPECT_TRUE(has(result.out, "FAIL bad code name")) << result.out;
    EXPECT_TRUE(has(result.out, "FAIL script failure")) << result.out;
    // With left's solution file removed, its row names the path that was looked for.
    std::filesystem::remove(m_dir + "/solutions/left.txt");
    EXPECT_TRUE(has(check().out, "FAIL no reference solution solutions/left.txt"));
}

TEST_F(CheckTool, AWorldMapThatCannotBeReadGivesStatusTwo)
{
    // No writeData here, so no world map exists yet.
    EXPECT_EQ(2, check().status) << "no world map at all";
    struct Case {
            const char *map;
            const char *part;
    };
    // Each map fails as a whole, so the run ends with status 2 instead of a table. The cases are a
    // script that adds no node, two roots, an unknown parent, a best count for an unknown node, a
    // non-number coordinate, and a code name used twice, as two nodes or as a node and the ending
    // in either order.
    const Case cases[] = {
        {"x = 1\n", "cannot create world map"},
        {"branch_addNode('', 'a', 'levels/a.lua', 1, 1, false)\nbranch_addNode('', 'b', 'levels/b.lua', 1, 1, false)\n",
            "there is a one root node already"},
        {"branch_addNode('', 'a', 'levels/a.lua', 1, 1, false)\nbranch_addNode('z', 'b', 'levels/b.lua', 1, 1, false)\n",
            "there is no such parent node"},
        {"branch_addNode('', 'a', 'levels/a.lua', 1, 1, false)\nnode_bestSolution('q', 1, 'us')\n",
            "there is no such node"},
        {"branch_addNode('', 'a', 'levels/a.lua', 'x', 1, false)\n", "bad argument #4"},
        {"branch_addNode('', 'a', 'levels/a.lua', 1, 1, false)\nbranch_addNode('a', 'a', 'levels/b.lua', 1, 1, false)\n",
            "level code name is used twice; codename='a'"},
        {"branch_addNode('', 'a', 'levels/a.lua', 1, 1, false)\nbranch_setEnding('a', 'levels/b.lua')\n",
            "level code name is used twice; codename='a'"},
        {"branch_setEnding('a', 'levels/b.lua')\nbranch_addNode('', 'a', 'levels/a.lua', 1, 1, false)\n",
            "level code name is used twice; codename='a'"},
    };
    for (const Case &c : cases) {
        writeFile("script/worldmap.lua", c.map);
        toolrun::Result result = check();
        EXPECT_EQ(2, result.status) << c.map << result.out;
        EXPECT_TRUE(has(result.out, c.part)) << c.map << result.out;
    }
    // An unknown option and a non-number --max-states are usage errors, also status 2.
    EXPECT_EQ(2, check("--bogus").status);
    EXPECT_EQ(2, check("--max-states x").status);
}

TEST_F(CheckTool, HelpDocumentsTheCheckCommand)
{
    toolrun::Result help = run("check --help");
    EXPECT_EQ(0, help.status);
    EXPECT_TRUE(has(help.out, "tidepool-level check [--systemdir DIR] [--worldmap FILE] [--optimal] [--hints]"));
    EXPECT_TRUE(has(help.out, "solutions/CODENAME.txt"));
}

}

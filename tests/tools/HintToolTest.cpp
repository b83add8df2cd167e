// tidepool-level hint on a tiny fixture level whose answers can be counted
// by hand: every exit status and every kind of answer.

#include "ToolRun.h"

namespace {

using toolrun::has;
using toolrun::SHUT_LEVEL;

// The small fish (1,2) must leave through the shaft at the right, down out
// of the bottom edge. The light item (3,2) is in its way along the floor;
// the fish can swim over it. Shortest from the start: "u", "r" (a turn),
// five "r" to (6,1) and three "d": 10. After "rrrr" (a turn, then three
// steps that push the item to (5,2)) the fish at (4,2) faces right and needs
// "u", two "r" and three "d": 6. One more "r" pushes the item down the
// shaft, where it blocks the way out for good.
const char *const PIT_LEVEL = R"(
level_createRoom(8, 5, "")
game_addModel("item_fixed", 0, 0, "XXXXXXXX\nX......X\nX......X\nXXXXXX.X\nXXXXXX.X\n")
local fish = game_addModel("fish_small", 1, 2, "X")
model_setGoal(fish, "goal_escape")
game_addModel("item_light", 3, 2, "X")
)";

class HintTool : public toolrun::ToolTest {};

TEST_F(HintTool, AnswersFromEveryKindOfPosition)
{
    const std::string pit = writeFile("pit.lua", PIT_LEVEL);
    const std::string shut = writeFile("shut.lua", SHUT_LEVEL);
    expectRuns("hint", {
                           {pit + " ''", 0, "{\"solvable\": true, \"next\": \"u\", \"remaining\": 10, \"undo\": null, "},
                           {pit + " rrrr", 0, "{\"solvable\": true, \"next\": \"u\", \"remaining\": 6, \"undo\": null, "},
                           // The item is down the shaft: one symbol back it was still on the floor.
                           {pit + " rrrrr", 1, "{\"solvable\": false, \"next\": null, \"remaining\": null, \"undo\": 1, "},
                           // Turning round after that is lost too, so two symbols back.
                           {pit + " rrrrrl", 1, "{\"solvable\": false, \"next\": null, \"remaining\": null, \"undo\": 2, "},
                           // Nothing behind a lost start can be solved either.
                           {shut + " rr", 1, "{\"solvable\": false, \"next\": null, \"remaining\": null, \"undo\": null, "},
                           // A limit before the position is judged claims nothing.
                           {"--max-states 5 " + pit + " ''", 4, "{\"solvable\": null, \"next\": null, \"remaining\": null, "
                                                                "\"undo\": null, \"states\": 5, \"exhausted\": false}"},
                           // A limit while looking behind a proven loss keeps the proof only.
                           {"--max-states 40 " + pit + " rrrrrl", 1, "{\"solvable\": false, \"next\": null, \"remaining\": null, "
                                                                     "\"undo\": null, \"states\": 40, \"exhausted\": true}"},
                       });
    toolrun::Result piped = run(command("hint", pit + " -"), "rrrrrl");
    EXPECT_EQ(1, piped.status);
    EXPECT_TRUE(has(piped.out, "\"undo\": 2, ")) << piped.out;
}

TEST_F(HintTool, BadMovesBrokenLevelsAndUsageErrors)
{
    const std::string pit = writeFile("pit.lua", PIT_LEVEL);
    expectRuns("hint", {
                           {pit + " rrx", 3, "\"failed_at\": 2"},
                           // Facing the wall on the left already: no fish can perform the "l".
                           {pit + " ul", 3, "\"failed_at\": 1"},
                           {pit, 2, ""},
                           {"--max-states -1 " + pit + " r", 2, ""},
                           {"--max-seconds x " + pit + " r", 2, ""},
                           {"--bogus " + pit + " r", 2, ""},
                           {m_dir + "/missing.lua r", 2, "\"solvable\": null"},
                       });
}

}

/*
 * Exercises the world map end to end: building the node tree from a map script, node states and
 * their drawing, mouse and Tab selection, starting levels with Return and coming back, the ending,
 * the corner buttons, descriptions by language, refused scripts and the checks on stored solution
 * files. Tests either build a map with createMap to inspect it, or push it with pushMap and drive
 * it through the state manager. Mouse moves are followed by a cycle before keys are pressed, so
 * the map has seen the hover when the key acts on the selection.
 */
#include "MenuEnv.h"

#include "menu/LevelNode.h"
#include "menu/WorldBranch.h"
#include "menu/WorldMap.h"

#include "level/Level.h"
#include "level/LevelNotice.h"
#include "level/LevelStatus.h"

#include "effect/LayeredPicture.h"

#include "gengine/TestSupport.h"
#include "gengine/KeyStroke.h"
#include "gengine/OptionAgent.h"
#include "gengine/Path.h"
#include "gengine/ResDialogPack.h"
#include "plan/CountingState.h"
#include "plan/StateInput.h"
#include "plan/StateManager.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// A root, an open child and a hidden child with a child of its own.
const char *const TREE = R"(
worldmap_addDesc("menu", "en", "Menu", "Tide map")
worldmap_addDesc("root", "en", "First cave", "the first")
worldmap_addDesc("root", "cs", "Prvni jeskyne", "prvni")
branch_addNode("", "root", "levels/root.lua", 10, 20, false)
branch_addNode("root", "left", "levels/left.lua", 30, 10, false)
branch_addNode("root", "deep", "levels/deep.lua", 30, 30, true)
branch_addNode("deep", "deeper", "levels/deeper.lua", 50, 30, false, "script/poster.lua")
node_bestSolution("deeper", 12, "Ann")
)";

// A single row of fixed items and no fish; the tests that play it expect to be back on the map
// with the level solved without any move.
const char *const CALM_LEVEL = R"(
file_include("script/level_lib.lua")
lib.createRoom{map = {"###"}, legend = {["#"] = {kind = "item_fixed"}}}
)";

// at() throws on a bad index, so a missing child fails the test instead of reading past the list.
const LevelNode *child(const LevelNode *node, int index)
{
    return node->getChildren().at(index);
}

std::vector<std::string> names(const std::vector<LevelNode *> &nodes)
{
    std::vector<std::string> result;
    for (const LevelNode *node : nodes) {
        result.push_back(node->getCodename());
    }
    return result;
}

class WorldMapTest : public MenuEnv {
    protected:
        // The key goes to whichever state is on top at the moment of the call.
        void press(SDLKey key)
        {
            m_manager->top()->getInput()->keyEvent(KeyStroke(key, KMOD_NONE));
        }
        /** Cycles until the level on top has left and the map is back, not yet updated. */
        void playUntilBack(WorldMap *map)
        {
            // At most 40 cycles. ASSERT_EQ in a void helper only returns from the helper, and the
            // mouse is then put off the map so no node stays hovered.
            for (int i = 0; i < 40 && m_manager->top() != map; ++i) {
                cycle();
            }
            ASSERT_EQ(map, m_manager->top());
            moveMouse(-1, -1);
        }
        const Level *topLevel() const
        {
            return dynamic_cast<const Level *>(m_manager->top());
        }
};

}

TEST_F(WorldMapTest, RootIsOpenChildrenFarOrHiddenUntilTheRootIsSolved)
{
    std::unique_ptr<WorldMap> map(createMap(TREE));
    const LevelNode *root = map->getStartNode();
    EXPECT_EQ(LevelNode::STATE_OPEN, root->getState());
    EXPECT_EQ(LevelNode::STATE_FAR, child(root, 0)->getState());
    EXPECT_EQ(LevelNode::STATE_HIDDEN, child(root, 1)->getState());
    // deeper stays far under a hidden parent; depth counts from 1 at the root, so deeper is at 3.
    EXPECT_EQ(LevelNode::STATE_FAR, child(child(root, 1), 0)->getState());
    EXPECT_EQ(3, child(child(root, 1), 0)->getDepth());
    EXPECT_EQ(12, child(child(root, 1), 0)->getBestMoves());
    EXPECT_EQ("Ann", child(child(root, 1), 0)->getBestAuthor());
    EXPECT_EQ("script/poster.lua", child(child(root, 1), 0)->getPoster());

    writeSolved("root", "rr");
    map.reset(createMap(TREE));
    root = map->getStartNode();
    EXPECT_EQ(LevelNode::STATE_SOLVED, root->getState());
    EXPECT_EQ(LevelNode::STATE_OPEN, child(root, 0)->getState());
    EXPECT_EQ(LevelNode::STATE_OPEN, child(root, 1)->getState());
    // Solving root opens both of its children, but deeper still waits for deep to be solved.
    EXPECT_EQ(LevelNode::STATE_FAR, child(child(root, 1), 0)->getState());
}

TEST_F(WorldMapTest, HiddenSubtreeAndItsLineAreNotDrawnUntilTheParentIsSolved)
{
    SDL_Surface *screen = SDL_CreateRGBSurface(SDL_SWSURFACE, MAP_W, MAP_H, 32,
        0xff0000, 0x00ff00, 0x0000ff, 0);
    ASSERT_NE(nullptr, screen);
    auto draw = [&](WorldMap *map) {
        SDL_FillRect(screen, nullptr, 0);
        map->drawOn(screen);
    };
    // A pixel counts as line colour when red and green are both above 0x80.
    auto isYellow = [](Uint32 rgb) { return (rgb >> 16) > 0x80 && ((rgb >> 8) & 0xff) > 0x80; };

    std::unique_ptr<WorldMap> map(createMap(TREE));
    draw(map.get());
    // The low two bits are set before comparing, so changes in those bits of the pulsing blue do
    // not matter.
    EXPECT_EQ(0x0000ffu, pixelAt(screen, 10, 20) | 0x3) << "open root pulses in blue";
    EXPECT_EQ(0xff0000u, pixelAt(screen, 30, 10)) << "far child";
    // 20, 15 is midway between root at 10, 20 and left at 30, 10; 20, 25 below is midway to deep.
    EXPECT_TRUE(isYellow(pixelAt(screen, 20, 15))) << "line to the far child";
    EXPECT_EQ(0u, pixelAt(screen, 30, 30)) << "hidden child";
    EXPECT_EQ(0u, pixelAt(screen, 20, 25)) << "line to the hidden child";
    EXPECT_EQ(0u, pixelAt(screen, 50, 30)) << "child of the hidden child";

    writeSolved("root", "rr");
    map.reset(createMap(TREE));
    draw(map.get());
    EXPECT_EQ(0x00ff00u, pixelAt(screen, 10, 20)) << "solved root";
    EXPECT_EQ(0x0000ffu, pixelAt(screen, 30, 30) | 0x3) << "opened child";
    EXPECT_TRUE(isYellow(pixelAt(screen, 20, 25)));
    EXPECT_EQ(0xff0000u, pixelAt(screen, 50, 30));
    SDL_FreeSurface(screen);
}

TEST_F(WorldMapTest, MouseSelectsOpenNodesWithinThirteenPixels)
{
    WorldMap *map = pushMap(TREE);
    struct Case {
            int x, y;
            const char *selected;
    };
    // Only a distance below 13 selects: 22, 20 is 12 away, 23, 20 is 13, and 15, 32 is 5 across
    // and 12 down, so also 13. Far and hidden nodes are not picked.
    const Case cases[] = {
        {10, 20, "root"},
        {22, 20, "root"},
        {23, 20, ""},
        {15, 32, ""},
        {10, 8, "root"},
        {30, 10, ""} /* far */,
        {30, 30, ""} /* hidden */,
    };
    for (const Case &c : cases) {
        moveMouse(c.x, c.y);
        cycle();
        const LevelNode *selected = map->getSelected();
        EXPECT_EQ(c.selected, selected ? selected->getCodename() : "") << c.x << "," << c.y;
    }
}

TEST_F(WorldMapTest, TabWalksTheOpenNodesDepthFirstAndKeepsItUntilTheMouseMoves)
{
    writeSolved("root", "rr");
    writeSolved("left", "ll");
    // With root and left solved, far_left and deep are the open nodes, listed depth first; the
    // probe checks that list before a pushed map is driven.
    writeData("script/worldmap.lua", std::string(TREE) + "branch_addNode('left', 'far_left', 'levels/x.lua', 40, 5, false)\n");
    std::unique_ptr<WorldMap> probe(new WorldMap());
    probe->initMap(Path::dataReadPath("script/worldmap.lua"));
    // collectOpen is not const, so the const start node is cast.
    LevelNode *root = const_cast<LevelNode *>(probe->getStartNode());
    EXPECT_EQ((std::vector<std::string>{"far_left", "deep"}), names(root->collectOpen()));
    probe.reset();

    WorldMap *map = createMap(std::string(TREE)
        + "branch_addNode('left', 'far_left', 'levels/x.lua', 40, 5, false)\n");
    m_bottom->pushState(map);
    // The mouse rests away from every node, so only Tab sets the selection.
    moveMouse(1, 1);
    cycle();
    std::vector<std::string> walked;
    for (int i = 0; i < 3; ++i) {
        press(SDLK_TAB);
        cycle();
        walked.push_back(map->getSelected()->getCodename());
    }
    // The third Tab wraps back to the first open node, and a later mouse move drops the keyboard
    // choice.
    EXPECT_EQ((std::vector<std::string>{"far_left", "deep", "far_left"}), walked);
    moveMouse(2, 1);
    cycle();
    EXPECT_EQ(nullptr, map->getSelected());
}

TEST_F(WorldMapTest, ReturnStartsTheLevelWithItsDepthAndEscapeComesBackToTheMap)
{
    writeData("levels/root.lua", CALM_LEVEL);
    WorldMap *map = pushMap(TREE);
    // Pushing the map sets the caption and the screen size from the map.
    EXPECT_EQ("Tide map", OptionAgent::instance()->getParam("caption"));
    EXPECT_EQ(MAP_W, OptionAgent::instance()->getInt("screen_width", 0));
    EXPECT_EQ(MAP_H, OptionAgent::instance()->getInt("screen_height", 0));

    press(SDLK_TAB);
    press(SDLK_RETURN);
    ASSERT_NE(nullptr, topLevel());
    EXPECT_EQ("root", topLevel()->getCodename());
    // The root has depth 1, and the map keeps the status of the level it started.
    EXPECT_EQ(1, topLevel()->getDepth());
    EXPECT_EQ("root", map->getLevelStatus()->getCodename());
    cycle();
    press(SDLK_ESCAPE);
    cycle();
    EXPECT_EQ(map, m_manager->top());
    EXPECT_EQ(nullptr, map->getSelected());
    // Escape leaves the level unsolved, so the root stays open and nothing is selected.
    EXPECT_EQ(LevelNode::STATE_OPEN, map->getStartNode()->getState());
    EXPECT_EQ("Tide map", OptionAgent::instance()->getParam("caption"));
}

TEST_F(WorldMapTest, SolvingALevelOpensItsChildren)
{
    writeData("levels/root.lua", CALM_LEVEL);
    WorldMap *map = pushMap(TREE);
    press(SDLK_TAB);
    press(SDLK_RETURN);
    playUntilBack(map);
    EXPECT_EQ(LevelNode::STATE_SOLVED, map->getStartNode()->getState());
    EXPECT_EQ(LevelNode::STATE_OPEN, child(map->getStartNode(), 1)->getState());
    // Solving writes the moves into the user's solved folder under the level's codename.
    EXPECT_TRUE(std::filesystem::exists(userDir() + "/solved/root.lua"));
}

TEST_F(WorldMapTest, TheEndingStartsByItselfAfterTheLastLeafIsSolved)
{
    const std::string script = R"(
worldmap_addDesc("menu", "en", "Menu", "Tide map")
branch_addNode("", "root", "levels/root.lua", 10, 20, false)
branch_addNode("root", "a", "levels/a.lua", 30, 10, false)
branch_addNode("root", "b", "levels/b.lua", 30, 30, false)
branch_setEnding("finale", "levels/finale.lua")
)";
    writeSolved("root", "rr");
    writeData("levels/a.lua", CALM_LEVEL);
    writeData("levels/b.lua", CALM_LEVEL);
    writeData("levels/finale.lua", CALM_LEVEL);
    WorldMap *map = pushMap(script);
    // The ending has depth -1 and is open from the start, outside the tree.
    EXPECT_EQ(-1, map->getEnding()->getDepth());
    EXPECT_EQ(LevelNode::STATE_OPEN, map->getEnding()->getState());

    // Solving a while b is open does not end the game.
    EXPECT_EQ(nullptr, map->getSelected());
    EXPECT_EQ(LevelNode::STATE_OPEN, child(map->getStartNode(), 0)->getState());
    press(SDLK_TAB);
    ASSERT_EQ("a", map->getSelected()->getCodename());
    press(SDLK_RETURN);
    ASSERT_NE(nullptr, topLevel());
    EXPECT_EQ("a", topLevel()->getCodename());
    playUntilBack(map);
    EXPECT_EQ(nullptr, map->getSelected());
    EXPECT_EQ(LevelNode::STATE_SOLVED, child(map->getStartNode(), 0)->getState());
    // With b still open, one more cycle keeps the map on top.
    cycle();
    EXPECT_EQ(map, m_manager->top());

    press(SDLK_TAB);
    ASSERT_EQ("b", map->getSelected()->getCodename());
    press(SDLK_RETURN);
    playUntilBack(map);
    // Solving the last open leaf selects the ending, and the next cycle starts it.
    EXPECT_EQ(map->getEnding(), map->getSelected());
    cycle();
    ASSERT_NE(nullptr, topLevel());
    EXPECT_EQ("finale", topLevel()->getCodename());
    EXPECT_EQ(-1, topLevel()->getDepth());
}

TEST_F(WorldMapTest, CornersOfTheMaskAreTheExitAndIntroButtons)
{
    // An empty intro script is enough for the top-left corner to start the demo state.
    writeData("script/share/demo_intro.lua", "");
    WorldMap *map = pushMap(TREE);
    moveMouse(0, 0);
    cycle();
    press(SDLK_RETURN);
    EXPECT_STREQ("state_demo", m_manager->top()->getName());
    m_manager->top()->quitState();
    cycle();
    ASSERT_EQ(map, m_manager->top());

    moveMouse(20, 0);
    cycle();
    press(SDLK_RETURN);
    EXPECT_EQ(map, m_manager->top()) << "not a button";

    // The top-right corner has a mask, and Return there pops the map down to the bottom state.
    moveMouse(MAP_W - 1, 0);
    cycle();
    EXPECT_NE(LayeredPicture::MASK_NO, map->getActiveMask());
    press(SDLK_RETURN);
    EXPECT_EQ(m_bottom, m_manager->top()) << "the exit corner quits the map";
}

TEST_F(WorldMapTest, DescriptionsFollowTheLanguageAndFallBack)
{
    std::unique_ptr<WorldMap> map(createMap(TREE));
    EXPECT_EQ("First cave", map->findLevelName("root"));
    EXPECT_EQ("the first", map->findDesc("root"));
    OptionAgent::instance()->setParam("lang", "cs");
    EXPECT_EQ("Prvni jeskyne", map->findLevelName("root"));
    EXPECT_EQ("Tide map", map->findDesc("menu"));
    EXPECT_EQ("left", map->findLevelName("left"));
    EXPECT_EQ("???", map->findDesc("left"));
}

TEST_F(WorldMapTest, BadMapScriptsAreRefused)
{
    struct Case {
            const char *script;
            const char *error;
    };
    // Each script must fail with a message holding the expected part. The last two repeat a
    // codename, once inside the tree and once between a node and the ending.
    const Case cases[] = {
        {"branch_addNode('', 'a', 'a.lua', 1, 1, false)\nbranch_addNode('', 'b', 'b.lua', 1, 1, false)",
            "there is a one root node already; root='a'; new_node='b'"},
        {"branch_addNode('', 'a', 'a.lua', 1, 1, false)\nbranch_addNode('x', 'b', 'b.lua', 1, 1, false)",
            "there is no such parent node; parent='x'; new_node='b'"},
        {"branch_addNode('', 'a', 'a.lua', 1, 1, false)\nnode_bestSolution('b', 3, 'Bo')",
            "there is no such node; codename='b'; moves=3; author='Bo'"},
        {"worldmap_addDesc('menu', 'en', 'Menu', 'Map')", "cannot create world map"},
        {"branch_addNode('', 'a', 'a.lua', 1e300, 1, false)", "number out of range"},
        {"branch_addNode('', 'a', 'a.lua', 1, 1)\nnode_bestSolution('a', 'many', 'Bo')", "number expected"},
        {"branch_setEnding('end')", "string expected"},
        {"branch_addNode('', 'a', 'a.lua', 1, 1, false)\nwhile true do end", "script runs too long"},
        {"branch_addNode('', 'a', 'a.lua', 1, 1, false)\nbranch_addNode('a', 'b', 'b.lua', 1, 1, false)\n"
         "branch_addNode('b', 'a', 'c.lua', 1, 1, false)",
            "level code name is used twice; codename='a'"},
        {"branch_addNode('', 'a', 'a.lua', 1, 1, false)\nbranch_setEnding('a', 'e.lua')",
            "level code name is used twice; codename='a'"},
    };
    // A script that does not throw leaves error empty, which fails the contains check.
    for (const Case &c : cases) {
        std::string error;
        try {
            std::unique_ptr<WorldMap> map(createMap(c.script));
        } catch (const std::exception &e) {
            error = e.what();
        }
        EXPECT_TRUE(testsupport::contains(error, c.error)) << c.script << "\n"
                                                           << error;
    }
}

TEST_F(WorldMapTest, BranchWarnsOfARootWithParentAndRefusesAnEndingWithoutPlace)
{
    writeData("script/map.lua", "branch_addNode('up', 'a', 'a.lua', 1, 1, false)\n"
                                "branch_addNode('a', 'b', 'b.lua', 2, 2, false)\n"
                                "branch_setEnding('end', 'end.lua')\n");
    ResDialogPack pack;
    std::unique_ptr<LevelNode> root;
    LevelNode *ending = nullptr;
    // A root with a parent only logs a warning naming the source, and the node still becomes the
    // root.
    std::string log = testsupport::captureLog([&]() {
        WorldBranch branch;
        root.reset(branch.parseMap(Path::dataReadPath("script/map.lua"), &ending, &pack));
    });
    // parseMap hands the ending out through the pointer, and the test takes ownership to free it.
    std::unique_ptr<LevelNode> endingOwner(ending);
    ASSERT_NE(nullptr, root);
    EXPECT_EQ("a", root->getCodename());
    EXPECT_EQ(1u, root->getChildren().size());
    ASSERT_NE(nullptr, ending);
    EXPECT_EQ("end", ending->getCodename());
    EXPECT_TRUE(testsupport::contains(log,
        "src/menu/WorldBranch:"))
        << log;
    EXPECT_TRUE(testsupport::contains(log,
        "root node should have empty parent; parent='up'; new_node='a'"))
        << log;

    WorldBranch branch;
    try {
        // Given no place to put the ending, a script that sets one throws.
        branch.parseMap(Path::dataReadPath("script/map.lua"), nullptr, &pack);
        ADD_FAILURE() << "no error";
    } catch (const std::exception &e) {
        EXPECT_TRUE(testsupport::contains(e.what(), "cannot export ending node; ending='end'"))
            << e.what();
    }
    try {
        WorldBranch outside;
        // A description given outside parseMap has nowhere to go and throws.
        outside.doString("worldmap_addDesc('a', 'en', 'A', 'aa')");
        ADD_FAILURE() << "no error";
    } catch (const std::exception &e) {
        EXPECT_TRUE(testsupport::contains(e.what(), "cannot export level description; codename='a'"))
            << e.what();
    }
    pack.removeAll();
}

// A fish that swims out of a box: "rrrd" solves it ("r" first turns the fish).
const char *const EXIT_LEVEL = R"(
file_include("script/level_lib.lua")
level_createRoom(5, 3, "")
game_addModel("item_fixed", 0, 0, "XXXXX\nX...X\nXXX.X\n")
local fish = game_addModel("fish_small", 1, 1, "X")
model_setGoal(fish, "goal_escape")
)";

TEST_F(WorldMapTest, OnlyASolutionFileThatSolvesTheLevelCounts)
{
    writeData("levels/x.lua", EXIT_LEVEL);
    Path level = Path::dataReadPath("levels/x.lua");
    struct Case {
            const char *codename;
            const char *content;
            bool solved;
            const char *reason;
    };
    // A solution counts only when it parses to a string of moves that solves the level. A codename
    // leading out of the solved folder, or a level with no file, gives false without the invalid
    // warning.
    const Case cases[] = {
        {"x", "\nsaved_moves = 'rrrd'\n", true, ""},
        {"x", "saved_moves = 'rrrdd'", false, "bad move"},
        {"x", "\nsaved_moves = 'rr'\n", false, "do not solve"},
        {"x", "\nsaved_moves = 'rr", false, "unfinished string"},
        {"x", "", false, "no moves"},
        {"x", "saved_moves = {}", false, "no moves"},
        {"../solved/x", "\nsaved_moves = 'rrrd'\n", false, nullptr},
        {"y", nullptr, false, nullptr},
    };
    for (const Case &c : cases) {
        std::filesystem::create_directories(userDir() + "/solved");
        // Removed each round so no case reads the file left by the one before.
        std::filesystem::remove(userDir() + "/solved/x.lua");
        if (c.content) {
            std::ofstream(userDir() + "/solved/x.lua", std::ios::binary) << c.content;
        }
        // Starts true so that a false can only come from isSolved.
        bool solved = true;
        std::string log = testsupport::captureLog([&]() {
            solved = WorldBranch::isSolved(c.codename, level);
        },
            LOG_LEVEL_WARNING);
        EXPECT_EQ(c.solved, solved) << c.codename << " " << (c.content ? c.content : "none");
        // A broken file is logged with its path and the reason.
        if (c.reason && *c.reason) {
            EXPECT_NE(std::string::npos, log.find("solved/x.lua")) << log;
            EXPECT_NE(std::string::npos, log.find(c.reason)) << log;
        } else {
            EXPECT_EQ(std::string::npos, log.find("solution is not valid")) << log;
        }
    }
}

TEST_F(WorldMapTest, ABrokenSolutionLeavesTheLevelOpenAndIsKeptAsideWhenTheLevelIsSolved)
{
    // 'rr' does not solve EXIT_LEVEL, so the root is only open and its children stay far.
    writeSolved("root", "rr");
    writeData("levels/root.lua", EXIT_LEVEL);
    WorldMap *map = pushMap(TREE);
    EXPECT_EQ(LevelNode::STATE_OPEN, map->getStartNode()->getState());
    EXPECT_EQ(LevelNode::STATE_FAR, child(map->getStartNode(), 0)->getState());

    // Return starts the level itself, not the pedometer of a solved one.
    press(SDLK_TAB);
    press(SDLK_RETURN);
    ASSERT_NE(nullptr, topLevel());
    cycle();
    // rrrd solves the level; the old file is kept beside it with .bad appended.
    const_cast<Level *>(topLevel())->loadMoves("rrrd");
    playUntilBack(map);
    EXPECT_EQ(LevelNode::STATE_SOLVED, map->getStartNode()->getState());
    EXPECT_EQ("\nsaved_moves = 'rrrd'\n", LevelEnv::readFile(userDir() + "/solved/root.lua"));
    EXPECT_EQ("\nsaved_moves = 'rr'\n", LevelEnv::readFile(userDir() + "/solved/root.lua.bad"));
}

namespace {

TEST_F(WorldMapTest, ALevelThatCannotBeLoadedIsLoggedToldAndLeavesThePlayerOnTheMap)
{
    // The notice text comes from the real labels file.
    std::filesystem::copy_file(std::string(std::getenv("TIDEPOOL_SOURCE_DIR")) + "/data/script/labels.lua",
        systemDir() + "/script/labels.lua");
    struct Case {
            const char *what;
            const char *level;
            const char *logged;
    };
    // Each case must log an error naming the codename and show the notice, with the map left
    // active and its input back on top.
    const Case cases[] = {
        {"missing file", nullptr, "levels/root.lua"},
        {"script error", "file_include('script/level_lib.lua')\nerror('broken on purpose')\n", "broken on purpose"},
        {"bad layout", "level_createRoom(3, 3, '')\ngame_addModel('item_light', 1, 1, 'X')\n"
                       "game_addModel('item_light', 1, 1, 'X')\n",
            "root.lua"},
    };
    for (const Case &c : cases) {
        // Removed each round so the missing-file case really has no file.
        std::filesystem::remove(systemDir() + "/levels/root.lua");
        if (c.level) {
            writeData("levels/root.lua", c.level);
        }
        WorldMap *map = pushMap(TREE);
        std::string log = testsupport::captureLog([&]() {
            press(SDLK_TAB);
            press(SDLK_RETURN);
        },
            LOG_LEVEL_INFO);
        EXPECT_EQ(map, m_manager->top()) << c.what;
        EXPECT_TRUE(map->isActive()) << c.what;
        EXPECT_EQ(map->getInput(), m_manager->top()->getInput());
        EXPECT_NE(std::string::npos, log.find("ERROR")) << c.what << log;
        EXPECT_NE(std::string::npos, log.find(c.logged)) << c.what << log;
        EXPECT_NE(std::string::npos, log.find("codename='root'")) << c.what << log;
        EXPECT_EQ("This level cannot be started.", map->getNotice()->getText()) << c.what;
        cycles(3);
        EXPECT_EQ(map, m_manager->top());
        EXPECT_EQ(MAP_W, OptionAgent::instance()->getInt("screen_width", 0));
        // Popped each round so the next pushMap starts a fresh map.
        map->quitState();
        cycle();
    }
}

// allowBg returning true keeps the map drawn below, so the size test covers a state that shows the
// map as well as one that hides it.
class OverlayState : public CountingState {
    public:
        OverlayState()
            : CountingState("state_overlay") {}
        bool allowBg() const override { return true; }
};

TEST_F(WorldMapTest, TheMapTakesBackItsScreenSizeAfterAnyStateAboveIt)
{
    WorldMap *map = pushMap(TREE);
    for (bool overlay : {false, true}) {
        CountingState *above = overlay ? new OverlayState() : new CountingState("state_demo");
        map->pushState(above);
        // The state above changes the screen size, and quitting it must put the map's size back.
        OptionAgent::instance()->setParam("screen_width", 320);
        OptionAgent::instance()->setParam("screen_height", 240);
        above->quitState();
        EXPECT_EQ(MAP_W, OptionAgent::instance()->getInt("screen_width", 0)) << overlay;
        EXPECT_EQ(MAP_H, OptionAgent::instance()->getInt("screen_height", 0)) << overlay;
        cycle();
    }
}

}

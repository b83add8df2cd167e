/*
 * Tests smaller level components one at a time: LevelLoading's replay speed, LevelCountdown driven
 * by a fixed CountAdvisor, LevelStatus's solution file, Anim's state text and phases, View's
 * sliding of a moving model and its pixel-to-cell conversion, and the errors of the Lua functions
 * that LevelScript offers. LevelLoading and Anim are built on their own. The other parts run
 * against a tiny level started through LevelEnv, so they use a real LevelScript and room.
 * writeUser places hand-made files in the user directory that LevelStatus reads.
 */
#include "LevelEnv.h"

#include "level/Anim.h"
#include "level/CountAdvisor.h"
#include "level/Cube.h"
#include "level/Level.h"
#include "level/LevelCountdown.h"
#include "level/LevelLoading.h"
#include "level/LevelScript.h"
#include "level/LevelStatus.h"
#include "level/Room.h"
#include "level/Rules.h"
#include "level/View.h"

#include "gengine/OptionAgent.h"

#include <filesystem>

namespace {

TEST(LevelLoading, SpeedFollowsTheLengthWithinFiveAndFifty)
{
    struct Case {
            size_t length;
            int speed;
    };
    // Length to speed, as checked: 3 and 100 give 5, 900 gives 6, 3000 gives 20, and 7500 and 9000
    // give 50.
    const Case cases[] = {{3, 5}, {100, 5}, {900, 6}, {3000, 20}, {7500, 50}, {9000, 50}};
    // Built without a level, since only the speed bookkeeping is used.
    LevelLoading loading(nullptr);
    for (const Case &c : cases) {
        loading.loadMoves(std::string(c.length, 'r'));
        EXPECT_EQ(c.speed, loading.getSpeed()) << c.length;
        EXPECT_TRUE(loading.isLoading());
    }
    // A replay starts at speed 1, whatever came before.
    loading.loadReplay("");
    EXPECT_EQ(1, loading.getSpeed());
    EXPECT_TRUE(loading.isLoading());
    loading.reset();
    EXPECT_FALSE(loading.isLoading());
}

// Fixes both counts: the solved count comes from the constructor and the wrong count is 75, so the
// countdown's length is known in advance.
class FixedAdvisor : public CountAdvisor {
    public:
        int solved;
        explicit FixedAdvisor(int forSolved)
            : solved(forSolved) {}
        int getCountForSolved() const override { return solved; }
        int getCountForWrong() const override { return 75; }
};

class LevelParts : public LevelEnv {
    protected:
        // writeData is relative to the data directory, so "../user/" reaches the user directory.
        void writeUser(const std::string &file, const std::string &content)
        {
            writeData("../user/" + file, content);
        }
};

TEST_F(LevelParts, CountdownEndsTheCycleAfterItsCountRanOut)
{
    // A 2x1 empty room: the least level that gives a LevelScript.
    startLevel("calm", R"(level_createRoom(2, 1, ""))");
    // fillStatus must come before reset; the countdown made without it throws LogicException on
    // reset further down.
    LevelCountdown countdown(m_level->getLevelScript());
    countdown.fillStatus(m_status.get());
    for (int count : {10, 30}) {
        FixedAdvisor advisor(count);
        countdown.reset();
        // calls counts the calls that returned false, the asserted first one included. For count
        // 10 there are 11 such calls, and the twelfth returns true.
        int calls = 1;
        ASSERT_FALSE(countdown.countDown(&advisor));
        while (!countdown.countDown(&advisor)) {
            ++calls;
        }
        EXPECT_EQ(count + 1, calls);
        EXPECT_TRUE(countdown.isFinished());
        EXPECT_FALSE(countdown.isWrong());
    }
    LevelCountdown unset(m_level->getLevelScript());
    EXPECT_THROW(unset.reset(), LogicException);
}

TEST_F(LevelParts, SolutionFileHoldsExactBytesAndOnlyShorterOnesReplaceIt)
{
    LevelStatus status;
    // The third argument is the best length to compare with; 4 here.
    status.prepareRun("cellar", "", 4, "");
    std::string path = userDir() + "/solved/cellar.lua";
    status.writeSolvedMoves("rrrd");
    EXPECT_EQ("\nsaved_moves = 'rrrd'\n", readFile(path));
    // Compared against the best of 4: the saved 4-move solution gives 0, the later 3-move one
    // gives 1, a best of 2 gives -1, and a best of -1 gives 1.
    EXPECT_EQ(0, status.compareToBest());
    // A solution of equal length (4) or a longer one (6) leaves the stored one; the 3-byte one
    // below replaces it.
    status.writeSolvedMoves("llll");
    EXPECT_EQ("rrrd", status.readSolvedMoves());
    status.writeSolvedMoves("rrrrrd");
    EXPECT_EQ("rrrd", status.readSolvedMoves());
    status.writeSolvedMoves("d'\\");
    // The quote and the backslash are backslash-escaped inside the single-quoted Lua string, and
    // reading back gives the exact bytes.
    EXPECT_EQ("\nsaved_moves = 'd\\'\\\\'\n", readFile(path));
    EXPECT_EQ("d'\\", status.readSolvedMoves());
    EXPECT_EQ(1, status.compareToBest());
    status.prepareRun("cellar", "", 2, "");
    EXPECT_EQ(-1, status.compareToBest());
    status.prepareRun("cellar", "", -1, "");
    EXPECT_EQ(1, status.compareToBest());
}

TEST_F(LevelParts, HintsUsedForASolutionAreStoredWithIt)
{
    LevelStatus status;
    status.prepareRun("cellar", "", 4, "");
    const std::string path = userDir() + "/solved/cellar.lua";
    status.writeSolvedMoves("rrrd", 3);
    // The hints line is written only for a non-zero count; with 0 it is left out entirely.
    EXPECT_EQ("\nsaved_moves = 'rrrd'\nsaved_hints = 3\n", readFile(path));
    EXPECT_EQ("rrrd", status.readSolvedMoves());
    EXPECT_EQ(3, status.getSavedHints());
    // A shorter solution without hints replaces both.
    status.writeSolvedMoves("rrd", 0);
    EXPECT_EQ("\nsaved_moves = 'rrd'\n", readFile(path));
    EXPECT_EQ("rrd", status.readSolvedMoves());
    EXPECT_EQ(0, status.getSavedHints());
    // The count of a hand-made file is any Lua value: only whole counts are taken.
    struct Case {
            const char *value;
            int hints;
    };
    // Negative, non-number, table and NaN values give 0; 1e300 is capped at 1000000000, and 2.9 is
    // cut to 2.
    const Case cases[] = {{"7", 7}, {"-5", 0}, {"'x'", 0}, {"{}", 0}, {"0/0", 0}, {"1e300", 1000000000},
        {"2.9", 2}};
    for (const Case &c : cases) {
        writeUser("solved/cellar.lua", std::string("saved_moves = 'rd'\nsaved_hints = ") + c.value + "\n");
        EXPECT_EQ("rd", status.readSolvedMoves()) << c.value;
        EXPECT_EQ(c.hints, status.getSavedHints()) << c.value;
    }
}

TEST_F(LevelParts, UnreadableSolutionsCountAsNoneAndNamesOutsideTheFolderAreRefused)
{
    // saved_moves is a table, not a string, so it reads as no solution and a new write replaces
    // the file.
    writeUser("solved/broken.lua", "saved_moves = {}\n");
    LevelStatus status;
    status.prepareRun("broken", "", -1, "");
    EXPECT_EQ("", status.readSolvedMoves());
    status.writeSolvedMoves("rd");
    EXPECT_EQ("rd", status.readSolvedMoves());

    // "../escape" would leave the solved folder, so the write is dropped; neither the user
    // directory nor the test directory gets escape.lua.
    status.prepareRun("../escape", "", -1, "");
    status.writeSolvedMoves("rd");
    EXPECT_FALSE(std::filesystem::exists(userDir() + "/escape.lua"));
    EXPECT_FALSE(std::filesystem::exists(m_dir + "/escape.lua"));
}

TEST_F(LevelParts, AnimStateTextRoundTripsAndEscapesNames)
{
    Anim fresh;
    // The text of an untouched Anim, with every field at its default.
    EXPECT_EQ("none,0,0,,0,0,,0", fresh.getState());

    Anim anim;
    anim.addPhase("a,b&c", 0);
    anim.addPhase("a,b&c", 0);
    anim.runAnim("a,b&c", 1);
    anim.setViewShift(V2(-2, 3));
    anim.setEffect("mirror");
    std::string state = anim.getState();
    // Effect, view shift -2,3, then the name with ',' written as &comma; and '&' as &amp;, so
    // commas stay field separators; the name reads back unescaped.
    EXPECT_EQ("mirror,-2,3,a&comma;b&amp;c,1,1,,0", state);
    Anim copy;
    copy.setState(state);
    EXPECT_EQ(state, copy.getState());
    EXPECT_EQ("a,b&c", copy.getAnimName());

    struct Case {
            const char *text;
            const char *after;
    };
    // Numbers accept hex and octal prefixes (0x10 gives 16, 010 gives 8), and trailing junk after
    // digits is dropped (12abc gives 12). An extra trailing field is ignored, a short text is
    // filled with defaults, and an unknown effect becomes none.
    const Case cases[] = {
        {"zx,0x10,010,walk,7,0,,0", "zx,16,8,walk,7,0,,0"},
        {"none,12abc,0,x,0,0,,0", "none,12,0,x,0,0,,0"},
        {"none,0,0,x,0,0,,0,", "none,0,0,x,0,0,,0"},
        {"none,0,0", "none,0,0,,0,0,,0"},
        {"fancy,1,1,y,0,1,,0", "none,1,1,y,0,1,,0"},
    };
    for (const Case &c : cases) {
        Anim target;
        target.setState(c.text);
        EXPECT_EQ(c.after, target.getState()) << c.text;
    }
}

TEST_F(LevelParts, AnimPhasesWrapWithAWarningAndRunningKeepsThePhase)
{
    Anim anim;
    for (int i = 0; i < 3; ++i) {
        anim.addPhase("swim", 0);
    }
    // With three phases, phase 5 wraps to 5 mod 3 = 2.
    anim.setAnim("swim", 5);
    EXPECT_EQ(2, anim.getAnimPhase());
    anim.setAnim("none", 4);
    EXPECT_EQ(0, anim.getAnimPhase());
    anim.setAnim("swim", 1);
    // Running with phase 0 keeps the phase of 1 set just before.
    anim.runAnim("swim", 0);
    EXPECT_EQ(1, anim.getAnimPhase());
    EXPECT_TRUE(anim.isRunning());
    // "ghost" has no phases, so no special animation is taken.
    anim.useSpecialAnim("ghost", 2);
    EXPECT_EQ("", anim.getSpecialAnimName());
}

TEST_F(LevelParts, MovingModelSlidesByTheLockPhasesAndFieldPosTruncates)
{
    startLevel("slide", R"(
file_include("script/level_lib.lua")
lib.createRoom{map = {"......", "..s...", "......"}, legend = {s = {kind = "fish_small", goal = "goal_alive"}}}
)");
    cycles(5);
    room()->controlEvent(SDLK_LEFT);
    Cube *fish = room()->getModel(0);
    // Waits up to ten cycles for the rules to report the fish moving left.
    for (int i = 0; i < 10 && fish->getRules()->getDir() == Dir::DIR_NO; ++i) {
        cycle();
    }
    ASSERT_EQ(Dir::DIR_LEFT, fish->getRules()->getDir());
    View *view = m_level->getLevelScript()->view();
    SDL_Surface *screen = SDL_CreateRGBSurface(SDL_SWSURFACE, 90, 45, 32, 0, 0, 0, 0);
    // The 6x3 map fills the 90x45 screen, so View::CELL is 15 pixels here.
    int start = fish->getLoc().getX() * View::CELL;
    view->noteNewRound(3);
    // With three lock phases, each draw slides the fish 15/3 = 5 pixels further: 5, 10, then 15.
    // It then stays at a full cell.
    for (int shift : {5, 10, 15, 15}) {
        view->drawOn(screen);
        EXPECT_EQ(start - shift, view->getScreenPos(fish).getX());
    }
    // A new round of 0 phases keeps the full cell's shift.
    view->noteNewRound(0);
    view->drawOn(screen);
    EXPECT_EQ(start - 15, view->getScreenPos(fish).getX());
    SDL_FreeSurface(screen);

    struct Case {
            V2 point;
            V2 cell;
    };
    // The division truncates toward zero: -5 and -14 give cell 0, -15 gives -1, and (29,44) gives
    // (1,2) at 15 pixels a cell.
    const Case cases[] = {
        {V2(-5, -14), V2(0, 0)},
        {V2(-15, 0), V2(-1, 0)},
        {V2(29, 44), V2(1, 2)},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.cell.toString(), view->getFieldPos(c.point).toString()) << c.point.toString();
    }
    // The shift is taken off first: 0-10 = -10 truncates to 0, and 25-10 = 15 gives 1.
    view->setScreenShift(V2(10, 0));
    EXPECT_EQ(V2(0, 0).toString(), view->getFieldPos(V2(0, 0)).toString());
    EXPECT_EQ(V2(1, 0).toString(), view->getFieldPos(V2(25, 0)).toString());
}

TEST_F(LevelParts, ScriptFunctionsReportTheirErrors)
{
    startLevel("errors", R"(level_createRoom(3, 2, ""))");
    LevelScript *script = m_level->getLevelScript();
    struct Case {
            const char *code;
            const char *message;
    };
    // Each call must raise a ScriptException whose text contains the message.
    const Case cases[] = {
        {"level_action_move('')", "bad symbol length; length=0"},
        {"level_action_move('ab')", "bad symbol length; length=2"},
        {"model_getLoc(7)", "bad model index"},
        {"game_addModel('fish_tiny', 0, 0, 'X')", "unknown model kind"},
        {"model_setGoal(game_addModel('item_light', 0, 0, 'X'), 'goal_win')", "unknown goal"},
        {"model_setViewShift(0, 0/0, 1)", "out of range"},
        {"model_change_setExtraParams(0, {outDir = 9, outCapacity = 0, weight = 1, anim = ''})", "bad out dir"},
    };
    for (const Case &c : cases) {
        try {
            script->doString(c.code);
            ADD_FAILURE() << c.code;
        } catch (const ScriptException &e) {
            EXPECT_NE(std::string::npos, std::string(e.what()).find(c.message)) << e.what();
        }
    }
    // The failing model_setGoal case above had already added a model at index 0, so this one is
    // index 1. Cell (1,1) is empty, so model_equals(-1, 1, 1) holds, while (2,1) holds the new
    // item.
    script->doString(R"(
        local a = game_addModel("item_light", 2, 1, "X")
        assert(a == 1)
        local x, y = model_getLoc(a)
        assert(x == 2 and y == 1)
        local p = model_getExtraParams(a)
        assert(p.weight == 1 and p.outDir == 0 and p.anim == "none,0,0,,0,0,,0")
        assert(model_equals(a, 2, 1) and model_equals(-1, 1, 1) and not model_equals(-1, 2, 1))
        game_addDecor("sparkles")
    )");
}

TEST_F(LevelParts, FunctionsNeedingTheRoomFailBeforeItExists)
{
    // pcall catches the "room is not ready" error, so the script goes on to create the room that
    // hasRoom then sees.
    startLevel("late", R"(ok, err = pcall(game_addModel, "item_light", 0, 0, "X")
assert(not ok and string.find(err, "room is not ready"))
level_createRoom(1, 1, ""))");
    EXPECT_TRUE(m_level->hasRoom());
}

}

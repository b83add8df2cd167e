#include "LevelEnv.h"

#include "level/Level.h"
#include "level/LevelScript.h"
#include "level/Cube.h"
#include "level/Room.h"

#include "gengine/OptionAgent.h"
#include "plan/SubTitleAgent.h"
#include "plan/Title.h"

#include <filesystem>

namespace {

class LevelLib : public LevelEnv {
    protected:
        /** A picture file under the data directory (a copy of the tiny icon). */
        void picture(const std::string &file) const
        {
            namespace fs = std::filesystem;
            fs::path path = systemDir() + "/" + file;
            fs::create_directories(path.parent_path());
            fs::copy_file(systemDir() + "/images/icon.png", path);
        }
        void check(const std::string &lua) { m_level->getLevelScript()->doString(lua); }
        /** Moves the fish of that index its way until it has left the room. */
        void swimOut(int index, char symbol)
        {
            for (int i = 0; i < 20 && !room()->getModel(index)->isOut(); ++i) {
                m_level->action_move(symbol);
                cycles(4);
            }
            ASSERT_TRUE(room()->getModel(index)->isOut());
        }
};

TEST_F(LevelLib, FishFramesComeFromTheirFoldersWithSwimForSwamAndRestForActivate)
{
    for (const char *file : {"rest_00", "rest_01", "swim_00", "swim_01", "swim_02", "dead_00"}) {
        picture(std::string("images/fish/tiny/left/") + file + ".png");
    }
    picture("images/fish/tiny/right/rest_00.png");
    // A set kept in one folder, as older data sets do.
    picture("images/fish/flat/rest_00.png");
    picture("images/fish/flat/swam_00.png");
    startLevel("frames", R"(
file_include("script/level_lib.lua")
lib.createRoom{
    map = {"##########", "#sss.fff.#", "#......n.#", "##########"},
    legend = {
        ["#"] = {kind = "item_fixed"},
        s = {kind = "fish_small", anims = "tiny"},
        f = {kind = "fish_extra-1234", anims = "flat"},
        n = {kind = "fish_extra-nswe", picture = "images/icon.png"},
    },
}
)");
    check(R"(
assert(model_countAnims(1, "rest") == 2)
assert(model_countAnims(1, "swam") == 3)
assert(model_countAnims(1, "activate") == 2)
assert(model_countAnims(1, "dead") == 1)
-- no talk frames: the fish is drawn as its shape
assert(model_countAnims(1, "talk") == 1)
assert(model_countAnims(2, "rest") == 1 and model_countAnims(2, "swam") == 1)
assert(model_countAnims(3, "rest") == 1 and model_countAnims(3, "dead") == 1)
)");
}

// The big fish pushes the steel off its wall onto the small fish; each
// answer records its event and the model it is about.
const char *const DROP_ROOM = R"(
file_include("script/level_lib.lua")
lib.createRoom{
    map = {"#######", "#.....#", "#..bB.#", "#..####", "#.s.###", "#######"},
    legend = {
        ["#"] = {kind = "item_fixed"},
        b = {kind = "item_heavy", name = "steel"},
        s = {kind = "fish_small", name = "small"},
        B = {kind = "fish_big", name = "big"},
    },
}
heard = heard or {}
local function note(event)
    return function(model) heard[#heard + 1] = event .. ":" .. tostring(model.name) end
end
lib.addFonts()
lib.react{steel = note("steel"), fall = note("fall"), death = note("death"),
    leave = note("leave"), last = note("last")}
)";

// Both fish swim out on the right, the small one first.
const char *const EXIT_ROOM = R"(
file_include("script/level_lib.lua")
lib.createRoom{
    map = {"#######", "#...s..", "#..B...", "#######"},
    legend = {
        ["#"] = {kind = "item_fixed"},
        s = {kind = "fish_small", name = "small"},
        B = {kind = "fish_big", name = "big"},
    },
}
heard = heard or {}
local function note(event)
    return function(model) heard[#heard + 1] = event .. ":" .. tostring(model.name) end
end
lib.addFonts()
lib.react{steel = note("steel"), fall = note("fall"), death = note("death"),
    leave = note("leave"), last = note("last")}
)";

TEST_F(LevelLib, TheFishAnswerThePushOfSteelAFallAndADeathButNotAnUndo)
{
    startLevel("drop", DROP_ROOM);
    cycles(3);
    check("assert(#heard == 0, 'nothing happened yet')");
    ASSERT_TRUE(m_level->action_move('L'));
    cycles(15);
    check(R"(assert(table.concat(heard, " ") == "steel:steel fall:steel death:small", table.concat(heard, " ")))");

    // Undo brings the small fish back without a word; pushing again repeats
    // only the death, the first push and fall were answered in this visit.
    m_level->action_undo(1);
    cycle();
    m_level->finishUndo();
    cycles(3);
    check("assert(#heard == 3, table.concat(heard, ' '))");
    ASSERT_TRUE(m_level->action_move('L'));
    cycles(15);
    check(R"(assert(table.concat(heard, " ") == "steel:steel fall:steel death:small death:small", table.concat(heard, " ")))");
}

TEST_F(LevelLib, TheFishWhoStaysAnswersTheFirstToLeaveAndTheLastSpeaksAsItGoes)
{
    startLevel("exit", EXIT_ROOM);
    cycles(3);
    swimOut(1, 'r');
    check(R"(assert(table.concat(heard, " ") == "leave:big", table.concat(heard, " ")))");
    swimOut(2, 'R');
    check(R"(assert(table.concat(heard, " ") == "leave:big last:big", table.concat(heard, " ")))");
}

TEST_F(LevelLib, WithoutItsOwnAnswerADyingFishSaysOuchInThePlayersLanguage)
{
    std::string script = DROP_ROOM;
    const std::string own = "death = note(\"death\"),";
    script.replace(script.find(own), own.size(), "");
    struct Case {
            const char *lang;
            const char *line;
    };
    const Case cases[] = {{"en", "Ouch!"}, {"cs", "Au!"}, {"de", "Autsch!"}};
    for (const Case &c : cases) {
        OptionAgent::instance()->setParam("lang", c.lang);
        OptionAgent::instance()->setParam("subtitles", "1");
        startLevel("drop", script);
        cycles(3);
        ASSERT_TRUE(m_level->action_move('L'));
        for (int i = 0; i < 20 && room()->getModel(3)->isAlive(); ++i) {
            cycle();
        }
        cycle();
        check("assert(not model_isAlive(3) and model_isTalking(3), 'the small fish says its line')");
        // The subtitle appears letter by letter (a line without a speech
        // file lasts only a moment); keep its longest form.
        std::string said;
        for (int i = 0; i < 30 && SubTitleAgent::instance()->countTitles() > 0; ++i) {
            std::string shown = SubTitleAgent::instance()->getTitle(0)->getContent();
            said = shown.size() > said.size() ? shown : said;
            cycle();
        }
        // The small fish's lines start with its marker, the ring.
        const std::string marker = "\xe2\x97\x8b ";
        EXPECT_LE(3u, said.size()) << c.lang;
        EXPECT_EQ(0u, (marker + c.line).find(said)) << c.lang << ": " << said;
        m_level->quitState();
        cycle();
    }
}

} // namespace

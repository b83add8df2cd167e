// The player's own files (configuration, saved game, solution) as a hostile
// or broken disk may leave them: cut off, binary, huge, of the wrong shape,
// precompiled, or a script that never ends. Each must end in a clear warning
// or error, the game must go on, and the file must never be lost or changed.

#include "LevelEnv.h"

#include "level/Level.h"
#include "level/LevelStatus.h"
#include "level/Room.h"

#include "gengine/OptionAgent.h"
#include "gengine/ScriptState.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char *const OPEN_ROOM = R"(
file_include("script/level_lib.lua")
lib.createRoom{
    map = {
        "######",
        "#.s..#",
        "######",
    },
    legend = {
        ["#"] = {kind = "item_fixed"},
        s = {kind = "fish_small"},
    },
}
)";

std::string precompiled()
{
    ScriptState state;
    state.doString("chunk = string.dump(function() saved_moves = 'r' end)");
    lua_getglobal(state.getState(), "chunk");
    size_t size = 0;
    const char *bytes = lua_tolstring(state.getState(), -1, &size);
    return std::string(bytes, size);
}

enum Kind { OPTIONS,
    SAVED_GAME,
    SOLUTION };

struct Case {
        const char *name;
        Kind kind;
        std::string content;
        /** What the warning or error says; empty when the file is good enough to use. */
        const char *said;
};

class BadUserFiles : public LevelEnv {
    protected:
        std::string fileOf(Kind kind) const
        {
            switch (kind) {
                case OPTIONS: return userDir() + "/script/options.lua";
                case SAVED_GAME: return userDir() + "/saves/open.lua";
                case SOLUTION: return userDir() + "/solved/open.lua";
            }
            return "";
        }
        std::string use(Kind kind)
        {
            OptionAgent *options = OptionAgent::instance();
            switch (kind) {
                case OPTIONS:
                    return testsupport::outcomeOf([&]() {
                        // Read as at start, then stored into as at the end of a game.
                        options->setParam("userdir", systemDir());
                        options->setParam("userdir", userDir());
                        options->storeParam("playtime", 7);
                    });
                case SAVED_GAME:
                    return testsupport::outcomeOf([&]() {
                        m_level->action_load();
                        cycles(5);
                    });
                case SOLUTION:
                    return testsupport::outcomeOf([&]() { m_status->readSolvedMoves(); });
            }
            return "";
        }
};

TEST_F(BadUserFiles, EndInAWarningOrErrorAndTheGameGoesOnWithTheFileKept)
{
    const std::string dumped = precompiled();
    const std::string binary("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18);
    const std::string loop = "while true do end\n";
    const Case cases[] = {
        {"cut off", OPTIONS, "setParam(\"lang\", \"c", "unfinished string"},
        {"cut off", SAVED_GAME, "\nsaved_moves = 'rr", "unfinished string"},
        {"cut off", SOLUTION, "\nsaved_moves = 'rr", "unfinished string"},
        {"binary", OPTIONS, binary, "script failure"},
        {"binary", SAVED_GAME, binary, "script failure"},
        {"binary", SOLUTION, binary, "script failure"},
        {"huge", OPTIONS, "setParam(\"huge\", \"" + std::string(4 << 20, 'x') + "\")\n", ""},
        {"huge", SAVED_GAME, "\nsaved_moves = '" + std::string(1000000, 'r') + "'\n",
            "too many moves to load; moves=1000000; limit=10000"},
        {"huge", SOLUTION, "\nsaved_moves = '" + std::string(1000000, 'r') + "'\n", ""},
        {"wrong shapes", OPTIONS, "setParam({}, 3)\n", "bad argument #1 to 'setParam'"},
        {"wrong shapes", SAVED_GAME, "\nsaved_moves = {}\nsaved_models = 'x'\n", "script failure"},
        {"wrong shapes", SOLUTION, "\nsaved_moves = {1, 2}\n", "script failure"},
        {"precompiled", OPTIONS, dumped, "precompiled chunk refused"},
        {"precompiled", SAVED_GAME, dumped, "not compiled code"},
        {"precompiled", SOLUTION, dumped, "precompiled chunk refused"},
        {"runaway", OPTIONS, loop, "script runs too long"},
        {"runaway", SAVED_GAME, loop, "script runs too long"},
        {"runaway", SOLUTION, loop, "script runs too long"},
    };
    startLevel("open", OPEN_ROOM);
    cycles(3);
    for (const Case &c : cases) {
        const std::string file = fileOf(c.kind);
        writeData("../user/" + file.substr(userDir().size() + 1), c.content);
        const std::string text = use(c.kind);
        const std::string where = std::string(c.name) + " " + file;
        if (*c.said) {
            EXPECT_TRUE(testsupport::contains(text, c.said)) << where << "\n"
                                                             << text.substr(0, 2000);
        } else {
            EXPECT_EQ("", text.substr(0, 2000)) << where;
        }
        // Never lost: a configuration the game could not read is kept beside the new one.
        const std::string kept = readFile(c.kind == OPTIONS && *c.said ? file + ".bak" : file);
        if (c.kind == OPTIONS && !*c.said) {
            EXPECT_TRUE(testsupport::contains(kept, std::string(4 << 20, 'x'))) << where;
        } else {
            EXPECT_TRUE(kept == c.content) << where;
        }
        // The game goes on: the fish still swims.
        const std::string before = room()->getMoves();
        const std::string played = testsupport::outcomeOf([&]() {
            room()->controlEvent(SDLK_RIGHT);
            cycles(8);
        });
        EXPECT_FALSE(testsupport::contains(played, "script failure")) << where << played;
        EXPECT_NE(before, room()->getMoves()) << where;
        std::remove(file.c_str());
        std::remove((file + ".bak").c_str());
        m_level->action_restart(1);
        cycles(3);
    }
}

}

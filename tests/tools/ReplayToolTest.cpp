// The level tool run as a level author runs it, on fixture levels written
// into a temporary data directory.

#include "ToolRun.h"

namespace {

using toolrun::EXIT_LEVEL;
using toolrun::Result;
using toolrun::has;

class ReplayTool : public toolrun::ToolTest {
    protected:
        // Joins the level path and the move string into the arguments of one replay run.
        std::string replay(const std::string &level, const std::string &moves)
        {
            return command("replay", level + " " + moves);
        }
};

TEST_F(ReplayTool, ReportsEveryOutcomeWithItsExitStatus)
{
    std::string level = writeFile("exit.lua", EXIT_LEVEL);
    struct Case {
            std::string moves;
            int status;
            const char *part;
    };
    // The status follows the outcome: 0 solved, 1 played without solving, 3 a move that cannot be
    // made. A refused move is reported by its zero-based index (the fourth r fails at 3); an
    // unknown symbol is reported by its text.
    const Case cases[] = {
        {"rrrd", 0, "\"steps\": 4, \"solved\": true, \"can_finish\": true, \"error\": null, \"failed_at\": null"},
        {"rr", 1, "\"steps\": 2, \"solved\": false"},
        {"rrrrd", 3, "\"failed_at\": 3"},
        {"x", 3, "load error - bad move; move='x'"},
    };
    for (const Case &c : cases) {
        Result result = run(replay(level, c.moves));
        EXPECT_EQ(c.status, result.status) << c.moves << "\n"
                                           << result.out;
        EXPECT_TRUE(has(result.out, c.part)) << result.out;
        EXPECT_TRUE(has(result.out, "\"codename\": \"exit\"")) << result.out;
    }
    Result solved = run(replay(level, "rrrd"));
    // Once out, model 1 sits at -1000,-1000 with out and lost set and weight 0. Two moves in, it
    // is at (2,1) with weight 1.
    EXPECT_TRUE(has(solved.out, "{\"index\": 1, \"x\": -1000, \"y\": -1000, \"alive\": true, \"out\": true, "
                                "\"lost\": true, \"weight\": 0, \"look_left\": false}"))
        << solved.out;
    Result partway = run(replay(level, "rr"));
    EXPECT_TRUE(has(partway.out, "{\"index\": 1, \"x\": 2, \"y\": 1, \"alive\": true, \"out\": false, "
                                 "\"lost\": false, \"weight\": 1, \"look_left\": false}"))
        << partway.out;
}

TEST_F(ReplayTool, ReadsMovesFromStandardInputAndTakesAnyCodename)
{
    // The level asserts CODENAME, so the run succeeds only if the name given with --codename
    // reaches the script unchanged, quote and brackets included.
    std::string level = writeFile("exit.lua", EXIT_LEVEL + std::string("assert(CODENAME == 'a]]\"b')\n"));
    // A "-" as the moves argument reads the moves from standard input, supplied here as the run's
    // input.
    Result result = run("replay --codename 'a]]\"b' --systemdir " + m_dir + " " + level + " -", "rrrd");
    EXPECT_EQ(0, result.status) << result.out;
    EXPECT_TRUE(has(result.out, "\"codename\": \"a]]\\\"b\"")) << result.out;
}

/** Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates). */
bool isUtf8(const std::string &text)
{
    // The lead byte fixes the sequence length. Bytes 0x80 to 0xc1 and 0xf5 upward give 0, so a
    // stray continuation byte or the lead of an overlong two-byte form fails at once; a pair
    // starting 0xc0 stops here.
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        size_t length = c < 0x80 ? 1 : c >= 0xc2 && c <= 0xdf ? 2
            : c >= 0xe0 && c <= 0xef                          ? 3
            : c >= 0xf0 && c <= 0xf4                          ? 4
                                                              : 0;
        if (length == 0 || i + length > text.size()) {
            return false;
        }
        // 0x7f >> length keeps the lead byte's payload bits: 5 for length 2, 4 for length 3, 3 for
        // length 4.
        unsigned code = length == 1 ? c : c & (0x7f >> length);
        for (size_t k = 1; k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80) {
                return false;
            }
            code = (code << 6) | (next & 0x3f);
        }
        // The smallest code point each length may encode; anything smaller is an overlong form,
        // and the D800 to DFFF range is the surrogates.
        const unsigned least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < least[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) {
            return false;
        }
        i += length;
    }
    return true;
}

TEST_F(ReplayTool, TheReportStaysValidUtf8WhateverBytesItQuotes)
{
    std::string level = writeFile("exit.lua", EXIT_LEVEL);
    struct Case {
            std::string codename;
            std::string moves;
            const char *part;
    };
    const Case cases[] = {
        {"caf\xc3\xa9", "rr\xff", "\"codename\": \"caf\xc3\xa9\""},
        {"a\xff\xfe", "r", "\"codename\": \"a\\u00ff\\u00fe\""},
        {"x", "\xe2\x82", "move='\\u00e2"},
        {"over\xc0\xaf", "\xed\xa0\x80", "\"codename\": \"over\\u00c0\\u00af\""},
    };
    for (const Case &c : cases) {
        Result result = run("replay --codename '" + c.codename + "' --systemdir " + m_dir + " " + level
                + " -",
            c.moves);
        EXPECT_TRUE(isUtf8(result.out)) << result.out;
        EXPECT_TRUE(has(result.out, c.part)) << result.out;
    }
}

TEST_F(ReplayTool, BadLevelsAndUsageErrorsGiveStatusTwo)
{
    // A script error, a model placed on an occupied cell, and a level with no room all fail while
    // loading, with status 2 and the reason in the output.
    std::string broken = writeFile("broken.lua", "level_createRoom(3, 3, '')\nerror('no such thing')\n");
    Result script = run(replay(broken, "r"));
    EXPECT_EQ(2, script.status);
    EXPECT_TRUE(has(script.out, "no such thing")) << script.out;
    std::string occupied = writeFile("occupied.lua",
        "level_createRoom(3, 3, '')\ngame_addModel('item_light', 1, 1, 'X')\ngame_addModel('item_light', 1, 1, 'X')\n");
    Result layout = run(replay(occupied, "''"));
    EXPECT_EQ(2, layout.status);
    EXPECT_TRUE(has(layout.out, "position is occupied")) << layout.out;
    Result roomless = run(replay(writeFile("empty.lua", "x = 1\n"), "r"));
    EXPECT_EQ(2, roomless.status);
    EXPECT_TRUE(has(roomless.out, "level has no room")) << roomless.out;
    // A missing moves argument, an unknown option and an unknown command are usage errors, also
    // status 2.
    EXPECT_EQ(2, run("replay " + m_dir + "/exit.lua").status);
    EXPECT_EQ(2, run("replay --bogus a b").status);
    EXPECT_EQ(2, run("wrangle").status);
}

TEST_F(ReplayTool, HelpDocumentsTheReplayCommand)
{
    Result help = run("--help");
    EXPECT_EQ(0, help.status);
    EXPECT_TRUE(has(help.out, "tidepool-level replay [--systemdir DIR] [--codename NAME] LEVEL_FILE MOVES"));
    EXPECT_EQ(0, run("replay --help").status);
}

}

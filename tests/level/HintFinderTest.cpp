#include "TextRoom.h"

#include "level/HintFinder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>

namespace {

using textroom::TextRoom;

// The small fish must leave down the shaft at the right; pushing the item
// down that shaft blocks it for good ("rrrrr": a turn and four steps).
const char *const PIT =
    "########\n"
    "#......#\n"
    "#s.a...#\n"
    "######.#\n"
    "######.#\n";

HintFinder::Answer hintFrom(const std::string &moves, const Solver::Limits &limits = Solver::Limits())
{
    TextRoom room(PIT);
    room.setGoal('s', "goal_escape");
    return HintFinder(&room.room).find(moves, limits);
}

TEST(HintFinder, TheNextMoveKeepsTheWayShortest)
{
    for (const char *moves : {"", "r", "rr", "rrrr", "urr"}) {
        const HintFinder::Answer here = hintFrom(moves);
        ASSERT_EQ(HintFinder::SOLVABLE, here.verdict) << moves;
        const HintFinder::Answer after = hintFrom(std::string(moves) + here.next);
        EXPECT_EQ(HintFinder::SOLVABLE, after.verdict) << moves;
        EXPECT_EQ(here.remaining - 1, after.remaining) << moves << " then " << here.next;
    }
}

TEST(HintFinder, OneFinderAnswersManyPositions)
{
    TextRoom room(PIT);
    room.setGoal('s', "goal_escape");
    HintFinder finder(&room.room);
    struct Case {
            const char *moves;
            HintFinder::eVerdict verdict;
            int remaining;
            int undo;
    };
    const Case cases[] = {
        {"rrrrr", HintFinder::UNSOLVABLE, -1, 1},
        {"", HintFinder::SOLVABLE, 10, -1},
        {"rrrrrlll", HintFinder::UNSOLVABLE, -1, 4},
        {"rrrr", HintFinder::SOLVABLE, 6, -1},
        {"urrrrrrddd", HintFinder::SOLVABLE, 0, -1},
    };
    for (const Case &c : cases) {
        const HintFinder::Answer answer = finder.find(c.moves, Solver::Limits());
        EXPECT_EQ(c.verdict, answer.verdict) << c.moves;
        EXPECT_EQ(c.remaining, answer.remaining) << c.moves;
        EXPECT_EQ(c.undo, answer.undo) << c.moves;
    }
}

TEST(HintFinder, FollowingTheHintsIsAnsweredFromTheLastSolution)
{
    TextRoom room(PIT);
    room.setGoal('s', "goal_escape");
    HintFinder finder(&room.room);
    std::string moves;
    HintFinder::Answer answer = finder.find(moves, Solver::Limits());
    ASSERT_EQ(10, answer.remaining);
    EXPECT_GT(answer.states, 0);
    while (answer.next) {
        moves += answer.next;
        answer = finder.find(moves, Solver::Limits());
        EXPECT_EQ(0, answer.states) << moves;
        EXPECT_EQ(static_cast<int>(10 - moves.size()), answer.remaining) << moves;
    }
    // Off the way (turning first), the finder searches again.
    const HintFinder::Answer off = finder.find("r", Solver::Limits());
    EXPECT_GT(off.states, 0);
    EXPECT_EQ(9, off.remaining);
}

TEST(HintFinder, AMoveStringLongerThanTheCheckpointsStepsBackRight)
{
    // Back and forth along the top row many times, then the fatal push:
    // the positions behind lie on both sides of several checkpoints.
    std::string moves = "u";
    for (int i = 0; i < 20; ++i) {
        moves += "rrrrrlllll";
    }
    moves += "drrrrr";
    const HintFinder::Answer answer = hintFrom(moves);
    EXPECT_EQ(HintFinder::UNSOLVABLE, answer.verdict);
    EXPECT_EQ(1, answer.undo);
    EXPECT_EQ(HintFinder::SOLVABLE, hintFrom(moves.substr(0, moves.size() - 1)).verdict);
}

TEST(HintFinder, ACancelledSearchClaimsNothing)
{
    std::atomic<bool> cancelled(true);
    Solver::Limits limits;
    limits.cancel = &cancelled;
    // Judging a start that cannot finish needs no search, so only the first
    // position is proven; the cancelled search behind it says nothing.
    const HintFinder::Answer lost = hintFrom("rrrrr", limits);
    EXPECT_EQ(HintFinder::UNKNOWN, lost.verdict);
    EXPECT_EQ(-1, lost.undo);
    const HintFinder::Answer open = hintFrom("", limits);
    EXPECT_EQ(HintFinder::UNKNOWN, open.verdict);
    EXPECT_EQ(0, open.next);
}

TEST(HintFinder, ABadMoveIsReportedWhereItStands)
{
    const HintFinder::Answer answer = hintFrom("rrxr");
    EXPECT_EQ(HintFinder::BAD_MOVE, answer.verdict);
    EXPECT_EQ(2, answer.badMoveAt);
}

}

#include "TextRoom.h"

#include "level/Solver.h"
#include "gengine/BaseException.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <memory>
#include <set>
#include <algorithm>
#include <string>

namespace {

using textroom::TextRoom;

struct Goals {
        const char *fish;
        const char *goal;
};

/** A fresh room with fish goals, replaying moves as a saved game does. */
bool solvedBy(const char *picture, const std::vector<Goals> &goals, const std::string &moves)
{
    TextRoom room(picture);
    for (const Goals &g : goals) {
        room.setGoal(g.fish[0], g.goal);
    }
    for (char c : moves) {
        if (!room.room.tryMove(c)) {
            return false;
        }
    }
    return room.room.settle() && room.room.isSolved();
}

/** The shortest solution length by trying every string of the symbols up to maxLength; -1 for none. */
int bruteForceLength(const char *picture, const std::vector<Goals> &goals,
    const std::string &symbols, int maxLength)
{
    for (int length = 0; length <= maxLength; ++length) {
        std::vector<size_t> digits(length, 0);
        while (true) {
            std::string moves;
            for (size_t d : digits) {
                moves += symbols[d];
            }
            if (solvedBy(picture, goals, moves)) {
                return length;
            }
            int i = length - 1;
            while (i >= 0 && ++digits[i] == symbols.size()) {
                digits[i] = 0;
                --i;
            }
            if (i < 0) {
                break;
            }
        }
    }
    return -1;
}

Solver::Result solveRoom(const char *picture, const std::vector<Goals> &goals,
    const Solver::Limits &limits = Solver::Limits())
{
    TextRoom room(picture);
    for (const Goals &g : goals) {
        room.setGoal(g.fish[0], g.goal);
    }
    return Solver(&room.room).solve(limits);
}

Solver::Survey surveyRoom(const char *picture, const std::vector<Goals> &goals,
    const Solver::Limits &limits = Solver::Limits())
{
    TextRoom room(picture);
    for (const Goals &g : goals) {
        room.setGoal(g.fish[0], g.goal);
    }
    return Solver(&room.room).survey(limits);
}

TEST(Solver, FindsASolutionAsShortAsTryingEveryString)
{
    struct Case {
            const char *room;
            std::vector<Goals> goals;
            const char *symbols;
            int maxLength;
    };
    const Case cases[] = {
        // Out to the left at once; out to the right after a turn.
        {"#####\n.s..#\n#####\n", {{"s", "goal_escape"}}, "udlr", 3},
        {"#####\n#s...\n#####\n", {{"s", "goal_escape"}}, "udlr", 5},
        // The item must drop into the pit before the way out is open.
        {"#######\n#sa....\n###.###\n#######\n", {{"s", "goal_escape"}}, "udlr", 7},
        // The big fish must make way into the niche below it.
        {"#####\n#.sS.\n###.#\n#####\n",
            {{"s", "goal_escape"}, {"S", "goal_alive"}}, "udlrUDLR", 4},
    };
    for (const Case &c : cases) {
        const int shortest = bruteForceLength(c.room, c.goals, c.symbols, c.maxLength);
        ASSERT_GE(shortest, 0) << "fixture needs a solution within the brute force: " << c.room;
        const Solver::Result result = solveRoom(c.room, c.goals);
        EXPECT_TRUE(result.solved) << c.room;
        EXPECT_FALSE(result.exhausted) << c.room;
        EXPECT_EQ(shortest, static_cast<int>(result.moves.size())) << c.room << result.moves;
        EXPECT_TRUE(solvedBy(c.room, c.goals, result.moves)) << c.room << result.moves;
        // The room's own round finds the same moves after as many states.
        Solver::Limits full;
        full.leanRound = false;
        const Solver::Result same = solveRoom(c.room, c.goals, full);
        EXPECT_EQ(result.moves, same.moves) << c.room;
        EXPECT_EQ(result.expanded, same.expanded) << c.room;
    }
}

/** What tells two settled rooms apart: the picture and every model's place, flags and output. */
std::string snapshot(const TextRoom &room)
{
    std::string text = room.picture();
    for (int i = 0; i < room.room.getModelCount(); ++i) {
        const Cube *m = room.room.getModel(i);
        text += m->getLoc().toString() + std::to_string(m->isLeft()) + std::to_string(m->isAlive())
            + std::to_string(m->isOut()) + std::to_string(m->isLost()) + std::to_string(static_cast<int>(m->getWeight()))
            + std::to_string(static_cast<int>(m->getOutDir())) + std::to_string(m->getOutCapacity()) + " ";
    }
    return text;
}

/** A settled state found by replaying, and the moves that found it first. */
struct Replayed {
        std::string snapshot;
        std::string moves;
};

/**
 * The settled states a breadth-first search reaches when every state is made
 * afresh by replaying its moves from the start: no copies, no restores, no
 * keys. Branches end as the solver ends them: a fish died, or a goal can no
 * longer be met. Symbols are tried in the solver's order (fish by fish: up,
 * down, left, right), so the states come in the order the solver numbers them.
 */
std::vector<Replayed> replayedStates(const char *picture, const std::vector<Goals> &goals)
{
    std::string symbols;
    std::set<std::string> seen;
    std::vector<Replayed> found;
    {
        TextRoom start(picture);
        EXPECT_TRUE(start.room.settle());
        EXPECT_FALSE(start.room.getControls()->hasDeadFish()) << picture;
        seen.insert(snapshot(start));
        found.push_back(Replayed{snapshot(start), ""});
        const Controls *controls = start.room.getControls();
        for (int i = 0; i < controls->getUnitCount(); ++i) {
            const ControlSym &sym = controls->getUnit(i)->getSymbols();
            symbols += std::string() + sym.getUp() + sym.getDown() + sym.getLeft() + sym.getRight();
        }
    }
    for (size_t next = 0; next < found.size(); ++next) {
        for (char symbol : symbols) {
            TextRoom room(picture);
            for (const Goals &g : goals) {
                room.setGoal(g.fish[0], g.goal);
            }
            const std::string moves = found[next].moves + symbol;
            bool performed = true;
            for (char c : moves) {
                performed = room.room.tryMove(c);
            }
            if (!performed || !room.room.settle() || room.room.getControls()->hasDeadFish()
                || !room.room.canFinish()) {
                continue;
            }
            if (seen.insert(snapshot(room)).second) {
                found.push_back(Replayed{snapshot(room), moves});
            }
        }
    }
    return found;
}

/**
 * Rooms that use every rule of a round; 'r' sits sealed in a pocket with
 * the goal to leave (or cannot reach the way out), so no room is ever solved
 * and the searches store every state they can reach.
 */
struct RuleRoom {
        const char *room;
        std::vector<Goals> goals;
};
const RuleRoom RULE_ROOMS[] = {
    // Falls off ledges and onto each other, a heavy item only the big fish
    // moves, fish that die under a falling or a heavy item (cut).
    {"######\n#.aB.#\n#.#b##\n#s.cS#\n######\n#r####\n######\n", {{"r", "goal_out"}}},
    {"######\n#.a..#\n#.#b.#\n#s..S#\n######\n", {{"s", "goal_out"}}},
    // The small fish can leave, which the restores between siblings must undo.
    {"#######\n#s.a...\n##.#.##\n#.AS.r#\n#######\n", {{"r", "goal_out"}}},
    // An output the small fish swims into; after two fish it is full and
    // becomes a light item that falls.
    {"########\n#......#\n<s.S.a.#\n#.###..#\n########\n#r######\n########\n", {{"r", "goal_out"}}},
    // An L-shaped item and a light one leave through the open right edge
    // by themselves once pushed there, pushing what is in their way.
    {"#######\n#s.ab..\n#.#bb##\n#S....#\n#######\n#r#####\n#######\n",
        {{"b", "goal_out"}, {"a", "goal_out"}, {"r", "goal_out"}}},
    // Items stacked on the big fish, on the small one and on each other:
    // what may rest on whom, and the stress of a stack swept sideways.
    {"######\n#ab..#\n#cA.##\n#SDs.#\n######\n#r####\n######\n", {{"r", "goal_out"}}},
};

TEST(Solver, EveryStoredStateIsWhatItsMovesMakeOfAFreshRoom)
{
    // Each stored state, put into the searched room from its key, is the
    // state a room built afresh is left in by the moves the search found it
    // with, replayed as a saved game is; state for state, by the lean round
    // and by the room's own round alike.
    for (const RuleRoom &c : RULE_ROOMS) {
        const std::vector<Replayed> replayed = replayedStates(c.room, c.goals);
        for (bool lean : {true, false}) {
            TextRoom searched(c.room);
            for (const Goals &g : c.goals) {
                searched.setGoal(g.fish[0], g.goal);
            }
            Solver::Limits limits;
            limits.maxStates = 0;
            limits.maxSeconds = 0;
            limits.leanRound = lean;
            Solver solver(&searched.room);
            const Solver::Result result = solver.solve(limits);
            EXPECT_EQ(lean, result.leanRound) << c.room << result.leanRefusal;
            ASSERT_TRUE(result.exhausted) << c.room;
            EXPECT_GT(result.stored, 20) << c.room;
            ASSERT_EQ(replayed.size(), static_cast<size_t>(result.stored)) << c.room << "lean " << lean;
            EXPECT_EQ(result.stored, result.expanded) << c.room;
            for (size_t state = 0; state < replayed.size(); ++state) {
                solver.placeState(static_cast<long long>(state));
                ASSERT_EQ(replayed[state].snapshot, snapshot(searched)) << c.room << "lean " << lean
                                                                        << " state " << state << " moves " << replayed[state].moves;
            }
            // Moves are found again by expanding the depth before: a sample will do.
            for (size_t state = 0; state < replayed.size(); state += 1 + replayed.size() / 8) {
                EXPECT_EQ(replayed[state].moves, solver.movesTo(static_cast<long long>(state))) << c.room;
            }
        }
    }
}

TEST(Solver, ARoomTheLeanRoundCannotPlayIsSearchedByTheRoomsOwnRound)
{
    // Item 'a' is two cells a thousand apart in both directions. Gone from
    // the room, where the room puts lost models, it would still reach into
    // it: the lean round refuses the room and says why, and the search
    // gives the answer of the room's own round.
    const int size = 1003;
    std::string picture = std::string(size, '#') + "\n" + ".s..#" + std::string(size - 5, '.') + "\n"
        + "##a##" + std::string(size - 5, '.') + "\n" + "#####" + std::string(size - 5, '.') + "\n";
    for (int row = 4; row < size - 1; ++row) {
        picture += std::string(size, '.') + "\n";
    }
    picture += std::string(size - 1, '.') + "a\n";
    const auto search = [&picture](bool lean) {
        TextRoom room(picture);
        room.setGoal('s', "goal_escape");
        Solver::Limits limits;
        limits.leanRound = lean;
        return Solver(&room.room).solve(limits);
    };
    const Solver::Result refused = search(true);
    EXPECT_FALSE(refused.leanRound);
    EXPECT_EQ("model too large to leave the room", refused.leanRefusal);
    EXPECT_TRUE(refused.solved);
    EXPECT_EQ("l", refused.moves);
    const Solver::Result full = search(false);
    EXPECT_EQ(full.moves, refused.moves);
    EXPECT_EQ(full.stored, refused.stored);
}

TEST(Solver, StoredStatesAreNamedByTheirNumbersOnly)
{
    TextRoom room("#####\n#s..#\n#####\n");
    room.setGoal('s', "goal_escape");
    Solver solver(&room.room);
    EXPECT_THROW(solver.movesTo(0), LogicException);
    const Solver::Result result = solver.solve(Solver::Limits());
    ASSERT_EQ(6, result.stored);
    EXPECT_EQ("", solver.movesTo(0));
    EXPECT_THROW(solver.movesTo(6), LogicException);
    EXPECT_THROW(solver.placeState(-1), LogicException);
}

TEST(Solver, ARoomWithoutFishHasNothingToSearch)
{
    // No symbol: the start is all there is, and the room is proven unsolvable.
    TextRoom room("#..#\n#a.#\n####\n");
    room.setGoal('a', "goal_out");
    const Solver::Result result = Solver(&room.room).solve(Solver::Limits());
    EXPECT_FALSE(result.solved);
    EXPECT_TRUE(result.exhausted);
    EXPECT_EQ(1, result.stored);
}

TEST(Solver, AnAlreadySolvedRoomNeedsNoMoves)
{
    const Solver::Result result = solveRoom("#s.#\n####\n", {{"s", "goal_alive"}});
    EXPECT_TRUE(result.solved);
    EXPECT_EQ("", result.moves);
    EXPECT_EQ(0, result.expanded);
}

TEST(Solver, AShutInFishIsProvenUnsolvableAfterTheWholeSpace)
{
    const Solver::Result result = solveRoom("#####\n#s..#\n#####\n", {{"s", "goal_escape"}});
    EXPECT_FALSE(result.solved);
    EXPECT_TRUE(result.exhausted);
    // Three cells and two look sides.
    EXPECT_EQ(6, result.stored);
    EXPECT_EQ(6, result.expanded);
}

TEST(Solver, BranchesThatCanNoLongerFinishAreCut)
{
    // The small fish must live, and the heavy item drops on it when the
    // big fish swims away below the item; every other place is searched.
    const char *room = "#####\n#.A.#\n#.S.#\n#s..#\n#####\n";
    const Solver::Result cut = solveRoom(room, {{"s", "goal_alive"}, {"S", "goal_escape"}});
    EXPECT_FALSE(cut.solved);
    EXPECT_TRUE(cut.exhausted);
    const Solver::Result free = solveRoom(room, {{"S", "goal_alive"}});
    EXPECT_TRUE(free.solved);
}

TEST(Solver, LimitsStopTheSearchWithoutClaimingAProof)
{
    const char *room = "##########\n#s.......#\n#........#\n#..S.....#\n#........#\n###.######\n";
    Solver::Limits limits;
    limits.maxStates = 10;
    const Solver::Result result = solveRoom(room, {{"s", "goal_escape"}}, limits);
    EXPECT_FALSE(result.solved);
    EXPECT_FALSE(result.exhausted);
    EXPECT_EQ(10, result.expanded);
    // A cancel flag set before the search stops it at its first check.
    std::atomic<bool> cancelled(true);
    Solver::Limits cancel;
    cancel.cancel = &cancelled;
    const Solver::Result stopped = solveRoom(room, {{"s", "goal_escape"}}, cancel);
    EXPECT_FALSE(stopped.solved);
    EXPECT_FALSE(stopped.exhausted);
    EXPECT_EQ(0, stopped.expanded);
    Solver::Limits none;
    none.maxStates = 0;
    none.maxSeconds = 0;
    EXPECT_TRUE(solveRoom(room, {{"s", "goal_escape"}}, none).solved);
}

TEST(Solver, KeysOfATwentyByFifteenRoomStaySmall)
{
    std::string picture = std::string(20, '#') + "\n";
    for (int y = 1; y < 14; ++y) {
        std::string row = "#" + std::string(18, '.') + "#";
        if (y == 13) {
            row = "#..abcdefghij..sS..#";
        }
        picture += row + "\n";
    }
    picture += std::string(20, '#') + "\n";
    Solver::Limits limits;
    limits.maxStates = 50;
    const Solver::Result result = solveRoom(picture.c_str(), {{"s", "goal_escape"}}, limits);
    EXPECT_LE(result.keyBytes, 32);
    EXPECT_GT(result.stored, 50);
}

TEST(Solver, SurveyCountsWhatCanBeCountedByHand)
{
    // The fish starts looking left; a turn is a move. In the corridor it
    // turns, swims to the open right edge and leaves: depth 3 holds (2,left)
    // and (3,right), depth 4 (3,left) and the solved room. A fish that left
    // keeps its look side, so in the shaft room up and down both leave at
    // once to one solved state, two strings, and after a turn to another.
    // In the last room the fish must swim over the item: pushing it right
    // drops it into the shaft, where it blocks the way out for good (7
    // places of the fish, two look sides), and pushing it left is harmless.
    // 12 states with the item at its start, 12 with it pushed left, 14
    // with it in the shaft, and two solved rooms (look sides) for each of
    // the first two.
    struct Case {
            const char *room;
            long long reachable;
            std::vector<long long> byDepth;
            int shortest;
            unsigned long long count;
            long long deadEnds;
            int deepestLive;
            const char *deepestMoves;
    };
    const Case cases[] = {
        {"#####\n#s...\n#####\n", 7, {1, 1, 1, 2, 2}, 4, 1, 0, 4, "rrrl"},
        {"#.#\n#s#\n#.#\n", 4, {1, 2, 1}, 1, 2, 0, 1, "r"},
        {"#####\n#...#\n#sa.#\n###.#\n###.#\n", 42, {}, 7, 2, 14, -1, ""},
    };
    for (const Case &c : cases) {
        const Solver::Survey survey = surveyRoom(c.room, {{"s", "goal_escape"}});
        EXPECT_TRUE(survey.result.solved) << c.room;
        EXPECT_TRUE(survey.result.exhausted) << c.room;
        EXPECT_EQ(c.reachable, survey.result.stored) << c.room;
        if (!c.byDepth.empty()) {
            EXPECT_EQ(c.byDepth, survey.byDepth) << c.room;
        }
        long long total = 0;
        for (long long n : survey.byDepth) {
            total += n;
        }
        EXPECT_EQ(c.reachable, total) << c.room;
        EXPECT_EQ(c.shortest, static_cast<int>(survey.result.moves.size())) << c.room;
        EXPECT_TRUE(solvedBy(c.room, {{"s", "goal_escape"}}, survey.result.moves)) << c.room;
        EXPECT_EQ(c.count, survey.shortestCount) << c.room;
        EXPECT_EQ(c.deadEnds, survey.deadEnds) << c.room;
        if (c.deepestLive >= 0) {
            EXPECT_EQ(c.deepestLive, survey.deepestLive) << c.room;
            EXPECT_EQ(c.deepestMoves, survey.deepestLiveMoves) << c.room;
        }
        // The deepest live state can still be solved: its moves and a solution from there do it.
        TextRoom there(c.room);
        there.setGoal('s', "goal_escape");
        for (char move : survey.deepestLiveMoves) {
            ASSERT_TRUE(there.room.tryMove(move)) << c.room;
        }
        ASSERT_TRUE(there.room.settle());
        EXPECT_FALSE(there.room.isSolved()) << c.room;
        EXPECT_TRUE(Solver(&there.room).solve(Solver::Limits()).solved) << c.room;
    }
}

TEST(Solver, SurveyOfAnUnsolvableRoomFindsOnlyDeadEnds)
{
    const Solver::Survey shut = surveyRoom("#####\n#s..#\n#####\n", {{"s", "goal_escape"}});
    EXPECT_FALSE(shut.result.solved);
    EXPECT_TRUE(shut.result.exhausted);
    EXPECT_EQ(std::vector<long long>({1, 1, 1, 2, 1}), shut.byDepth);
    EXPECT_EQ(6, shut.deadEnds);
    EXPECT_EQ(0u, shut.shortestCount);
    EXPECT_EQ(-1, shut.deepestLive);
    // A limit leaves the dead ends unknown.
    Solver::Limits limits;
    limits.maxStates = 2;
    const Solver::Survey cut = surveyRoom("#####\n#s..#\n#####\n", {{"s", "goal_escape"}}, limits);
    EXPECT_FALSE(cut.result.exhausted);
    EXPECT_EQ(2, cut.result.expanded);
    EXPECT_EQ(-1, cut.deadEnds);
}

TEST(Solver, EveryFishSymbolIsSearchedUpToTheLimitAndBeyondItTheRoomIsRefused)
{
    // Five extra fish of four symbols each, and only the last one can leave:
    // no symbol may be dropped. Seventeen such fish have too many symbols.
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+-*/%&";
    const auto roomOf = [&letters](int fish, std::map<char, std::string> *kinds) {
        std::string row = "#";
        for (int i = 0; i < fish; ++i) {
            const char c = static_cast<char>('a' + i);
            (*kinds)[c] = "fish_extra-" + letters.substr(static_cast<size_t>(i) * 4, 4);
            row += c;
        }
        const std::string wall(row.size() + 1, '#');
        return wall + "\n" + row + ".\n" + wall + "\n";
    };
    std::map<char, std::string> five;
    const std::string fiveRoom = roomOf(5, &five);
    TextRoom room(fiveRoom, five);
    room.setGoal('e', "goal_escape");
    const Solver::Result result = Solver(&room.room).solve(Solver::Limits());
    EXPECT_TRUE(result.solved);
    EXPECT_EQ("TT", result.moves);
    std::map<char, std::string> many;
    const std::string manyRoom = roomOf(17, &many);
    TextRoom crowded(manyRoom, many);
    EXPECT_THROW(Solver(&crowded.room).solve(Solver::Limits()), LayoutException);
}

TEST(Solver, TwoThreadsGiveTheAnswerAndTheCountsOfOne)
{
    // Solved, proven unsolvable, cut by a limit in the middle of a run, and
    // a survey: every figure must match, state for state.
    std::string wide = std::string(20, '#') + "\n";
    for (int y = 1; y < 9; ++y) {
        wide += y == 8 ? "#..ab.cdA.sS.e.....#\n" : y == 4 ? "#...####.....###...#\n"
                                                           : "#" + std::string(18, '.') + "#\n";
    }
    wide += std::string(20, '#') + "\n";
    struct Case {
            std::string room;
            std::vector<Goals> goals;
            long long maxStates;
    };
    const Case cases[] = {
        {"#######\n#sa....\n###.###\n#######\n", {{"s", "goal_escape"}}, 0},
        {"######\n#.a..#\n#.#b.#\n#s..S#\n######\n", {{"s", "goal_out"}}, 0},
        {"#####\n#...#\n#sa.#\n###.#\n###.#\n", {{"s", "goal_escape"}}, 0},
        {wide, {{"s", "goal_escape"}}, 3001},
    };
    for (const Case &c : cases) {
        Solver::Limits one;
        one.maxStates = c.maxStates;
        one.maxSeconds = 0;
        Solver::Limits two = one;
        two.threads = 2;
        const Solver::Result a = solveRoom(c.room.c_str(), c.goals, one);
        const Solver::Result b = solveRoom(c.room.c_str(), c.goals, two);
        EXPECT_EQ(2, b.threads);
        EXPECT_EQ(a.solved, b.solved) << c.room;
        EXPECT_EQ(a.exhausted, b.exhausted) << c.room;
        EXPECT_EQ(a.moves, b.moves) << c.room;
        EXPECT_EQ(a.expanded, b.expanded) << c.room;
        EXPECT_EQ(a.stored, b.stored) << c.room;
        const Solver::Survey p = surveyRoom(c.room.c_str(), c.goals, one);
        const Solver::Survey q = surveyRoom(c.room.c_str(), c.goals, two);
        EXPECT_EQ(p.result.stored, q.result.stored) << c.room;
        EXPECT_EQ(p.byDepth, q.byDepth) << c.room;
        EXPECT_EQ(p.shortestCount, q.shortestCount) << c.room;
        EXPECT_EQ(p.deadEnds, q.deadEnds) << c.room;
        EXPECT_EQ(p.deepestLiveMoves, q.deepestLiveMoves) << c.room;
    }
}

}

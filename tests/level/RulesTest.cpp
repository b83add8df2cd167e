/*
 * Checks the movement, push, output and death rules of a room built from a text picture. In the
 * picture each letter is a cell of the model it names, '#' is the fixed wall and '.' is empty. The
 * table tests replay move strings through TextRoom and compare the settled picture; a refused move
 * shows up as replay throwing LoadException. Other tests drive the room's rounds by hand with
 * settle, beginFall and finishRound to watch state that lasts one round, such as touch direction,
 * leaving depth and output capacity. Every test builds its own room, so no state is shared between
 * them.
 */
#include "TextRoom.h"

#include "level/Anim.h"
#include "effect/ViewEffect.h"
#include "gengine/BaseException.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using textroom::TextRoom;

// A room, the moves replayed into it, and the room at rest afterwards; an
// empty expectation means the last move is refused as a bad move.
struct MoveCase {
        // Printed with every failure so that a failing row of the table can be found.
        const char *name;
        const char *before;
        // Move symbols are replayed in order; in these rows lowercase letters steer the small fish
        // 's' and uppercase letters steer the big fish 'S'.
        const char *moves;
        const char *after;
        // Each character names a model that gets goal_out before the replay, which lets the border
        // give way to it; an empty string sets no goals.
        const char *goOut;
};

// Rows come in contrasting pairs. A fish wholly before '<' enters it, but if either half faces a
// wall or an item the whole fish stays. In the last row the first left push moves the item and the
// second drops it down the shaft.
const MoveCase MOVE_CASES[] = {
    {"small fish pushes a row of light items",
        "#######\n#.abcs#\n#######\n", "l", "#######\n#abcs.#\n#######\n", ""},
    {"a heavy item anywhere in the row stops the small fish",
        "#######\n#.aBcs#\n#######\n", "l", nullptr, ""},
    {"big fish pushes a heavy item and a light one",
        "######\n#.aBS#\n######\n", "L", "######\n#aBS.#\n######\n", ""},
    {"a fish is never pushed",
        "#####\n#.sS#\n#####\n", "L", nullptr, ""},
    {"an item against the other fish cannot be pushed",
        "######\n#.saS#\n######\n", "L", nullptr, ""},
    {"a wall at the end of the row blocks",
        "######\n##abs#\n######\n", "l", nullptr, ""},
    {"the border blocks a model that should not go out",
        "as.\n###\n", "l", nullptr, ""},
    {"an item that should go out is pushed through the edge",
        "....\n.as.\n####\n", "l", "....\n.s..\n####\n", "a"},
    {"a fish that should go out swims through the edge",
        "....\n.s..\n####\n", "l", "....\n....\n####\n", "s"},
    {"right while facing left only turns",
        "#.s.#\n#####\n", "r", "#.s.#\n#####\n", ""},
    {"the second right moves",
        "#.s.#\n#####\n", "rr", "#..s#\n#####\n", ""},
    {"moves of a dead fish are refused",
        "#A#\n#s#\n###\n", "u", nullptr, ""},
    {"a symbol of no fish is refused",
        "#s.#\n####\n", "x", nullptr, ""},
    {"a fish wholly before an output goes into it",
        "#####\n#<s.#\n#<s.#\n#####\n", "l", "#####\n#<..#\n#<..#\n#####\n", ""},
    {"a fish half before an output and half before a wall stays",
        "#####\n#<s.#\n##s.#\n#####\n", "l", nullptr, ""},
    {"a fish half before a wall and half before an output stays",
        "#####\n##s.#\n#<s.#\n#####\n", "l", nullptr, ""},
    {"a fish half before an output and half before an item stays",
        "######\n#.<s.#\n#.as.#\n######\n", "l", nullptr, ""},
    {"a pushed item falls off the ledge",
        "#....#\n#..as#\n#.####\n#.####\n######\n", "ll", "#....#\n#.s..#\n#.####\n#a####\n######\n", ""},
};

TEST(Rules, MovesAndPushes)
{
    for (const MoveCase &c : MOVE_CASES) {
        TextRoom room(c.before);
        // Goals must be in place before the replay, because whether the border blocks is decided
        // when the move is made.
        for (const char *g = c.goOut; *g; ++g) {
            room.setGoal(*g, "goal_out");
        }
        if (!c.after) {
            // A refused move is reported only by replay throwing LoadException, not by a return
            // value.
            EXPECT_THROW(room.replay(c.moves), LoadException) << c.name;
            continue;
        }
        // The exception is caught so that one unexpected refusal fails only this row, with its
        // name and message, and the loop goes on.
        try {
            room.replay(c.moves);
        } catch (const LoadException &e) {
            ADD_FAILURE() << c.name << ": " << e.what();
            continue;
        }
        EXPECT_EQ(c.after, room.picture()) << c.name;
        // The recorded moves equal the input, so a move that only turns the fish is still
        // recorded.
        EXPECT_EQ(c.moves, room.room.getMoves()) << c.name;
    }
}

TEST(Rules, BadMoveNamesTheSymbol)
{
    // The fish sits in a one-cell pocket, so 'l' is refused, and the message must quote the move
    // symbol.
    TextRoom room("#s#\n###\n");
    try {
        room.replay("l");
        FAIL();
    } catch (const LoadException &e) {
        EXPECT_EQ("load error - bad move; move='l'", std::string(e.what()));
    }
}

TEST(Rules, BlockedMoveTouchesTheChainUpToTheFirstWall)
{
    TextRoom room("#######\n#aBcs.#\n#######\n");
    room.settle();
    // Pushing left reaches c, the heavy B, a and the wall. The heavy B alone is enough to refuse
    // the move, yet every model up to and including the wall is marked as touched while none of
    // them moves.
    EXPECT_FALSE(room.model('s')->getRules()->moveDir(Dir::DIR_LEFT));
    for (char c : std::string("#aBcs")) {
        EXPECT_EQ(Dir::DIR_LEFT, room.model(c)->getRules()->getTouchDir()) << c;
        EXPECT_EQ(Dir::DIR_NO, room.model(c)->getRules()->getDir()) << c;
    }
    room.settle();
    EXPECT_EQ(Dir::DIR_NO, room.model('a')->getRules()->getTouchDir()) << "a touch lasts one round";
}

TEST(Rules, OutputSwallowsFishAndBecomesAnItemWhenFull)
{
    // The small fish needs two left moves to reach the output '<', and the big fish behind it
    // needs three.
    TextRoom room("#<.sS#\n######\n");
    room.replay("ll");
    EXPECT_TRUE(room.model('s')->isOut());
    EXPECT_TRUE(room.model('s')->isAlive());
    // One fish has gone in, so one place is left.
    EXPECT_EQ(1, room.model('<')->getOutCapacity());
    EXPECT_EQ("#<..S#\n######\n", room.picture());
    room.replay("LLL");
    EXPECT_TRUE(room.model('S')->isOut());
    // Once full, the output stops being an output and weighs as a light item; with no fish left in
    // the room, nothing can move.
    EXPECT_EQ(Cube::LIGHT, room.model('<')->getWeight());
    EXPECT_EQ(Dir::DIR_NO, room.model('<')->getOutDir());
    EXPECT_TRUE(room.room.cannotMove());
}

// The fish watched is the small one, or the big one where there is none.
struct DeathCase {
        const char *name;
        const char *room;
        const char *moves;
        // True when the watched fish must be dead after settling, replaying the moves and settling
        // again.
        bool fishDies;
};

// Landing and resting are told apart. A light item kills only when it falls onto a fish, while a
// heavy one kills the small fish just by resting on it. Any support from a wall, a resting stack
// or the big fish shares the load, so nobody dies.
const DeathCase DEATH_CASES[] = {
    {"a heavy item on the small fish kills it",
        "#.A.#\n#.s.#\n#####\n", "", true},
    {"a heavy item on the big fish kills nobody",
        "#.A.#\n#.S.#\n#####\n", "", false},
    {"a heavy item on the small fish and a wall kills nobody",
        "#AA#\n#s##\n####\n", "", false},
    {"a light item on the small fish is harmless",
        "#a#\n#s#\n###\n", "", false},
    {"a heavy item on a light item on the small fish kills it",
        "#A#\n#a#\n#s#\n###\n", "", true},
    {"a light item that falls onto a fish kills it",
        "#a#\n#.#\n#s#\n###\n", "", true},
    {"a heavy item that falls onto the big fish kills it",
        "#A#\n#.#\n#S#\n###\n", "", true},
    {"a falling item that also lands on a wall kills nobody",
        "#aa#\n#..#\n#s##\n####\n", "", false},
    {"a light item pushed off a ledge onto a fish kills it",
        "######\n#..aS#\n#.####\n#s####\n######\n", "LL", true},
    {"an item pushed over the fish's back kills it",
        "######\n#.aS.#\n#ss###\n######\n", "L", true},
    {"unless it also rests on a resting stack",
        "#######\n#.aaS.#\n#bss###\n#######\n", "L", false},
    {"a heavy item shared with the big fish kills nobody",
        "#AA.#\n#sS.#\n#####\n", "", false},
};

TEST(Rules, Deaths)
{
    for (const DeathCase &c : DEATH_CASES) {
        TextRoom room(c.room);
        // Settling both before and after the moves lets falls started by the picture itself, and
        // falls started by the last move, finish.
        room.settle();
        room.replay(c.moves);
        room.settle();
        const Cube *fish = room.model(std::string(c.room).find('s') != std::string::npos ? 's' : 'S');
        EXPECT_EQ(c.fishDies, !fish->isAlive()) << c.name;
    }
}

TEST(Rules, DeadFishIsALightItemUntilItDisintegrates)
{
    // The heavy item lies on the small fish, so the first settle kills it.
    TextRoom room("#...#\n#.A.#\n#.s.#\n#####\n");
    room.settle();
    Cube *fish = room.model('s');
    ASSERT_FALSE(fish->isAlive());
    EXPECT_EQ(Cube::LIGHT, fish->getWeight());
    EXPECT_STREQ("dead", fish->getRules()->getState().c_str());
    EXPECT_FALSE(fish->getRules()->checkDead(Rules::ACTION_FALL)) << "a dead fish does not die again";

    // The disintegration effect is advanced by calling updateEffect directly, because no game loop
    // runs here; only after that does the next settle remove the fish.
    for (int i = 0; i < 14; ++i) {
        fish->getAnim()->getEffect()->updateEffect();
    }
    room.settle();
    EXPECT_TRUE(fish->isLost());
    EXPECT_FALSE(fish->isOut());
    EXPECT_EQ("#...#\n#...#\n#.A.#\n#####\n", room.picture()) << "the heavy item falls into its place";
}

TEST(Rules, LeavingModelStepsOutOneCellPerRoundAndReportsGooutOnce)
{
    // The fish is two cells wide at the left edge, so it needs two rounds to be wholly out;
    // beginFall starts a round, finishRound ends it, and the two must alternate.
    TextRoom room("....\nss..\n####\n");
    room.setGoal('s', "goal_escape");
    room.room.beginFall(false);
    // Depth counts the columns already past the edge: 1, then 2, then -1 once the model is out.
    EXPECT_EQ(1, room.model('s')->getRules()->getOutDepth());
    EXPECT_EQ("goout", room.model('s')->getRules()->getState());
    EXPECT_EQ(Cube::FIXED, room.model('s')->getWeight()) << "nothing pushes a leaving model";
    room.room.finishRound(false);
    room.room.beginFall(false);
    EXPECT_EQ(2, room.model('s')->getRules()->getOutDepth());
    EXPECT_EQ("normal", room.model('s')->getRules()->getState());
    room.room.finishRound(false);
    room.room.beginFall(false);
    EXPECT_EQ(-1, room.model('s')->getRules()->getOutDepth());
    EXPECT_TRUE(room.model('s')->isOut());
    EXPECT_TRUE(room.room.isSolved()) << "the round that marks it out falls nothing here";
}

TEST(Rules, SetLocationWithBothCoordinatesNegativeTakesTheModelOut)
{
    TextRoom room("#a.#\n####\n");
    // The move goes through the model's rules and the field follows: the old cell is freed and the
    // new one names the model.
    room.model('a')->getRules()->change_setLocation(V2(2, 0));
    EXPECT_EQ("#.a#\n####\n", room.picture());
    EXPECT_EQ(room.model('a'), room.room.askField(V2(2, 0)));
    // With both coordinates negative the model is taken out instead of placed, and its cell is
    // cleared.
    room.model('a')->getRules()->change_setLocation(V2(-1, -5));
    EXPECT_TRUE(room.model('a')->isOut());
    EXPECT_EQ(nullptr, room.room.askField(V2(2, 0)));
    // A location at INT_MAX must throw LayoutException rather than place the wall.
    EXPECT_THROW(room.model('#')->getRules()->change_setLocation(V2(INT_MAX, 0)), LayoutException);
}

}

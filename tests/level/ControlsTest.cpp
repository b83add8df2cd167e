/*
 * Checks how held keys, queued strokes, fish switching and a loaded move string steer fish in
 * rooms drawn as text, and what ends up in the recorded move string. Each test builds a TextRoom
 * from a picture, drives Room::nextRound with a FakeInput, then reads getMoves, the active fish
 * and the test lock. The first round after a room is built only activates the starting small fish.
 * Tests therefore either play one extra round or call settle first.
 */
#include "TextRoom.h"

#include "level/Anim.h"

#include <gtest/gtest.h>

namespace {

using textroom::FakeInput;
using textroom::TextRoom;

// Small fish 's' and big fish 'S' sit on one row, with walls on both sides and a floor of walls
// below, so a down key has nowhere to go.
const char *TWO_FISH = "#........#\n#...s..S.#\n##########\n";

// Plays rounds with the keys held; the first round activates the starting fish.
std::string play(TextRoom &room, std::initializer_list<SDLKey> keys, int rounds)
{
    // The same keys stay held for every round, and getMoves returns the whole record since the
    // room was built, not just these rounds.
    FakeInput input;
    input.keys.insert(keys.begin(), keys.end());
    for (int i = 0; i < rounds; ++i) {
        room.room.nextRound(&input);
    }
    return room.room.getMoves();
}

TEST(Controls, KeysDriveTheirFishAndTheArrowsTheActiveOne)
{
    struct Case {
            std::initializer_list<SDLKey> keys;
            const char *moves;
            char active;
    };
    // The arrows and j drive the small fish, while a drives the big one and makes it active. With
    // right and up held only "r" is recorded, and with left and right only "l". k asks the small
    // fish to go down into the floor, so nothing is recorded.
    const Case cases[] = {
        {{SDLK_LEFT}, "l", 's'},
        {{SDLK_j}, "l", 's'},
        {{SDLK_a}, "L", 'S'},
        {{SDLK_RIGHT, SDLK_UP}, "r", 's'},
        {{SDLK_LEFT, SDLK_RIGHT}, "l", 's'},
        {{SDLK_k}, "", 's'},
    };
    for (const Case &c : cases) {
        // Each case gets a fresh room, because moves and the active fish carry over between
        // rounds.
        TextRoom room(TWO_FISH);
        EXPECT_EQ(c.moves, play(room, c.keys, 2)) << c.moves;
        EXPECT_TRUE(room.room.getControls()->getActive()->equalsModel(room.model(c.active))) << c.moves;
    }
}

TEST(Controls, TheFirstRoundActivatesTheSmallFish)
{
    TextRoom room(TWO_FISH);
    EXPECT_EQ("", play(room, {SDLK_LEFT}, 1));
    // The activation round holds the test lock at 3 and leaves "activate" as the small fish's
    // action.
    EXPECT_EQ(3, room.lock.getLocked());
    EXPECT_EQ("activate", room.model('s')->getRules()->getAction());
    EXPECT_EQ("l", play(room, {SDLK_LEFT}, 1));
}

TEST(Controls, TurnIsRecordedAndAWallMoveIsNot)
{
    TextRoom room("#s.#\n####\n");
    // The fish starts facing left, so the first right press is a turn. It is recorded as "r", but
    // isLeft stays true until settle finishes the animation.
    EXPECT_EQ("r", play(room, {SDLK_RIGHT}, 2));
    EXPECT_TRUE(room.model('s')->isLeft());
    room.settle();
    EXPECT_FALSE(room.model('s')->isLeft());
    // This one is a real step from x=1 to x=2. Since x=3 is wall, the three rounds after it record
    // nothing.
    EXPECT_EQ("rr", play(room, {SDLK_RIGHT}, 1));
    EXPECT_EQ("rr", play(room, {SDLK_RIGHT}, 3)) << "the wall stops it, nothing more is recorded";
    EXPECT_EQ(V2(2, 0), room.model('s')->getLoc());
}

TEST(Controls, AKeyStrokeIsQueuedForTheNextRound)
{
    TextRoom room(TWO_FISH);
    room.settle();
    // Two strokes arrive before a round. Only a is taken, which moves the big fish and activates
    // it.
    room.room.controlEvent(SDLK_a);
    room.room.controlEvent(SDLK_j);
    EXPECT_EQ("L", play(room, {}, 1)) << "the first stroke wins, the second is dropped";
    room.settle();
    room.room.controlEvent(SDLK_LEFT);
    EXPECT_EQ("LL", play(room, {}, 1)) << "the arrows belong to the active fish";
}

TEST(Controls, ASingleStrokeMovesItsFishItsWay)
{
    struct Case {
            SDLKey key;
            const char *moves;
            char fish;
            V2 shift;
    };
    const Case cases[] = {
        {SDLK_UP, "u", 's', V2(0, -1)},
        {SDLK_DOWN, "d", 's', V2(0, 1)},
        {SDLK_i, "u", 's', V2(0, -1)},
        {SDLK_k, "d", 's', V2(0, 1)},
        {SDLK_w, "U", 'S', V2(0, -1)},
        {SDLK_s, "D", 'S', V2(0, 1)},
    };
    for (const Case &c : cases) {
        // The open row under the fish lets down moves succeed as well as up moves.
        TextRoom room("#........#\n#...s..S.#\n#........#\n##########\n");
        room.settle();
        const V2 from = room.model(c.fish)->getLoc();
        room.room.controlEvent(c.key);
        EXPECT_EQ(c.moves, play(room, {}, 1)) << c.moves;
        room.settle();
        EXPECT_EQ(from.plus(c.shift).toString(), room.model(c.fish)->getLoc().toString()) << c.moves;
        EXPECT_TRUE(room.room.getControls()->getActive()->equalsModel(room.model(c.fish))) << c.moves;
    }
}

TEST(Controls, SwitchingSkipsFishThatCannotDriveAndSpendsARound)
{
    // 'x' is an extra fish whose four symbols follow the up, down, left, right order checked in
    // CubeTest, so its left move is recorded as '4'. Marking the big fish busy makes switchFish
    // pass over it.
    TextRoom three("#..........#\n#.s.S.x....#\n############\n", {{'x', "fish_extra-8246"}});
    three.settle();
    Controls *controls = three.room.getControls();
    three.model('S')->setBusy(true);
    three.room.switchFish();
    EXPECT_TRUE(controls->getActive()->equalsModel(three.model('x')));
    EXPECT_EQ("", play(three, {SDLK_LEFT}, 1)) << "activation round";
    EXPECT_EQ("4", play(three, {SDLK_LEFT}, 1)) << "the extra fish's own left symbol";
    three.settle();
    EXPECT_NO_THROW(three.room.loadMove('6'));
    EXPECT_EQ("46", three.room.getMoves());
}

TEST(Controls, MovesStringRestoresTheActiveFish)
{
    TextRoom room(TWO_FISH);
    // The last move is upper case, so loading the string leaves the big fish active. The four
    // moves give a step count of 4.
    room.room.setMoves("llrU");
    EXPECT_TRUE(room.room.getControls()->getActive()->equalsModel(room.model('S')));
    EXPECT_EQ(4, room.room.getControls()->getStepCount());
    EXPECT_TRUE(room.room.getControls()->isPowerful());
}

TEST(Controls, DeadFishTakeNoRecordedMoves)
{
    // The big fish sits under item 'A', with walls on both sides.
    TextRoom big("#A#\n#S#\n#.#\n###\n");
    big.model('S')->change_die();
    EXPECT_FALSE(big.room.getControls()->makeMove('U'));
    EXPECT_TRUE(big.room.cannotMove());
}

TEST(Controls, LongSwimsSpeedUp)
{
    TextRoom room("#..............#\n#.............s#\n################\n");
    Cube *fish = room.model('s');
    // Twelve swim phases and five turn phases give the fish's animation a known length, and that
    // length sets the lock durations checked below.
    for (int i = 0; i < 12; ++i) {
        fish->getAnim()->addPhase("swam", 0);
    }
    for (int i = 0; i < 5; ++i) {
        fish->getAnim()->addPhase("turn", 0);
    }
    FakeInput input;
    input.keys.insert(SDLK_LEFT);
    // This is the activation round, kept out of the lock record.
    room.room.nextRound(&input);
    std::vector<int> locks;
    for (int i = 0; i < 11; ++i) {
        room.lock.reset();
        room.room.nextRound(&input);
        locks.push_back(room.lock.getLocked());
    }
    // Six steps hold the lock for 6 each, the next four for 4 each, and the last one for 2.
    EXPECT_EQ((std::vector<int>{6, 6, 6, 6, 6, 6, 4, 4, 4, 4, 2}), locks);

    input.keys = {SDLK_RIGHT};
    room.lock.reset();
    room.room.nextRound(&input);
    // Turning back holds the lock for 5, matching the five turn phases added above.
    EXPECT_EQ(5, room.lock.getLocked()) << "a turn lasts the whole turn animation";
}

}

/*
 * Unit tests of Room on TextRoom pictures with two recorders: RecordingMedia keeps each sound as
 * name@volume and each new round count, and RecordingHost counts plan kills and keeps the actors
 * whose sound was killed. Tests step the room with nextRound, or with beginFall and finishRound in
 * pairs, then check the picture, the last action, goals and sounds.
 */
#include "TextRoom.h"

#include "level/RoomHost.h"
#include "level/RoomMedia.h"
#include "gengine/BaseException.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using textroom::TextRoom;

class RecordingMedia : public RoomMedia {
    public:
        std::vector<std::string> *sounds;
        std::vector<int> *phases;
        RecordingMedia(std::vector<std::string> *s, std::vector<int> *p)
            : sounds(s), phases(p) {}
        void playSound(const std::string &name, int volume) override
        {
            sounds->push_back(name + "@" + std::to_string(volume));
        }
        void noteNewRound(int count) override { phases->push_back(count); }
        V2 getFieldPos(const V2 &screenPos) const override { return screenPos.shrink(15); }
};

class RecordingHost : public RoomHost {
    public:
        int killPlans = 0;
        std::vector<int> killedSounds;
        void killPlan() override { ++killPlans; }
        // Only actor 1 is reported as talking.
        bool isTalking(int actor) const override { return actor == 1; }
        void killSound(int actor) override { killedSounds.push_back(actor); }
        void removeDialogs() override {}
};

TEST(Room, LandingPlaysTheImpactOfTheHeaviestModelOnce)
{
    struct Case {
            const char *room;
            const char *sound;
            int rounds;
    };
    // A light or heavy item falling two rows takes two falling rounds and one quiet round, 3 in
    // all; two items landing side by side take 2 and play only the heavy impact.
    const Case cases[] = {
        {"#a#\n#.#\n#.#\n###\n", "impact_light@50", 3},
        {"#A#\n#.#\n#.#\n###\n", "impact_heavy@50", 3},
        {"#aA#\n#..#\n####\n", "impact_heavy@50", 2},
    };
    for (const Case &c : cases) {
        TextRoom room(c.room);
        std::vector<std::string> sounds;
        std::vector<int> phases;
        room.room.takeMedia(new RecordingMedia(&sounds, &phases));
        int rounds = 0;
        // Rounds run until one ends with no action, capped at 20; the quiet round is counted.
        do {
            room.room.nextRound(nullptr);
            ++rounds;
        } while (room.room.getLastAction() != Rules::ACTION_NO && rounds < 20);
        EXPECT_EQ(c.rounds, rounds) << c.room;
        EXPECT_EQ(std::vector<std::string>{c.sound}, sounds) << c.room;
    }
}

TEST(Room, ItemsFallTogetherAndAStackOnAFishStays)
{
    // a rests on b and c on the fish; a and b fall one row together while c stays on the fish.
    TextRoom room("#a.#\n#bc#\n#.s#\n####\n");
    room.room.nextRound(nullptr);
    EXPECT_EQ(Rules::ACTION_FALL, room.room.getLastAction());
    EXPECT_FALSE(room.room.isSolved()) << "a room is not solved while anything falls";
    room.settle();
    EXPECT_EQ("#..#\n#ac#\n#bs#\n####\n", room.picture());
    EXPECT_TRUE(room.model('s')->isAlive());
    EXPECT_TRUE(room.room.isSolved());
}

TEST(Room, FastFallingEndsTheFallAndLetsTheFishMoveInTheSameRound)
{
    TextRoom room("#a..#\n#...#\n#...#\n#..s#\n#####\n");
    room.room.setFastFalling(true);
    textroom::FakeInput input;
    input.keys.insert(SDLK_LEFT);
    // With fast falling the item drops all three rows in one round, and the left key is not yet
    // taken.
    room.room.nextRound(&input);
    EXPECT_EQ("#...#\n#...#\n#...#\n#a.s#\n#####\n", room.picture());
    EXPECT_EQ("", room.room.getMoves()) << "the first round at rest activates the fish";
    room.room.nextRound(&input);
    EXPECT_EQ("l", room.room.getMoves());
}

TEST(Room, NothingFallsWhileAModelLeaves)
{
    TextRoom room("......\nss...a\n####..\n");
    room.setGoal('s', "goal_escape");
    // In each of the first two rounds the fish moves one step further out, out depth 1 then 2,
    // while the item above the gap is held.
    for (int step = 1; step <= 2; ++step) {
        EXPECT_TRUE(room.room.beginFall(false));
        EXPECT_EQ(Rules::ACTION_MOVE, room.room.getLastAction());
        EXPECT_EQ(step, room.model('s')->getRules()->getOutDepth());
        EXPECT_FALSE(room.model('a')->getRules()->isFalling()) << "the item waits for the leaving fish";
        room.room.finishRound(false);
    }
    EXPECT_TRUE(room.room.beginFall(false));
    EXPECT_TRUE(room.model('s')->isOut());
    EXPECT_EQ(Rules::ACTION_FALL, room.room.getLastAction()) << "falling resumes in the round that marks it out";
    room.room.finishRound(false);
    room.settle();
    EXPECT_EQ("......\n......\n####.a\n", room.picture());
}

TEST(Room, ARecordedMoveIsRefusedWhileTheRoomIsBusy)
{
    struct Case {
            const char *name;
            const char *room;
            const char *goOut;
            bool busy;
    };
    const Case cases[] = {
        {"an item falls", "#a...#\n#....#\n#..s.#\n######\n", "", true},
        {"a model steps out", "a..s.\n#####\n", "a", true},
        {"the room is at rest", "#a...#\n#....#\n#..s.#\n######\n", "", false},
    };
    for (const Case &c : cases) {
        TextRoom room(c.room);
        for (const char *g = c.goOut; *g; ++g) {
            room.setGoal(*g, "goal_out");
        }
        // A busy room has an action under way after beginFall; the rest case settles first so
        // beginFall finds nothing to do.
        if (c.busy) {
            room.room.beginFall(false);
            ASSERT_NE(Rules::ACTION_NO, room.room.getLastAction()) << c.name;
        } else {
            ASSERT_TRUE(room.settle()) << c.name;
            room.room.beginFall(false);
        }
        // A move is taken only at rest: then it is recorded and sets the fish's direction.
        EXPECT_EQ(!c.busy, room.room.makeMove('l')) << c.name;
        EXPECT_EQ(c.busy ? "" : "l", room.room.getMoves()) << c.name;
        EXPECT_EQ(c.busy ? Dir::DIR_NO : Dir::DIR_LEFT, room.model('s')->getRules()->getDir()) << c.name;
        room.room.finishRound(false);
    }
}

TEST(Room, DeathsAndDeparturesStopThePlan)
{
    RecordingHost host;
    RoundLock lock;
    std::vector<std::string> sounds;
    std::vector<int> phases;
    {
        Room room(3, 3, "", &lock, &host);
        room.takeMedia(new RecordingMedia(&sounds, &phases));
        room.addModel(ModelFactory::createModel("item_heavy", V2(1, 1), "X"), nullptr);
        room.addModel(ModelFactory::createModel("fish_small", V2(1, 2), "X"), ModelFactory::createUnit("fish_small"));
        room.getModel(1)->takeDialogs(&host);
        // Actor 1 is talking, so the fish's state is "talking".
        EXPECT_EQ("talking", room.getModel(1)->getRules()->getState());
        // The heavy item kills the fish in one round: its sound is killed, the death sound plays
        // at full volume and the plan is stopped.
        room.nextRound(nullptr);
        EXPECT_FALSE(room.getModel(1)->isAlive());
        EXPECT_EQ(std::vector<int>{1}, host.killedSounds);
        EXPECT_EQ(std::vector<std::string>{"dead_small@100"}, sounds);
        EXPECT_EQ(1, host.killPlans);
        EXPECT_FALSE(room.canFinish() && room.getModel(1)->getGoal().getAlive() == Goal::SATISFY_TRUE);
    }
    EXPECT_EQ(2, host.killPlans) << "destroying the room stops the plan";
}

TEST(Room, GoalsDecideSolvedAndCanFinish)
{
    TextRoom room("#....#\n#.s..#\n######\n");
    room.setGoal('s', "goal_alive");
    room.settle();
    EXPECT_TRUE(room.room.isSolved());
    EXPECT_TRUE(room.room.canFinish());
    // Escaping is still possible, so the room is unsolved yet can finish; a dead fish ends both.
    room.setGoal('s', "goal_escape");
    EXPECT_FALSE(room.room.isSolved());
    EXPECT_TRUE(room.room.canFinish());
    room.model('s')->change_die();
    EXPECT_FALSE(room.room.canFinish());
    EXPECT_TRUE(room.room.cannotMove());
}

TEST(Room, BadIndexAndOccupiedPlaceAreRefused)
{
    TextRoom room("#s.#\n####\n");
    EXPECT_THROW(room.room.getModel(-1), LogicException);
    EXPECT_THROW(room.room.getModel(2), LogicException);
    try {
        room.room.getModel(7);
    } catch (const LogicException &e) {
        EXPECT_EQ("bad model index; model_index=7", std::string(e.what()));
    }
    // A big fish at (1,0) overlaps the room, so adding it throws and the count stays 2; the next
    // add gets index 2.
    EXPECT_THROW(room.room.addModel(ModelFactory::createModel("fish_big", V2(1, 0), "X"),
                     ModelFactory::createUnit("fish_big")),
        LayoutException);
    EXPECT_EQ(2, room.room.getModelCount());
    EXPECT_EQ(2, room.room.addModel(ModelFactory::createModel("item_light", V2(2, 0), "X"), nullptr));
    // A cell outside the room answers with a model of index -1.
    EXPECT_EQ(-1, room.room.askField(V2(9, 9))->getIndex());
}

}

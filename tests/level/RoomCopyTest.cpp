/*
 * Checks RoomCopy::make on rooms built from text pictures by TextRoom. describe renders every
 * model's state, the cell grid and the move status into one string, so equal strings mean equal
 * rooms. One test plays the same moves on the original and the copy from several starting points
 * and compares each result and the settled rooms; the other shows that moves on the copy leave the
 * original alone and that the original refuses state saved from the copy.
 */
#include "TextRoom.h"

#include "level/RoomCopy.h"
#include "level/RoomState.h"
#include "gengine/BaseException.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

namespace {

using textroom::TextRoom;

/** Everything a round can change, models and cells, by model index. */
std::string describe(const Room &room)
{
    std::ostringstream out;
    for (int i = 0; i < room.getModelCount(); ++i) {
        const Cube *m = room.getModel(i);
        out << i << ":" << m->getLoc().toString() << m->isAlive() << m->isOut() << m->isLost()
            << m->isLeft() << m->getWeight() << " ";
    }
    out << "\n";
    for (int y = 0; y < room.getH(); ++y) {
        for (int x = 0; x < room.getW(); ++x) {
            // Each cell shows the letter of its model's index, A for model 0, or a dot where
            // askField returns null.
            const Cube *m = room.askField(V2(x, y));
            out << (m ? static_cast<char>('A' + m->getIndex()) : '.');
        }
        out << "\n";
    }
    out << room.getMoves() << " " << room.getLastAction() << " " << room.isSolved() << room.canFinish();
    return out.str();
}

// Both fish, light and heavy items that fall, and a way out at the bottom.
const char *const ROOM =
    "##########\n"
    "#..a.....#\n"
    "#s.B..b..#\n"
    "#.####.#.#\n"
    "#S.......#\n"
    "#######.##\n";

TEST(RoomCopy, PlaysOnExactlyAsTheOriginalFromAnyMoment)
{
    struct Case {
            const char *before;
            const char *after;
    };
    const Case cases[] = {
        {"", "rrddRRRRRRd"},
        {"urr", "rrrdlllD"},
        // Copied with the last move still to settle, items about to fall.
        {"urrrrr", "dddRRRRR"},
    };
    for (const Case &c : cases) {
        TextRoom original(ROOM);
        original.setGoal('s', "goal_escape");
        // The moves before the copy are played on the original only; refused ones are simply
        // ignored.
        for (const char *p = c.before; *p; ++p) {
            original.room.tryMove(*p);
        }
        std::unique_ptr<Room> copy = RoomCopy::make(original.room);
        EXPECT_EQ(describe(original.room), describe(*copy)) << c.before;
        for (const char *p = c.after; *p; ++p) {
            // Both rooms must accept or refuse every move alike.
            EXPECT_EQ(original.room.tryMove(*p), copy->tryMove(*p)) << c.before << " then " << *p;
        }
        EXPECT_TRUE(original.room.settle());
        EXPECT_TRUE(copy->settle());
        EXPECT_EQ(describe(original.room), describe(*copy)) << c.before << " then " << c.after;
    }
}

TEST(RoomCopy, OwnsNothingOfTheOriginal)
{
    TextRoom original(ROOM);
    original.setGoal('s', "goal_escape");
    const std::string before = describe(original.room);
    std::unique_ptr<Room> copy = RoomCopy::make(original.room);
    for (char symbol : std::string("rrddRRRRRR")) {
        copy->tryMove(symbol);
    }
    copy->settle();
    EXPECT_NE(before, describe(*copy));
    EXPECT_EQ(before, describe(original.room));
    // The copy's state does not fit the original, and the copy outlives nothing.
    RoomState state;
    copy->saveState(&state);
    // State saved from the copy makes restoreState on the original throw LogicException.
    EXPECT_THROW(original.room.restoreState(state), LogicException);
    // The original still plays after the copy is destroyed.
    copy.reset();
    EXPECT_TRUE(original.room.tryMove('r'));
}

}

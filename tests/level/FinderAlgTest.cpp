/*
 * Checks path finding and mouse control. FinderAlg gives the first direction of a shortest path
 * that the active fish's whole shape can take. The mouse buttons either walk that path or move
 * straight, and a left click selects a fish. FinderField keeps the closed cells of a search.
 */
#include "TextRoom.h"

#include "level/FinderAlg.h"
#include "level/FinderField.h"

#include <gtest/gtest.h>

namespace {

using textroom::FakeInput;
using textroom::TextRoom;

Dir::eDir firstStep(const char *picture, V2 dest)
{
    TextRoom room(picture);
    // The finder is sized to the room, and findDir follows the active fish, which is the small one
    // here.
    FinderAlg finder(room.room.getW(), room.room.getH());
    return finder.findDir(room.room.getControls()->getActive(), dest);
}

TEST(FinderAlg, FirstStepOfAShortestFreePath)
{
    struct Case {
            const char *name;
            const char *room;
            V2 dest;
            Dir::eDir dir;
    };
    // DIR_NO covers both an arrival already made and a destination that cannot be reached. When
    // paths tie, left wins over up. Items block the path just as walls do. The two-cell tall fish
    // cannot pass a one-row gap.
    const Case cases[] = {
        {"destination inside the fish's rectangle", "#...#\n#.ss#\n#####\n", V2(3, 1), Dir::DIR_NO},
        {"around a wall", "#....#\n#.s#.#\n######\n", V2(4, 1), Dir::DIR_UP},
        {"a tie between left and up goes left", "#...#\n#..s#\n#####\n", V2(1, 0), Dir::DIR_LEFT},
        {"unreachable", "#.#.#\n#s#.#\n#####\n", V2(3, 1), Dir::DIR_NO},
        {"items are obstacles too", "#.....#\n#.sa..#\n#######\n", V2(5, 1), Dir::DIR_UP},
        {"a tall fish does not fit a low tunnel", "#s....\n#s###.\n#.....\n######\n", V2(3, 2), Dir::DIR_NO},
        {"a tall fish covers a tunnel cell from above", "#s.....\n#s.....\n#..#...\n#######\n", V2(2, 2), Dir::DIR_RIGHT},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.dir, firstStep(c.room, c.dest)) << c.name;
    }
}

TEST(FinderAlg, MouseButtonsWalkOrGoStraight)
{
    const char *picture = "#.....#\n#.s#..#\n#######\n";
    // One round each; the right button toward the wall only turns the fish.
    struct Case {
            bool left;
            V2 cell;
            const char *moves;
    };
    // A left click walks around the wall at [3,1], so its first step is up. A right click toward
    // [4,1] only turns the fish, which starts facing left, while one toward [1,1] steps left. A
    // left click on the fish's own cell records nothing.
    const Case cases[] = {
        {true, V2(4, 1), "u"},
        {false, V2(4, 1), "r"},
        {false, V2(1, 1), "l"},
        {true, V2(2, 1), ""},
    };
    for (const Case &c : cases) {
        TextRoom room(picture);
        room.settle();
        FakeInput input;
        input.left = c.left;
        input.right = !c.left;
        input.pointAt(c.cell.getX(), c.cell.getY());
        room.room.nextRound(&input);
        EXPECT_EQ(c.moves, room.room.getMoves()) << c.left << c.cell.toString();
    }
}

TEST(FinderAlg, SelectingAFishActivatesIt)
{
    TextRoom room("#........#\n#...s..S.#\n##########\n");
    // Points are given in pixels, 15 per cell in these tests. After this right click on the big
    // fish, the small fish is the active one.
    room.room.selectModel(SDL_BUTTON_RIGHT, V2(7 * 15, 15));
    EXPECT_TRUE(room.room.getControls()->getActive()->equalsModel(room.model('s')));
    // This is the far corner of the big fish's cell, and a left click there makes the big fish
    // active.
    room.room.selectModel(SDL_BUTTON_LEFT, V2(7 * 15 + 14, 15 + 14));
    EXPECT_TRUE(room.room.getControls()->getActive()->equalsModel(room.model('S')));
    room.room.selectModel(SDL_BUTTON_LEFT, V2(0, 0));
    EXPECT_TRUE(room.room.getControls()->getActive()->equalsModel(room.model('S'))) << "a wall is no fish";
}

TEST(FinderField, OutsideCountsAsClosed)
{
    FinderField field(2, 2);
    // Cells outside count as closed, and marking one outside is ignored.
    EXPECT_TRUE(field.isClosed(V2(-1, 0)));
    EXPECT_TRUE(field.isClosed(V2(0, 2)));
    EXPECT_FALSE(field.isClosed(V2(1, 1)));
    field.markClosed(V2(1, 1));
    field.markClosed(V2(5, 5));
    EXPECT_TRUE(field.isClosed(V2(1, 1)));
    field.reset();
    EXPECT_FALSE(field.isClosed(V2(1, 1)));
}

}

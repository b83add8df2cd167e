// A room drawn as text, then '|' and a moves string (the characters of a room
// are those of the tests' text rooms; others become water). Replaying the
// moves in two fresh rooms leaves the same room and the same moves; a
// solution the solver finds (within a small search) solves a fresh room.

#include "level/TextRoom.h"

#include "level/Solver.h"
#include "gengine/BaseException.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {
const size_t MAX_ROWS = 10;
const size_t MAX_COLUMNS = 12;
const size_t MAX_MOVES = 200;

bool roomChar(char c)
{
    return c == '#' || c == 's' || c == 'S' || c == '<' || c == '>' || c == '^' || c == 'v'
        || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

/** The picture bounded in size, unknown characters as water. */
std::string cleanPicture(const std::string &text)
{
    std::string picture;
    size_t rows = 0;
    size_t column = 0;
    for (char c : text) {
        if (c == '\n') {
            if (++rows == MAX_ROWS) {
                break;
            }
            column = 0;
            picture += c;
        } else if (column < MAX_COLUMNS) {
            picture += roomChar(c) ? c : '.';
            ++column;
        }
    }
    return picture;
}

struct Played {
        std::string picture;
        std::string moves;
        bool solved;
};

/** Both fish, where the room has them, must swim out. */
void setFishGoals(textroom::TextRoom &room, const std::string &picture)
{
    for (char fish : {'s', 'S'}) {
        if (picture.find(fish) != std::string::npos) {
            room.setGoal(fish, "goal_out");
        }
    }
}

Played play(const std::string &picture, const std::string &moves)
{
    textroom::TextRoom room(picture);
    setFishGoals(room, picture);
    for (char c : moves) {
        room.room.tryMove(c);
    }
    room.room.settle();
    return Played{room.picture(), room.room.getMoves(), room.room.isSolved()};
}

bool hasFish(const std::string &picture)
{
    return picture.find_first_of("sS") != std::string::npos;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string input(reinterpret_cast<const char *>(data), size);
    const std::string::size_type bar = input.find('|');
    const std::string picture = cleanPicture(input.substr(0, bar));
    std::string moves = bar == std::string::npos ? "" : input.substr(bar + 1, MAX_MOVES);
    if (!hasFish(picture)) {
        // A room needs its fish for goals that tests set on them.
        return 0;
    }
    try {
        const Played first = play(picture, moves);
        const Played second = play(picture, moves);
        if (first.picture != second.picture || first.moves != second.moves
            || first.solved != second.solved) {
            abort();
        }
        textroom::TextRoom searched(picture);
        setFishGoals(searched, picture);
        if (!searched.room.settle()) {
            return 0;
        }
        Solver::Limits limits;
        limits.maxStates = 2000;
        limits.maxSeconds = 2.0;
        const Solver::Result result = Solver(&searched.room).solve(limits);
        if (result.solved && !play(picture, result.moves).solved) {
            abort();
        }
    } catch (const BaseException &) {
        // A room the rules refuse (models overlapping, a room that never
        // settles) is an answer, not a fault.
    }
    return 0;
}

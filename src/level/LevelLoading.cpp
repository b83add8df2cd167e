/*
 * Holds the moves still to replay and feeds them to the room reached through RoomAccess, m_speed
 * moves per call of nextLoadAction. Load mode ends when the string runs out. Replay mode stays
 * loading after that, and each call then lets the room fall and finish a round.
 */
#include "level/LevelLoading.h"

#include "level/Room.h"
#include "level/RoomAccess.h"

#include "gengine/BaseException.h"

#include <algorithm>

LevelLoading::LevelLoading(const RoomAccess *access)
    : m_paused(false), m_replayMode(false), m_speed(1), m_access(access)
{
}

void LevelLoading::reset()
{
    m_speed = 1;
    m_paused = false;
    m_replayMode = false;
    m_moves.clear();
}

void LevelLoading::loadMoves(const std::string &moves)
{
    if (moves.size() > MAX_MOVES) {
        throw LoadException(InfoText("too many moves to load")
                                .addValue("moves", static_cast<long long>(moves.size()))
                                .addValue("limit", static_cast<long long>(MAX_MOVES)));
    }
    m_moves = moves;
    // For example, 3000 moves give 20 per round; 300 give 2, raised to 5; 9000 give 60, cut to 50.
    std::string::size_type speed = moves.size() / 150;
    m_speed = static_cast<int>(std::min<std::string::size_type>(std::max<std::string::size_type>(speed, 5), 50));
}

void LevelLoading::loadReplay(const std::string &moves)
{
    m_moves = moves;
    m_replayMode = true;
    m_speed = 1;
}

void LevelLoading::nextLoadAction()
{
    if (m_paused) {
        return;
    }
    Room *room = m_access->room();
    // Reached when loading continues in replay mode after the moves run out: each round lets the
    // room settle instead of playing a move.
    if (m_moves.empty()) {
        room->beginFall(false);
        room->finishRound(false);
        return;
    }
    for (int i = 0; i < m_speed && !m_moves.empty(); ++i) {
        char symbol = m_moves[0];
        // The move is removed before it is played, so "remain" in the error leaves out the bad
        // move.
        m_moves.erase(0, 1);
        try {
            room->loadMove(symbol);
        } catch (const LoadException &e) {
            std::string remain = m_moves;
            // Clearing the moves ends a normal load after a bad move; the rest of the moves
            // travels only in the exception.
            m_moves.clear();
            throw LoadException(InfoText(e.info()).addValue("remain", remain));
        }
    }
}

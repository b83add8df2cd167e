/*
 * Answers a hint request in a room lent to the finder. It replays the moves from the saved start,
 * saving a RoomState every CHECKPOINT_EVERY symbols, and runs the Solver from the position
 * reached. For an unsolvable position with lookBack, it steps back one symbol at a time. Each step
 * restores the nearest checkpoint and replays at most CHECKPOINT_EVERY − 1 symbols, then searches
 * again. Every search gets the budget that is left over, and a request that follows the remembered
 * solution is answered without replay or search.
 */
#include "level/HintFinder.h"

#include "level/Room.h"

#include <chrono>

HintFinder::HintFinder(Room *room)
    : m_room(room), m_start(), m_checkpoints(), m_solvedFrom(), m_solution(), m_hasSolution(false)
{
    // Every find starts from this saved position, whatever state the previous search left the room
    // in.
    m_room->saveState(&m_start);
}

bool HintFinder::replay(const std::string &moves, Answer *answer)
{
    m_room->restoreState(m_start);
    m_checkpoints.clear();
    for (size_t i = 0; i < moves.size(); ++i) {
        // A checkpoint is saved before symbols 0, 32, 64 and so on, so checkpoint k holds the
        // position after k·32 symbols; 70 moves give three checkpoints.
        if (i % CHECKPOINT_EVERY == 0) {
            m_checkpoints.emplace_back();
            m_room->saveState(&m_checkpoints.back());
        }
        // The first symbol that cannot be performed stops the replay. The checkpoints saved up to
        // that point stay, but find does not go on to search.
        if (!m_room->tryMove(moves[i])) {
            answer->verdict = BAD_MOVE;
            answer->badMoveAt = static_cast<long long>(i);
            return false;
        }
    }
    return true;
}

void HintFinder::placeAt(const std::string &moves, size_t count)
{
    // count 70 restores checkpoint 2 (after 64 symbols) and replays symbols 64 to 69. find only
    // passes counts below moves.size(), so the checkpoint was saved by replay.
    const size_t checkpoint = count / CHECKPOINT_EVERY;
    m_room->restoreState(m_checkpoints[checkpoint]);
    for (size_t i = checkpoint * CHECKPOINT_EVERY; i < count; ++i) {
        // These symbols were all performed once already in replay, so the result is not checked.
        m_room->tryMove(moves[i]);
    }
}

bool HintFinder::answerFromLast(const std::string &moves, Answer *answer) const
{
    // A match needs moves to be m_solvedFrom followed by a prefix of m_solution. With "ab" and
    // "cde", "abcd" gives remaining 1 and next 'e'; "abcde" gives remaining 0 and next 0; "abx"
    // misses.
    if (!m_hasSolution || moves.size() < m_solvedFrom.size()
        || moves.size() > m_solvedFrom.size() + m_solution.size()
        || moves.compare(0, m_solvedFrom.size(), m_solvedFrom) != 0
        || moves.compare(m_solvedFrom.size(), std::string::npos, m_solution, 0,
               moves.size() - m_solvedFrom.size())
            != 0) {
        return false;
    }
    const size_t done = moves.size() - m_solvedFrom.size();
    answer->verdict = SOLVABLE;
    answer->remaining = static_cast<int>(m_solution.size() - done);
    answer->next = done < m_solution.size() ? m_solution[done] : 0;
    return true;
}

HintFinder::Answer HintFinder::find(const std::string &moves, const Solver::Limits &limits, bool lookBack)
{
    typedef std::chrono::steady_clock Clock;
    const Clock::time_point started = Clock::now();
    Answer answer;
    // A cached answer skips the replay and every search, so its states count stays 0.
    if (answerFromLast(moves, &answer)) {
        return answer;
    }
    if (!replay(moves, &answer)) {
        return answer;
    }
    // Each search gets what the ones before it left of the budget.
    Solver::Limits left = limits;
    // The remaining budget is recomputed from the original limits after each search. A limit of 0
    // or less is no limit and is left as it is. For example, maxStates 1000 with a first search of
    // 600 leaves 400.
    const auto spend = [&](const Solver::Result &result) {
        answer.states += result.expanded;
        if (limits.maxStates > 0) {
            left.maxStates = limits.maxStates - answer.states;
        }
        if (limits.maxSeconds > 0) {
            left.maxSeconds = limits.maxSeconds
                - std::chrono::duration<double>(Clock::now() - started).count();
        }
    };
    const auto spent = [&]() {
        return (limits.maxStates > 0 && left.maxStates <= 0)
            || (limits.maxSeconds > 0 && left.maxSeconds <= 0);
    };

    const Solver::Result here = Solver(m_room).solve(left);
    spend(here);
    if (here.solved) {
        m_solvedFrom = moves;
        m_solution = here.moves;
        m_hasSolution = true;
        answer.verdict = SOLVABLE;
        answer.remaining = static_cast<int>(here.moves.size());
        answer.next = here.moves.empty() ? 0 : here.moves[0];
        return answer;
    }
    // Neither solved nor exhausted means a limit stopped the search, so the verdict stays UNKNOWN.
    if (!here.exhausted) {
        return answer;
    }
    answer.verdict = UNSOLVABLE;
    answer.exhausted = true;
    if (!lookBack) {
        return answer;
    }
    // Step back one symbol at a time: the first position that still has a
    // solution is the nearest one, and everything between was proven lost.
    for (size_t back = 1; back <= moves.size(); ++back) {
        // The budget is checked before each search, so a spent budget ends the look back with undo
        // still -1.
        if (spent()) {
            return answer;
        }
        // The last step, back equal to moves.size(), searches the level's start.
        placeAt(moves, moves.size() - back);
        const Solver::Result behind = Solver(m_room).solve(left);
        spend(behind);
        if (behind.solved) {
            answer.undo = static_cast<int>(back);
            return answer;
        }
        // A search that a limit stopped proves nothing about this position, so no nearer solvable
        // position can be claimed and undo stays -1.
        if (!behind.exhausted) {
            return answer;
        }
    }
    // Every position back to the start was proven unsolvable, so undo stays -1.
    return answer;
}

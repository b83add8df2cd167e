#include "level/HintFinder.h"

#include "level/Room.h"

#include <chrono>

HintFinder::HintFinder(Room *room)
    : m_room(room), m_start(), m_checkpoints()
{
    m_room->saveState(&m_start);
}

bool HintFinder::replay(const std::string &moves, Answer *answer)
{
    m_room->restoreState(m_start);
    m_checkpoints.clear();
    for (size_t i = 0; i < moves.size(); ++i) {
        if (i % CHECKPOINT_EVERY == 0) {
            m_checkpoints.emplace_back();
            m_room->saveState(&m_checkpoints.back());
        }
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
    const size_t checkpoint = count / CHECKPOINT_EVERY;
    m_room->restoreState(m_checkpoints[checkpoint]);
    for (size_t i = checkpoint * CHECKPOINT_EVERY; i < count; ++i) {
        m_room->tryMove(moves[i]);
    }
}

HintFinder::Answer HintFinder::find(const std::string &moves, const Solver::Limits &limits, bool lookBack)
{
    typedef std::chrono::steady_clock Clock;
    const Clock::time_point started = Clock::now();
    Answer answer;
    if (!replay(moves, &answer)) {
        return answer;
    }
    // Each search gets what the ones before it left of the budget.
    Solver::Limits left = limits;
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
        answer.verdict = SOLVABLE;
        answer.remaining = static_cast<int>(here.moves.size());
        answer.next = here.moves.empty() ? 0 : here.moves[0];
        return answer;
    }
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
        if (spent()) {
            return answer;
        }
        placeAt(moves, moves.size() - back);
        const Solver::Result behind = Solver(m_room).solve(left);
        spend(behind);
        if (behind.solved) {
            answer.undo = static_cast<int>(back);
            return answer;
        }
        if (!behind.exhausted) {
            return answer;
        }
    }
    return answer;
}

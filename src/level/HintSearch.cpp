/*
 * Runs one HintFinder::find on a thread the object owns. The cancel flag is wired into the solver
 * limits before the thread starts, and done is set only after the answer and error are written.
 */
#include "level/HintSearch.h"

#include "level/Room.h"

#include <exception>

HintSearch::HintSearch(std::unique_ptr<Room> start, const std::string &moves, const Solver::Limits &limits,
    bool lookBack)
    : m_room(std::move(start)), m_moves(moves), m_limits(limits), m_lookBack(lookBack),
      m_cancel(false), m_done(false), m_answer(), m_error(), m_thread()
{
    // Set before the thread starts, so the solver sees the flag from its first check.
    m_limits.cancel = &m_cancel;
    // Started in the body, after every member the thread reads has been constructed.
    m_thread = std::thread(&HintSearch::run, this);
}

HintSearch::~HintSearch()
{
    // Cancelling before the join lets a running solver stop soon instead of running to its limits.
    m_cancel = true;
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void HintSearch::run()
{
    try {
        m_answer = HintFinder(m_room.get()).find(m_moves, m_limits, m_lookBack);
    } catch (const std::exception &e) {
        // After an exception the answer is a default one (UNKNOWN), and the message is kept in
        // m_error.
        m_answer = HintFinder::Answer();
        m_error = e.what();
    }
    // The answer is written before done is seen set (sequentially consistent atomics).
    m_done = true;
}

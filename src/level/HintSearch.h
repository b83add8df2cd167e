#ifndef HEADER_HINTSEARCH_H
#define HEADER_HINTSEARCH_H

// One hint search on a thread of its own, so that the game keeps drawing
// frames while it runs. The thread owns a copy of the room at the level's
// start and a copy of the moves string and touches nothing else; the main
// thread starts it, asks whether it is done and then reads the answer.
// Destroying the search cancels it and waits for the thread.

#include "level/HintFinder.h"
#include "level/Solver.h"

#include <atomic>
#include <memory>
#include <string>
#include <thread>

class Room;

class HintSearch {
    private:
        std::unique_ptr<Room> m_room;
        std::string m_moves;
        Solver::Limits m_limits;
        bool m_lookBack;
        std::atomic<bool> m_cancel;
        std::atomic<bool> m_done;
        HintFinder::Answer m_answer;
        std::string m_error;
        std::thread m_thread;

        void run();
    public:
        /**
         * Starts the search at once in the room (taken over, at the level's
         * start) for the position after moves; lookBack as for HintFinder::find.
         */
        HintSearch(std::unique_ptr<Room> start, const std::string &moves, const Solver::Limits &limits,
            bool lookBack);
        ~HintSearch();
        HintSearch(const HintSearch &) = delete;
        HintSearch &operator=(const HintSearch &) = delete;

        /** Asks the search to stop soon; its answer then claims nothing it did not prove. */
        void cancel() { m_cancel = true; }
        bool isCancelled() const { return m_cancel; }
        bool isDone() const { return m_done; }
        const std::string &getMoves() const { return m_moves; }
        /** Only once done. */
        const HintFinder::Answer &getAnswer() const { return m_answer; }
        /** Only once done: what the search threw, empty when nothing. */
        const std::string &getError() const { return m_error; }
};

#endif

#ifndef HEADER_HINTFINDER_H
#define HEADER_HINTFINDER_H

// What a stuck player asks: from the position a moves string reaches, can
// the level still be solved, which symbol starts a shortest solution and how
// long that solution is; and when it cannot be solved, the fewest symbols to
// take back to a position from which it can. Every answer is the solver's
// proof or says that a limit stopped it: a position the search could not
// finish is never called solvable or unsolvable.
//
// The finder works in a room it is given at the level's start (the game
// gives it a RoomCopy, the level tool its loaded level's room), replays the
// moves there as a saved game is replayed and searches from the result; the
// room is left in some searched state.
//
// A finder remembers the last solution it found: every position on its way
// has the rest of it as a shortest solution (a shorter one from there would
// have been shorter from the first position too), so a player who follows
// the hints is answered at once.

#include "level/RoomState.h"
#include "level/Solver.h"

#include <string>
#include <vector>

class Room;

class HintFinder {
    public:
        enum eVerdict {
            SOLVABLE,
            UNSOLVABLE,
            /** A limit stopped the search before it could say. */
            UNKNOWN,
            /** The moves string holds a symbol no fish could perform. */
            BAD_MOVE
        };
        struct Answer {
                eVerdict verdict = UNKNOWN;
                /** The first symbol of a shortest solution; 0 when solved already or not solvable. */
                char next = 0;
                /** The length of a shortest solution from here; -1 unless solvable. */
                int remaining = -1;
                /**
             * Unsolvable: the fewest symbols to take back to a solvable
             * position; -1 when none is (the start is unsolvable) or a limit
             * stopped the search for one.
             */
                int undo = -1;
                /** States expanded by all the searches together. */
                long long states = 0;
                /** The search from the position covered every state it can reach. */
                bool exhausted = false;
                /** BAD_MOVE: the index of the symbol that could not be performed. */
                long long badMoveAt = -1;
        };
    private:
        /** Positions kept while replaying, so that taking back replays only a few symbols. */
        static constexpr size_t CHECKPOINT_EVERY = 32;
        Room *m_room;
        RoomState m_start;
        std::vector<RoomState> m_checkpoints;
        /** The last position found solvable and the shortest solution found from it. */
        std::string m_solvedFrom;
        std::string m_solution;
        bool m_hasSolution;

        /** A position on the way of the last solution: its rest is a shortest solution too. */
        bool answerFromLast(const std::string &moves, Answer *answer) const;

        bool replay(const std::string &moves, Answer *answer);
        /** The room at the position after the first count symbols of moves (already replayed once). */
        void placeAt(const std::string &moves, size_t count);
    public:
        /** The room, at the level's start, is the finder's workplace; it is not owned. */
        explicit HintFinder(Room *room);

        /**
         * The answer for the position after moves. The limits bound all the
         * searches together: the one from the position and those behind it.
         * Without lookBack an unsolvable position is answered without
         * looking for the way back (undo stays -1). Throws what a room that
         * cannot be replayed throws (LoadException).
         */
        Answer find(const std::string &moves, const Solver::Limits &limits, bool lookBack = true);
};

#endif

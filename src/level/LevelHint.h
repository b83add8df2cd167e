#ifndef HEADER_LEVELHINT_H
#define HEADER_LEVELHINT_H

// The hints of a level being played. It keeps a copy of the room as the
// level script built it; the hint key starts a search from the room's
// position on a thread of its own (HintSearch) and, once it is answered, the
// answer is shown until the position changes. After every move the level
// may also let a small search watch whether the position is still solvable;
// a position proven lost is announced once, and nothing that follows it (it
// is lost as well) is searched or announced again.
//
// Everything here runs on the main thread except the searches themselves,
// which own their copies of the room and the moves. A hint is no move: the
// room, its moves and its step counter are never touched.

#include "level/HintFinder.h"
#include "level/Solver.h"

#include <memory>
#include <string>
#include <vector>

class HintSearch;
class Room;

class LevelHint {
    public:
        enum eShow {
            SHOW_NOTHING,
            SHOW_SEARCHING,
            SHOW_ANSWER
        };
    private:
        std::unique_ptr<Room> m_start;
        std::unique_ptr<HintSearch> m_search;
        std::unique_ptr<HintSearch> m_watch;
        eShow m_show;
        std::string m_text;
        HintFinder::Answer m_answer;
        /** The position the shown answer is for. */
        std::string m_answerMoves;
        std::string m_watchedMoves;
        bool m_lostKnown;
        /** A position proven lost: every position that begins with its moves is lost too. */
        std::string m_lostMoves;
        int m_hintsUsed;
        /** Game cycles run while the hint search ran. */
        long long m_searchCycles;

        void show(eShow what);
        std::string textOf() const;
        bool isKnownLost(const std::string &moves) const;
        void noteLost(const std::string &moves);
        bool takeSearch(const std::string &moves);
        bool takeWatch(const std::string &moves);
    public:
        /** The player's hint: about two seconds of search on a small machine. */
        static Solver::Limits hintLimits();
        /** The watch after each move: small, so that it never keeps a core busy for long. */
        static Solver::Limits watchLimits();
        /** The label in the player's language, %1... replaced by args[1]...; "" (logged) when unreadable. */
        static std::string label(const std::string &name, const std::vector<std::string> &args);

        LevelHint();
        ~LevelHint();

        /**
         * Copies the room as the level script has just built it, before any
         * move; the searches replay the moves in copies of it. Stops what
         * runs and forgets what is shown. A room that cannot be copied is
         * logged and leaves the hints without a start.
         */
        void takeStart(const Room &room);
        /** Stops every search and forgets the start and what is shown. */
        void clear();
        /** Starts a hint search from the room's position; false when none can start. */
        bool ask(const Room &room);
        /** Stops the hint search, if one runs, and shows nothing. */
        void cancel();
        bool isSearching() const { return m_search != nullptr; }

        /**
         * Once per cycle: takes a finished answer, forgets one the room
         * moved away from, and, with watch on and the room at rest at a
         * position not yet judged, starts the watch. True exactly once for
         * each position the watch proves lost, unless a lost position it
         * follows was already known.
         */
        bool update(const Room &room, bool watch);

        eShow getShow() const { return m_show; }
        const HintFinder::Answer &getAnswer() const { return m_answer; }
        /** The line the player reads for what is shown; empty for nothing. */
        const std::string &getText() const { return m_text; }
        /** With a "no way out" answer shown: the length of the moves to undo to; -1 otherwise. */
        long long undoTarget() const;
        /** Hints asked since the level started afresh. */
        int getHintsUsed() const { return m_hintsUsed; }
        void resetHintsUsed() { m_hintsUsed = 0; }
};

#endif

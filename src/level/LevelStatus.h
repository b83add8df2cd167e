#ifndef HEADER_LEVELSTATUS_H
#define HEADER_LEVELSTATUS_H

// The world map's record of the level being played: code name, poster demo,
// best known solution, whether this run started and solved it, and the
// player's stored solution "solved/" + codename + ".lua" in the user
// directory. A stored solution is only ever replaced by a shorter one. Its
// own Lua state only reads solution files.

#include "gengine/Scripter.h"

#include <string>

class GameState;
class Path;

class LevelStatus : public Scripter {
    public:
        /** Makes the demo state of a demo script; the menus, which own that state, set it. */
        typedef GameState *(*DemoMaker)(const Path &script);
    private:
        bool m_complete;
        bool m_wasRunning;
        bool m_startFailed;
        bool m_storedValid;
        std::string m_codename;
        std::string m_poster;
        std::string m_savedMoves;
        int m_savedHints;
        int m_bestMoves;
        std::string m_bestAuthor;

        static DemoMaker s_demoMaker;
    public:
        LevelStatus();

        void prepareRun(const std::string &codename, const std::string &poster,
            int bestMoves, const std::string &bestAuthor);
        void setRunning() { m_wasRunning = true; }
        /** The world map has taken note of the run. */
        void clearRunning() { m_wasRunning = false; }
        void setComplete() { m_complete = true; }
        /** The level could not be started (its file is missing or fails); cleared by prepareRun. */
        void setStartFailed() { m_startFailed = true; }
        bool startFailed() const { return m_startFailed; }
        bool isComplete() const { return m_complete; }
        bool wasRunning() const { return m_wasRunning; }
        const std::string &getCodename() const { return m_codename; }
        const std::string &getPoster() const { return m_poster; }
        int getBestMoves() const { return m_bestMoves; }
        const std::string &getBestAuthor() const { return m_bestAuthor; }

        /** The stored solution, or "" when there is none or it cannot be read (logged). */
        std::string readSolvedMoves();
        /**
         * Stores moves, with the number of hints asked on the way to them,
         * when there is no solution yet, the stored one is not valid (it is
         * kept as CODENAME.lua.bad first), or they are shorter; failures are
         * logged.
         */
        void writeSolvedMoves(const std::string &moves, int hints = 0);
        /** The hints asked for the solution readSolvedMoves read last; 0 when none were. */
        int getSavedHints() const { return m_savedHints; }
        /** Whether the stored solution file, if any, was found to solve the level (the map checks it). */
        void setStoredValid(bool valid) { m_storedValid = valid; }
        /** +1 better than the best known (or none known), 0 as good, -1 worse. */
        int compareToBest();
        /** A new poster demo state, owned by the caller; null without a poster. */
        GameState *createPoster() const;

        void readMoves(const std::string &moves) { m_savedMoves = moves; }
        void readHints(int hints) { m_savedHints = hints; }

        static void setDemoMaker(DemoMaker maker) { s_demoMaker = maker; }
        /** A new demo state for the script, or null when no maker was set. */
        static GameState *makeDemo(const Path &script);
        /**
         * The player's stored solution of the level is real: the file loads
         * and its moves replay the level's data file to a solved room. A
         * file that is missing is not; one that fails is logged with the
         * file and the reason.
         */
        static bool checkStoredSolution(const std::string &codename, const Path &datafile);
        /**
         * The exact content of a solution file for moves; a solution found
         * with hints adds a line "saved_hints = N".
         */
        static std::string solutionText(const std::string &moves, int hints = 0);
};

#endif

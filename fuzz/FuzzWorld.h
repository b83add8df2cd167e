#ifndef HEADER_FUZZWORLD_H
#define HEADER_FUZZWORLD_H

// The engine around a fuzz target: the game's agents on SDL's dummy drivers,
// built once per process, with the shipped data as the system directory and a
// temporary user directory that the target fills with the input. A level is
// played above a plain bottom state for a number of cycles and removed again,
// so every input starts from the same world. The log is quiet: warnings are
// the expected answer to bad input, and printing them only slows the search.

#include <memory>
#include <string>

class AgentPack;
class Level;
class StateManager;

class FuzzWorld {
    private:
        std::unique_ptr<AgentPack> m_pack;
        std::unique_ptr<StateManager> m_manager;
        std::string m_userDir;
        FuzzWorld();
    public:
        ~FuzzWorld();
        /** The one world of this process. */
        static FuzzWorld &instance();

        const std::string &userDir() const { return m_userDir; }
        /** The shipped data directory. */
        static std::string dataDir();
        /** Writes a file under the user directory, making its folders. */
        void writeUserFile(const std::string &file, const std::string &content) const;
        /** Removes what a run left in the user directory. */
        void clearUserDir() const;
        /** The data file's level, as the world map starts it; caller owns it until pushed. */
        static Level *createLevel(const std::string &codename, const std::string &file);
        /** The stack whose bottom state stays for the whole run. */
        StateManager *manager() const { return m_manager.get(); }
};

/**
 * A level pushed above the bottom state: started, played for some cycles,
 * and taken off again with whatever it pushed, cleaned as the game cleans
 * a state. Errors of the level propagate to the caller.
 */
class FuzzPlay {
    private:
        Level *m_level;
    public:
        FuzzPlay(const std::string &codename, const std::string &file);
        ~FuzzPlay();
        Level *level() const { return m_level; }
        void cycles(int count);
};

#endif

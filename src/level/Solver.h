#ifndef HEADER_SOLVER_H
#define HEADER_SOLVER_H

// Breadth-first search for a shortest moves string of a room: every fish
// symbol is one edge (a turn counts like a swim, as the step counter counts
// it), and after each symbol the room settles exactly as a replay does
// (Room::tryMove, then Room::settle). Settled states are stored once each
// under a compact bit-packed key of the models that can change; branches in
// which the level can no longer be finished, or in which a fish died, are
// cut. A death is cut because its effect on the room depends on the drawing
// of the disintegration, which a replay without a window never does.
// A settled room keeps nothing of a round but what its key holds, so between
// the children of one state only the models whose key fields changed are
// put back, and the children's keys are stored together after all of them
// are made, their table slots fetched from memory meanwhile.

#include "level/RoomState.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Room;

class Solver {
    public:
        struct Limits {
            /** Expanded states after which the search stops; 0 or less for no limit. */
            long long maxStates = 1000000;
            /** Seconds after which the search stops; 0 or less for no limit. */
            double maxSeconds = 50.0;
            /** Set from another thread to stop the search as a limit would; null for none. */
            const std::atomic<bool> *cancel = nullptr;
        };
        struct Result {
            bool solved = false;
            /** The whole reachable space was searched (and no solution found). */
            bool exhausted = false;
            std::string moves;
            long long expanded = 0;
            long long stored = 0;
            double seconds = 0.0;
            /** Memory of the stored states (keys, parents, symbols, table) per stored state. */
            double bytesPerState = 0.0;
            int keyBytes = 0;
        };
    private:
        /** Where one changing model lies in a key. */
        struct KeyPart {
            int model;
            const Cube *cube;
            int xMin;
            int xMax;
            int yMin;
            int yMax;
            uint64_t xRange;
            uint64_t yRange;
            int xBits;
            int yBits;
            /** Where the flags start in the part's place-and-flags field, and its width. */
            int flagShift;
            int bits;
            bool output;
        };
        /** Keys and links (parent << 4 | symbol index) of BLOCK states each, so memory grows evenly. */
        static constexpr uint32_t BLOCK = 1u << 16;
        static constexpr uint32_t NO_PARENT = (1u << 28) - 1;
        static constexpr uint32_t MAX_STORED = NO_PARENT - 1;
        Room *m_room;
        RoomState m_start;
        RoomState m_scratch;
        std::vector<KeyPart> m_parts;
        /** The models of the key parts: the only ones a search can change. */
        std::vector<int> m_changing;
        std::vector<int> m_aliveModels;
        /** The models whose goal is not "no goal": only they decide solved and unfinishable. */
        std::vector<const Cube*> m_goalModels;
        std::string m_symbols;
        /** The last decoded key's fields, two a part: place and flags, output. */
        std::vector<uint64_t> m_parentFields;
        int m_keyBits;
        int m_keyBytes;

        std::vector<std::unique_ptr<uint8_t[]>> m_keyBlocks;
        std::vector<std::unique_ptr<uint32_t[]>> m_linkBlocks;
        uint32_t m_stored;
        std::vector<uint32_t> m_table;
        uint32_t m_tableMask;

        void classify();
        void reset();
        /**
         * False when a model lies outside the range its key part can hold.
         * With touched, appends the models whose fields differ from the last decoded key's.
         */
        bool encode(uint8_t *key, std::vector<int> *touched);
        void decode(const uint8_t *key);
        uint64_t hashKey(const uint8_t *key) const;
        const uint8_t *keyOf(uint32_t state) const;
        uint32_t linkOf(uint32_t state) const;
        /** One settled successor of the state being expanded, waiting to be stored. */
        struct Child {
            uint64_t hash;
            int symbol;
            bool solved;
        };
        /**
         * True when the key (of the given hash) is new; it is then stored
         * with its parent and symbol. The table must have room (reserve).
         */
        bool add(const uint8_t *key, uint64_t hash, uint32_t parent, int symbol);
        /** Grows the table so that more states can be added and it stays at most half full. */
        void reserve(size_t more);
        void growTable();
        bool died() const;
        enum { JUDGE_CUT, JUDGE_OPEN, JUDGE_SOLVED };
        /**
         * A settled room: JUDGE_CUT when a fish died or a goal can no longer
         * be met, JUDGE_SOLVED when it is solved (as Room::isSolved), else JUDGE_OPEN.
         */
        int judge() const;
        std::string movesOf(uint32_t state) const;
        double storedBytes() const;
    public:
        /** Searches from the room's present state; the room is used as the search's workplace. */
        explicit Solver(Room *room);

        /** Runs the search; the room is left in some searched state. */
        Result solve(const Limits &limits);
};

#endif

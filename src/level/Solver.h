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
//
// States are numbered in the order they are found, so the states of one
// depth are one run of numbers and a state's parent is the first state of
// the depth before whose move makes it. No parent link is kept: the moves of
// a state are found again by expanding the depth before until that parent
// turns up, which costs at most one more pass over the searched states but
// saves a third of the memory. A key holds, for every model that can
// change, its place among the places its shape fits between the walls (or
// "gone") and only the flags that can change in play.
//
// A child is played by the lean round (LeanRound): the room's rules over
// plain arrays, decoded straight from the parent's key, which leaves the room
// untouched. A room it refuses is searched by the room's own round instead:
// a settled room keeps nothing of a round but what its key holds, so between
// the children of one state only the models whose key fields changed are put
// back. Both give the same children in the same order. The states of a run
// are expanded first, by several threads each with its own round (and, for
// the room's round, its own copy of the room), and their children stored
// after, in the order one thread would have found them: the answer, the
// moves and the counts are the same for any number of threads.

#include "level/RoomState.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Cube;
class LeanRound;
class Room;
class V2;

class Solver {
    public:
        /** The most distinct fish symbols a searched room may have (16 fish of four). */
        static constexpr int MAX_SYMBOLS = 64;
        struct Limits {
                /** Expanded states after which the search stops; 0 or less for no limit. */
                long long maxStates = 1000000;
                /** Seconds after which the search stops; 0 or less for no limit. */
                double maxSeconds = 50.0;
                /** Another thread may set it to stop the search soon, as a limit would; null for none. */
                const std::atomic<bool> *cancel = nullptr;
                /** Threads that expand states; 0 or less for one a core. The answer does not depend on it. */
                int threads = 1;
                /** False: play every child by the room's own round even where the lean round could (to compare them). */
                bool leanRound = true;
        };
        struct Result {
                bool solved = false;
                /** The whole reachable space was searched (and no solution found). */
                bool exhausted = false;
                /** The cancel flag stopped the search. */
                bool cancelled = false;
                std::string moves;
                long long expanded = 0;
                long long stored = 0;
                double seconds = 0.0;
                /** Memory of the stored states (keys, table, depth index) per stored state. */
                double bytesPerState = 0.0;
                int keyBytes = 0;
                int threads = 1;
                /** The children were played by the lean round; else leanRefusal says why not (empty when not asked). */
                bool leanRound = false;
                std::string leanRefusal;
        };
        /** What survey finds out about a whole room, for level designers. */
        struct Survey {
                /** solved: a solution exists (moves is a shortest one); exhausted: every state was reached. */
                Result result;
                /** Stored states at each depth (moves from the start), from depth 0. */
                std::vector<long long> byDepth;
                /** Distinct moves strings of the shortest length that solve the room (at most COUNT_CAP). */
                unsigned long long shortestCount = 0;
                /** States from which no solved state can be reached (only known when exhausted). */
                long long deadEnds = 0;
                /** The deepest unsolved state from which a solved one can still be reached; -1 for none. */
                int deepestLive = -1;
                std::string deepestLiveMoves;
        };
        /** Counts of solutions stop growing here. */
        static constexpr unsigned long long COUNT_CAP = 1ULL << 62;
    private:
        /** Where one changing model lies in a key, and what of it can change. */
        struct KeyPart {
                int model;
                /** The box of places the model can take: the room and one cell around it. */
                int xMin;
                int yMin;
                int boxW;
                int boxH;
                /** Box cell to place code, -1 where a wall is in the way; empty: every box cell is a place. */
                std::vector<int32_t> codes;
                /** Place code to location. */
                std::vector<V2> places;
                /** The codes of a model that swam out, and of one removed otherwise. */
                uint64_t codeOut;
                uint64_t codeGone;
                int codeBits;
                /** A fish turns; nothing else ever changes its look side. */
                bool turns;
                bool lookLeft;
                bool alive;
                /** The weight while in play; only an output's changes (when it fills up). */
                int weight;
                bool output;
                int capacityBits;
                /** The width of the part's whole field, and where in the key it starts. */
                int bits;
                int offset;
        };
        /** What a key holds of one model, whether the room's or the lean round's. */
        struct ModelView {
                int x = 0;
                int y = 0;
                int weight = 0;
                int outDir = 0;
                int outCapacity = 0;
                bool lookLeft = true;
                bool alive = false;
                bool lost = false;
                bool out = false;
        };
        /** One settled successor of a state, waiting to be stored. */
        struct Child {
                uint64_t hash;
                /** The state of the same key already stored when it was made, else NONE. */
                uint32_t known;
                uint8_t symbol;
                bool solved;
        };
        /** A room to expand states in, with what it needs to do so; the first is the searched room. */
        struct Worker {
                /** With the lean round no room is used. */
                std::unique_ptr<LeanRound> lean;
                Room *room = nullptr;
                std::unique_ptr<Room> copy;
                RoomState start;
                RoomState scratch;
                /** The worker's own models of the key parts, of m_aliveModels and of m_goalModels. */
                std::vector<const Cube *> partModels;
                std::vector<const Cube *> aliveModels;
                std::vector<const Cube *> goalModels;
                /** The fields of the last decoded key, one a part. */
                std::vector<uint64_t> parentFields;
                /** The lean round's parent models hold the key of parentFields. */
                bool leanParentSet = false;
                /** The part models' change counts when the parent was last put back. */
                std::vector<unsigned> seen;
                std::vector<int> touched;
                bool dirty = false;
                /** The children of the states it expanded, in order, and where each state's end. */
                std::vector<uint8_t> keys;
                std::vector<Child> children;
                std::vector<uint32_t> ends;
        };
        /** States are kept in blocks of BLOCK keys, so memory grows evenly. */
        static constexpr uint32_t BLOCK = 1u << 12;
        static constexpr uint32_t NONE = 0xffffffffu;
        /** A table entry holds a state number + 1 in its low 28 bits. */
        static constexpr uint32_t MAX_STORED = (1u << 28) - 2;
        static constexpr int MAX_THREADS = 64;
        Room *m_room;
        std::vector<KeyPart> m_parts;
        /** The models of the key parts: the only ones a search can change. */
        std::vector<int> m_changing;
        std::vector<int> m_aliveModels;
        /** The models whose goal is not "no goal": only they decide solved and unfinishable. */
        std::vector<int> m_goalModels;
        std::string m_symbols;
        int m_keyBits;
        int m_keyBytes;
        std::vector<std::unique_ptr<Worker>> m_workers;

        std::vector<std::unique_ptr<uint8_t[]>> m_keyBlocks;
        uint32_t m_stored;
        std::vector<uint32_t> m_table;
        /** The first state of every depth. */
        std::vector<uint32_t> m_depthStarts;

        void classify();
        void reset();
        /** One worker a thread; with the lean round, a room's own round only where it refuses. */
        void prepareWorkers(int threads, bool lean);
        /**
         * False when a model lies outside the box of its key part. With
         * touched, appends the models whose fields differ from the last
         * decoded key's. Throws LogicException for a state no key can hold.
         */
        bool encode(Worker &worker, uint8_t *key, std::vector<int> *touched) const;
        static ModelView viewOf(const Cube &model);
        /**
         * The part's field for the model: false when the model lies outside
         * the part's box; throws LogicException for a state no key can hold.
         */
        static bool fieldOf(const KeyPart &part, const ModelView &model, uint64_t *field);
        static ModelView viewOfField(const KeyPart &part, uint64_t field);
        void decode(Worker &worker, const uint8_t *key) const;
        /** encode and decode for the lean round: its models, not the room's. */
        bool encodeLean(const Worker &worker, uint8_t *key) const;
        void decodeLean(Worker &worker, const uint8_t *key) const;
        uint64_t hashKey(const uint8_t *key) const;
        const uint8_t *keyOf(uint32_t state) const;
        size_t slotOf(uint64_t hash) const;
        /** The state stored under the key, or NONE. */
        uint32_t find(const uint8_t *key, uint64_t hash) const;
        /** Stores the key when it is new and returns its state; sets added. The table must have room. */
        uint32_t insert(const uint8_t *key, uint64_t hash, bool *added);
        /** Grows the table so that more states can be added and it stays at most three quarters full. */
        void reserve(size_t more);
        enum { JUDGE_CUT,
            JUDGE_OPEN,
            JUDGE_SOLVED };
        /**
         * A settled room: JUDGE_CUT when a fish died or a goal can no longer
         * be met, JUDGE_SOLVED when it is solved (as Room::isSolved), else JUDGE_OPEN.
         */
        int judge(const Worker &worker) const;
        /** Appends the children of the state with this key to the worker's lists. */
        void expand(Worker &worker, const uint8_t *key) const;
        void expandLean(Worker &worker, const uint8_t *key) const;
        void expandInRoom(Worker &worker, const uint8_t *key) const;
        void addChild(Worker &worker, size_t at, size_t symbol, bool solved) const;
        /** Expands the states [from, to) in the worker, looking each child up in the table. */
        void expandShare(Worker &worker, uint32_t from, uint32_t to, const std::vector<uint8_t> *skip) const;
        int depthOf(uint32_t state) const;
        /** The moves that lead to a stored state; skip marks states that were not expanded. */
        std::string movesOf(uint32_t state, const std::vector<uint8_t> *skip);
        double storedBytes() const;
        /** What one search carries from step to step (defined with the steps). */
        struct Search;
        /**
         * The search; with edges, it does not stop at a solved state (which
         * it does not expand either) and records every state's children.
         */
        Result search(const Limits &limits, std::vector<uint32_t> *edgeEnds,
            std::vector<uint32_t> *edges, std::vector<uint8_t> *solvedStates);
        /** Settles the room, lays out the keys and stores the start; false when nothing is left to search. */
        bool begin(Search &search);
        /** A limit or the cancel flag ends the search before the next run. */
        bool mustStop(Search &search) const;
        /** How many states from next the coming run expands; 0 when their children could not be numbered. */
        uint32_t runSize(const Search &search, uint32_t next) const;
        /** Expands the run on every thread, then throws the first fault one of them met. */
        void expandRun(Search &search, uint32_t from, uint32_t count);
        /** Stores the run's children in the order one thread would have found them; returns the next state to expand. */
        uint32_t storeRun(Search &search, uint32_t from);
        void finish(Search &search);
    public:
        /** Searches from the room's present state; the room is used as the search's workplace. */
        explicit Solver(Room *room);
        ~Solver();

        /**
         * Runs the search; the room is left in some searched state. Throws
         * LayoutException for a room with more than MAX_SYMBOLS symbols.
         */
        Result solve(const Limits &limits);
        /**
         * Searches every state reachable before the room is solved (a solved
         * state ends the level) and counts: states by depth, shortest
         * solutions, dead ends, the deepest state that can still be solved.
         */
        Survey survey(const Limits &limits);

        /**
         * After solve, the moves that reach a stored state (numbered in the
         * order found, 0 the start; finding them may play in the room), and
         * that state put into the room. Both throw LogicException for a
         * number that names no stored state.
         */
        std::string movesTo(long long state);
        void placeState(long long state);
};

#endif

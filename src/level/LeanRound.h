#ifndef HEADER_LEANROUND_H
#define HEADER_LEANROUND_H

// The solver's own round: one fish symbol and the settling after it, played
// by the room's rules (Rules, Landslip, Controls, Room::settle) rewritten
// over plain arrays. It gives the settled successor of a settled state
// without animations, sounds, hosts, change counts or allocation per state,
// and it leaves the room it was made from untouched.
//
// It plays the same rounds as the room does, step for step: the same model
// order, the same gathering of neighbours before they are visited, the same
// masking (a mask writes all its cells, an unmask erases only its own), so
// its settled state is the room's. Only what cannot outlast a round is left
// out: touch directions, pushing and impact flags, round pacing. A search
// cuts a branch in which a fish dies, so a death ends the round at once
// (CUT) instead of playing the disintegration the room would wait for.
//
// The models that can change are the key parts the solver names, in index
// order; every other model of the room is fixed for good and all of them
// are one "wall" in the grid: none of the rules tells fixed models apart.
// The grid keeps three layers: the walls alone, the parent state and the
// state being played, each put back from the one before over the cells
// that were written, so that a child costs what its round touched; the
// parent's layer changes only where the parent differs from the one before.

#include "level/Goal.h"

#include <cstdint>
#include <string>
#include <vector>

class Room;

class LeanRound {
    public:
        /**
         * What of a changing model a round can change; small, since every
         * child starts from a copy of the parent's models.
         */
        struct Model {
                int x = 0;
                int y = 0;
                /** The output's capacity as in Cube. */
                int outCapacity = 0;
                /** A Cube::eWeight, a Dir::eDir. */
                int8_t weight = 0;
                int8_t outDir = 0;
                bool lookLeft = true;
                bool alive = false;
                bool lost = false;
                bool out = false;
                /** Round flags: the pending move (a Dir::eDir), a turn to make, the steps taken out of the room. */
                int8_t dir = 0;
                bool readyToTurn = false;
                int outDepth = 0;
        };
        enum Outcome {
            /** No fish could perform the symbol; nothing changed. */
            NOT_PERFORMED,
            /** A fish died, or the room did not come to rest. */
            CUT,
            /** The room came to rest; the models hold the settled state. */
            SETTLED
        };
        enum Judgement { JUDGE_CUT,
            JUDGE_OPEN,
            JUDGE_SOLVED };
    private:
        /** What of a changing model no round changes. */
        struct Fixed {
                /** Offsets of its cells into m_cells. */
                int cellsBegin;
                int cellsEnd;
                /** Offsets into m_bottomCells: the cells with no cell of its own below them. */
                int bottomBegin;
                int bottomEnd;
                /** The box of its cells, relative to its place. */
                int minDx;
                int maxDx;
                int minDy;
                int maxDy;
                int power;
                bool goesOut;
                bool busy;
                Goal goal = Goal::noGoal();
        };
        struct Cell {
                int dx;
                int dy;
        };
        struct UnitSyms {
                int model;
                char up;
                char down;
                char left;
                char right;
        };
        enum Cond { ON_WALL,
            ON_STACK,
            ON_PAD };
        static constexpr uint16_t EMPTY = 0;
        static constexpr uint16_t WALL = 0xfffe;
        static constexpr uint16_t BORDER = 0xffff;

        int m_w;
        int m_h;
        int m_settleLimit;
        std::vector<Fixed> m_fixed;
        std::vector<Cell> m_cells;
        std::vector<Cell> m_bottomCells;
        std::vector<UnitSyms> m_units;
        std::vector<int> m_goalModels;
        /** The parts alive at the start (no part comes to life), and those that leave the room by themselves. */
        std::vector<int> m_aliveModels;
        std::vector<int> m_leavingModels;
        /** Some model that is no part has a goal it does not meet, or can no longer meet (it cannot change). */
        bool m_otherUnsatisfied;
        bool m_otherWrong;

        std::vector<uint16_t> m_walls;
        std::vector<uint16_t> m_parentGrid;
        std::vector<uint16_t> m_grid;
        /** The cells of m_grid changed since it was last the parent's (a cell may be listed twice). */
        std::vector<size_t> m_written;
        /** The cells of m_parentGrid that may differ from the walls, as m_written. */
        std::vector<size_t> m_parentCells;
        /**
         * The models as m_parentGrid holds them. Clean: no two of them share
         * a cell, so the layer does not depend on the order of their masks
         * and a model that moved can be taken out and put back alone.
         */
        std::vector<Model> m_placed;
        bool m_placedValid;
        bool m_placedClean;

        std::vector<Model> m_parent;
        std::vector<Model> m_models;
        /** Gathered neighbours, a stack shared by nested queries; models a death check found. */
        std::vector<uint16_t> m_found;
        std::vector<int> m_collected;
        std::vector<char> m_stoned;
        std::vector<int> m_pending;
        /**
         * Nothing of the parent falls, and every model of it lies inside the
         * room: a model can then only start to fall where the round changed
         * something below it (computeFall).
         */
        bool m_parentStable;
        /** The models a fall must be looked for in, and a flag for each model. */
        std::vector<int> m_affected;
        std::vector<char> m_isAffected;
        /** Every part, in index order. */
        std::vector<int> m_allModels;
        /** The models with a pending move, the fish about to turn, in the round being played. */
        std::vector<int> m_moving;
        std::vector<int> m_turning;
        /** The models whose place, weight or life differ from the parent's, and a flag for each. */
        std::vector<int> m_changed;
        std::vector<char> m_isChanged;
        /** The last action of the room: 0 none, 1 a fall, 2 a move (Rules::eAction). */
        int m_lastAction;

        uint16_t at(int x, int y) const
        {
            return static_cast<unsigned>(x) < static_cast<unsigned>(m_w)
                    && static_cast<unsigned>(y) < static_cast<unsigned>(m_h)
                ? m_grid[static_cast<size_t>(y) * m_w + x]
                : BORDER;
        }
        void write(size_t cell, uint16_t id)
        {
            m_grid[cell] = id;
            m_written.push_back(cell);
        }
        /** Calls visit(cell) for every cell of the part at m that lies in the room. */
        template <typename Visit>
        void forCells(int part, const Model &m, Visit visit) const;
        /** Puts the parent into m_parentGrid model by model, or all anew; false when they overlap. */
        bool placeMoved();
        void placeAll();
        void mask(int model);
        void unmask(int model);
        /** Pushes the distinct other models in the cells model would cover one step in dir; returns where they start. */
        size_t gather(int model, int dir);
        void releaseGathered(size_t base) { m_found.resize(base); }
        /**
         * gather for a query that unmasks the model around it: false, with
         * the model masked as the query would leave it, when nothing is there.
         */
        bool gatherAway(int model, int dir, size_t *base);

        bool canMoveOthers(int model, int dir, int power);
        bool canMoveBy(int model, int dir, int power);
        void moveDirBrute(int model, int dir);
        bool goesIntoOutput(int model, int dir);
        void touch(int model, int dir);
        bool moveDir(int model, int dir);
        void decOutCapacity(int model);
        void goOut(int model);
        bool isOnCond(int model, Cond cond, int weight);
        void collectFalling(int model);
        void collectHeavier(int model, int power);
        bool checkDead(int model);
        int actionOut(int model);
        int borderDir(int model);
        bool isFullyOut(int model) const;
        bool restsOnFixed(int model) const;
        /** Marks the models that start to fall; true if any does. */
        bool computeFall();
        bool computeFallOf(const std::vector<int> &models);
        void setDir(int model, int dir)
        {
            if (m_models[model].dir == 0) {
                m_moving.push_back(model);
            }
            m_models[model].dir = static_cast<int8_t>(dir);
        }
        void changed(int model)
        {
            if (!m_isChanged[model]) {
                m_isChanged[model] = 1;
                m_changed.push_back(model);
            }
        }
        void affect(uint16_t id)
        {
            if (id != EMPTY && id < WALL && !m_isAffected[id - 1]) {
                m_isAffected[id - 1] = 1;
                m_affected.push_back(id - 1);
            }
        }
        /** Room::beginFall; false with *died set when a fish died. */
        bool beginFall(bool *died);
        void freeOldPos();
        bool makeMove(char symbol);
        bool driveOrder(const UnitSyms &unit, char symbol);
    public:
        /**
         * Why this room's search cannot use the lean round, or "" when it can.
         * The parts are the models that can change, in index order.
         */
        static std::string refusal(const Room &room, const std::vector<int> &parts);
        /** A lean round for the room at rest; refusal must have said "". */
        LeanRound(const Room &room, const std::vector<int> &parts);

        int getModelCount() const { return static_cast<int>(m_models.size()); }
        /** The parent to be written before placeParent. */
        Model &parent(int part) { return m_parent[part]; }
        /** Marks the parent into the grid; every child is played from it. */
        void placeParent();
        /** Plays the symbol from the parent and settles the room. */
        Outcome play(char symbol);
        /** The model after the last play. */
        const Model &model(int part) const { return m_models[part]; }
        /** After the last play, the model is as in the parent in all that a key holds of it. */
        bool keepsParent(int part) const
        {
            const Model &m = m_models[part];
            const Model &p = m_parent[part];
            return m.x == p.x && m.y == p.y && m.outCapacity == p.outCapacity && m.weight == p.weight
                && m.outDir == p.outDir && m.lookLeft == p.lookLeft && m.alive == p.alive && m.lost == p.lost
                && m.out == p.out;
        }
        /** Solver::judge of the settled state: a goal that can no longer be met, or all met. */
        Judgement judge() const;
};

#endif

#ifndef HEADER_ROOMSTATE_H
#define HEADER_ROOMSTATE_H

// A complete copy of a room's changing state: every model's location, life,
// out and lost flags, look side, weight, output direction and capacity and
// view effect, every model's rules flags, the room's last action, the fish
// controls (active fish, moves string) and the field marks. Restoring a copy
// into the room it came from puts the room back exactly, mid-round included.
// A copy is bound to its room's model list: restoring it into a room with
// other models is refused. Buffers are reused, so copying again is cheap.

#include "level/Cube.h"
#include "level/Dir.h"
#include "level/Rules.h"

#include <string>
#include <vector>

class Room;

// The saved fields, each in one line: where it lives (the model, its rules,
// the room or its controls), its type, its name and its value in a fresh
// copy. take, apply and the comparison of a restore at rest all expand these
// lists, so a new flag is one line here. The member copied is m_ + name.
#define ROOMSTATE_MODEL_FIELDS(X)              \
    X(cube, V2, loc, V2(0, 0))                 \
    X(cube, bool, alive, false)                \
    X(cube, bool, out, false)                  \
    X(cube, bool, lost, false)                 \
    X(cube, bool, lookLeft, false)             \
    X(cube, Cube::eWeight, weight, Cube::NONE) \
    X(cube, Dir::eDir, outDir, Dir::DIR_NO)    \
    X(cube, int, outCapacity, 0)               \
    X(rules, Dir::eDir, dir, Dir::DIR_NO)      \
    X(rules, Dir::eDir, touchDir, Dir::DIR_NO) \
    X(rules, bool, readyToDie, false)          \
    X(rules, bool, readyToTurn, false)         \
    X(rules, bool, readyToActive, false)       \
    X(rules, bool, pushing, false)             \
    X(rules, bool, lastFall, false)            \
    X(rules, int, outDepth, 0)

#define ROOMSTATE_ROOM_FIELDS(X)                          \
    X(room, Rules::eAction, lastAction, Rules::ACTION_NO) \
    X(controls, int, active, -1)                          \
    X(controls, int, speedup, 0)                          \
    X(controls, bool, switched, false)                    \
    X(controls, char, stroke, 0)                          \
    X(controls, std::string, moves, std::string())

class RoomState {
    public:
#define ROOMSTATE_DECLARE(owner, type, name, initial) type name = initial;
        struct ModelState {
                ROOMSTATE_MODEL_FIELDS(ROOMSTATE_DECLARE)
                /** The view effect's name; only a death changes it during play. */
                const char *effect = nullptr;
        };
#undef ROOMSTATE_DECLARE
    private:
#define ROOMSTATE_DECLARE(owner, type, name, initial) type m_##name = initial;
        ROOMSTATE_ROOM_FIELDS(ROOMSTATE_DECLARE)
#undef ROOMSTATE_DECLARE
        std::vector<ModelState> m_models;
        std::vector<Cube *> m_marks;
        const Room *m_room = nullptr;

        void checkRoom(const Room &room) const;
        static void applyModel(Cube *cube, const ModelState &state);
        static bool sameAsCopied(const Cube *cube, const ModelState &state);
        void applyControls(Room &room) const;
        void unmaskMoved(Room &room, int index) const;
        void applyMoved(Room &room, int index) const;
    public:
        /** Copies the room's state into this one. */
        void take(const Room &room);
        /**
         * Puts the copied state back into the room it was taken from. Throws
         * LogicException "room state of another room" for any other room.
         */
        void apply(Room &room) const;
        /**
         * apply for a copy taken at rest into its room at rest (every model
         * in play marked at its location, no move pending): only the cells of
         * models whose location or lost flag differ are rewritten, so it is
         * cheap when few models moved. The room's other marks are trusted.
         */
        void applyAtRest(Room &room) const;
        /** applyAtRest for the listed models only; the caller knows the others are as copied. */
        void applyAtRest(Room &room, const std::vector<int> &models) const;
        /**
         * apply into another room built with the same models in the same
         * order and a field of the same size (RoomCopy): the marks are carried
         * over by model index. Throws LogicException "room state of another
         * room" when the models or the field differ in number.
         */
        void applyToCopy(Room &copy) const;
        /** A model's entry, to build a state from parts (the solver's keys). */
        ModelState &changeModel(int index)
        {
            return m_models[index];
        }
        void changeMoves(const std::string &moves)
        {
            m_moves = moves;
        }

        bool empty() const
        {
            return m_room == nullptr;
        }
        const ModelState &model(int index) const
        {
            return m_models[index];
        }
        int getModelCount() const
        {
            return static_cast<int>(m_models.size());
        }
        Rules::eAction getLastAction() const
        {
            return m_lastAction;
        }
        const std::string &getMoves() const
        {
            return m_moves;
        }
};

#endif

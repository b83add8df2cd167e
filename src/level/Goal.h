#ifndef HEADER_GOAL_H
#define HEADER_GOAL_H

// What a level requires of one model: a condition on being alive and one on
// having left the room. The room is solved when every model satisfies its
// goal and lost for good once any model's goal is wrong.

#include <cstddef>
#include <string>

class Cube;

class Goal {
    public:
        enum eSATISFY : int {
            SATISFY_TRUE = 0,
            SATISFY_FALSE = 1,
            SATISFY_IGNORE = 2
        };
    private:
        eSATISFY m_alive;
        eSATISFY m_out;

        static bool isAliveOf(const Cube *model);
        static bool isOutOf(const Cube *model);
    public:
        Goal(eSATISFY alive, eSATISFY out)
            : m_alive(alive), m_out(out) {}
        static Goal noGoal() { return Goal(SATISFY_IGNORE, SATISFY_IGNORE); }
        /**
         * The goal of a level script's goal name ("goal_no", "goal_out",
         * "goal_escape", "goal_alive"), given with its length since a
         * script's text may hold any bytes; false for any other name.
         */
        static bool fromName(const char *name, size_t size, Goal *goal);
        static bool fromName(const std::string &name, Goal *goal)
        {
            return fromName(name.data(), name.size(), goal);
        }

        bool isSatisfy(const Cube *model) const { return isSatisfy(isAliveOf(model), isOutOf(model)); }
        /** The model can no longer meet this goal. */
        bool isWrong(const Cube *model) const { return isWrong(isAliveOf(model), isOutOf(model)); }
        /** The same for a model alive or not, out or not (the solver's own copies of models). */
        bool isSatisfy(bool alive, bool out) const;
        bool isWrong(bool alive, bool out) const;
        /** Only such models ever leave through the border. */
        bool shouldGoOut() const { return m_out == SATISFY_TRUE; }

        eSATISFY getAlive() const { return m_alive; }
        eSATISFY getOut() const { return m_out; }
};

#endif

/*
 * Turns a level script's goal name into a Goal and tests a goal's two conditions, on alive and on
 * out, against a model or against plain flags.
 */
#include "level/Goal.h"

#include "level/Cube.h"

#include <cstring>

bool Goal::fromName(const char *name, size_t size, Goal *goal)
{
    struct Named {
            const char *name;
            eSATISFY alive;
            eSATISFY out;
    };
    static const Named GOALS[] = {
        {"goal_no", SATISFY_IGNORE, SATISFY_IGNORE},
        {"goal_out", SATISFY_IGNORE, SATISFY_TRUE},
        {"goal_escape", SATISFY_TRUE, SATISFY_TRUE},
        {"goal_alive", SATISFY_TRUE, SATISFY_IGNORE},
    };
    for (const Named &named : GOALS) {
        // The lengths are compared first, so a name that is only a prefix of a table entry does
        // not match. memcmp then compares exactly size bytes.
        if (size == std::strlen(named.name) && std::memcmp(name, named.name, size) == 0) {
            *goal = Goal(named.alive, named.out);
            return true;
        }
    }
    return false;
}

bool Goal::isAliveOf(const Cube *model)
{
    return model->isAlive();
}

bool Goal::isOutOf(const Cube *model)
{
    return model->isOut();
}

bool Goal::isSatisfy(bool alive, bool out) const
{
    // An IGNORE condition leaves its part true; for example, goal_alive (TRUE, IGNORE) is
    // satisfied by a model that is alive and out.
    bool partial = true;
    if (m_out == SATISFY_TRUE) {
        partial = out;
    } else if (m_out == SATISFY_FALSE) {
        partial = !out;
    }

    if (m_alive == SATISFY_TRUE) {
        return partial && alive;
    } else if (m_alive == SATISFY_FALSE) {
        return partial && !alive;
    }
    return partial;
}

bool Goal::isWrong(bool alive, bool out) const
{
    // Only two cases count as wrong: a dead model that must be alive, and a model that is out but
    // must not be. An out condition of TRUE that is not met yet is not wrong.
    return (m_alive == SATISFY_TRUE && !alive) || (m_out == SATISFY_FALSE && out);
}

#include "level/Goal.h"

#include "level/Cube.h"

bool Goal::fromName(const std::string &name, Goal *goal)
{
    if (name == "goal_no") {
        *goal = Goal(SATISFY_IGNORE, SATISFY_IGNORE);
    } else if (name == "goal_out") {
        *goal = Goal(SATISFY_IGNORE, SATISFY_TRUE);
    } else if (name == "goal_escape") {
        *goal = Goal(SATISFY_TRUE, SATISFY_TRUE);
    } else if (name == "goal_alive") {
        *goal = Goal(SATISFY_TRUE, SATISFY_IGNORE);
    } else {
        return false;
    }
    return true;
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
    return (m_alive == SATISFY_TRUE && !alive) || (m_out == SATISFY_FALSE && out);
}

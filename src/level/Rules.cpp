/*
 * Implements one model's movement and death rules on top of its MarkMask, the set of field cells
 * the model marks. Queries unmask the model, walk the models resisting in a direction with
 * eachResist, recurse into their Rules, and mask again. A round first sets directions through
 * moveDir, setFall or actionOut. freeOldPos then erases the marks and occupyNewPos steps and marks
 * anew. checkDead only flags a fish; changeState applies the death, a turn and the removal of
 * crumbled models.
 */
#include "level/Rules.h"

#include "level/Anim.h"
#include "level/Field.h"
#include "level/OnStack.h"
#include "level/OnStrongPad.h"
#include "level/OnWall.h"
#include "effect/ViewEffect.h"
#include "gengine/BaseException.h"

#include <cassert>
#include <cstdlib>

Rules::Rules(Cube *model)
    : m_dir(Dir::DIR_NO), m_readyToDie(false), m_readyToTurn(false),
      m_readyToActive(false), m_pushing(false), m_lastFall(false),
      m_outDepth(0), m_touchDir(Dir::DIR_NO), m_model(model), m_mask(), m_found()
{
}

// Erases the model's marks from the field when a field was taken.
Rules::~Rules()
{
    if (m_mask) {
        m_mask->unmask();
    }
}

void Rules::takeField(Field *field)
{
    const V2 loc = m_model->getLoc();
    // Both bounds: the magnitude of INT_MIN is no int.
    if (loc.getX() < -MAX_COORD || loc.getX() > MAX_COORD
        || loc.getY() < -MAX_COORD || loc.getY() > MAX_COORD) {
        throw LayoutException(InfoText("bad location")
                                  .addValue("model", m_model->toString()));
    }
    // A repeated takeField first erases the marks made through the previous mask.
    if (m_mask) {
        m_mask->unmask();
    }
    m_mask.reset(new MarkMask(m_model, field));
    // DIR_NO checks the cells at the location itself; any resisting model refuses the placement,
    // and marking happens only after the check passes.
    CubeList resist = m_mask->getResist(Dir::DIR_NO);
    if (!resist.empty()) {
        throw LayoutException(InfoText("position is occupied")
                                  .addValue("model", m_model->toString())
                                  .addValue("resist", resist.front()->toString()));
    }
    m_mask->mask();
}

void Rules::change_setLocation(const V2 &loc)
{
    // Both coordinates negative means leaving the room: (-1, -1) unmasks and marks the model out,
    // while (-1, 5) is an ordinary location and goes through the range check.
    if (loc.getX() < 0 && loc.getY() < 0) {
        if (m_mask) {
            m_mask->unmask();
        }
        m_model->change_goOut();
        return;
    }
    if (loc.getX() > MAX_COORD || loc.getY() > MAX_COORD || loc.getX() < -MAX_COORD || loc.getY() < -MAX_COORD) {
        throw LayoutException(InfoText("bad location")
                                  .addValue("model", m_model->toString())
                                  .addValue("loc", loc.toString()));
    }
    // Unmask before the location changes and mask after, so the marks follow the model.
    if (m_mask) {
        m_mask->unmask();
    }
    m_model->change_setLoc(loc);
    if (m_mask) {
        m_mask->mask();
    }
}

void Rules::occupyNewPos()
{
    // The touch direction lasts one round. A moving model's old marks were erased by freeOldPos,
    // so it steps one cell along m_dir and marks its new cells.
    m_touchDir = Dir::DIR_NO;
    if (m_dir != Dir::DIR_NO) {
        m_pushing = false;
        m_model->change_setLoc(m_model->getLoc().plus(Dir::dir2xy(m_dir)));
        m_mask->mask();
    }
}

bool Rules::checkDead(eAction lastAction)
{
    if (!m_model->isAlive()) {
        return false;
    }
    bool dead = false;
    // A fall is judged only after ACTION_FALL and stress only after ACTION_MOVE; weight is judged
    // after any action when neither killed.
    if (lastAction == ACTION_FALL) {
        dead = isDeadFall();
    } else if (lastAction == ACTION_MOVE) {
        dead = isDeadStress();
    }
    if (!dead) {
        dead = isDeadWeight();
    }
    if (dead) {
        m_readyToDie = true;
    }
    return dead;
}

bool Rules::isDeadFall()
{
    CubeList &falling = m_found;
    falling.clear();
    collectFalling(falling);
    // One dead falling item that is not resting on a wall is enough to kill.
    for (Cube *model : falling) {
        if (!model->getRules()->isOnWall()) {
            return true;
        }
    }
    return false;
}

bool Rules::isDeadStress()
{
    // The lambda returns true for a harmless model above; the fish dies when any model above is
    // dead, moving down or sideways, and not on a stack.
    return !m_mask->eachResist(Dir::DIR_UP, [](Cube *model) {
        const Dir::eDir dir = model->getRules()->getDir();
        return model->isAlive()
            || !(dir == Dir::DIR_DOWN || dir == Dir::DIR_LEFT || dir == Dir::DIR_RIGHT)
            || model->getRules()->isOnStack();
    });
}

bool Rules::isDeadWeight()
{
    CubeList &heavier = m_found;
    heavier.clear();
    collectHeavier(m_model->getPower(), heavier);
    for (Cube *model : heavier) {
        // A heavier item kills unless it rests on a strong pad for its weight.
        if (!model->getRules()->isOnStrongPad(model->getWeight())) {
            return true;
        }
    }
    return false;
}

void Rules::collectFalling(CubeList &result)
{
    m_mask->unmask();
    m_mask->eachResist(Dir::DIR_UP, [&result](Cube *model) {
        // Models heavier than HEAVY and living ones are skipped; a dead item at rest passes the
        // search on to what lies above it.
        if (model->getWeight() > Cube::HEAVY || model->isAlive()) {
            return true;
        }
        if (model->getRules()->isFalling()) {
            result.push_back(model);
        } else {
            model->getRules()->collectFalling(result);
        }
        return true;
    });
    m_mask->mask();
}

void Rules::collectHeavier(Cube::eWeight power, CubeList &result)
{
    m_mask->unmask();
    m_mask->eachResist(Dir::DIR_UP, [power, &result](Cube *model) {
        if (model->getWeight() > Cube::HEAVY) {
            return true;
        }
        if (model->getRules()->isHeavier(power)) {
            result.push_back(model);
        } else {
            model->getRules()->collectHeavier(power, result);
        }
        return true;
    });
    m_mask->mask();
}

bool Rules::isHeavier(Cube::eWeight power) const
{
    // Only dead items no heavier than HEAVY count, and only when power is below their weight in
    // the enum order.
    return m_model->getWeight() <= Cube::HEAVY && !m_model->isAlive() && power < m_model->getWeight();
}

void Rules::changeState()
{
    m_dir = Dir::DIR_NO;
    // The lost check keeps a crumbled model from being unmasked and removed twice.
    if (!m_model->isLost() && m_model->getAnim()->isCrumbled()) {
        m_mask->unmask();
        m_model->change_remove();
    }
    if (m_readyToTurn) {
        m_readyToTurn = false;
        m_model->change_turnSide();
    }
    m_readyToActive = false;
    // Death is applied last, after any pending turn.
    if (m_readyToDie) {
        m_readyToDie = false;
        m_model->change_die();
    }
}

int Rules::actionOut()
{
    // Most models never leave: ask that first, every round asks every model.
    if (!shouldGoOut() || m_model->isLost() || m_model->isBusy() || m_dir != Dir::DIR_NO) {
        return m_outDepth;
    }
    // Already wholly beyond the border: the model goes out, and depth -1 tells the caller it is
    // gone.
    if (m_mask->isFullyOut()) {
        m_model->change_goOut();
        m_outDepth = -1;
        return m_outDepth;
    }
    const Dir::eDir borderDir = m_mask->getBorderDir();
    // Not at a border, so still inside; the depth goes back to 0.
    if (borderDir == Dir::DIR_NO) {
        m_outDepth = 0;
        return m_outDepth;
    }
    // At the border the model is pushed one step toward it. Depth counts the rounds spent leaving,
    // so depth 1 is the first step.
    m_model->change_goingOut();
    moveDirBrute(borderDir);
    // A leaving model takes one step per round, so this cannot run away;
    // the guard only keeps a script-made oddity from overflowing.
    if (m_outDepth < MAX_COORD) {
        ++m_outDepth;
    }
    return m_outDepth;
}

void Rules::freeOldPos()
{
    // Only a moving model frees its cells, before occupyNewPos marks the new ones.
    if (m_dir != Dir::DIR_NO) {
        m_mask->unmask();
    }
}

bool Rules::moveDir(Dir::eDir dir)
{
    // A push succeeds only when every model in the way can move too. Otherwise entering an output
    // is tried, and failing that the move is only a touch.
    if (canMoveOthers(dir, m_model->getPower())) {
        moveDirBrute(dir);
        return true;
    }
    if (goesIntoOutput(dir)) {
        return true;
    }
    touch(dir);
    return false;
}

bool Rules::canMoveOthers(Dir::eDir dir, Cube::eWeight power)
{
    m_mask->unmask();
    const bool result = m_mask->eachResist(dir, [this, dir, power](Cube *model) {
        // A resisting model with index -1 lets the move pass only when this model should go out;
        // any other must be movable with the same power.
        return (model->getIndex() == -1 && shouldGoOut()) || model->getRules()->canMoveBy(dir, power);
    });
    m_mask->mask();
    return result;
}

bool Rules::canMoveBy(Dir::eDir dir, Cube::eWeight power)
{
    // Living models are never pushed, and models heavier than HEAVY move only when they themselves
    // should go out.
    if (m_model->isAlive()) {
        return false;
    }
    if (power < m_model->getWeight()) {
        return false;
    }
    if (m_model->getWeight() > Cube::HEAVY) {
        return shouldGoOut() && canMoveOthers(dir, power);
    }
    return canMoveOthers(dir, power);
}

void Rules::moveDirBrute(Dir::eDir dir)
{
    m_mask->unmask();
    m_mask->eachResist(dir, [this, dir](Cube *model) {
        // Index -1 models are skipped; every other model in the way gets the same direction
        // recursively, and this model is flagged as pushing.
        if (model->getIndex() != -1) {
            model->getRules()->moveDirBrute(dir);
            m_pushing = true;
        }
        return true;
    });
    m_dir = dir;
    m_mask->mask();
}

bool Rules::goesIntoOutput(Dir::eDir dir)
{
    // Only a move into exactly one model can go into an output.
    Cube *only = nullptr;
    int count = 0;
    // Counting stops at the second model, so count stays 1 only for a single resisting model.
    m_mask->eachResist(dir, [&only, &count](Cube *model) {
        only = model;
        return ++count < 2;
    });
    if (count == 1 && only->getOutDir() == dir) {
        // The output's capacity drops by one and the model leaves the room at once, without
        // moving.
        only->decOutCapacity();
        m_mask->unmask();
        m_model->change_goOut();
        return true;
    }
    return false;
}

void Rules::touch(Dir::eDir dir)
{
    m_touchDir = dir;
    // Models heavier than HEAVY record the touch but pass it on to nothing; lighter ones pass it
    // to the dead models beyond.
    if (m_model->getWeight() > Cube::HEAVY) {
        return;
    }
    m_mask->unmask();
    m_mask->eachResist(dir, [dir](Cube *model) {
        if (!model->isAlive()) {
            model->getRules()->touch(dir);
        }
        return true;
    });
    m_mask->mask();
}

bool Rules::isOnCond(const OnCondition &cond)
{
    // A satisfied or wrong answer here ends the search; otherwise the model is on cond when any
    // model below it is, recursively.
    if (cond.isSatisfy(m_model)) {
        return true;
    }
    if (cond.isWrong(m_model)) {
        return false;
    }
    m_mask->unmask();
    const bool result = !m_mask->eachResist(Dir::DIR_DOWN, [&cond](Cube *model) {
        return !model->getRules()->isOnCond(cond);
    });
    m_mask->mask();
    return result;
}

bool Rules::isOnWall()
{
    return isOnCond(OnWall());
}

bool Rules::isOnStack()
{
    return isOnCond(OnStack());
}

bool Rules::isOnStrongPad(Cube::eWeight weight)
{
    return isOnCond(OnStrongPad(weight));
}

std::string Rules::getAction() const
{
    // Turn and activate win over busy, and busy wins over the move direction.
    if (m_readyToTurn) {
        return "turn";
    }
    if (m_readyToActive) {
        return "activate";
    }
    if (m_model->isBusy()) {
        return "busy";
    }
    switch (m_dir) {
        case Dir::DIR_NO: return "rest";
        case Dir::DIR_UP: return "move_up";
        case Dir::DIR_DOWN: return "move_down";
        case Dir::DIR_LEFT: return "move_left";
        case Dir::DIR_RIGHT: return "move_right";
    }
    assert(!"unknown dir");
    return "rest";
}

std::string Rules::getState() const
{
    // Depth 1, the first step of leaving, reads goout before dead or talking.
    if (m_outDepth == 1) {
        return "goout";
    }
    if (!m_model->isAlive()) {
        return "dead";
    }
    if (m_model->isTalking()) {
        return "talking";
    }
    if (m_pushing) {
        return "pushing";
    }
    return "normal";
}

/*
 * Plays one round of a room for a search in a compact copy of its changing models, its parts. Each
 * part has a fixed record (cell range, bottom cells, bounds, power, goal) and a mutable Model.
 * They share one uint16 grid holding part index + 1, WALL for the cells of models that are not
 * parts, and EMPTY. placeParent lays out a parent position; play then undoes the previous round
 * through m_written and copies the parent into m_models. After that it performs the symbol and
 * runs fall steps until rest, a death or the step limit. judge reads the result. The gather calls
 * stack the ids they find on m_found from a base, so nested queries share that one vector.
 */
#include "level/LeanRound.h"

#include "level/Anim.h"
#include "level/Controls.h"
#include "level/Cube.h"
#include "level/Dir.h"
#include "level/Goal.h"
#include "level/Room.h"
#include "level/Rules.h"
#include "level/Shape.h"
#include "level/Unit.h"
#include "gengine/BaseException.h"

#include <algorithm>

namespace {

// Offsets indexed by direction: 0 stays put, 1 is y − 1 (up), 2 is y + 1 (down), 3 is x − 1 (left)
// and 4 is x + 1 (right).
const int DX[] = {0, 0, 0, -1, 1};
const int DY[] = {0, -1, 1, 0, 0};

/** A lost model lies at (-1000, -1000): shapes smaller than that stay outside every room. */
const int LOST_AT = -1000;

}

// Returns a reason why the room cannot be played here, or an empty string when it can.
std::string LeanRound::refusal(const Room &room, const std::vector<int> &parts)
{
    // Part ids run from 1 to parts.size() and must stay clear of WALL and the values above it.
    if (parts.size() >= WALL - 1) {
        return "too many changing models";
    }
    if (room.getLastAction() != Rules::ACTION_NO) {
        return "room not at rest";
    }
    for (int i = 0; i < room.getModelCount(); ++i) {
        const Cube *model = room.getModel(i);
        // A lost model is skipped by every round: its cells must all lie
        // outside the room, where the room sees only the border.
        const bool part = std::find(parts.begin(), parts.end(), i) != parts.end();
        if (part || model->isLost()) {
            // A part not yet lost is tested at LOST_AT, where goOut would put it; a lost model is
            // tested where it lies. Any cell with x ≥ 0 and y ≥ 0 refuses the room; for example, a
            // shape cell at (1000, 1000) lands on (0, 0) from LOST_AT.
            const V2 loc = model->isLost() ? model->getLoc() : V2(LOST_AT, LOST_AT);
            for (const V2 &cell : *model->getShape()) {
                const V2 at = loc.plus(cell);
                if (at.getX() >= 0 && at.getY() >= 0) {
                    return "model too large to leave the room";
                }
            }
        }
        // The room would remove it in the next round; a search never draws
        // the crumbling that gets a model there.
        if (!model->isLost() && model->getAnim()->isCrumbled()) {
            return "model crumbling";
        }
    }
    return "";
}

LeanRound::LeanRound(const Room &room, const std::vector<int> &parts)
    : m_w(room.getW()), m_h(room.getH()), m_settleLimit(room.settleLimit()),
      m_fixed(), m_cells(), m_bottomCells(), m_units(), m_goalModels(), m_aliveModels(), m_leavingModels(), m_otherUnsatisfied(false), m_otherWrong(false),
      m_walls(), m_parentGrid(), m_grid(), m_written(), m_parentCells(), m_placed(), m_placedValid(false),
      m_placedClean(false),
      m_parent(), m_models(), m_found(), m_collected(), m_stoned(), m_pending(), m_parentStable(false),
      m_affected(), m_isAffected(), m_allModels(), m_moving(), m_turning(), m_changed(), m_isChanged(),
      m_lastAction(0)
{
    // partOf maps a room model index to its part number, or -1 when the model is not a part.
    std::vector<int> partOf(room.getModelCount(), -1);
    for (size_t p = 0; p < parts.size(); ++p) {
        partOf[parts[p]] = static_cast<int>(p);
    }
    for (size_t p = 0; p < parts.size(); ++p) {
        const Cube *cube = room.getModel(parts[p]);
        Fixed fixed;
        fixed.cellsBegin = static_cast<int>(m_cells.size());
        for (const V2 &cell : *cube->getShape()) {
            m_cells.push_back(Cell{cell.getX(), cell.getY()});
        }
        fixed.cellsEnd = static_cast<int>(m_cells.size());
        fixed.bottomBegin = static_cast<int>(m_bottomCells.size());
        // The bottom cells are those with no cell of the same shape directly below. For a vertical
        // shape of (0,0) and (0,1), only (0,1) is a bottom cell. restsOnFixed looks only below
        // these.
        for (const V2 &cell : *cube->getShape()) {
            bool below = false;
            for (const V2 &other : *cube->getShape()) {
                below = below || (other.getX() == cell.getX() && other.getY() == cell.getY() + 1);
            }
            if (!below) {
                m_bottomCells.push_back(Cell{cell.getX(), cell.getY()});
            }
        }
        fixed.bottomEnd = static_cast<int>(m_bottomCells.size());
        // The bounds start at 0, so they always include the model's own location.
        fixed.minDx = fixed.maxDx = fixed.minDy = fixed.maxDy = 0;
        for (int c = fixed.cellsBegin; c < fixed.cellsEnd; ++c) {
            fixed.minDx = std::min(fixed.minDx, m_cells[c].dx);
            fixed.maxDx = std::max(fixed.maxDx, m_cells[c].dx);
            fixed.minDy = std::min(fixed.minDy, m_cells[c].dy);
            fixed.maxDy = std::max(fixed.maxDy, m_cells[c].dy);
        }
        fixed.power = cube->getPower();
        fixed.goesOut = cube->getGoal().shouldGoOut();
        fixed.busy = cube->isBusy();
        fixed.goal = cube->getGoal();
        m_fixed.push_back(fixed);

        Model model;
        model.x = cube->getLoc().getX();
        model.y = cube->getLoc().getY();
        model.weight = static_cast<int8_t>(cube->getWeight());
        model.outDir = static_cast<int8_t>(cube->getOutDir());
        model.outCapacity = cube->getOutCapacity();
        model.lookLeft = cube->isLeft();
        model.alive = cube->isAlive();
        model.lost = cube->isLost();
        model.out = cube->isOut();
        // A model already lost and out starts at -1, the value actionOut returns once a model has
        // gone out.
        model.outDepth = model.lost && model.out ? -1 : 0;
        m_parent.push_back(model);
        if (model.alive) {
            m_aliveModels.push_back(static_cast<int>(p));
        }
        if (fixed.goesOut) {
            m_leavingModels.push_back(static_cast<int>(p));
        }
        // Only parts with at least one condition that is not IGNORE are checked by judge.
        if (fixed.goal.getAlive() != Goal::SATISFY_IGNORE || fixed.goal.getOut() != Goal::SATISFY_IGNORE) {
            m_goalModels.push_back(static_cast<int>(p));
        }
    }
    // Models that are no part never change: their goals are decided now.
    for (int i = 0; i < room.getModelCount(); ++i) {
        const Cube *cube = room.getModel(i);
        if (partOf[i] < 0) {
            m_otherUnsatisfied = m_otherUnsatisfied || !cube->getGoal().isSatisfy(cube);
            m_otherWrong = m_otherWrong || cube->getGoal().isWrong(cube);
        }
    }
    const Controls *controls = room.getControls();
    for (int i = 0; i < controls->getUnitCount(); ++i) {
        const Unit *unit = controls->getUnit(i);
        const ControlSym &sym = unit->getSymbols();
        const int index = unit->getModel() ? unit->getModel()->getIndex() : -1;
        // A unit whose fish is not a part gets -1, and driveOrder ignores it.
        const int model = index >= 0 && index < room.getModelCount() ? partOf[index] : -1;
        m_units.push_back(UnitSyms{model, sym.getUp(), sym.getDown(), sym.getLeft(), sym.getRight()});
    }
    m_walls.assign(static_cast<size_t>(m_w) * static_cast<size_t>(m_h), EMPTY);
    for (int y = 0; y < m_h; ++y) {
        for (int x = 0; x < m_w; ++x) {
            const Cube *cube = room.askField(V2(x, y));
            // Cells of models that are not parts become WALL; cells of parts stay EMPTY until
            // placeParent lays the parts out.
            if (cube && cube->getIndex() >= 0 && partOf[cube->getIndex()] < 0) {
                m_walls[static_cast<size_t>(y) * m_w + x] = WALL;
            }
        }
    }
    // No part is in either grid yet: placeParent must run before play.
    m_parentGrid = m_walls;
    m_grid = m_walls;
    m_models = m_parent;
    m_stoned.assign(parts.size(), 0);
    m_isAffected.assign(parts.size(), 0);
    m_isChanged.assign(parts.size(), 0);
    for (size_t p = 0; p < parts.size(); ++p) {
        m_allModels.push_back(static_cast<int>(p));
    }
}

template <typename Visit>
void LeanRound::forCells(int part, const Model &m, Visit visit) const
{
    const Fixed &f = m_fixed[part];
    const Cell *cells = m_cells.data();
    for (int c = f.cellsBegin; c < f.cellsEnd; ++c) {
        const int x = m.x + cells[c].dx;
        const int y = m.y + cells[c].dy;
        // Casting to unsigned turns a negative coordinate into a huge one, so one comparison per
        // axis rejects both sides; cells outside the grid are skipped.
        if (static_cast<unsigned>(x) < static_cast<unsigned>(m_w) && static_cast<unsigned>(y) < static_cast<unsigned>(m_h)) {
            visit(static_cast<size_t>(y) * static_cast<size_t>(m_w) + static_cast<size_t>(x));
        }
    }
}

void LeanRound::mask(int model)
{
    const uint16_t id = static_cast<uint16_t>(model + 1);
    // A cell that holds the id already needs no write.
    forCells(model, m_models[model], [this, id](size_t cell) {
        if (m_grid[cell] != id) {
            write(cell, id);
        }
    });
}

void LeanRound::unmask(int model)
{
    const uint16_t id = static_cast<uint16_t>(model + 1);
    forCells(model, m_models[model], [this, id](size_t cell) {
        // Only cells that still hold this id are cleared, so a cell another model has masked since
        // is kept.
        if (m_grid[cell] == id) {
            write(cell, EMPTY);
        }
    });
}

// Appends, after base, each distinct id other than EMPTY and the model's own that lies in the
// cells the model would fill one step in dir. The caller reads m_found from base and hands base to
// releaseGathered. A two-cell model moving down onto one wide model finds that model once.
size_t LeanRound::gather(int model, int dir)
{
    const size_t base = m_found.size();
    const Model &m = m_models[model];
    const Fixed &f = m_fixed[model];
    const uint16_t id = static_cast<uint16_t>(model + 1);
    const int x = m.x + DX[dir];
    const int y = m.y + DY[dir];
    for (int c = f.cellsBegin; c < f.cellsEnd; ++c) {
        const uint16_t other = at(x + m_cells[c].dx, y + m_cells[c].dy);
        if (other == EMPTY || other == id
            || std::find(m_found.begin() + static_cast<std::ptrdiff_t>(base), m_found.end(), other) != m_found.end()) {
            continue;
        }
        m_found.push_back(other);
    }
    return base;
}

bool LeanRound::gatherAway(int model, int dir, size_t *base)
{
    // What gather finds does not depend on whether the model is masked; the
    // queries unmask it only so that the models they ask in turn do not see it.
    *base = gather(model, dir);
    // Nothing is in the way: the model stays masked and the caller has nothing to visit.
    if (m_found.size() == *base) {
        mask(model);
        return false;
    }
    unmask(model);
    return true;
}

// Asks, without moving anything, whether everything the model would push can move with the given
// power. The search recurses through canMoveBy and stops at the first refusal. The model is masked
// again before it returns.
bool LeanRound::canMoveOthers(int model, int dir, int power)
{
    size_t base;
    if (!gatherAway(model, dir, &base)) {
        return true;
    }
    const size_t end = m_found.size();
    bool result = true;
    for (size_t i = base; i < end && result; ++i) {
        const uint16_t other = m_found[i];
        if (other == BORDER) {
            // Only a model that leaves may move into the border.
            result = m_fixed[model].goesOut;
        } else if (other == WALL) {
            result = false;
        } else {
            result = canMoveBy(other - 1, dir, power);
        }
    }
    releaseGathered(base);
    mask(model);
    return result;
}

// A fish is never pushed, and a model heavier than power cannot be pushed. A model heavier than
// HEAVY moves only when it leaves the room; actionOut gives a leaving model FIXED weight and
// borderDir asks with FIXED power.
bool LeanRound::canMoveBy(int model, int dir, int power)
{
    const Model &m = m_models[model];
    if (m.alive || power < m.weight) {
        return false;
    }
    if (m.weight > Cube::HEAVY) {
        return m_fixed[model].goesOut && canMoveOthers(model, dir, power);
    }
    return canMoveOthers(model, dir, power);
}

// Performs a push that canMoveOthers has allowed. The models in the way are moved first, deepest
// first, and then this one. Each gets its direction through setDir.
void LeanRound::moveDirBrute(int model, int dir)
{
    size_t base;
    if (!gatherAway(model, dir, &base)) {
        setDir(model, dir);
        return;
    }
    const size_t end = m_found.size();
    for (size_t i = base; i < end; ++i) {
        const uint16_t other = m_found[i];
        if (other == WALL) {
            // Every push is asked of canMoveOthers first, which no wall passes.
            throw LogicException(InfoText("lean round pushes a fixed model"));
        }
        if (other != BORDER) {
            moveDirBrute(other - 1, dir);
        }
    }
    releaseGathered(base);
    setDir(model, dir);
    mask(model);
}

// A move that cannot push may still enter an output. This needs exactly one model in the way,
// whose outDir is the move's direction. That output's capacity then drops, and the moving model
// leaves the room.
bool LeanRound::goesIntoOutput(int model, int dir)
{
    const size_t base = gather(model, dir);
    const size_t count = m_found.size() - base;
    const uint16_t only = count == 1 ? m_found[base] : EMPTY;
    releaseGathered(base);
    // Only a move into exactly one model can go into an output; walls have none.
    if (count != 1 || only == WALL || only == BORDER || only == EMPTY || m_models[only - 1].outDir != dir) {
        return false;
    }
    decOutCapacity(only - 1);
    unmask(model);
    goOut(model);
    return true;
}

void LeanRound::touch(int model, int dir)
{
    // Touching marks nothing that outlasts the round; only its masking is kept.
    if (m_models[model].weight > Cube::HEAVY) {
        // A model heavier than HEAVY ends the chain of touching.
        return;
    }
    size_t base;
    if (!gatherAway(model, dir, &base)) {
        return;
    }
    const size_t end = m_found.size();
    for (size_t i = base; i < end; ++i) {
        const uint16_t other = m_found[i];
        // Fish are not touched through.
        if (other != WALL && other != BORDER && !m_models[other - 1].alive) {
            touch(other - 1, dir);
        }
    }
    releaseGathered(base);
    mask(model);
}

bool LeanRound::moveDir(int model, int dir)
{
    // A push is tried first, then an output, then only a touch. A false result lets makeMove try
    // the next unit with the same symbol.
    if (canMoveOthers(model, dir, m_fixed[model].power)) {
        moveDirBrute(model, dir);
        return true;
    }
    if (goesIntoOutput(model, dir)) {
        return true;
    }
    touch(model, dir);
    return false;
}

void LeanRound::decOutCapacity(int model)
{
    changed(model);
    Model &m = m_models[model];
    // A capacity of 0 or below is left as it is. Counting down to 0 turns the output into a plain
    // LIGHT model with capacity -1; for example, capacity 2 allows two entries.
    if (m.outCapacity <= 0) {
        return;
    }
    --m.outCapacity;
    if (m.outCapacity == 0) {
        m.outCapacity = -1;
        m.outDir = Dir::DIR_NO;
        m.weight = Cube::LIGHT;
    }
}

// The model is not unmasked here; goesIntoOutput unmasks it before calling. Its weight of NONE and
// its cells outside the room keep the other checks from seeing it.
void LeanRound::goOut(int model)
{
    changed(model);
    Model &m = m_models[model];
    m.out = true;
    m.lost = true;
    m.x = LOST_AT;
    m.y = LOST_AT;
    m.weight = Cube::NONE;
}

// Whether the model is held from below by something that meets cond. ON_WALL asks for a model
// heavier than HEAVY, ON_PAD for that or a fish with enough power for weight, and ON_STACK for a
// resting item held by a pad. A met condition answers true at once. A fish that fails it answers
// false without looking further down. Otherwise the search goes on through what lies below.
bool LeanRound::isOnCond(int model, Cond cond, int weight)
{
    const Model &m = m_models[model];
    bool satisfied = false;
    bool wrongNow = false;
    switch (cond) {
        case ON_WALL:
            satisfied = m.weight > Cube::HEAVY;
            wrongNow = m.alive;
            break;
        case ON_STACK:
            // ON_STACK holds for a model that is not a fish, does not move, and rests through
            // ON_PAD with LIGHT weight on a wall, the border or a fish with power of at least
            // LIGHT.
            satisfied = !m.alive && m.dir == Dir::DIR_NO && isOnCond(model, ON_PAD, Cube::LIGHT);
            wrongNow = m.alive;
            break;
        case ON_PAD:
            satisfied = m.weight > Cube::HEAVY || (m.alive && m_fixed[model].power >= weight);
            wrongNow = m.alive && m_fixed[model].power < weight;
            break;
    }
    if (satisfied) {
        return true;
    }
    if (wrongNow) {
        return false;
    }
    size_t base;
    if (!gatherAway(model, Dir::DIR_DOWN, &base)) {
        return false;
    }
    const size_t end = m_found.size();
    bool result = false;
    // The first support found that holds is enough.
    for (size_t i = base; i < end && !result; ++i) {
        const uint16_t other = m_found[i];
        // Walls and the border carry anything.
        result = other == WALL || other == BORDER || isOnCond(other - 1, cond, weight);
    }
    releaseGathered(base);
    mask(model);
    return result;
}

// Walks up from the model through items that are not fish and not heavier than HEAVY. It collects
// each item that is falling and does not walk above it.
void LeanRound::collectFalling(int model)
{
    size_t base;
    if (!gatherAway(model, Dir::DIR_UP, &base)) {
        return;
    }
    const size_t end = m_found.size();
    for (size_t i = base; i < end; ++i) {
        const uint16_t other = m_found[i];
        if (other == WALL || other == BORDER) {
            continue;
        }
        const Model &o = m_models[other - 1];
        if (o.weight > Cube::HEAVY || o.alive) {
            continue;
        }
        if (o.dir == Dir::DIR_DOWN) {
            m_collected.push_back(other - 1);
        } else {
            collectFalling(other - 1);
        }
    }
    releaseGathered(base);
    mask(model);
}

// Walks up from the fish. It collects each item that is not a fish and is heavier than power, and
// walks on through every other model, other fish included.
void LeanRound::collectHeavier(int model, int power)
{
    size_t base;
    if (!gatherAway(model, Dir::DIR_UP, &base)) {
        return;
    }
    const size_t end = m_found.size();
    for (size_t i = base; i < end; ++i) {
        const uint16_t other = m_found[i];
        if (other == WALL || other == BORDER) {
            continue;
        }
        const Model &o = m_models[other - 1];
        if (o.weight > Cube::HEAVY) {
            continue;
        }
        if (!o.alive && power < o.weight) {
            m_collected.push_back(other - 1);
        } else {
            collectHeavier(other - 1, power);
        }
    }
    releaseGathered(base);
    mask(model);
}

// A fish dies in three cases. After a fall step, a falling item above it is not carried by a wall.
// After a move, an item above moved down or sideways and is not held on a stack. In either case,
// an item above is heavier than the fish's power and no strong enough pad carries it.
bool LeanRound::checkDead(int model)
{
    bool dead = false;
    if (m_lastAction == Rules::ACTION_FALL) {
        m_collected.clear();
        collectFalling(model);
        for (size_t i = 0; i < m_collected.size() && !dead; ++i) {
            // The fish under the item is a fish, so ON_WALL never counts it as the support.
            dead = !isOnCond(m_collected[i], ON_WALL, 0);
        }
    } else if (m_lastAction == Rules::ACTION_MOVE) {
        // Stress: an item above that moved down or sideways and is not held by a stack.
        const size_t base = gather(model, Dir::DIR_UP);
        const size_t end = m_found.size();
        for (size_t i = base; i < end && !dead; ++i) {
            const uint16_t other = m_found[i];
            if (other == WALL || other == BORDER) {
                continue;
            }
            const Model &o = m_models[other - 1];
            dead = !o.alive && (o.dir == Dir::DIR_DOWN || o.dir == Dir::DIR_LEFT || o.dir == Dir::DIR_RIGHT)
                && !isOnCond(other - 1, ON_STACK, 0);
        }
        releaseGathered(base);
    }
    if (!dead) {
        m_collected.clear();
        collectHeavier(model, m_fixed[model].power);
        for (size_t i = 0; i < m_collected.size() && !dead; ++i) {
            // ON_PAD with the item's own weight: a fish whose power is at least that weight
            // carries the item.
            dead = !isOnCond(m_collected[i], ON_PAD, m_models[m_collected[i]].weight);
        }
    }
    return dead;
}

bool LeanRound::isFullyOut(int model) const
{
    const Model &m = m_models[model];
    const Fixed &f = m_fixed[model];
    for (int c = f.cellsBegin; c < f.cellsEnd; ++c) {
        // The model is out when every cell it covers reads BORDER.
        if (at(m.x + m_cells[c].dx, m.y + m_cells[c].dy) != BORDER) {
            return false;
        }
    }
    return true;
}

// Tries each cell that touches an edge, in cell order, and on it left, right, up and down in turn.
// It returns the first direction in which the model could move over the edge with FIXED power, or
// DIR_NO.
int LeanRound::borderDir(int model)
{
    const Fixed &f = m_fixed[model];
    for (int c = f.cellsBegin; c < f.cellsEnd; ++c) {
        const Model &m = m_models[model];
        const int x = m.x + m_cells[c].dx;
        const int y = m.y + m_cells[c].dy;
        if (x == 0 && canMoveOthers(model, Dir::DIR_LEFT, Cube::FIXED)) {
            return Dir::DIR_LEFT;
        }
        if (x + 1 == m_w && canMoveOthers(model, Dir::DIR_RIGHT, Cube::FIXED)) {
            return Dir::DIR_RIGHT;
        }
        if (y == 0 && canMoveOthers(model, Dir::DIR_UP, Cube::FIXED)) {
            return Dir::DIR_UP;
        }
        if (y + 1 == m_h && canMoveOthers(model, Dir::DIR_DOWN, Cube::FIXED)) {
            return Dir::DIR_DOWN;
        }
    }
    return Dir::DIR_NO;
}

int LeanRound::actionOut(int model)
{
    Model &m = m_models[model];
    const Fixed &f = m_fixed[model];
    // A leaving model steps out only when it is at rest, not busy and not yet lost.
    if (!f.goesOut || m.lost || f.busy || m.dir != Dir::DIR_NO) {
        return m.outDepth;
    }
    // Example: a model two cells wide at x = 0 steps to x = -1, then to x = -2 (outDepth 2); the
    // third call finds all its cells outside and returns -1.
    if (isFullyOut(model)) {
        goOut(model);
        m.outDepth = -1;
        return m.outDepth;
    }
    const int dir = borderDir(model);
    if (dir == Dir::DIR_NO) {
        m.outDepth = 0;
        return m.outDepth;
    }
    // Nothing can push a model on its way out.
    m.weight = Cube::FIXED;
    changed(model);
    moveDirBrute(model, dir);
    // The cap keeps the step counter from overflowing.
    if (m.outDepth < Rules::MAX_COORD) {
        ++m.outDepth;
    }
    return m.outDepth;
}

bool LeanRound::restsOnFixed(int model) const
{
    const Model &m = m_models[model];
    const Fixed &f = m_fixed[model];
    const uint16_t id = static_cast<uint16_t>(model + 1);
    for (int c = f.bottomBegin; c < f.bottomEnd; ++c) {
        const uint16_t other = at(m.x + m_bottomCells[c].dx, m.y + m_bottomCells[c].dy + 1);
        // Walls and the border hold anything up.
        if (other >= WALL) {
            return true;
        }
        if (other != EMPTY && other != id && m_stoned[other - 1]) {
            return true;
        }
    }
    return false;
}

bool LeanRound::computeFallOf(const std::vector<int> &models)
{
    // Held up: fixed, alive, lost, or resting on something held up. The
    // set is the least one closed under resting on it, which does not
    // depend on the order in which it is found. The models not asked
    // about are held up.
    const Model *m = m_models.data();
    m_pending.clear();
    for (int p : models) {
        m_stoned[p] = m[p].weight > Cube::HEAVY || m[p].alive || m[p].lost;
        if (!m_stoned[p]) {
            m_pending.push_back(p);
        }
    }
    bool changed = !m_pending.empty();
    // Passes repeat until none changes. Three boxes stacked on a wall and listed top first need
    // three passes that mark one box each, then a fourth that changes nothing.
    while (changed) {
        changed = false;
        for (int p : m_pending) {
            if (!m_stoned[p] && restsOnFixed(p)) {
                m_stoned[p] = 1;
                changed = true;
            }
        }
    }
    bool falling = false;
    for (int p : m_pending) {
        if (!m_stoned[p]) {
            setDir(p, Dir::DIR_DOWN);
            falling = true;
        }
    }
    return falling;
}

bool LeanRound::computeFall()
{
    // The full check runs when the parent is not stable (a part lies partly outside the grid, or
    // something would fall at rest) or its layout overlaps.
    if (!m_parentStable || !m_placedClean) {
        const bool falling = computeFallOf(m_allModels);
        // Between calls every model counts as held up.
        std::fill(m_stoned.begin(), m_stoned.end(), 1);
        return falling;
    }
    // Every model of the parent is held up. One that no longer is rests,
    // maybe through others, on a cell the round changed, or changed itself:
    // those models and all that rest on them are asked about, and no other.
    const Model *now = m_models.data();
    // The models this round changed are affected. So are, for each written cell that differs from
    // the parent, its new and old holder and the model in the cell above it.
    for (int p : m_changed) {
        affect(static_cast<uint16_t>(p + 1));
    }
    const size_t w = static_cast<size_t>(m_w);
    for (size_t cell : m_written) {
        if (m_grid[cell] == m_parentGrid[cell]) {
            continue;
        }
        affect(m_grid[cell]);
        affect(m_parentGrid[cell]);
        if (cell >= w) {
            affect(m_grid[cell - w]);
        }
    }
    // m_affected grows inside this loop, so an index is used. Everything resting on an affected
    // model, however far up, is added.
    for (size_t i = 0; i < m_affected.size(); ++i) {
        const int p = m_affected[i];
        forCells(p, now[p], [this, w](size_t cell) {
            if (cell >= w) {
                affect(m_grid[cell - w]);
            }
        });
    }
    // Only affected models are reconsidered; the others stay stoned at 1 and hold up what rests on
    // them.
    for (int p : m_affected) {
        m_stoned[p] = 0;
    }
    const bool falling = computeFallOf(m_affected);
    // This restores the state between calls: every m_stoned entry is 1 and every m_isAffected
    // entry is 0.
    for (int p : m_affected) {
        m_isAffected[p] = 0;
        m_stoned[p] = 1;
    }
    m_affected.clear();
    return falling;
}

// One step after a move or fall. Models moving in the last step shift by their direction and are
// masked at their new place, then deaths are checked and turns applied. After that, either a
// leaving model steps out or a new fall is set up. Returns true when another step follows, and
// sets died when a fish died.
bool LeanRound::beginFall(bool *died)
{
    // In index order, as the room masks them.
    std::sort(m_moving.begin(), m_moving.end());
    Model *models = m_models.data();
    // Masking in index order means a cell two models claim ends with the higher index.
    for (int p : m_moving) {
        Model &m = models[p];
        m.x += DX[m.dir];
        m.y += DY[m.dir];
        changed(p);
        mask(p);
    }
    // A lost model's cells are all outside the room: no death check finds anything there.
    for (int p : m_aliveModels) {
        // A death ends the round at once; play turns it into CUT.
        if (models[p].alive && !models[p].lost && checkDead(p)) {
            *died = true;
            return false;
        }
    }
    for (int p : m_moving) {
        models[p].dir = Dir::DIR_NO;
    }
    m_moving.clear();
    for (int p : m_turning) {
        // A symbol turns one fish once.
        if (models[p].readyToTurn) {
            models[p].readyToTurn = false;
            models[p].lookLeft = !models[p].lookLeft;
        }
    }
    m_turning.clear();
    m_lastAction = Rules::ACTION_NO;
    // Only a model that leaves ever takes a step out of the room.
    bool goingOut = false;
    // Every leaving model gets its step. A step out counts as a move, so the next death check uses
    // the move rules, and a fall is computed only when nothing leaves.
    for (int p : m_leavingModels) {
        if (!models[p].lost && actionOut(p) > 0) {
            goingOut = true;
        }
    }
    if (goingOut) {
        m_lastAction = Rules::ACTION_MOVE;
    } else if (computeFall()) {
        m_lastAction = Rules::ACTION_FALL;
    }
    return m_lastAction != Rules::ACTION_NO;
}

void LeanRound::freeOldPos()
{
    // Moving models leave their old cells before beginFall masks them at their new place.
    for (int p : m_moving) {
        unmask(p);
    }
}

// True when the unit performs the symbol, by turning or by moving. A blocked move gives false.
bool LeanRound::driveOrder(const UnitSyms &unit, char symbol)
{
    if (unit.model < 0) {
        return false;
    }
    Model &m = m_models[unit.model];
    if (!m.alive || m.lost || m_fixed[unit.model].busy) {
        return false;
    }
    // A left or right symbol while facing the other way only turns the fish.
    if (symbol == unit.left) {
        if (!m.lookLeft) {
            m.readyToTurn = true;
            m_turning.push_back(unit.model);
            return true;
        }
        return moveDir(unit.model, Dir::DIR_LEFT);
    }
    if (symbol == unit.right) {
        if (m.lookLeft) {
            m.readyToTurn = true;
            m_turning.push_back(unit.model);
            return true;
        }
        return moveDir(unit.model, Dir::DIR_RIGHT);
    }
    if (symbol == unit.up) {
        return moveDir(unit.model, Dir::DIR_UP);
    }
    if (symbol == unit.down) {
        return moveDir(unit.model, Dir::DIR_DOWN);
    }
    return false;
}

bool LeanRound::makeMove(char symbol)
{
    // A symbol of 0 is performed by no unit.
    if (symbol == 0) {
        return false;
    }
    for (const UnitSyms &unit : m_units) {
        if (driveOrder(unit, symbol)) {
            return true;
        }
    }
    return false;
}

// Returns false on an overlap and leaves the grids partly updated; placeParent then rebuilds them
// with placeAll. Cells are appended to m_parentCells without removing the old ones, so the list
// only grows until placeAll.
bool LeanRound::placeMoved()
{
    const int count = getModelCount();
    // Out with every model that moved, then in again where it is now; a
    // cell another model holds means an overlap, which only placeAll lays
    // out as the room does.
    for (int p = 0; p < count; ++p) {
        const Model &was = m_placed[p];
        const Model &now = m_parent[p];
        if (was.x == now.x && was.y == now.y && was.lost == now.lost) {
            continue;
        }
        if (!was.lost) {
            const uint16_t id = static_cast<uint16_t>(p + 1);
            forCells(p, was, [this, id](size_t cell) {
                if (m_parentGrid[cell] == id) {
                    // The cell goes back to what the walls hold there.
                    m_parentGrid[cell] = m_walls[cell];
                    m_grid[cell] = m_walls[cell];
                }
            });
        }
    }
    for (int p = 0; p < count; ++p) {
        const Model &was = m_placed[p];
        const Model &now = m_parent[p];
        if ((was.x == now.x && was.y == now.y && was.lost == now.lost) || now.lost) {
            continue;
        }
        const uint16_t id = static_cast<uint16_t>(p + 1);
        bool clean = true;
        forCells(p, now, [this, id, &clean](size_t cell) {
            const uint16_t held = m_parentGrid[cell];
            clean = clean && (held == EMPTY || held == WALL);
            m_parentGrid[cell] = id;
            m_grid[cell] = id;
            m_parentCells.push_back(cell);
        });
        if (!clean) {
            return false;
        }
    }
    return true;
}

// Clears every cell any part was laid in and lays out all parts again. m_placedClean becomes false
// when any two parts overlap, which also turns off computeFall's shortcut.
void LeanRound::placeAll()
{
    for (size_t cell : m_parentCells) {
        m_parentGrid[cell] = m_walls[cell];
        m_grid[cell] = m_walls[cell];
    }
    m_parentCells.clear();
    // The models in index order, as a room at rest marks them.
    m_placedClean = true;
    const int count = getModelCount();
    for (int p = 0; p < count; ++p) {
        if (m_parent[p].lost) {
            continue;
        }
        const uint16_t id = static_cast<uint16_t>(p + 1);
        forCells(p, m_parent[p], [this, id](size_t cell) {
            const uint16_t held = m_parentGrid[cell];
            m_placedClean = m_placedClean && (held == EMPTY || held == WALL);
            m_parentGrid[cell] = id;
            m_grid[cell] = id;
            m_parentCells.push_back(cell);
        });
    }
}

void LeanRound::placeParent()
{
    for (size_t cell : m_written) {
        m_grid[cell] = m_parentGrid[cell];
    }
    m_written.clear();
    // Consecutive parents are mostly siblings: only the models that moved
    // are laid out again, while the list of cells to clear stays short.
    const bool listShort = m_parentCells.size() <= 4 * m_cells.size() + 64;
    if (!m_placedValid || !m_placedClean || !listShort || !placeMoved()) {
        placeAll();
    }
    m_placed = m_parent;
    m_placedValid = true;
    // Whether computeFall may look only where a round changed something.
    m_parentStable = true;
    // The parent is stable only when every part that is not lost lies wholly inside the grid and
    // nothing would fall at rest.
    for (int p = 0; p < getModelCount(); ++p) {
        const Model &m = m_parent[p];
        const Fixed &f = m_fixed[p];
        m_parentStable = m_parentStable
            && (m.lost
                || (m.x + f.minDx >= 0 && m.x + f.maxDx < m_w && m.y + f.minDy >= 0 && m.y + f.maxDy < m_h));
    }
    std::copy(m_parent.begin(), m_parent.end(), m_models.begin());
    std::fill(m_stoned.begin(), m_stoned.end(), 1);
    // Any directions and moving entries this check sets are thrown away, since play copies the
    // parent again and clears m_moving.
    m_parentStable = m_parentStable && !computeFallOf(m_allModels);
    std::fill(m_stoned.begin(), m_stoned.end(), 1);
}

LeanRound::Outcome LeanRound::play(char symbol)
{
    // Undoing only the written cells puts the grid back to the parent in time proportional to what
    // the last round changed.
    for (size_t cell : m_written) {
        m_grid[cell] = m_parentGrid[cell];
    }
    m_written.clear();
    std::copy(m_parent.begin(), m_parent.end(), m_models.begin());
    m_moving.clear();
    m_turning.clear();
    // Only the listed models' flags are cleared, so clearing costs only what the round touched.
    for (int p : m_changed) {
        m_isChanged[p] = 0;
    }
    m_changed.clear();
    m_lastAction = Rules::ACTION_NO;
    if (!makeMove(symbol)) {
        return NOT_PERFORMED;
    }
    m_lastAction = Rules::ACTION_MOVE;
    freeOldPos();
    // NOT_PERFORMED when no unit performs the symbol. SETTLED at rest. CUT on a death, or when
    // m_settleLimit steps pass without rest.
    for (int i = m_settleLimit; i > 0; --i) {
        bool died = false;
        if (!beginFall(&died)) {
            return died ? CUT : SETTLED;
        }
        freeOldPos();
    }
    return CUT;
}

// Reads m_models, so it judges the position play has just reached. Goals of models that are not
// parts were decided in the constructor.
LeanRound::Judgement LeanRound::judge() const
{
    if (m_otherWrong) {
        return JUDGE_CUT;
    }
    bool solved = !m_otherUnsatisfied;
    for (int p : m_goalModels) {
        const Model &m = m_models[p];
        const Goal &goal = m_fixed[p].goal;
        if (goal.isWrong(m.alive, m.out)) {
            return JUDGE_CUT;
        }
        solved = solved && goal.isSatisfy(m.alive, m.out);
    }
    return solved ? JUDGE_SOLVED : JUDGE_OPEN;
}

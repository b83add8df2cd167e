/*
 * Writes one model's cells into the field and erases them, and asks the field which other models
 * stand where those cells would be. Each cell is the model's location plus one shape offset. mask
 * passes the model as the second argument of setModel and unmask passes it as the third. The
 * queries only read the field through getModel and never change it.
 */
#include "level/MarkMask.h"

#include "level/Cube.h"
#include "level/Field.h"
#include "level/Rules.h"
#include "level/Shape.h"

#include <algorithm>

MarkMask::MarkMask(Cube *model, Field *field)
    : m_model(model), m_field(field)
{
}

void MarkMask::mask()
{
    const V2 loc = m_model->getLoc();
    for (const V2 &cell : *m_model->getShape()) {
        m_field->setModel(loc.plus(cell), m_model, nullptr);
    }
}

void MarkMask::unmask()
{
    const V2 loc = m_model->getLoc();
    for (const V2 &cell : *m_model->getShape()) {
        m_field->setModel(loc.plus(cell), nullptr, m_model);
    }
}

// Duplicates are dropped with a linear find. A model covering several of the cells is listed once,
// at the first cell that meets it.
CubeList MarkMask::getPlacedResist(const V2 &loc) const
{
    CubeList result;
    for (const V2 &cell : *m_model->getShape()) {
        Cube *other = m_field->getModel(loc.plus(cell));
        // Shapes are small and meet few models: keep the first-met order.
        if (other && other != m_model
            && std::find(result.begin(), result.end(), other) == result.end()) {
            result.push_back(other);
        }
    }
    return result;
}

CubeList MarkMask::getResist(Dir::eDir dir) const
{
    // This is getPlacedResist one step away in dir from the model's current location.
    return getPlacedResist(m_model->getLoc().plus(Dir::dir2xy(dir)));
}

bool MarkMask::isFreeAt(const V2 &loc) const
{
    // Stops at the first other model and builds no list. With an empty shape the loop never runs,
    // so the answer is true.
    for (const V2 &cell : *m_model->getShape()) {
        const Cube *other = m_field->getModel(loc.plus(cell));
        if (other && other != m_model) {
            return false;
        }
    }
    return true;
}

// Cells are tried in shape order, and for each cell the edges in the order left, right, up, down.
// The first edge that the rules allow wins. For example, with a field width of 10, a cell at x 9
// gives 9 + 1 == 10 and so touches the right edge.
Dir::eDir MarkMask::getBorderDir() const
{
    const V2 loc = m_model->getLoc();
    Rules *rules = m_model->getRules();
    for (const V2 &cell : *m_model->getShape()) {
        const V2 pos = loc.plus(cell);
        if (pos.getX() == 0 && rules->canMoveOthers(Dir::DIR_LEFT, Cube::FIXED)) {
            return Dir::DIR_LEFT;
        }
        if (pos.getX() + 1 == m_field->getW() && rules->canMoveOthers(Dir::DIR_RIGHT, Cube::FIXED)) {
            return Dir::DIR_RIGHT;
        }
        if (pos.getY() == 0 && rules->canMoveOthers(Dir::DIR_UP, Cube::FIXED)) {
            return Dir::DIR_UP;
        }
        if (pos.getY() + 1 == m_field->getH() && rules->canMoveOthers(Dir::DIR_DOWN, Cube::FIXED)) {
            return Dir::DIR_DOWN;
        }
    }
    return Dir::DIR_NO;
}

bool MarkMask::isFullyOut() const
{
    const V2 loc = m_model->getLoc();
    for (const V2 &cell : *m_model->getShape()) {
        const Cube *other = m_field->getModel(loc.plus(cell));
        // Index -1 is never handed out by addModel, which numbers from 0. An empty cell or any
        // indexed model means some part of the model is still inside the room.
        if (!other || other->getIndex() != -1) {
            return false;
        }
    }
    return true;
}

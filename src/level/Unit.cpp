/*
 * Binds one model to a key set and four move symbols. It turns pressed keys (drive) or replayed
 * symbols (driveOrder) into moves through the model's rules, and returns the symbol that was
 * accepted, or 0 when nothing happened. Keys built from a named key set are read again whenever
 * KeyMap's version changes. The go methods dereference m_model, so they rely on the canDrive check
 * done by drive and driveOrder. The remaining queries forward to the model.
 */
#include "level/Unit.h"

#include "level/Anim.h"
#include "level/Cube.h"
#include "level/Rules.h"
#include "level/Shape.h"
#include "gengine/InputProvider.h"

#include <cassert>

Unit::Unit(const KeyControl &keys, const ControlSym &symbols, bool startActive)
    : m_keys(keys), m_keyVersion(0), m_keySet(), m_symbols(symbols), m_model(nullptr),
      m_startActive(startActive)
{
}

// Records the key map's version, so refreshKeys can tell when the map has changed since these keys
// were read.
Unit::Unit(const std::string &keySet, const ControlSym &symbols, bool startActive)
    : m_keys(KeyControl::fromMap(keySet)), m_keyVersion(KeyMap::version()), m_keySet(keySet),
      m_symbols(symbols), m_model(nullptr), m_startActive(startActive)
{
}

void Unit::refreshKeys()
{
    // A unit built from a KeyControl has an empty m_keySet and keeps its keys as given.
    if (!m_keySet.empty() && m_keyVersion != KeyMap::version()) {
        m_keys = KeyControl::fromMap(m_keySet);
        m_keyVersion = KeyMap::version();
    }
}

bool Unit::canDrive() const
{
    // Unlike canMove, a busy model cannot be driven; a dead or lost model can do neither.
    return m_model && m_model->isAlive() && !m_model->isLost() && !m_model->isBusy();
}

bool Unit::canMove() const
{
    return m_model && m_model->isAlive() && !m_model->isLost();
}

char Unit::goUp()
{
    return m_model->getRules()->moveDir(Dir::DIR_UP) ? m_symbols.getUp() : 0;
}

char Unit::goDown()
{
    return m_model->getRules()->moveDir(Dir::DIR_DOWN) ? m_symbols.getDown() : 0;
}

char Unit::goLeft()
{
    // Facing right, a left order does not move the model: it only readies a turn, yet still
    // returns the left symbol, so the turn counts as a step.
    if (!m_model->isLeft()) {
        m_model->getRules()->setReadyToTurn();
        return m_symbols.getLeft();
    }
    return m_model->getRules()->moveDir(Dir::DIR_LEFT) ? m_symbols.getLeft() : 0;
}

char Unit::goRight()
{
    if (m_model->isLeft()) {
        m_model->getRules()->setReadyToTurn();
        return m_symbols.getRight();
    }
    return m_model->getRules()->moveDir(Dir::DIR_RIGHT) ? m_symbols.getRight() : 0;
}

char Unit::drive(const InputProvider *input, const KeyControl &keys)
{
    if (!canDrive() || !input) {
        return 0;
    }
    // Keys are tried in the order left, right, up, down. With left and up both held, only left
    // acts.
    if (input->isPressed(keys.getLeft())) {
        return goLeft();
    }
    if (input->isPressed(keys.getRight())) {
        return goRight();
    }
    if (input->isPressed(keys.getUp())) {
        return goUp();
    }
    if (input->isPressed(keys.getDown())) {
        return goDown();
    }
    return 0;
}

char Unit::driveOrder(char symbol)
{
    if (!canDrive()) {
        return 0;
    }
    // A symbol not among the unit's four yields 0 and leaves the model untouched.
    if (symbol == m_symbols.getLeft()) {
        return goLeft();
    }
    if (symbol == m_symbols.getRight()) {
        return goRight();
    }
    if (symbol == m_symbols.getUp()) {
        return goUp();
    }
    if (symbol == m_symbols.getDown()) {
        return goDown();
    }
    return 0;
}

// Only translates a key into this unit's symbol; nothing is moved.
char Unit::myStroke(SDLKey key, const KeyControl &keys) const
{
    if (key == keys.getLeft()) {
        return m_symbols.getLeft();
    }
    if (key == keys.getRight()) {
        return m_symbols.getRight();
    }
    if (key == keys.getUp()) {
        return m_symbols.getUp();
    }
    if (key == keys.getDown()) {
        return m_symbols.getDown();
    }
    return 0;
}

bool Unit::hasSymbol(char symbol) const
{
    return symbol == m_symbols.getUp() || symbol == m_symbols.getDown()
        || symbol == m_symbols.getLeft() || symbol == m_symbols.getRight();
}

char Unit::myOrder(Dir::eDir dir) const
{
    switch (dir) {
        case Dir::DIR_UP: return m_symbols.getUp();
        case Dir::DIR_DOWN: return m_symbols.getDown();
        case Dir::DIR_LEFT: return m_symbols.getLeft();
        case Dir::DIR_RIGHT: return m_symbols.getRight();
        default: break;
    }
    // Reached only for a direction other than the four, where it returns 0 when asserts are off.
    assert(!"unknown dir");
    return 0;
}

void Unit::activate()
{
    m_model->getRules()->setReadyToActive();
}

bool Unit::isMoving() const
{
    // A busy, dead or lost model counts as not moving, whatever action its rules name.
    if (!canDrive()) {
        return false;
    }
    const std::string action = m_model->getRules()->getAction();
    return action == "move_left" || action == "move_right" || action == "move_up"
        || action == "move_down" || action == "turn";
}

bool Unit::isTurning() const
{
    return m_model->getRules()->getAction() == "turn";
}

bool Unit::isPushing() const
{
    return m_model->getRules()->isPushing();
}

bool Unit::isPowerful() const
{
    return m_model->getPower() > Cube::LIGHT;
}

int Unit::countAnimPhases(const std::string &anim) const
{
    return m_model->getAnim()->countAnims(anim, 0);
}

V2 Unit::getLoc() const
{
    return m_model->getLoc();
}

int Unit::getW() const
{
    return m_model->getShape()->getW();
}

int Unit::getH() const
{
    return m_model->getShape()->getH();
}

bool Unit::isFreePlace(const V2 &loc) const
{
    return m_model->getRules()->isFreePlace(loc);
}

/*
 * Owns the fish units and the index of the active one, with -1 meaning none. In each round,
 * driving tries three things in order: finishing a pending switch, then a queued key stroke, then
 * live input. Every performed move appends a symbol to m_moves, which serves as both the step
 * count and the replay. The arrow KeyControl is rebuilt whenever the KeyMap version changes.
 * lockPhases raises the round lock's phase count from the active unit's animation counts,
 * shortening steps as m_speedup grows during uninterrupted swimming.
 */
#include "level/Controls.h"

#include "level/Cube.h"
#include "level/RoundLock.h"
#include "level/Unit.h"

#include <climits>

namespace {

// Past this the pace no longer changes; the cap keeps the count from overflowing.
const int SPEEDUP_CAP = 1000;

}

Controls::Controls(RoundLock *lock)
    : m_active(-1), m_speedup(0), m_arrows(), m_arrowsVersion(-1), m_switched(true),
      m_lock(lock), m_stroke(0)
{
}

void Controls::refreshKeys()
{
    // Rebuilt only when the key map's version differs from the one last seen.
    if (m_arrowsVersion != KeyMap::version()) {
        m_arrows = KeyControl::fromMap("");
        m_arrowsVersion = KeyMap::version();
    }
    for (const std::unique_ptr<Unit> &unit : m_units) {
        unit->refreshKeys();
    }
}

Controls::~Controls()
{
}

Unit *Controls::activeUnit() const
{
    // m_active is -1 until a unit is added.
    return m_active >= 0 ? m_units[m_active].get() : nullptr;
}

void Controls::ensurePhases(int phases)
{
    // A null lock, as in room copies, simply skips the pacing.
    if (m_lock) {
        m_lock->ensurePhases(phases);
    }
}

void Controls::addUnit(Unit *unit)
{
    m_units.emplace_back(unit);
    // Recomputed on every add, so the first unit in the list that starts active wins. With A(no)
    // and B(yes), adding C(yes) keeps B active.
    m_active = 0;
    for (size_t i = 0; i < m_units.size(); ++i) {
        if (m_units[i]->startActive()) {
            m_active = static_cast<int>(i);
            break;
        }
    }
}

void Controls::setActive(int active)
{
    if (active != m_active) {
        m_active = active;
        // A change of fish restarts the speed-up count.
        m_speedup = 0;
    }
}

bool Controls::driving(const InputProvider *input)
{
    // A switch round returns false: the activation uses the round and no move is made.
    if (useSwitch()) {
        return false;
    }
    if (makeStroke()) {
        return true;
    }
    return driveUnit(input);
}

bool Controls::useSwitch()
{
    if (!activeUnit()) {
        m_switched = false;
        return false;
    }
    // An active fish that cannot move may be replaced here, and checkActive then sets m_switched.
    if (!activeUnit()->canMove()) {
        checkActive();
    }
    if (m_switched) {
        // The activation is given at least 3 phases of the round lock.
        ensurePhases(3);
        activeUnit()->activate();
        m_switched = false;
        return true;
    }
    return false;
}

bool Controls::makeStroke()
{
    if (m_stroke == 0) {
        return false;
    }
    const char stroke = m_stroke;
    // Cleared before the move, so the stroke is used up even when no unit performs it.
    m_stroke = 0;
    makeMove(stroke);
    return true;
}

bool Controls::driveUnit(const InputProvider *input)
{
    refreshKeys();
    if (Unit *active = activeUnit()) {
        // The active fish reacts to the arrows first; only then is each unit tried with its own
        // keys, and the unit that answers becomes active.
        const char symbol = active->drive(input, m_arrows);
        if (symbol) {
            m_moves += symbol;
            return true;
        }
    }
    for (size_t i = 0; i < m_units.size(); ++i) {
        const char symbol = m_units[i]->drive(input, m_units[i]->getKeys());
        if (symbol) {
            setActive(static_cast<int>(i));
            m_moves += symbol;
            return true;
        }
    }
    return false;
}

bool Controls::makeMove(char symbol)
{
    if (symbol == 0) {
        return false;
    }
    for (size_t i = 0; i < m_units.size(); ++i) {
        // A unit takes a recorded symbol only when driveOrder gives the same symbol back.
        if (m_units[i]->driveOrder(symbol) == symbol) {
            setActive(static_cast<int>(i));
            m_moves += symbol;
            return true;
        }
    }
    return false;
}

void Controls::setStroke(SDLKey key)
{
    // Only one stroke waits at a time; later key presses are dropped until it is used.
    if (m_stroke != 0) {
        return;
    }
    refreshKeys();
    if (Unit *active = activeUnit()) {
        m_stroke = active->myStroke(key, m_arrows);
    }
    // Stops at the first unit that turns the key into a stroke.
    for (size_t i = 0; m_stroke == 0 && i < m_units.size(); ++i) {
        m_stroke = m_units[i]->myStroke(key, m_units[i]->getKeys());
    }
}

void Controls::switchActive()
{
    if (m_units.empty()) {
        return;
    }
    const int count = static_cast<int>(m_units.size());
    // Searches cyclically from the next index: with 3 units and unit 1 active, it checks 2 and
    // then 0. If no other unit can drive, the active unit stays the same.
    const int start = m_active < 0 ? count - 1 : m_active;
    for (int i = (start + 1) % count; i != start; i = (i + 1) % count) {
        if (m_units[i]->canDrive()) {
            m_active = i;
            m_switched = true;
            m_speedup = 0;
            return;
        }
    }
}

void Controls::checkActive()
{
    if (!activeUnit() || !activeUnit()->canDrive()) {
        switchActive();
    }
}

bool Controls::activateSelected(const Cube *model)
{
    for (size_t i = 0; i < m_units.size(); ++i) {
        if (m_units[i]->equalsModel(model)) {
            setActive(static_cast<int>(i));
            m_switched = true;
            return true;
        }
    }
    return false;
}

void Controls::setMoves(const std::string &moves)
{
    m_moves = moves;
    if (moves.empty()) {
        return;
    }
    for (size_t i = 0; i < m_units.size(); ++i) {
        // The owner of the last symbol becomes active, so a restored game continues with the fish
        // that moved last.
        if (m_units[i]->hasSymbol(moves.back())) {
            setActive(static_cast<int>(i));
            m_switched = true;
            return;
        }
    }
}

bool Controls::cannotMove() const
{
    for (const std::unique_ptr<Unit> &unit : m_units) {
        if (unit->canMove()) {
            return false;
        }
    }
    return true;
}

bool Controls::hasDeadFish() const
{
    for (const std::unique_ptr<Unit> &unit : m_units) {
        const Cube *model = unit->getModel();
        if (model && !model->isAlive()) {
            return true;
        }
    }
    return false;
}

void Controls::lockPhases()
{
    Unit *active = activeUnit();
    // Any pause in movement starts the speed-up again.
    if (!active || !active->isMoving()) {
        m_speedup = 0;
        return;
    }
    // Pushing resets the speed-up, and turning holds it where it is.
    if (active->isPushing()) {
        m_speedup = 0;
    } else if (!active->isTurning() && m_speedup < SPEEDUP_CAP) {
        ++m_speedup;
    }
    ensurePhases(getNeededPhases());
}

int Controls::getNeededPhases() const
{
    Unit *active = activeUnit();
    if (!active) {
        return 3;
    }
    if (active->isTurning()) {
        return active->countAnimPhases("turn");
    }
    const int swam = active->countAnimPhases("swam");
    // Integer division of the swim picture count: with 6 pictures, steps use 3 phases up to
    // speed-up 6, 2 phases up to 10, and 1 phase after that.
    if (m_speedup <= 6) {
        return swam / 2;
    }
    if (m_speedup <= 10) {
        return swam / 3;
    }
    return swam / 6;
}

int Controls::getStepCount() const
{
    // Clamped so that a huge moves string cannot overflow the int.
    return m_moves.size() > static_cast<size_t>(INT_MAX) ? INT_MAX : static_cast<int>(m_moves.size());
}

bool Controls::isPowerful() const
{
    return activeUnit() && activeUnit()->isPowerful();
}

bool Controls::isPushing() const
{
    return activeUnit() && activeUnit()->isPushing();
}

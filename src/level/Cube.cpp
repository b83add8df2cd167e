/*
 * Holds a model's state, which changes only through the change_ methods. Each of these bumps
 * m_changes so that observers can detect the change. The rules are created after all members and
 * are destroyed first, because they read the location and shape. Removal parks the model far
 * outside any grid, and a dying model gets the disintegration effect.
 */
#include "level/Cube.h"

#include "level/Anim.h"
#include "level/RoomHost.h"
#include "level/Rules.h"
#include "level/Shape.h"
#include "effect/EffectDisintegrate.h"
#include "gengine/BaseException.h"

Cube::Cube(const V2 &loc, eWeight weight, eWeight power, bool alive, Shape *shape)
    : m_index(-1), m_busy(false), m_loc(loc), m_alive(alive), m_out(false),
      m_weight(weight), m_power(power), m_lookLeft(true), m_lost(false),
      m_shape(shape), m_anim(new Anim()), m_rules(), m_goal(Goal::noGoal()),
      m_outDir(Dir::DIR_NO), m_outCapacity(0), m_dialogs(nullptr), m_changes(0)
{
    // Created in the body because Rules takes this model, whose members are all initialized by
    // then.
    m_rules.reset(new Rules(this));
}

Cube::~Cube()
{
    // The rules unmask the model, which reads its location and shape.
    m_rules.reset();
}

bool Cube::isTalking() const
{
    // With no dialogs set, the model never talks.
    return m_dialogs && m_dialogs->isTalking(m_index);
}

std::string Cube::toString() const
{
    return InfoText("model")
        .addValue("loc", m_loc.toString())
        .addValue("alive", m_alive ? 1 : 0)
        .addValue("weight", static_cast<int>(m_weight))
        .addValue("power", static_cast<int>(m_power))
        .addValue("shape", m_shape->toString())
        .text();
}

void Cube::change_remove()
{
    // (-1000,-1000) lies outside any room, and weight NONE means nothing treats it as a blocker.
    m_loc = V2(-1000, -1000);
    m_lost = true;
    m_weight = NONE;
    ++m_changes;
}

void Cube::change_goOut()
{
    m_out = true;
    // Leaving is a removal that also sets the out flag.
    change_remove();
}

void Cube::change_die()
{
    m_alive = false;
    ++m_changes;
    // changeEffect sees the disintegration name and sets the crumbling flag that isCrumbled
    // checks.
    m_anim->changeEffect(new EffectDisintegrate());
}

void Cube::change_setOutDir(Dir::eDir outDir, int capacity, eWeight weight)
{
    // The numbers may come from a level script; the rules switch on them.
    if (outDir < Dir::DIR_NO || outDir > Dir::DIR_RIGHT) {
        throw LogicException(InfoText("bad out dir").addValue("outDir", static_cast<int>(outDir)));
    }
    if (weight < NONE || weight > FIXED) {
        throw LogicException(InfoText("bad model weight").addValue("weight", static_cast<int>(weight)));
    }
    m_outDir = outDir;
    m_outCapacity = capacity;
    m_weight = weight;
    ++m_changes;
}

void Cube::change_restore()
{
    m_rules->change_restoreDir();
    m_lost = false;
    ++m_changes;
}

void Cube::decOutCapacity()
{
    // A capacity of 0 or below changes nothing; -1 marks an output that is already full.
    if (m_outCapacity <= 0) {
        return;
    }
    --m_outCapacity;
    ++m_changes;
    // With capacity 1, one swallowed model brings it to 0, then -1, DIR_NO and a LIGHT weight; the
    // early return makes later calls no-ops.
    if (m_outCapacity == 0) {
        m_outCapacity = -1;
        m_outDir = Dir::DIR_NO;
        m_weight = LIGHT;
    }
}

#include "level/RoomState.h"

#include "level/Anim.h"
#include "level/Controls.h"
#include "level/Field.h"
#include "level/Room.h"
#include "effect/EffectDisintegrate.h"
#include "effect/ViewEffect.h"
#include "gengine/BaseException.h"

#include <cstring>

namespace {

/**
 * Only a death changes a model's effect during play; a restore must undo
 * that, or a fish brought back to life would go on crumbling when drawn.
 */
void restoreEffect(Anim *anim, const char *name)
{
    const char *current = anim->getEffect()->getName();
    if (current == name || std::strcmp(current, name) == 0) {
        return;
    }
    if (std::strcmp(name, EffectDisintegrate::NAME) == 0) {
        anim->changeEffect(new EffectDisintegrate());
    } else {
        anim->setEffect(name);
    }
}

}

void RoomState::take(const Room &source)
{
    m_room = &source;
    m_models.resize(source.m_models.size());
    for (size_t i = 0; i < m_models.size(); ++i) {
        const Cube *cube = source.m_models[i].get();
        const Rules *rules = cube->m_rules.get();
        ModelState &state = m_models[i];
#define ROOMSTATE_TAKE(owner, type, name, initial) state.name = owner->m_##name;
        ROOMSTATE_MODEL_FIELDS(ROOMSTATE_TAKE)
#undef ROOMSTATE_TAKE
        state.effect = cube->m_anim->getEffect()->getName();
    }
    m_marks = source.m_field->getMarks();
    const Room *room = &source;
    const Controls *controls = source.m_controls.get();
#define ROOMSTATE_TAKE(owner, type, name, initial) m_##name = owner->m_##name;
    ROOMSTATE_ROOM_FIELDS(ROOMSTATE_TAKE)
#undef ROOMSTATE_TAKE
}

void RoomState::checkRoom(const Room &room) const
{
    if (m_room != &room || m_models.size() != room.m_models.size()
        || m_marks.size() != room.m_field->getMarks().size()) {
        throw LogicException(InfoText("room state of another room"));
    }
}

void RoomState::applyToCopy(Room &copy) const
{
    if (m_models.size() != copy.m_models.size() || m_marks.size() != copy.m_field->getMarks().size()) {
        throw LogicException(InfoText("room state of another room"));
    }
    for (size_t i = 0; i < m_models.size(); ++i) {
        applyModel(copy.m_models[i].get(), m_models[i]);
    }
    std::vector<Cube *> marks(m_marks.size());
    for (size_t cell = 0; cell < m_marks.size(); ++cell) {
        const Cube *mark = m_marks[cell];
        const int index = mark ? mark->getIndex() : -1;
        // Only the room's own models mark cells; anything else reads as empty.
        marks[cell] = index >= 0 && index < static_cast<int>(copy.m_models.size())
            ? copy.m_models[index].get()
            : nullptr;
    }
    copy.m_field->restoreMarks(marks);
    applyControls(copy);
}

void RoomState::applyModel(Cube *cube, const ModelState &state)
{
    Rules *rules = cube->m_rules.get();
#define ROOMSTATE_APPLY(owner, type, name, initial) owner->m_##name = state.name;
    ROOMSTATE_MODEL_FIELDS(ROOMSTATE_APPLY)
#undef ROOMSTATE_APPLY
    ++cube->m_changes;
    restoreEffect(cube->m_anim.get(), state.effect);
}

bool RoomState::sameAsCopied(const Cube *cube, const ModelState &state)
{
    const Rules *rules = cube->m_rules.get();
#define ROOMSTATE_SAME(owner, type, name, initial) owner->m_##name == state.name &&
    return ROOMSTATE_MODEL_FIELDS(ROOMSTATE_SAME) true;
#undef ROOMSTATE_SAME
}

void RoomState::applyControls(Room &target) const
{
    Room *room = &target;
    Controls *controls = target.m_controls.get();
#define ROOMSTATE_APPLY(owner, type, name, initial) owner->m_##name = m_##name;
    ROOMSTATE_ROOM_FIELDS(ROOMSTATE_APPLY)
#undef ROOMSTATE_APPLY
}

void RoomState::applyAtRest(Room &room) const
{
    checkRoom(room);
    for (size_t i = 0; i < m_models.size(); ++i) {
        unmaskMoved(room, static_cast<int>(i));
    }
    for (size_t i = 0; i < m_models.size(); ++i) {
        applyMoved(room, static_cast<int>(i));
    }
    applyControls(room);
}

void RoomState::applyAtRest(Room &room, const std::vector<int> &models) const
{
    checkRoom(room);
    for (int index : models) {
        if (index < 0 || index >= static_cast<int>(m_models.size())) {
            throw LogicException(InfoText("bad model index").addValue("model_index", index));
        }
    }
    // Erase every moved model first, then mark them anew: a model may take
    // cells that another one leaves, and an unmask erases only its own marks.
    for (int index : models) {
        unmaskMoved(room, index);
    }
    for (int index : models) {
        applyMoved(room, index);
    }
    applyControls(room);
}

void RoomState::unmaskMoved(Room &room, int index) const
{
    Cube *cube = room.m_models[index].get();
    const ModelState &state = m_models[index];
    if ((cube->m_loc != state.loc || cube->m_lost != state.lost) && !cube->m_lost) {
        cube->m_rules->m_mask->unmask();
    }
}

void RoomState::applyMoved(Room &room, int index) const
{
    Cube *cube = room.m_models[index].get();
    const ModelState &state = m_models[index];
    const bool moved = cube->m_loc != state.loc || cube->m_lost != state.lost;
    if (!moved && sameAsCopied(cube, state)) {
        // Most models did not take part in the last move; the effect
        // changes only with life, which is compared.
        return;
    }
    applyModel(cube, state);
    if (moved && !state.lost) {
        cube->m_rules->m_mask->mask();
    }
}

void RoomState::apply(Room &room) const
{
    checkRoom(room);
    for (size_t i = 0; i < m_models.size(); ++i) {
        applyModel(room.m_models[i].get(), m_models[i]);
    }
    // The marks are copied as they were, not rebuilt from the locations:
    // between the halves of a round moving models are in no cell at all.
    room.m_field->restoreMarks(m_marks);
    applyControls(room);
}

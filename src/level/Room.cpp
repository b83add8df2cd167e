/*
 * Runs a room's rounds over its models in index order. Each round has two halves. beginFall runs
 * prepareRound, then checkOut, and fallDown only if nothing leaves, and sets the last action.
 * finishRound paces the view, notes the round and frees old cells. nextRound, the replay calls and
 * settle all pair these halves, and they let a fish move only after beginFall reported rest.
 * settleLimit bounds every loop that waits for rest. m_stoned and m_pending are handed to a new
 * Landslip on every fall, so they persist between rounds.
 */
#include "level/Room.h"

#include "level/Controls.h"
#include "level/Cube.h"
#include "level/Field.h"
#include "level/FinderAlg.h"
#include "level/Landslip.h"
#include "level/MouseControl.h"
#include "level/RoomHost.h"
#include "level/RoomMedia.h"
#include "level/RoomState.h"
#include "level/RoundLock.h"
#include "level/Unit.h"
#include "gengine/BaseException.h"
#include "gengine/Log.h"

#include <cassert>
#include <climits>

Room::Room(int w, int h, const std::string &picture, RoundLock *lock, RoomHost *host)
    : m_picture(picture), m_field(new Field(w, h)), m_finder(new FinderAlg(w, h)),
      m_models(), m_controls(new Controls(lock)), m_media(), m_lock(lock), m_host(host),
      m_lastAction(Rules::ACTION_NO), m_fastFalling(false), m_stoned(), m_pending()
{
}

Room::~Room()
{
    // The media goes first, and the host then drops its plan and dialogs before any model is
    // destroyed.
    m_media.reset();
    if (m_host) {
        m_host->killPlan();
        m_host->removeDialogs();
    }
    // Units point at models and models write into the field: controls first, field last.
    m_controls.reset();
    m_models.clear();
    m_finder.reset();
    m_field.reset();
}

void Room::takeMedia(RoomMedia *media)
{
    m_media.reset(media);
}

int Room::addModel(Cube *model, Unit *unit)
{
    // Both are held before anything that can throw. A failure in takeField or push_back then frees
    // the model and the unit, and the room keeps neither.
    std::unique_ptr<Cube> ownedModel(model);
    std::unique_ptr<Unit> ownedUnit(unit);
    model->getRules()->takeField(m_field.get());
    // The index is the size before the push, so the first model gets 0 and indexes match vector
    // positions.
    const int index = static_cast<int>(m_models.size());
    model->setIndex(index);
    m_models.push_back(std::move(ownedModel));
    if (ownedUnit) {
        // The unit is bound to its model before Controls takes it over.
        ownedUnit->takeModel(model);
        m_controls->addUnit(ownedUnit.release());
    }
    return index;
}

Cube *Room::getModel(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_models.size())) {
        throw LogicException(InfoText("bad model index").addValue("model_index", index));
    }
    return m_models[index].get();
}

Cube *Room::askField(const V2 &loc) const
{
    return m_field->getModel(loc);
}

int Room::getW() const
{
    return m_field->getW();
}

int Room::getH() const
{
    return m_field->getH();
}

void Room::changeBg(const std::string &picture)
{
    if (picture != m_picture) {
        m_picture = picture;
    }
}

void Room::playSound(const std::string &name, int volume)
{
    if (m_media) {
        m_media->playSound(name, volume);
    }
}

void Room::killPlan()
{
    if (m_host) {
        m_host->killPlan();
    }
}

void Room::ensurePhases(int phases)
{
    if (m_lock) {
        m_lock->ensurePhases(phases);
    }
}

int Room::settleLimit() const
{
    // Falls and departures always end; this only stops a loop on a
    // script-made impossible room instead of hanging the game.
    const long long w = m_field->getW();
    const long long h = m_field->getH();
    // Long long arithmetic keeps big rooms from overflowing before the clamp. For example, 3
    // models in a 10 x 8 room give 4 * (4 * 22 + 12 * 10) = 832.
    const long long limit = 4 * ((getModelCount() + 1LL) * (w + h + 4) + (w + 2) * (h + 2));
    return limit > INT_MAX ? INT_MAX : static_cast<int>(limit);
}

void Room::nextRound(const InputProvider *input)
{
    if (!m_fastFalling) {
        beginFall(true);
    } else {
        // Each busy round is finished here. The loop stops at the first quiet beginFall or at the
        // limit. Resetting the last action afterwards lets a fish move in this same call, and the
        // finishRound below closes that round.
        for (int i = settleLimit(); i > 0 && beginFall(true); --i) {
            finishRound(true);
        }
        m_lastAction = Rules::ACTION_NO;
    }

    // Keys are asked first. The mouse is asked only when no key drove a fish.
    if (m_lastAction == Rules::ACTION_NO) {
        if (m_controls->driving(input)) {
            m_lastAction = Rules::ACTION_MOVE;
        } else if (MouseControl(*m_controls, m_media.get(), *m_finder).mouseDrive(input)) {
            m_lastAction = Rules::ACTION_MOVE;
        }
    }
    finishRound(true);
}

bool Room::beginFall(bool animate)
{
    prepareRound();
    m_lastAction = Rules::ACTION_NO;
    // A departure takes the round, so fallDown is not computed while anything is still leaving.
    if (checkOut(animate)) {
        m_lastAction = Rules::ACTION_MOVE;
    } else if (fallDown(animate)) {
        m_lastAction = Rules::ACTION_FALL;
    }
    return m_lastAction != Rules::ACTION_NO;
}

void Room::prepareRound()
{
    // Three separate passes: every model takes its new cells before any death check, and all
    // deaths are decided before any state changes. The plan is dropped once, however many died.
    for (const std::unique_ptr<Cube> &model : m_models) {
        model->getRules()->occupyNewPos();
    }
    bool killed = false;
    for (const std::unique_ptr<Cube> &model : m_models) {
        if (model->getRules()->checkDead(m_lastAction)) {
            killModel(model.get());
            killed = true;
        }
    }
    for (const std::unique_ptr<Cube> &model : m_models) {
        model->getRules()->changeState();
    }
    if (killed) {
        killPlan();
    }
}

bool Room::checkOut(bool animate)
{
    bool goingOut = false;
    for (const std::unique_ptr<Cube> &model : m_models) {
        if (model->isLost()) {
            continue;
        }
        // A positive depth means the model is still leaving. Lost models are skipped, so one that
        // has fully left no longer keeps the room busy.
        const int depth = model->getRules()->actionOut();
        if (depth > 0) {
            goingOut = true;
            if (animate) {
                ensurePhases(3);
            }
        } else if (depth == -1) {
            killPlan();
        }
    }
    return goingOut;
}

bool Room::fallDown(bool animate)
{
    Landslip slip(m_models, m_stoned, m_pending);
    const bool falling = slip.computeFall();
    if (animate) {
        // Sound only when animating. Replays and settling stay silent but compute the same fall.
        playImpact(slip.getImpact());
    }
    return falling;
}

void Room::playImpact(Cube::eWeight impact)
{
    switch (impact) {
        case Cube::NONE:
            break;
        case Cube::LIGHT:
            playSound("impact_light", 50);
            break;
        case Cube::HEAVY:
            playSound("impact_heavy", 50);
            break;
        // FIXED and any other weight reach this assert: it stops debug builds and is silent
        // otherwise.
        default:
            assert(!"unknown impact weight");
            break;
    }
}

void Room::killModel(Cube *model)
{
    if (m_host) {
        // The host is given the model's index to stop that model's sound. The death sound then
        // follows the model's power.
        m_host->killSound(model->getIndex());
    }
    switch (model->getPower()) {
        case Cube::LIGHT:
            playSound("dead_small", 100);
            break;
        case Cube::HEAVY:
            playSound("dead_big", 100);
            break;
        default:
            LOG_WARNING(InfoText("curious power of dead fish")
                            .addValue("power", static_cast<int>(model->getPower())));
            break;
    }
}

void Room::noteRound()
{
    if (m_media) {
        m_media->noteNewRound(m_lock ? m_lock->getLocked() : 0);
    }
}

void Room::finishRound(bool animate)
{
    if (animate) {
        m_controls->lockPhases();
    }
    noteRound();
    for (const std::unique_ptr<Cube> &model : m_models) {
        // Pairs with occupyNewPos in the next round's prepareRound: each moving model holds both
        // old and new cells until here.
        model->getRules()->freeOldPos();
    }
}

bool Room::makeMove(char symbol)
{
    // A busy room refuses without touching the controls, whereas an impossible symbol throws.
    if (m_lastAction != Rules::ACTION_NO) {
        return false;
    }
    if (!m_controls->makeMove(symbol)) {
        throw LoadException(InfoText("load error - bad move").addValue("move", std::string(1, symbol)));
    }
    m_lastAction = Rules::ACTION_MOVE;
    return true;
}

void Room::loadMove(char symbol)
{
    if (!tryMove(symbol)) {
        throw LoadException(InfoText("load error - bad move").addValue("move", std::string(1, symbol)));
    }
}

bool Room::tryMove(char symbol)
{
    bool busy = true;
    bool performed = false;
    // The limit is checked before each round, so at most settleLimit rounds run. The move is tried
    // only in the first quiet round, and that round ends the loop whether or not the move
    // happened. For example, a fall lasting 3 rounds means the symbol is tried in round 4.
    for (int i = settleLimit(); busy; --i) {
        if (i <= 0) {
            throw LoadException(InfoText("load error - room does not settle")
                                    .addValue("move", std::string(1, symbol)));
        }
        busy = beginFall(false);
        if (!busy) {
            performed = m_controls->makeMove(symbol);
            if (performed) {
                m_lastAction = Rules::ACTION_MOVE;
            }
        }
        finishRound(false);
    }
    return performed;
}

bool Room::tryMoveAtRest(char symbol)
{
    // A room still busy needs the full settling loop. At rest, prepareRound and the rest of
    // beginFall are skipped entirely.
    if (m_lastAction != Rules::ACTION_NO) {
        return tryMove(symbol);
    }
    const bool performed = m_controls->makeMove(symbol);
    if (performed) {
        m_lastAction = Rules::ACTION_MOVE;
    }
    finishRound(false);
    return performed;
}

bool Room::settle()
{
    for (int i = settleLimit(); i > 0; --i) {
        if (!beginFall(false)) {
            // A quiet round leaves every model where it is: no old cells to free.
            noteRound();
            return true;
        }
        finishRound(false);
    }
    // Every allowed round was busy, so the room is left mid-fall.
    return false;
}

void Room::saveState(RoomState *state) const
{
    state->take(*this);
}

void Room::restoreState(const RoomState &state)
{
    state.apply(*this);
}

bool Room::isSolved() const
{
    // Goals are judged only at rest. A room with no models counts as solved.
    if (m_lastAction != Rules::ACTION_NO) {
        return false;
    }
    for (const std::unique_ptr<Cube> &model : m_models) {
        if (!model->getGoal().isSatisfy(model.get())) {
            return false;
        }
    }
    return true;
}

bool Room::canFinish() const
{
    for (const std::unique_ptr<Cube> &model : m_models) {
        // Unlike isSolved, this ignores the last action and only looks for a goal that is already
        // wrong.
        if (model->getGoal().isWrong(model.get())) {
            return false;
        }
    }
    return true;
}

bool Room::cannotMove() const
{
    return m_controls->cannotMove();
}

void Room::switchFish()
{
    m_controls->switchActive();
}

void Room::checkActive()
{
    m_controls->checkActive();
}

void Room::setMoves(const std::string &moves)
{
    m_controls->setMoves(moves);
}

const std::string &Room::getMoves() const
{
    return m_controls->moves();
}

void Room::controlEvent(SDLKey key)
{
    m_controls->setStroke(key);
}

void Room::selectModel(int button, const V2 &screenPos)
{
    // Other buttons are ignored. An empty cell yields null and changes nothing.
    if (button != SDL_BUTTON_LEFT) {
        return;
    }
    const Cube *model = askField(MouseControl::fieldPos(m_media.get(), screenPos));
    if (model) {
        m_controls->activateSelected(model);
    }
}

void Room::unBusyUnits()
{
    for (const std::unique_ptr<Cube> &model : m_models) {
        // Clears the flag on every model, items included, not only on the ones that have units.
        model->setBusy(false);
    }
}

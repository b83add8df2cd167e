/*
 * Decides when a level ends by counting update cycles once the room is solved or no fish can move.
 * countDown is called once per cycle; when idle it checks the room and takes the start count from
 * the advisor, and while running it only decreases the count. Once the count reaches 0, countDown
 * keeps returning true, and the caller uses isFinished and isWrong to check the room again and see
 * which end applies. The status must be set through fillStatus before reset or saveSolution is
 * called.
 */
#include "level/LevelCountdown.h"

#include "level/Controls.h"
#include "level/CountAdvisor.h"
#include "level/LevelStatus.h"
#include "level/Room.h"
#include "level/RoomAccess.h"

#include "gengine/BaseException.h"

LevelCountdown::LevelCountdown(const RoomAccess *access)
    : m_count(-1), m_access(access), m_status(nullptr)
{
}

void LevelCountdown::reset()
{
    if (!m_status) {
        throw LogicException(InfoText("level status is NULL"));
    }
    m_status->setRunning();
    m_count = -1;
}

bool LevelCountdown::countDown(const CountAdvisor *advisor)
{
    // While running, the room is not checked again: an advisor count of 10 set on one cycle is
    // decreased over the next ten, and countDown returns true from the cycle after that.
    if (m_count >= 0) {
        if (m_count == 0) {
            return true;
        }
        --m_count;
        return false;
    }
    if (!m_access->isRoom()) {
        return false;
    }
    Room *room = m_access->room();
    if (room->isSolved()) {
        // An advisor value of -1 leaves the count stopped, so the room is examined again on the
        // next cycle.
        m_count = advisor->getCountForSolved();
    } else if (room->cannotMove()) {
        m_count = advisor->getCountForWrong();
    } else {
        m_count = -1;
    }
    return false;
}

bool LevelCountdown::isFinished() const
{
    return m_count == 0 && m_access->isRoom() && m_access->room()->isSolved();
}

bool LevelCountdown::isWrong() const
{
    if (m_count != 0 || !m_access->isRoom()) {
        return false;
    }
    Room *room = m_access->room();
    return room->cannotMove() && !room->isSolved();
}

void LevelCountdown::saveSolution(int hints)
{
    if (!m_status) {
        throw LogicException(InfoText("level status is NULL"));
    }
    m_status->setComplete();
    // The moves are taken from the room's controls, so a room must exist when this is called.
    m_status->writeSolvedMoves(m_access->room()->getControls()->getMoves(), hints);
}

GameState *LevelCountdown::createPoster() const
{
    return m_status ? m_status->createPoster() : nullptr;
}

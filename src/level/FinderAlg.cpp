/*
 * Finds the first step of a shortest way for a unit by a breadth-first search over the positions
 * of its top-left corner, until its w×h rectangle covers dest. The queue is a vector read from
 * m_head onwards, and each queued place carries the direction of the first step that led to it.
 * m_closedField holds the positions already queued. A call clears what the previous call left, so
 * one finder can answer many calls. DIR_NO means the unit already covers dest or no free way
 * reaches it.
 */
#include "level/FinderAlg.h"

#include "level/Unit.h"

namespace {

// True when dest lies in the w×h rectangle whose top-left is corner; for example, corner (2,3)
// with w 2 and h 1 covers (3,3) but not (4,3) or (2,4).
bool covers(const V2 &corner, int w, int h, const V2 &dest)
{
    return corner.getX() <= dest.getX() && dest.getX() < corner.getX() + w
        && corner.getY() <= dest.getY() && dest.getY() < corner.getY() + h;
}

}

FinderAlg::FinderAlg(int w, int h)
    : m_unit(nullptr), m_closedField(w, h), m_fifo(), m_head(0)
{
}

Dir::eDir FinderAlg::findDir(const Unit *unit, const V2 &dest)
{
    // Only a previous call dirties the buffers; on the first call they are still fresh from the
    // constructor.
    if (m_unit) {
        m_closedField.reset();
        m_fifo.clear();
        m_head = 0;
    }
    m_unit = unit;

    const V2 start = unit->getLoc();
    const int w = unit->getW();
    const int h = unit->getH();
    if (covers(start, w, h, dest)) {
        return Dir::DIR_NO;
    }

    // Marking the start stops any later place from queuing it again.
    m_closedField.markClosed(start);
    // Each first step carries its own direction, and every place reached through it inherits that
    // direction, so the first covering place the queue yields gives the first step of a shortest
    // way.
    push(Dir::DIR_LEFT, start.plus(V2(-1, 0)));
    push(Dir::DIR_RIGHT, start.plus(V2(1, 0)));
    push(Dir::DIR_UP, start.plus(V2(0, -1)));
    push(Dir::DIR_DOWN, start.plus(V2(0, 1)));

    static const V2 neighbours[4] = {V2(-1, 0), V2(1, 0), V2(0, -1), V2(0, 1)};
    // Entries are never removed, only passed, so m_head works as the front of the queue.
    while (m_head < m_fifo.size()) {
        const FinderPlace place = m_fifo[m_head++];
        // A place is tested when it is taken from the queue, not when it is queued; a blocked
        // place is dropped here and nothing is queued from it.
        if (!unit->isFreePlace(place.getLoc())) {
            continue;
        }
        if (covers(place.getLoc(), w, h, dest)) {
            return place.getStartDir();
        }
        for (const V2 &shift : neighbours) {
            const V2 next = place.getLoc().plus(shift);
            // Positions outside the room count as closed, so only cells inside are ever queued
            // from here.
            if (!m_closedField.isClosed(next)) {
                m_closedField.markClosed(next);
                push(place.getStartDir(), next);
            }
        }
    }
    return Dir::DIR_NO;
}

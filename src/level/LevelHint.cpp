/*
 * Keeps a copy of the room as it was first built and runs two kinds of background search from
 * fresh copies of it: the player's hint, started by ask, and a smaller watch started by update
 * after each move once the room is at rest. update is meant to run every cycle; it collects a
 * finished hint, hides an answer the room has moved away from, collects the watch and may start
 * the next one. Each result is tied to the moves string it was asked for, and a mismatch throws it
 * away. A lost position is remembered as a moves prefix, so positions that extend it are neither
 * watched nor announced again. The shown text is built once in show, from m_show and m_answer.
 */
#include "level/LevelHint.h"

#include "level/HintSearch.h"
#include "level/Room.h"
#include "level/RoomCopy.h"

#include "gengine/BaseException.h"
#include "gengine/Labels.h"
#include "gengine/Log.h"
#include "gengine/Path.h"
#include "gengine/TextTool.h"

Solver::Limits LevelHint::hintLimits()
{
    Solver::Limits limits;
    limits.maxSeconds = 2.0;
    // Keeps the memory of the stored states within a few tens of megabytes.
    limits.maxStates = 1500000;
    return limits;
}

Solver::Limits LevelHint::watchLimits()
{
    Solver::Limits limits;
    limits.maxSeconds = 0.5;
    // A quarter of the hint's time and one thirtieth of its states, since this runs after every
    // move at rest.
    limits.maxStates = 50000;
    return limits;
}

std::string LevelHint::label(const std::string &name, const std::vector<std::string> &args)
{
    try {
        // Reads the labels script anew on each call; any BaseException while reading or formatting
        // is logged and gives an empty text rather than an error.
        return Labels(Path::dataReadPath("script/labels.lua")).getFormatted(name, args);
    } catch (const BaseException &e) {
        LOG_WARNING(e.info());
        return "";
    }
}

LevelHint::LevelHint()
    : m_start(), m_search(), m_watch(), m_show(SHOW_NOTHING), m_text(), m_answer(), m_answerMoves(),
      m_watchedMoves(), m_lostKnown(false), m_lostMoves(), m_hintsUsed(0), m_searchCycles(0)
{
}

LevelHint::~LevelHint()
{
}

void LevelHint::takeStart(const Room &room)
{
    // Clearing first stops any search on the previous room. If the copy then throws, m_start stays
    // empty, and ask reports that there are no hints.
    clear();
    try {
        m_start = RoomCopy::make(room);
    } catch (const std::exception &e) {
        LOG_WARNING(InfoText("cannot copy the room for hints").addValue("error", e.what()));
    }
}

void LevelHint::clear()
{
    m_search.reset();
    m_watch.reset();
    m_start.reset();
    show(SHOW_NOTHING);
    m_answerMoves.clear();
    m_watchedMoves.clear();
    m_lostKnown = false;
    m_lostMoves.clear();
}

bool LevelHint::ask(const Room &room)
{
    // Only one hint search runs at a time; asking again while it runs returns false and changes
    // nothing.
    if (m_search) {
        return false;
    }
    if (!m_start) {
        LOG_INFO(InfoText("no hints in this room"));
        return false;
    }
    // The player waits for this one; the watch gives it the core.
    m_watch.reset();
    m_watchedMoves.clear();
    try {
        // The current moves are replayed in a new copy, so m_start stays at the built position and
        // can serve every later search.
        m_search.reset(new HintSearch(RoomCopy::make(*m_start), room.getMoves(), hintLimits(), true));
    } catch (const std::exception &e) {
        LOG_WARNING(InfoText("cannot start a hint").addValue("error", e.what()));
        return false;
    }
    show(SHOW_SEARCHING);
    m_searchCycles = 0;
    // Counted only after the search has started; a failed start leaves the count as it was.
    ++m_hintsUsed;
    return true;
}

void LevelHint::cancel()
{
    m_search.reset();
    if (m_show == SHOW_SEARCHING) {
        show(SHOW_NOTHING);
    }
}

bool LevelHint::isKnownLost(const std::string &moves) const
{
    // A prefix test. With m_lostMoves "rrd", the moves "rrd" and "rrdl" are known lost but "rr" is
    // not, because a shorter string cannot match all of the prefix. A loss proven at the empty
    // start makes every position known lost.
    return m_lostKnown && moves.compare(0, m_lostMoves.size(), m_lostMoves) == 0;
}

void LevelHint::noteLost(const std::string &moves)
{
    m_lostKnown = true;
    m_lostMoves = moves;
}

bool LevelHint::takeSearch(const std::string &moves)
{
    if (!m_search) {
        return false;
    }
    // Checked before isDone, so even a finished answer is dropped once the position it was for has
    // changed.
    if (m_search->getMoves() != moves) {
        // A move cancels the hint: its answer would be for a position gone.
        cancel();
        return false;
    }
    if (!m_search->isDone()) {
        return false;
    }
    if (!m_search->getError().empty()) {
        LOG_WARNING(InfoText("hint search failed").addValue("error", m_search->getError()));
        cancel();
        return false;
    }
    // m_answer and m_answerMoves are set before show, because textOf reads the new verdict.
    m_answer = m_search->getAnswer();
    m_answerMoves = moves;
    show(SHOW_ANSWER);
    // The cycles the game ran meanwhile show that the search stalled none.
    LOG_INFO(InfoText("hint answered")
                 .addValue("text", m_text)
                 .addValue("states", m_answer.states)
                 .addValue("cycles", m_searchCycles));
    m_search.reset();
    if (m_answer.verdict == HintFinder::UNSOLVABLE) {
        // The player has been told; the watch need not say it again.
        noteLost(moves);
    }
    return true;
}

bool LevelHint::takeWatch(const std::string &moves)
{
    if (!m_watch) {
        return false;
    }
    if (m_watch->getMoves() != moves) {
        m_watch.reset();
        return false;
    }
    if (!m_watch->isDone()) {
        return false;
    }
    // A watch that ended with an error counts as not lost. The result is read before the reset
    // destroys the search.
    const bool lost = m_watch->getError().empty() && m_watch->getAnswer().verdict == HintFinder::UNSOLVABLE;
    m_watch.reset();
    if (lost && !isKnownLost(moves)) {
        noteLost(moves);
        return true;
    }
    return false;
}

bool LevelHint::update(const Room &room, bool watch)
{
    const std::string &moves = room.getMoves();
    if (m_search) {
        // Counted before takeSearch, so the cycle that delivers the answer is included in the
        // logged number.
        ++m_searchCycles;
    }
    takeSearch(moves);
    // An answer stays shown only while the moves are exactly the ones it was given for; any move,
    // undo or redo hides it.
    if (m_show == SHOW_ANSWER && moves != m_answerMoves) {
        show(SHOW_NOTHING);
    }
    const bool lost = takeWatch(moves);
    if (m_lostKnown && !isKnownLost(moves)) {
        // Undone or restarted: back before the lost position.
        m_lostKnown = false;
    }
    // The watch starts only when no hint search runs, the position is not empty, the room is at
    // rest, and the position is neither known lost nor the one watched last. ask clears
    // m_watchedMoves, so after a hint the same position may be watched again.
    if (watch && m_start && !m_search && !m_watch && !moves.empty() && moves != m_watchedMoves
        && room.getLastAction() == Rules::ACTION_NO && !isKnownLost(moves)) {
        // Set before the try, so a watch that cannot start is not retried on every cycle for the
        // same position.
        m_watchedMoves = moves;
        try {
            m_watch.reset(new HintSearch(RoomCopy::make(*m_start), moves, watchLimits(), false));
        } catch (const std::exception &e) {
            LOG_WARNING(InfoText("cannot watch the room").addValue("error", e.what()));
        }
    }
    return lost;
}

void LevelHint::show(eShow what)
{
    m_show = what;
    // Read once here: the labels script is run for each text.
    m_text = textOf();
}

std::string LevelHint::textOf() const
{
    if (m_show == SHOW_SEARCHING) {
        return label("hint_searching", {});
    }
    if (m_show != SHOW_ANSWER) {
        return "";
    }
    switch (m_answer.verdict) {
        case HintFinder::SOLVABLE:
            // The empty first argument fills args[0], so %1 receives the count; for example, 12
            // remaining moves give "hint_moves" with "12".
            return label("hint_moves", {"", TextTool::toText(m_answer.remaining)});
        case HintFinder::UNSOLVABLE:
            // A lost verdict with undo 3 gives "hint_undo" with "3"; an undo of 0 or less gives
            // "hint_lost". Any verdict other than solvable or unsolvable gives "hint_far".
            return m_answer.undo > 0
                ? label("hint_undo", {"", TextTool::toText(m_answer.undo)})
                : label("hint_lost", {});
        default:
            return label("hint_far", {});
    }
}

long long LevelHint::undoTarget() const
{
    if (m_show != SHOW_ANSWER || m_answer.verdict != HintFinder::UNSOLVABLE || m_answer.undo <= 0) {
        return -1;
    }
    // For example, an answer for 20 moves with undo 3 gives 17, the moves length to go back to.
    return static_cast<long long>(m_answerMoves.size()) - m_answer.undo;
}

/*
 * Reads and writes the player's solution files with a Lua state of its own. A file is run as Lua,
 * then two registered functions copy its saved_moves and saved_hints back into the status. It also
 * ranks the stored solution against the best known one, and proves a stored solution by replaying
 * it in a separate Level. Poster and demo states come from a maker function set from outside;
 * until it is set, none are made.
 */
#include "level/LevelStatus.h"

#include "level/Level.h"
#include "level/LevelFile.h"
#include "level/Room.h"

#include "gengine/BaseException.h"
#include "gengine/FileSys.h"
#include "gengine/Log.h"
#include "gengine/LuaGuard.h"
#include "gengine/Path.h"
#include "gengine/ScriptArgs.h"

#include <cstdio>

// Null until setDemoMaker is called; until then makeDemo logs a warning and returns null.
LevelStatus::DemoMaker LevelStatus::s_demoMaker = nullptr;

namespace {

int script_status_readMoves(lua_State *L)
{
    // The first Lua argument is read as text; the leader of the calling state is the LevelStatus
    // that registered this function.
    ScriptText moves = checkText(L, 1);
    LevelStatus *status = static_cast<LevelStatus *>(getLeader(L));
    return luaGuard(L, [&]() {
        status->readMoves(moves.str());
        return 0;
    });
}

/** The hint count of a solution file: any number, held to 0 .. 1000000000; anything else is 0. */
int script_status_readHints(lua_State *L)
{
    const int hints = toIntClamped(L, 1, 0, 1000000000);
    LevelStatus *status = static_cast<LevelStatus *>(getLeader(L));
    status->readHints(hints);
    return 0;
}

std::string solvedFile(const std::string &codename)
{
    // For example, codename "abc" gives "solved/abc.lua"; it is read through the data read path
    // and written through the user path.
    return "solved/" + codename + ".lua";
}

}

LevelStatus::LevelStatus()
    : m_complete(false), m_wasRunning(false), m_startFailed(false), m_storedValid(true),
      m_savedHints(0), m_bestMoves(-1)
{
    registerFunc("status_readMoves", script_status_readMoves);
    registerFunc("status_readHints", script_status_readHints);
}

void LevelStatus::prepareRun(const std::string &codename, const std::string &poster,
    int bestMoves, const std::string &bestAuthor)
{
    m_codename = codename;
    m_poster = poster;
    m_bestMoves = bestMoves;
    m_bestAuthor = bestAuthor;
    m_complete = false;
    m_wasRunning = false;
    m_startFailed = false;
    m_storedValid = true;
}

std::string LevelStatus::readSolvedMoves()
{
    // Cleared first, so a missing, unsafe or failing file yields "" and 0 hints, never the values
    // of an earlier read.
    m_savedMoves.clear();
    m_savedHints = 0;
    // An unsafe codename never becomes part of a file path.
    if (!LevelFile::isSafeCodename(m_codename)) {
        return m_savedMoves;
    }
    try {
        Path file = Path::dataReadPath(solvedFile(m_codename));
        if (file.exists()) {
            // The globals are reset before the file runs, so values from an earlier file in this
            // state cannot carry over. If a later step throws, whatever was read before it stays
            // and is returned.
            doString("saved_moves=nil saved_hints=nil");
            doFile(file);
            doString("status_readMoves(saved_moves)");
            doString("status_readHints(saved_hints)");
        }
    } catch (const std::exception &e) {
        LOG_WARNING(InfoText(e.what()));
    }
    return m_savedMoves;
}

bool LevelStatus::checkStoredSolution(const std::string &codename, const Path &datafile)
{
    if (!LevelFile::isSafeCodename(codename)) {
        return false;
    }
    Path file = Path::dataReadPath(solvedFile(codename));
    if (!file.exists()) {
        return false;
    }
    std::string reason;
    try {
        // A separate LevelStatus with its own Lua state, so the check leaves the caller's status
        // untouched.
        LevelStatus status;
        status.prepareRun(codename, "", -1, "");
        std::string moves = status.readSolvedMoves();
        if (moves.empty()) {
            reason = "no moves can be read";
        } else {
            Level level(codename, datafile, 0);
            level.loadLevel();
            Room *room = level.getRoom();
            // The moves are replayed directly, one after another; a bad move throws, and its
            // message becomes the reason.
            for (char symbol : moves) {
                room->loadMove(symbol);
            }
            // The room must both settle and be solved; either failing invalidates the file.
            if (!room->settle() || !room->isSolved()) {
                reason = "the moves do not solve the level";
            }
        }
    } catch (const std::exception &e) {
        reason = e.what();
    }
    if (!reason.empty()) {
        LOG_WARNING(InfoText("solution is not valid")
                        .addValue("file", file.getNative())
                        .addValue("reason", reason));
        return false;
    }
    return true;
}

std::string LevelStatus::solutionText(const std::string &moves, int hints)
{
    // For example, moves "ab" with 2 hints give "\nsaved_moves = 'ab'\nsaved_hints = 2\n". With 0
    // hints the second line is left out, and reading the file back gives 0 hints.
    std::string text = "\nsaved_moves = '" + LevelFile::escapeLua(moves, '\'') + "'\n";
    if (hints > 0) {
        text += "saved_hints = " + std::to_string(hints) + "\n";
    }
    return text;
}

void LevelStatus::writeSolvedMoves(const std::string &moves, int hints)
{
    // When the stored file is known not to be valid, it is not read, so moves of any length
    // replace it. Moves of equal length never replace a readable one.
    std::string old = m_storedValid ? readSolvedMoves() : "";
    if (!old.empty() && moves.size() >= old.size()) {
        return;
    }
    if (!LevelFile::isSafeCodename(m_codename)) {
        LOG_WARNING(InfoText("cannot save solution")
                        .addValue("codename", m_codename)
                        .addValue("moves", moves));
        return;
    }
    Path file = Path::dataUserPath(solvedFile(m_codename));
    try {
        FileSys::createPath(file.getNative());
        if (!m_storedValid && file.exists()) {
            // The player's broken file is kept beside, never lost.
            std::string bad = file.getNative() + ".bad";
            // If the broken file cannot be renamed, the exception skips the write, so that file is
            // not overwritten.
            if (std::rename(file.getNative().c_str(), bad.c_str()) != 0) {
                throw PathException(InfoText("cannot keep broken solution")
                                        .addValue("file", file.getNative())
                                        .addValue("bad", bad));
            }
            LOG_WARNING(InfoText("broken solution kept aside")
                            .addValue("file", file.getNative())
                            .addValue("bad", bad));
        }
        FileSys::replaceFile(file.getNative(), solutionText(moves, hints));
    } catch (const std::exception &e) {
        LOG_WARNING(InfoText("cannot save solution")
                        .addValue("file", file.getNative())
                        .addValue("moves", moves)
                        .addValue("error", e.what()));
    }
}

int LevelStatus::compareToBest()
{
    // An empty or unreadable stored solution has length 0, which ranks as better than any positive
    // best. For example, with best 100: 90 gives 1, 100 gives 0 and 120 gives -1.
    std::string::size_type length = readSolvedMoves().size();
    if (m_bestMoves <= 0) {
        return 1;
    }
    std::string::size_type best = static_cast<std::string::size_type>(m_bestMoves);
    if (length > best) {
        return -1;
    }
    return length == best ? 0 : 1;
}

GameState *LevelStatus::createPoster() const
{
    // A level without a poster gets no demo, and no warning is logged.
    if (m_poster.empty()) {
        return nullptr;
    }
    return makeDemo(Path::dataReadPath(m_poster));
}

GameState *LevelStatus::makeDemo(const Path &script)
{
    if (!s_demoMaker) {
        LOG_WARNING(InfoText("no demo state available").addValue("script", script.getNative()));
        return nullptr;
    }
    return s_demoMaker(script);
}

/*
 * Runs one level as a game state, driven by the state stack's hooks and by the script and input
 * through the action_ methods. On each update cycle where the round lock is open, exactly one kind
 * of round runs, in this priority: an undo step, a replayed load move, a planned show command, or
 * the player's own round. The room lives inside the level script, so every use of it is looked up
 * through the script and first checked with hasRoom. m_undoSteps being nonzero is what marks an
 * undo as running; restarts, saves and loads all rebuild the level through ownCleanState followed
 * by ownInitState.
 */
#include "level/Level.h"

#include "level/Controls.h"
#include "level/DescFinder.h"
#include "level/LevelCountdown.h"
#include "level/HintDecor.h"
#include "level/LevelFile.h"
#include "level/LevelHint.h"
#include "level/LevelInput.h"
#include "level/LevelLoading.h"
#include "level/LevelNotice.h"
#include "level/LevelScript.h"
#include "level/LevelStatus.h"
#include "level/Room.h"
#include "level/RoundLock.h"
#include "level/StatusDisplay.h"
#include "level/StepDecor.h"
#include "level/View.h"

#include "effect/Picture.h"
#include "gengine/BaseException.h"
#include "gengine/FileSys.h"
#include "gengine/Log.h"
#include "gengine/MultiDrawer.h"
#include "gengine/OptionAgent.h"
#include "gengine/ScriptState.h"
#include "gengine/SoundAgent.h"
#include "gengine/TextTool.h"
#include "gengine/VideoAgent.h"
#include "plan/Command.h"
#include "plan/CommandQueue.h"
#include "plan/SubTitleAgent.h"

namespace {

// The greeting on entry: about five seconds of drawn frames, in lines short
// enough for the largest font on the smallest rooms.
const int INTRODUCTION_FRAMES = 50;
const std::size_t INTRODUCTION_WIDTH = 30;
// How long a failed load is told: three seconds.
const int LOAD_NOTICE_FRAMES = 30;

}

// m_loading and m_countdown are handed m_levelScript.get(), which works only because the script is
// declared before them in the class. m_desc stays null until fillDesc, and the status stays unset
// until fillStatus; ownInitState throws without them.
Level::Level(const std::string &codename, const Path &datafile, int depth)
    : m_depth(depth), m_desc(nullptr), m_codename(codename), m_datafile(datafile),
      m_lock(new RoundLock()), m_newRound(false), m_levelScript(new LevelScript(this)),
      m_loading(new LevelLoading(m_levelScript.get())),
      m_countdown(new LevelCountdown(m_levelScript.get())), m_show(new CommandQueue()),
      m_restartCounter(1), m_undoSteps(0), m_unsavedPush(false),
      m_roomView(new MultiDrawer()), m_statusDisplay(new StatusDisplay()),
      m_deathNotice(new LevelNotice(LevelNotice::PLACE_BOTTOM)),
      m_notice(new LevelNotice(LevelNotice::PLACE_TOP)), m_deathNoted(false), m_hint(new LevelHint()),
      m_introduced(false)
{
    takeHandler(new LevelInput(this));
    registerDrawable(m_roomView.get());
    registerDrawable(SubTitleAgent::instance());
    registerDrawable(m_statusDisplay.get());
    registerDrawable(m_deathNotice.get());
    registerDrawable(m_notice.get());
}

// The room view is emptied before cleanRoom, so the drawer no longer holds the room's View when
// the script drops the room.
Level::~Level()
{
    // The show commands and the room live in the level script's Lua state.
    m_show->removeAll();
    m_roomView->removeAll();
    m_levelScript->cleanRoom();
}

void Level::fillStatus(LevelStatus *status)
{
    // This must happen before ownInitState, because the countdown's reset and saveSolution throw a
    // LogicException when no status is set.
    m_countdown->fillStatus(status);
}

// --- state hooks ----------------------------------------------------------

void Level::ownInitState()
{
    if (!m_desc) {
        throw LogicException(InfoText("level description is NULL").addValue("codename", m_codename));
    }
    m_countdown->reset();
    m_loading->reset();
    m_lock->reset();
    m_lock->ensurePhases(1);
    // finishUndo restarts while m_undoSteps is still nonzero, so the music keeps playing through
    // an undo; it stops only on a first start or a real restart.
    if (!isUndoing()) {
        SoundAgent::instance()->stopMusic();
    }
    try {
        loadLevel();
    } catch (...) {
        // The map tells the player; the state stack takes the level off.
        m_countdown->getStatus()->setStartFailed();
        throw;
    }
    if (hasRoom()) {
        // The hint is given the position reached right after the data file has built the room.
        m_hint->takeStart(*getRoom());
    }
    introduce();
}

void Level::introduce()
{
    // The name and description greet the player once per visit, not after
    // a restart, an undo or a loaded game within it; the caption keeps them.
    if (m_introduced || !hasRoom()) {
        return;
    }
    m_introduced = true;
    std::string name = m_desc->findLevelName(m_codename);
    std::string desc = m_desc->findDesc(m_codename);
    // Name "A" with an empty description gives "A"; both present gives "A\n" followed by the
    // description; both empty gives an empty text, and nothing is shown.
    std::string text = name.empty() ? desc : (desc.empty() ? name : name + "\n" + desc);
    if (!text.empty()) {
        m_notice->show(LevelNotice::wrapWords(text, INTRODUCTION_WIDTH), INTRODUCTION_FRAMES);
    }
}

void Level::loadLevel()
{
    // The code name chunk runs first, so whatever it sets is already in place while the data file
    // runs.
    m_levelScript->doString(LevelFile::codenameChunk(m_codename));
    m_levelScript->doFile(m_datafile);
}

void Level::ownUpdateState()
{
    // isNewRound reports true only during a cycle in which a round actually began.
    m_newRound = false;
    if (m_lock->isUnlocked()) {
        m_newRound = true;
        nextAction();
    }
    // While undo steps or loaded moves are replayed, the script's update and the planner are
    // skipped, so they never react to the intermediate positions.
    if (!isUndoing() && !isLoading()) {
        m_levelScript->doString("script_update()");
        m_levelScript->satisfyPlan();
    }
    updateHint();
    m_lock->decrease();
    // Once the count reaches 0, this returns true on every cycle; finishLevel acts only if the
    // room is still solved or still stuck, so otherwise the level keeps running.
    if (m_countdown->countDown(this)) {
        finishLevel();
    }
    // Runs last, so it sees the room as any restart or state change in this cycle has left it.
    noteDeath();
}

void Level::noteDeath()
{
    // A dead fish stops the level from being solved; until the player
    // restarts or undoes, say so and how to go on.
    bool dead = hasRoom() && !isBusy() && getRoom()->getControls()->hasDeadFish();
    // The notice is shown or hidden only when the dead state changes, not on every cycle.
    if (dead != m_deathNoted) {
        m_deathNoted = dead;
        if (dead) {
            m_deathNotice->show(LevelNotice::playerText("level_fish_dead"), -1);
        } else {
            m_deathNotice->hide();
        }
    }
}

void Level::ownPauseState()
{
    m_levelScript->interruptPlan();
    // A level that is paused, for example under a pushed demo, is left with its undo already
    // finished rather than in the middle of one.
    finishUndo();
}

void Level::ownResumeState()
{
    if (hasRoom()) {
        // Another state may have changed the caption and the screen size, so they are set again
        // from the room.
        prepareScreen();
    }
}

void Level::ownCleanState()
{
    m_hint->clear();
    m_roomView->removeAll();
    m_levelScript->cleanRoom();
}

void Level::ownNoteBg()
{
    if (isLoading()) {
        m_loading->setPaused(true);
    }
    // Going to the background pauses a replayed load but completes an undo at once.
    finishUndo();
}

void Level::ownNoteFg()
{
    prepareScreen();
    if (isLoading()) {
        m_loading->setPaused(false);
    }
    m_lock->ensurePhases(3);
}

// --- rounds ---------------------------------------------------------------

void Level::nextAction()
{
    // Only one kind of round runs per open lock, so a planned show waits until undo and loading
    // are done, and the player's input waits for all three.
    if (isUndoing()) {
        undoStep();
    } else if (isLoading()) {
        nextLoadAction();
    } else if (!m_show->isEmpty()) {
        nextShowAction();
    } else {
        nextPlayerAction();
    }
}

void Level::nextLoadAction()
{
    try {
        m_loading->nextLoadAction();
    } catch (const LoadException &e) {
        // A saved game is untrusted: a move that cannot be performed ends
        // the loading where it stands instead of ending the game.
        LOG_WARNING(e.info());
        m_loading->reset();
        return;
    }
    // This runs only on the round where the last loaded move ends the replay; a LoadException
    // returns above and skips it.
    if (!m_loading->isLoading()) {
        m_levelScript->doString("script_loadState()");
    }
}

void Level::nextShowAction()
{
    Room *room = getRoom();
    // A show command can replace or remove the room, so the pointer is fetched again after the
    // hasRoom check rather than reused.
    room->beginFall(true);
    m_show->executeFirst();
    if (hasRoom()) {
        room = getRoom();
        room->finishRound(true);
    }
}

void Level::nextPlayerAction()
{
    if (!hasRoom()) {
        return;
    }
    Room *room = getRoom();
    // The undo point records the moves as they were before this round's move.
    std::string moves = room->getMoves();
    room->nextRound(getInput());
    bool canFinish = room->canFinish();
    bool fell = room->getLastAction() == Rules::ACTION_FALL;
    m_unsavedPush = m_unsavedPush || fell;
    // Rounds that end in a fall store no undo point; they set m_unsavedPush instead, so the next
    // point that is stored carries true for that push.
    if (canFinish && !fell) {
        saveUndo(moves);
    }
}

void Level::saveUndo(const std::string &moves)
{
    // The old flag is read before it is replaced by whether the controls are pushing right now;
    // the script receives the old value.
    bool flag = m_unsavedPush;
    m_unsavedPush = getRoom()->getControls()->isPushing();
    // Double quotes in the moves are escaped so they fit the Lua string literal built here.
    m_levelScript->doString("script_saveUndo(\"" + LevelFile::escapeLua(moves, '"') + "\","
        + (flag ? "true" : "false") + ")");
}

void Level::undoStep()
{
    if (!hasRoom()) {
        return;
    }
    // The script gets the current moves and the direction, where 1 means undo and -1 means redo.
    m_levelScript->doString("script_loadUndo(\"" + LevelFile::escapeLua(getRoom()->getMoves(), '"')
        + "\"," + TextTool::toText(m_undoSteps) + ")");
}

void Level::finishLevel()
{
    if (m_countdown->isFinished()) {
        // The solution is stored with the number of hints used before the level is replaced by the
        // poster, or left when there is none.
        m_countdown->saveSolution(m_hint->getHintsUsed());
        GameState *poster = m_countdown->createPoster();
        if (poster) {
            changeState(poster);
        } else {
            quitState();
        }
    } else if (m_countdown->isWrong()) {
        // This restarts like action_restart(1) does, but it keeps the hints-used count, since this
        // is the same attempt failing.
        m_undoSteps = 0;
        ownCleanState();
        ++m_restartCounter;
        ownInitState();
    }
}

// --- room -----------------------------------------------------------------

void Level::createRoom(int w, int h, const std::string &picture)
{
    if (hasRoom()) {
        throw LogicException(InfoText("room is already created").addValue("codename", m_codename));
    }
    // The size is checked only after an existing room has been rejected, so a second call throws a
    // LogicException whatever its sizes.
    if (w < 1 || h < 1) {
        throw LayoutException(InfoText("bad room size").addValue("w", w).addValue("h", h));
    }
    // The room stays in the unique_ptr until the script takes it, so a throw from the View or
    // decor constructors frees it.
    std::unique_ptr<Room> room(new Room(w, h, picture, m_lock.get(), m_levelScript.get()));
    View *view = new View(room.get(), picture);
    room->takeMedia(view);
    view->addDecor(new StepDecor(room->getControls()));
    view->addDecor(new HintDecor(m_hint.get(), room.get()));
    // Any earlier drawer is removed before the new view is added, so only one room view is ever
    // drawn.
    m_roomView->removeAll();
    m_levelScript->takeRoom(room.release(), view);
    m_roomView->acceptDrawer(view);
    prepareScreen();
}

void Level::prepareScreen()
{
    if (!hasRoom() || !m_desc) {
        return;
    }
    std::string desc = m_desc->findDesc(m_codename);
    std::string name = m_desc->findLevelName(m_codename);
    std::string caption = (desc.empty() ? "???" : desc) + ": " + (name.empty() ? m_codename : name);
    Room *room = getRoom();
    OptionAgent *options = OptionAgent::instance();
    options->setParam("caption", caption);
    // The width and height are widened to long long before multiplying by View::CELL, so a large
    // room cannot overflow int.
    options->setParam("screen_width", static_cast<long long>(room->getW()) * View::CELL);
    options->setParam("screen_height", static_cast<long long>(room->getH()) * View::CELL);
    VideoAgent::instance()->initVideoMode();
}

bool Level::hasRoom() const
{
    return m_levelScript->isRoom();
}

Room *Level::getRoom() const
{
    return m_levelScript->room();
}

bool Level::isSolved() const
{
    return getRoom()->isSolved();
}

bool Level::isLoading() const
{
    return m_loading->isLoading();
}

bool Level::action_move(char symbol)
{
    return getRoom()->makeMove(symbol);
}

void Level::switchFish()
{
    if (hasRoom()) {
        getRoom()->switchFish();
    }
}

bool Level::action_restart(int increment)
{
    // Any positive increment starts a new attempt; an increment of 0, used by finishUndo, keeps
    // both the undo steps and the hint count.
    if (increment > 0) {
        m_undoSteps = 0;
        // A new attempt: the solution it may end in owes nothing to earlier hints.
        m_hint->resetHintsUsed();
    }
    ownCleanState();
    // The counter changes between clean and init, so the new value is already in place when the
    // script runs again.
    m_restartCounter += increment;
    ownInitState();
    return true;
}

// --- saving and loading ---------------------------------------------------

std::string Level::savedFile() const
{
    // The code name is checked by isSafeCodename before this path is used for saving or loading.
    return "saves/" + m_codename + ".lua";
}

bool Level::action_save()
{
    // The request is refused unless the room is in a finishable state; either way it reports the
    // action as handled.
    if (hasRoom() && getRoom()->canFinish()) {
        m_levelScript->doString("script_save()");
    } else {
        LOG_INFO(InfoText("bad level condition, level cannot be finished, no save is made"));
    }
    return true;
}

void Level::saveGame(const std::string &models)
{
    if (!hasRoom()) {
        return;
    }
    if (!LevelFile::isSafeCodename(m_codename)) {
        LOG_WARNING(InfoText("cannot save game").addValue("codename", m_codename));
        return;
    }
    Path file = Path::dataUserPath(savedFile());
    // Moves "lr" give the line saved_moves = 'lr'; the models text is inserted verbatim as Lua.
    std::string content = "\nsaved_moves = '" + LevelFile::escapeLua(getRoom()->getMoves(), '\'')
        + "'\n\nsaved_models = " + models;
    try {
        // Missing directories are created before the file is replaced; any failure is logged, and
        // then nothing is saved and no status picture is shown.
        FileSys::createPath(file.getNative());
        FileSys::replaceFile(file.getNative(), content);
    } catch (const std::exception &e) {
        LOG_WARNING(InfoText("cannot save game")
                        .addValue("file", file.getNative())
                        .addValue("error", e.what()));
        return;
    }
    LOG_INFO(InfoText("game is saved").addValue("codename", m_codename));
    // If the picture fails to load, the status display is handed null.
    Picture *status = nullptr;
    try {
        status = new Picture(Path::dataReadPath("images/menu/status/saved.png"), V2(0, 0));
    } catch (const std::exception &e) {
        LOG_WARNING(InfoText(e.what()));
    }
    m_statusDisplay->displayStatus(status, 3);
}

bool Level::action_load()
{
    // Every outcome returns true; only the log and the notice tell a failure apart.
    if (!LevelFile::isSafeCodename(m_codename)) {
        LOG_INFO(InfoText("there is no file to load").addValue("codename", m_codename));
        return true;
    }
    Path file = Path::dataReadPath(savedFile());
    if (!file.exists()) {
        LOG_INFO(InfoText("there is no file to load").addValue("file", file.getNative()));
        return true;
    }
    std::string reason = readSavedGame(file);
    if (!reason.empty()) {
        // Loading is optional: the level goes on as it was before.
        LOG_WARNING(InfoText("cannot load game")
                        .addValue("file", file.getNative())
                        .addValue("reason", reason));
        m_notice->show(LevelNotice::playerText("level_load_failed"), LOAD_NOTICE_FRAMES);
        return true;
    }
    m_undoSteps = 0;
    // The decrement offsets the +1 in action_restart(1), so a load leaves the restart counter
    // unchanged while still clearing the hints used.
    --m_restartCounter;
    action_restart(1);
    // script_load runs on the rebuilt level, with saved_moves and saved_models set by
    // readSavedGame.
    m_levelScript->doString("script_load()");
    return true;
}

std::string Level::readSavedGame(const Path &file)
{
    std::string content;
    try {
        content = FileSys::readFile(file.getNative());
    } catch (const std::exception &e) {
        return e.what();
    }
    // A first byte of ESC marks precompiled Lua bytecode, which is refused before it reaches
    // loadstring.
    if (!content.empty() && content[0] == '\x1b') {
        return "a saved game is Lua text, not compiled code";
    }
    // The file runs on its own, with nothing of the level in reach; only
    // its two values come over, and those of an earlier load are gone.
    std::string chunk =
        "saved_moves, saved_models = nil, nil\n"
        "local chunk, message = loadstring("
        + ScriptState::toLuaString(content) + ", "
        + ScriptState::toLuaString("=" + savedFile()) + ")\n"
                                                        "if not chunk then error(message, 0) end\n"
                                                        "local values = {}\n"
                                                        "setfenv(chunk, values)\n"
                                                        "chunk()\n"
                                                        "if type(values.saved_moves) ~= 'string' then\n"
                                                        "    error('saved_moves is not a text', 0)\n"
                                                        "end\n"
                                                        "saved_moves, saved_models = values.saved_moves, values.saved_models\n"
                                                        "if script_checkLoad then script_checkLoad() end\n";
    try {
        // The chunk clears both globals, compiles the file under the name "=saves/<codename>.lua",
        // runs it in an empty environment, requires a string saved_moves, and then calls the
        // optional script_checkLoad hook.
        m_levelScript->doString(chunk);
    } catch (const BaseException &e) {
        // Both globals are cleared again so that a later script_load never sees values from a file
        // that failed partway through.
        m_levelScript->doString("saved_moves, saved_models = nil, nil");
        // The first line says what went wrong; the rest is the Lua traceback.
        std::string what = e.what();
        // An error text "bad value\nstack..." is reduced to "bad value".
        return what.substr(0, what.find('\n'));
    }
    return "";
}

void Level::loadMoves(const std::string &moves)
{
    // During an undo the script's moves set the room's moves directly; otherwise they start a
    // replay, one move per round.
    if (isUndoing()) {
        getRoom()->setMoves(moves);
    } else {
        m_loading->loadMoves(moves);
    }
}

void Level::loadReplay(const std::string &moves)
{
    m_loading->loadReplay(moves);
}

// --- shows, demos, undo ---------------------------------------------------

void Level::newDemo(const Path &demofile)
{
    // The plan is killed even if makeDemo returns null and no demo is pushed.
    m_levelScript->killPlan();
    GameState *demo = LevelStatus::makeDemo(demofile);
    if (demo) {
        pushState(demo);
    }
}

void Level::planShow(Command *command)
{
    m_show->planCommand(command);
}

bool Level::isShowing() const
{
    return !m_show->isEmpty();
}

void Level::removeShow()
{
    m_show->removeAll();
}

bool Level::isBusy() const
{
    return isShowing() || isLoading() || isUndoing();
}

void Level::action_undo(int steps)
{
    m_undoSteps = steps;
    // Resetting the countdown keeps a pending end from firing during the undo; later steps run one
    // per round through nextAction while m_undoSteps stays nonzero.
    m_levelScript->interruptPlan();
    m_countdown->reset();
    undoStep();
}

void Level::finishUndo()
{
    if (isUndoing()) {
        // The restart runs while m_undoSteps is still nonzero, so it keeps the music and the hint
        // count; script_loadFinalUndo then restores the state that was reached.
        action_restart(0);
        m_levelScript->doString("script_loadFinalUndo()");
        m_undoSteps = 0;
    }
}

void Level::action_undoTo(long long length)
{
    // A negative length or a running show is ignored.
    if (!hasRoom() || isShowing() || length < 0) {
        return;
    }
    m_undoSteps = 1;
    m_levelScript->interruptPlan();
    m_countdown->reset();
    // Each step restores the undo point before the current one; the points
    // are one per position the room rested in, so the target is among them.
    while (hasRoom() && static_cast<long long>(getRoom()->getMoves().size()) > length) {
        const std::string before = getRoom()->getMoves();
        undoStep();
        if (!hasRoom() || getRoom()->getMoves() == before) {
            break;
        }
    }
    finishUndo();
}

bool Level::action_hint()
{
    // No hint is offered while a show, a replay or an undo runs.
    if (!hasRoom() || isBusy()) {
        return false;
    }
    return m_hint->ask(*getRoom());
}

bool Level::cancelHint()
{
    if (!m_hint->isSearching()) {
        return false;
    }
    m_hint->cancel();
    return true;
}

void Level::updateHint()
{
    if (!hasRoom()) {
        return;
    }
    // The room is watched for being stuck only while the level is idle and the warn_stuck option
    // is on, which it is by default.
    const bool watch = !isBusy() && OptionAgent::instance()->getBool("warn_stuck", true);
    if (m_hint->update(*getRoom(), watch)) {
        LOG_INFO(InfoText("no way out from here").addValue("moves", getRoom()->getMoves()));
        m_levelScript->doString("if script_stuck then script_stuck() end");
    }
}

int Level::getCountForSolved() const
{
    // A result of -1 keeps the countdown stopped during an undo; a result of 0 ends a level solved
    // during loading on the next cycle; otherwise the level waits 30 cycles while dialogs run and
    // 10 without, against 75 when the room is stuck.
    if (isUndoing()) {
        return -1;
    }
    if (isLoading()) {
        return 0;
    }
    return m_levelScript->hasRunningDialogs() ? 30 : 10;
}

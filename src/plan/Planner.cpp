/*
 * Implements the planner: a Scripter that registers its Lua functions in the constructor and keeps
 * a command queue and a dialog stack. Each Lua function finds its Planner through the leader of
 * the Lua state, reads and checks its arguments first and then does the C++ work inside luaGuard.
 * game_planAction turns a Lua function into a registry reference wrapped in a ScriptCmd;
 * satisfyPlan, called once per cycle, prunes the dialogs and runs the head command.
 */
#include "plan/Planner.h"

#include "plan/CommandQueue.h"
#include "plan/FishDialog.h"
#include "plan/ScriptCmd.h"
#include "plan/SubTitleAgent.h"
#include "gengine/DialogStack.h"
#include "gengine/LuaGuard.h"
#include "gengine/OptionAgent.h"
#include "gengine/Path.h"
#include "gengine/ScriptArgs.h"
#include "gengine/ScriptState.h"
#include "gengine/SoundAgent.h"

#include <climits>

namespace {

// The functions below are registered by the Planner constructor, so the leader of their Lua state
// is cast to Planner.
Planner *planner(lua_State *L)
{
    return static_cast<Planner *>(getLeader(L));
}

int script_game_planAction(lua_State *L)
{
    checkFunction(L, 1);
    Planner *owner = planner(L);
    // The function at index 1 is copied to the top because luaL_ref pops the value it references;
    // the reference then passes to the planned command, which releases it when deleted.
    lua_pushvalue(L, 1);
    int funcRef = luaL_ref(L, LUA_REGISTRYINDEX);
    return luaGuard(L, [&]() {
        owner->planAction(funcRef);
        return 0;
    });
}

int script_game_isPlanning(lua_State *L)
{
    Planner *owner = planner(L);
    return luaGuard(L, [&]() {
        lua_pushboolean(L, owner->isPlanning());
        return 1;
    });
}

int script_game_killPlan(lua_State *L)
{
    Planner *owner = planner(L);
    return luaGuard(L, [&]() {
        owner->killPlan();
        return 0;
    });
}

int script_dialog_isDialog(lua_State *L)
{
    Planner *owner = planner(L);
    return luaGuard(L, [&]() {
        lua_pushboolean(L, owner->dialogs()->isDialog());
        return 1;
    });
}

int script_dialog_addFont(lua_State *L)
{
    ScriptText name = checkText(L, 1);
    // Components beyond 0..255 are held at the ends.
    int red = checkIntClamped(L, 2, 0, 255);
    int green = checkIntClamped(L, 3, 0, 255);
    int blue = checkIntClamped(L, 4, 0, 255);
    ScriptText marker = optText(L, 5, "");
    return luaGuard(L, [&]() {
        SDL_Color color;
        color.r = static_cast<Uint8>(red);
        color.g = static_cast<Uint8>(green);
        color.b = static_cast<Uint8>(blue);
        color.unused = 255;
        SubTitleAgent::instance()->addFont(name.str(), color, marker.str());
        return 0;
    });
}

int script_dialog_addDialog(lua_State *L)
{
    ScriptText name = checkText(L, 1);
    ScriptText lang = checkText(L, 2);
    ScriptText soundfile = checkText(L, 3);
    // Font name and subtitle are optional; an empty font name makes a dialog whose runSubtitle
    // shows nothing.
    ScriptText fontName = optText(L, 4, "");
    ScriptText subtitle = optText(L, 5, "");
    Planner *owner = planner(L);
    return luaGuard(L, [&]() {
        owner->dialogs()->addDialog(name.str(),
            new FishDialog(lang.str(), soundfile.str(), subtitle.str(), fontName.str()));
        return 0;
    });
}

int script_model_isTalking(lua_State *L)
{
    // Actor numbers take any int; clamping only holds larger Lua numbers at the ends of the int
    // range.
    int actor = checkIntClamped(L, 1, INT_MIN, INT_MAX);
    Planner *owner = planner(L);
    return luaGuard(L, [&]() {
        lua_pushboolean(L, owner->dialogs()->isTalking(actor));
        return 1;
    });
}

int script_model_talk(lua_State *L)
{
    int actor = checkIntClamped(L, 1, INT_MIN, INT_MAX);
    ScriptText name = checkText(L, 2);
    // Volume defaults to 75 and loops to 0 when the arguments are missing.
    int volume = optIntClamped(L, 3, INT_MIN, INT_MAX, 75);
    int loops = optIntClamped(L, 4, INT_MIN, INT_MAX, 0);
    bool dialogFlag = optFlag(L, 5);
    Planner *owner = planner(L);
    return luaGuard(L, [&]() {
        owner->dialogs()->actorTalk(actor, name.str(), volume, loops, dialogFlag);
        return 0;
    });
}

int script_model_killSound(lua_State *L)
{
    int actor = checkIntClamped(L, 1, INT_MIN, INT_MAX);
    Planner *owner = planner(L);
    return luaGuard(L, [&]() {
        owner->dialogs()->killSound(actor);
        return 0;
    });
}

int script_sound_playMusic(lua_State *L)
{
    ScriptText file = checkText(L, 1);
    return luaGuard(L, [&]() {
        SoundAgent::instance()->playMusic(Path::dataReadPath(file.str()), nullptr);
        return 0;
    });
}

int script_sound_stopMusic(lua_State *L)
{
    return luaGuard(L, [&]() {
        SoundAgent::instance()->stopMusic();
        return 0;
    });
}

int script_options_getParam(lua_State *L)
{
    ScriptText name = checkText(L, 1);
    return luaGuardText(
        L, [&]() {
            luaResultText() = OptionAgent::instance()->getParam(name.str());
        },
        true);
}

}

Planner::Planner()
    : m_plan(new CommandQueue()), m_dialogs(new DialogStack())
{
    registerFunc("game_planAction", script_game_planAction);
    registerFunc("game_isPlanning", script_game_isPlanning);
    registerFunc("game_killPlan", script_game_killPlan);
    registerFunc("dialog_isDialog", script_dialog_isDialog);
    registerFunc("dialog_addFont", script_dialog_addFont);
    registerFunc("dialog_addDialog", script_dialog_addDialog);
    registerFunc("model_isTalking", script_model_isTalking);
    registerFunc("model_talk", script_model_talk);
    registerFunc("model_killSound", script_model_killSound);
    registerFunc("sound_playMusic", script_sound_playMusic);
    registerFunc("sound_stopMusic", script_sound_stopMusic);
    registerFunc("options_getParam", script_options_getParam);
}

Planner::~Planner()
{
    // The commands hold references into the Lua state, which the Scripter
    // part closes after this destructor.
    delete m_plan;
    delete m_dialogs;
}

void Planner::planAction(int funcRef)
{
    m_plan->planCommand(new ScriptCmd(m_script, funcRef));
}

bool Planner::isPlanning() const
{
    return !m_plan->isEmpty();
}

bool Planner::satisfyPlan()
{
    // The dialog stack is pruned first; the head command then runs at most once, and the result is
    // read afterwards, so a last command that finishes gives true in the same cycle.
    m_dialogs->removeFirstNotTalking();
    m_plan->executeFirst();
    return m_plan->isEmpty();
}

void Planner::interruptPlan()
{
    // Lines and subtitles stop before the plan is killed; killPlan is virtual, so a subclass's own
    // killPlan runs here too.
    m_dialogs->killTalks();
    SubTitleAgent::instance()->killTalks();
    killPlan();
}

void Planner::killPlan()
{
    // This may run from inside a command of the queue (a script calling game_killPlan); the queue
    // then deletes that command only after it returns.
    m_plan->removeAll();
}

/*
 * Lua bindings for the level as a whole. They cover saving and loading, the actions move, save,
 * load and restart, building the room, questions about the level's progress, demos, and planned
 * shows. Each binding finds the LevelScript that leads this Lua state and calls its level. The
 * actions push the boolean their level method returns. Queries that only read a counter or a flag
 * push it directly, without luaGuard.
 */
#include "level/level-script.h"

#include "level/Level.h"
#include "level/LevelScript.h"

#include "gengine/LuaGuard.h"
#include "gengine/Path.h"
#include "gengine/ScriptArgs.h"
#include "plan/ScriptCmd.h"

#include <string>

namespace {

LevelScript *getLevelScript(lua_State *L)
{
    return static_cast<LevelScript *>(getLeader(L));
}

int script_level_save(lua_State *L)
{
    // The models text is passed to saveGame exactly as the script gave it.
    ScriptText models = checkText(L, 1);
    LevelScript *script = getLevelScript(L);
    return luaGuard(L, [&]() {
        script->level()->saveGame(models.str());
        return 0;
    });
}

int script_level_load(lua_State *L)
{
    // The moves text is handed to loadMoves, which replays it on the level.
    ScriptText moves = checkText(L, 1);
    LevelScript *script = getLevelScript(L);
    return luaGuard(L, [&]() {
        script->level()->loadMoves(moves.str());
        return 0;
    });
}

int script_level_action_move(lua_State *L)
{
    // A single character: the moves-string symbol of one move.
    char symbol = checkChar(L, 1);
    LevelScript *script = getLevelScript(L);
    return luaGuard(L, [&]() {
        lua_pushboolean(L, script->level()->action_move(symbol));
        return 1;
    });
}

int script_level_action_save(lua_State *L)
{
    LevelScript *script = getLevelScript(L);
    return luaGuard(L, [&]() {
        lua_pushboolean(L, script->level()->action_save());
        return 1;
    });
}

int script_level_action_load(lua_State *L)
{
    LevelScript *script = getLevelScript(L);
    return luaGuard(L, [&]() {
        lua_pushboolean(L, script->level()->action_load());
        return 1;
    });
}

int script_level_action_restart(lua_State *L)
{
    LevelScript *script = getLevelScript(L);
    return luaGuard(L, [&]() {
        // Restart is always asked for with the argument 1.
        lua_pushboolean(L, script->level()->action_restart(1));
        return 1;
    });
}

int script_level_createRoom(lua_State *L)
{
    int w = checkInt(L, 1);
    int h = checkInt(L, 2);
    ScriptText picture = checkText(L, 3);
    LevelScript *script = getLevelScript(L);
    return luaGuard(L, [&]() {
        // The width and height are in cells. The picture name is passed as given, while newDemo
        // resolves its file through the data path.
        script->level()->createRoom(w, h, picture.str());
        return 0;
    });
}

int script_level_getRestartCounter(lua_State *L)
{
    LevelScript *script = getLevelScript(L);
    // No guard here: this only reads a counter from the level.
    lua_pushnumber(L, script->level()->getRestartCounter());
    return 1;
}

int script_level_getDepth(lua_State *L)
{
    LevelScript *script = getLevelScript(L);
    lua_pushnumber(L, script->level()->getDepth());
    return 1;
}

int script_level_isNewRound(lua_State *L)
{
    LevelScript *script = getLevelScript(L);
    lua_pushboolean(L, script->level()->isNewRound());
    return 1;
}

int script_level_isSolved(lua_State *L)
{
    LevelScript *script = getLevelScript(L);
    return luaGuard(L, [&]() {
        lua_pushboolean(L, script->level()->isSolved());
        return 1;
    });
}

int script_level_newDemo(lua_State *L)
{
    ScriptText demo = checkText(L, 1);
    LevelScript *script = getLevelScript(L);
    return luaGuard(L, [&]() {
        // The demo name is turned into a data read path before the level loads it.
        script->level()->newDemo(Path::dataReadPath(demo.str()));
        return 0;
    });
}

int script_level_planShow(lua_State *L)
{
    // Argument 1 must be a Lua function.
    checkFunction(L, 1);
    LevelScript *script = getLevelScript(L);
    // The function is copied to the top of the stack, and luaL_ref pops it into the registry. The
    // reference it returns keeps the function alive, and createCommand wraps it into a command the
    // level plans to show.
    lua_pushvalue(L, 1);
    int funcRef = luaL_ref(L, LUA_REGISTRYINDEX);
    return luaGuard(L, [&]() {
        script->level()->planShow(script->createCommand(funcRef));
        return 0;
    });
}

int script_level_isShowing(lua_State *L)
{
    LevelScript *script = getLevelScript(L);
    // No guard here: this only reads whether a show is running.
    lua_pushboolean(L, script->level()->isShowing());
    return 1;
}

}

void registerLevelFunctions(LevelScript *script)
{
    // Each name here is what the level scripts call, so renaming one breaks the scripts that use
    // it.
    script->registerFunc("level_save", script_level_save);
    script->registerFunc("level_load", script_level_load);
    script->registerFunc("level_action_move", script_level_action_move);
    script->registerFunc("level_action_save", script_level_action_save);
    script->registerFunc("level_action_load", script_level_action_load);
    script->registerFunc("level_action_restart", script_level_action_restart);
    script->registerFunc("level_createRoom", script_level_createRoom);
    script->registerFunc("level_getRestartCounter", script_level_getRestartCounter);
    script->registerFunc("level_getDepth", script_level_getDepth);
    script->registerFunc("level_isNewRound", script_level_isNewRound);
    script->registerFunc("level_isSolved", script_level_isSolved);
    script->registerFunc("level_newDemo", script_level_newDemo);
    script->registerFunc("level_planShow", script_level_planShow);
    script->registerFunc("level_isShowing", script_level_isShowing);
}

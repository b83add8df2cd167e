/*
 * Lua bindings that let a level script build and steer its room. Through them a script creates
 * models and rope decorations, changes the background, its waves and the screen shift, reads and
 * changes a model's animation, rules, goal and saved extra state, and registers and plays sounds.
 * Each binding reads its Lua arguments first, then fetches the LevelScript that leads this Lua
 * state, and does the rest inside luaGuard, or luaGuardText when it hands back a string. Models
 * are named by the index that game_addModel returns. registerGameFunctions publishes each binding
 * under the name scripts call.
 */
#include "level/game-script.h"

#include "level/Anim.h"
#include "level/Cube.h"
#include "level/LevelScript.h"
#include "level/ModelFactory.h"
#include "level/RopeDecor.h"
#include "level/Room.h"
#include "level/Rules.h"
#include "level/Shape.h"
#include "level/Unit.h"
#include "level/View.h"

#include "effect/SurfaceTool.h"
#include "gengine/BaseException.h"
#include "gengine/Log.h"
#include "gengine/LuaGuard.h"
#include "gengine/Path.h"
#include "gengine/ScriptArgs.h"

#include <cstring>
#include <memory>
#include <string>

namespace {

// The leader registered with this Lua state is cast to LevelScript, and every binding below relies
// on that.
LevelScript *getLevelScript(lua_State *L)
{
    return static_cast<LevelScript *>(getLeader(L));
}

// --- room ---------------------------------------------------------------

int script_game_setRoomWaves(lua_State *L)
{
    // All three numbers are required and go unchanged to the view's background picture.
    float amplitude = checkFloat(L, 1);
    float period = checkFloat(L, 2);
    float speed = checkFloat(L, 3);
    LevelScript *script = getLevelScript(L);
    return luaGuard(L, [&]() {
        script->view()->setWaves(amplitude, period, speed);
        return 0;
    });
}

int script_game_addModel(lua_State *L)
{
    ScriptText kind = checkText(L, 1);
    int x = checkInt(L, 2);
    int y = checkInt(L, 3);
    ScriptText shape = checkText(L, 4);
    LevelScript *script = getLevelScript(L);
    // The guard's result is not used: the binding always pushes one number, which stays 0 unless
    // addModel ran.
    int index = 0;
    luaGuard(L, [&]() {
        // One kind text picks both the model and the unit that steers it.
        std::string kindText = kind.str();
        // The unique_ptrs hold the model and the unit until addModel takes both, so if createUnit
        // throws, the model just made is freed.
        std::unique_ptr<Cube> model(ModelFactory::createModel(kindText, V2(x, y),
            shape.str()));
        std::unique_ptr<Unit> unit(ModelFactory::createUnit(kindText));
        index = script->addModel(model.release(), unit.release());
        return 0;
    });
    lua_pushnumber(L, index);
    return 1;
}

int script_game_getCycles(lua_State *L)
{
    LevelScript *script = getLevelScript(L);
    return luaGuard(L, [&]() {
        lua_pushnumber(L, script->view()->getRoomCycles());
        return 1;
    });
}

int script_game_addDecor(lua_State *L)
{
    ScriptText name = checkText(L, 1);
    // Only "rope" is a known decoration. Any other name reads no more arguments, adds nothing and
    // only logs a warning.
    bool rope = name.equals("rope");
    int model1 = 0, model2 = 0, shift1x = 0, shift1y = 0, shift2x = 0, shift2y = 0;
    if (rope) {
        // A rope joins two models given by index, and each end is offset by its own shift.
        model1 = checkInt(L, 2);
        model2 = checkInt(L, 3);
        shift1x = checkInt(L, 4);
        shift1y = checkInt(L, 5);
        shift2x = checkInt(L, 6);
        shift2y = checkInt(L, 7);
    }
    LevelScript *script = getLevelScript(L);
    return luaGuard(L, [&]() {
        if (!rope) {
            LOG_WARNING(InfoText("unknown decor").addValue("decor_name", name.str()));
            return 0;
        }
        Cube *first = script->getModel(model1);
        Cube *second = script->getModel(model2);
        // The rope keeps pointers to both models, and the view takes ownership of the rope.
        script->view()->addDecor(new RopeDecor(first, second, V2(shift1x, shift1y), V2(shift2x, shift2y)));
        return 0;
    });
}

int script_game_setScreenShift(lua_State *L)
{
    int x = checkInt(L, 1);
    int y = checkInt(L, 2);
    LevelScript *script = getLevelScript(L);
    return luaGuard(L, [&]() {
        script->view()->setScreenShift(V2(x, y));
        return 0;
    });
}

int script_game_changeBg(lua_State *L)
{
    ScriptText picture = checkText(L, 1);
    LevelScript *script = getLevelScript(L);
    return luaGuard(L, [&]() {
        std::string name = picture.str();
        Room *room = script->room();
        // Nothing is reloaded when the name already matches the room's background. The view loads
        // first, so if the load throws, the room keeps its old name as well.
        if (name != room->getBg()) {
            script->view()->loadBg(name);
            room->changeBg(name);
        }
        return 0;
    });
}

int script_game_getBg(lua_State *L)
{
    LevelScript *script = getLevelScript(L);
    return luaGuardText(L, [&]() {
        // The name goes back through luaResultText instead of being pushed here.
        luaResultText() = script->room()->getBg();
    });
}

int script_game_checkActive(lua_State *L)
{
    LevelScript *script = getLevelScript(L);
    return luaGuard(L, [&]() {
        script->room()->checkActive();
        return 0;
    });
}

int script_game_setFastFalling(lua_State *L)
{
    bool flag = optFlag(L, 1);
    LevelScript *script = getLevelScript(L);
    return luaGuard(L, [&]() {
        script->room()->setFastFalling(flag);
        return 0;
    });
}

// --- models -------------------------------------------------------------

int script_model_addAnim(lua_State *L)
{
    int index = checkInt(L, 1);
    ScriptText name = checkText(L, 2);
    ScriptText picture = checkText(L, 3);
    // Facing left (0) or right (1).
    int lookDir = optIntIn(L, 4, 0, 1, 0);
    LevelScript *script = getLevelScript(L);
    return luaGuard(L, [&]() {
        Cube *model = script->getModel(index);
        std::string animName = name.str();
        // An empty picture name builds the frame from the model's own shape and weight. Any other
        // name is read as a picture file from the data path.
        if (picture.empty()) {
            model->getAnim()->addAnim(animName, model->getShape()->createImage(model->getWeight()),
                lookDir);
        } else {
            model->getAnim()->addImage(animName, Path::dataReadPath(picture.str()),
                lookDir);
        }
        return 0;
    });
}

/**
 * The animation calls model(index, name, phase): run, set or use a special
 * animation of a model. The phase may be left out where optional.
 */
int callAnim(lua_State *L, bool phaseRequired, void (Anim::*op)(const std::string &, int))
{
    int index = checkInt(L, 1);
    ScriptText name = checkText(L, 2);
    // Only runAnim may leave out the phase, which then defaults to 0. setAnim and useSpecialAnim
    // require it.
    int phase = phaseRequired ? checkInt(L, 3) : optInt(L, 3, 0);
    LevelScript *script = getLevelScript(L);
    return luaGuard(L, [&]() {
        (script->getModel(index)->getAnim()->*op)(name.str(), phase);
        return 0;
    });
}

int script_model_runAnim(lua_State *L)
{
    return callAnim(L, false, &Anim::runAnim);
}

int script_model_setAnim(lua_State *L)
{
    return callAnim(L, true, &Anim::setAnim);
}

int script_model_useSpecialAnim(lua_State *L)
{
    return callAnim(L, true, &Anim::useSpecialAnim);
}

int script_model_countAnims(lua_State *L)
{
    int index = checkInt(L, 1);
    ScriptText name = checkText(L, 2);
    LevelScript *script = getLevelScript(L);
    return luaGuard(L, [&]() {
        lua_pushnumber(L, script->getModel(index)->getAnim()->countAnims(name.str(), 0));
        return 1;
    });
}

int script_model_setEffect(lua_State *L)
{
    int index = checkInt(L, 1);
    ScriptText name = checkText(L, 2);
    LevelScript *script = getLevelScript(L);
    return luaGuard(L, [&]() {
        script->getModel(index)->getAnim()->setEffect(name.str());
        return 0;
    });
}

int script_model_getLoc(lua_State *L)
{
    int index = checkInt(L, 1);
    LevelScript *script = getLevelScript(L);
    return luaGuard(L, [&]() {
        V2 loc = script->getModel(index)->getLoc();
        lua_pushnumber(L, loc.getX());
        lua_pushnumber(L, loc.getY());
        return 2;
    });
}

int script_model_getAction(lua_State *L)
{
    int index = checkInt(L, 1);
    LevelScript *script = getLevelScript(L);
    return luaGuardText(L, [&]() {
        luaResultText() = script->getModel(index)->getRules()->getAction();
    });
}

int script_model_getState(lua_State *L)
{
    int index = checkInt(L, 1);
    LevelScript *script = getLevelScript(L);
    return luaGuardText(L, [&]() {
        luaResultText() = script->getModel(index)->getRules()->getState();
    });
}

int script_model_getDir(lua_State *L)
{
    int index = checkInt(L, 1);
    LevelScript *script = getLevelScript(L);
    return luaGuard(L, [&]() {
        // The direction goes back to the script as its enum number.
        lua_pushnumber(L, script->getModel(index)->getRules()->getDir());
        return 1;
    });
}

int script_model_getTouchDir(lua_State *L)
{
    int index = checkInt(L, 1);
    LevelScript *script = getLevelScript(L);
    return luaGuard(L, [&]() {
        lua_pushnumber(L, script->getModel(index)->getRules()->getTouchDir());
        return 1;
    });
}

/** The body of the boolean queries on one model. */
template <class Query> int modelFlag(lua_State *L, Query query)
{
    int index = checkInt(L, 1);
    LevelScript *script = getLevelScript(L);
    return luaGuard(L, [&]() {
        lua_pushboolean(L, query(script->getModel(index)));
        return 1;
    });
}

int script_model_isAlive(lua_State *L)
{
    return modelFlag(L, [](const Cube *model) { return model->isAlive(); });
}

int script_model_isOut(lua_State *L)
{
    return modelFlag(L, [](const Cube *model) { return model->isOut(); });
}

int script_model_isLeft(lua_State *L)
{
    return modelFlag(L, [](const Cube *model) { return model->isLeft(); });
}

int script_model_isAtBorder(lua_State *L)
{
    return modelFlag(L, [](const Cube *model) { return model->getRules()->isAtBorder(); });
}

int script_model_getW(lua_State *L)
{
    int index = checkInt(L, 1);
    LevelScript *script = getLevelScript(L);
    return luaGuard(L, [&]() {
        lua_pushnumber(L, script->getModel(index)->getShape()->getW());
        return 1;
    });
}

int script_model_getH(lua_State *L)
{
    int index = checkInt(L, 1);
    LevelScript *script = getLevelScript(L);
    return luaGuard(L, [&]() {
        lua_pushnumber(L, script->getModel(index)->getShape()->getH());
        return 1;
    });
}

int script_model_setGoal(lua_State *L)
{
    int index = checkInt(L, 1);
    ScriptText name = checkText(L, 2);
    Goal goal = Goal::noGoal();
    // The goal name is checked before the guard. An unknown name raises a Lua argument error on
    // argument 2, and no model is touched.
    if (!Goal::fromName(name.data, name.size, &goal)) {
        luaL_argerror(L, 2, "unknown goal");
    }
    LevelScript *script = getLevelScript(L);
    return luaGuard(L, [&]() {
        script->getModel(index)->setGoal(goal);
        return 0;
    });
}

int script_model_change_turnSide(lua_State *L)
{
    int index = checkInt(L, 1);
    LevelScript *script = getLevelScript(L);
    return luaGuard(L, [&]() {
        script->getModel(index)->change_turnSide();
        return 0;
    });
}

int script_model_change_setLocation(lua_State *L)
{
    int index = checkInt(L, 1);
    int x = checkInt(L, 2);
    int y = checkInt(L, 3);
    LevelScript *script = getLevelScript(L);
    return luaGuard(L, [&]() {
        script->getModel(index)->getRules()->change_setLocation(V2(x, y));
        return 0;
    });
}

int script_model_setViewShift(lua_State *L)
{
    int index = checkInt(L, 1);
    int x = checkInt(L, 2);
    int y = checkInt(L, 3);
    LevelScript *script = getLevelScript(L);
    return luaGuard(L, [&]() {
        script->getModel(index)->getAnim()->setViewShift(V2(x, y));
        return 0;
    });
}

int script_model_getViewShift(lua_State *L)
{
    int index = checkInt(L, 1);
    LevelScript *script = getLevelScript(L);
    return luaGuard(L, [&]() {
        V2 shift = script->getModel(index)->getAnim()->getViewShift();
        lua_pushnumber(L, shift.getX());
        lua_pushnumber(L, shift.getY());
        return 2;
    });
}

int script_model_setBusy(lua_State *L)
{
    int index = checkInt(L, 1);
    bool busy = optFlag(L, 2);
    LevelScript *script = getLevelScript(L);
    return luaGuard(L, [&]() {
        script->getModel(index)->setBusy(busy);
        return 0;
    });
}

int script_model_getExtraParams(lua_State *L)
{
    int index = checkInt(L, 1);
    LevelScript *script = getLevelScript(L);
    int outDir = 0;
    int outCapacity = 0;
    int weight = 0;
    // The animation state is kept in luaResultText so it outlives the guarded body. The guard's
    // result is not used, so a table is pushed in every case.
    luaGuard(L, [&]() {
        Cube *model = script->getModel(index);
        outDir = model->getOutDir();
        outCapacity = model->getOutCapacity();
        weight = model->getWeight();
        luaResultText() = model->getAnim()->getState();
        return 0;
    });
    // The table is built after the guard: building it allocates.
    const std::string &anim = luaResultText();
    // The four fields match the ones script_model_change_setExtraParams reads, so a script can
    // save a model's state with one call and restore it with the other.
    lua_createtable(L, 0, 4);
    lua_pushnumber(L, outDir);
    lua_setfield(L, -2, "outDir");
    lua_pushnumber(L, outCapacity);
    lua_setfield(L, -2, "outCapacity");
    lua_pushnumber(L, weight);
    lua_setfield(L, -2, "weight");
    lua_pushlstring(L, anim.data(), anim.size());
    lua_setfield(L, -2, "anim");
    return 1;
}

int script_model_change_setExtraParams(lua_State *L)
{
    int index = checkInt(L, 1);
    // Argument 2 must be a table, and each field is checked on its own, with its range where one
    // is given.
    checkTable(L, 2);
    // Only the numbers 0..4 and 0..3 name a direction and a weight.
    int outDir = checkIntField(L, 2, "outDir", Dir::DIR_NO, Dir::DIR_RIGHT);
    int outCapacity = checkIntField(L, 2, "outCapacity");
    int weight = checkIntField(L, 2, "weight", Cube::NONE, Cube::FIXED);
    ScriptText anim = checkTextField(L, 2, "anim");
    LevelScript *script = getLevelScript(L);
    return luaGuard(L, [&]() {
        Cube *model = script->getModel(index);
        // Out direction, capacity and weight are applied together, then change_restore runs, and
        // the animation state is set last from the saved text.
        model->change_setOutDir(static_cast<Dir::eDir>(outDir), outCapacity,
            static_cast<Cube::eWeight>(weight));
        model->change_restore();
        model->getAnim()->setState(anim.str());
        return 0;
    });
}

int script_model_equals(lua_State *L)
{
    int index = checkInt(L, 1);
    int x = checkInt(L, 2);
    int y = checkInt(L, 3);
    LevelScript *script = getLevelScript(L);
    return luaGuard(L, [&]() {
        // askField gives the model at the cell, or null when the cell is empty. Index -1 asks
        // whether the cell is empty. Any other index is true only when that model is at the cell,
        // so an empty cell asked with index 2 gives false.
        Cube *other = script->askField(V2(x, y));
        bool equals = false;
        if (!other) {
            equals = index == -1;
        } else if (index != -1) {
            equals = other->getIndex() == index;
        }
        lua_pushboolean(L, equals);
        return 1;
    });
}

// --- sounds -------------------------------------------------------------

int script_sound_addSound(lua_State *L)
{
    ScriptText name = checkText(L, 1);
    ScriptText file = checkText(L, 2);
    LevelScript *script = getLevelScript(L);
    return luaGuard(L, [&]() {
        // Sounds are registered through the LevelScript, not directly on the view.
        script->addSound(name.str(), Path::dataReadPath(file.str()));
        return 0;
    });
}

int script_sound_playSound(lua_State *L)
{
    ScriptText name = checkText(L, 1);
    // The volume defaults to 100 when left out.
    int volume = optInt(L, 2, 100);
    LevelScript *script = getLevelScript(L);
    return luaGuard(L, [&]() {
        script->playSound(name.str(), volume);
        return 0;
    });
}

}

// These names are what the Lua scripts call, so renaming one breaks every script that uses it.
void registerGameFunctions(LevelScript *script)
{
    script->registerFunc("game_setRoomWaves", script_game_setRoomWaves);
    script->registerFunc("game_addModel", script_game_addModel);
    script->registerFunc("game_getCycles", script_game_getCycles);
    script->registerFunc("game_addDecor", script_game_addDecor);
    script->registerFunc("game_setScreenShift", script_game_setScreenShift);
    script->registerFunc("game_changeBg", script_game_changeBg);
    script->registerFunc("game_getBg", script_game_getBg);
    script->registerFunc("game_checkActive", script_game_checkActive);
    script->registerFunc("game_setFastFalling", script_game_setFastFalling);

    script->registerFunc("model_addAnim", script_model_addAnim);
    script->registerFunc("model_runAnim", script_model_runAnim);
    script->registerFunc("model_setAnim", script_model_setAnim);
    script->registerFunc("model_useSpecialAnim", script_model_useSpecialAnim);
    script->registerFunc("model_countAnims", script_model_countAnims);
    script->registerFunc("model_setEffect", script_model_setEffect);
    script->registerFunc("model_getLoc", script_model_getLoc);
    script->registerFunc("model_getAction", script_model_getAction);
    script->registerFunc("model_getState", script_model_getState);
    script->registerFunc("model_getDir", script_model_getDir);
    script->registerFunc("model_getTouchDir", script_model_getTouchDir);
    script->registerFunc("model_isAlive", script_model_isAlive);
    script->registerFunc("model_isOut", script_model_isOut);
    script->registerFunc("model_isLeft", script_model_isLeft);
    script->registerFunc("model_isAtBorder", script_model_isAtBorder);
    script->registerFunc("model_getW", script_model_getW);
    script->registerFunc("model_getH", script_model_getH);
    script->registerFunc("model_setGoal", script_model_setGoal);
    script->registerFunc("model_change_turnSide", script_model_change_turnSide);
    script->registerFunc("model_change_setLocation", script_model_change_setLocation);
    script->registerFunc("model_setViewShift", script_model_setViewShift);
    script->registerFunc("model_getViewShift", script_model_getViewShift);
    script->registerFunc("model_setBusy", script_model_setBusy);
    script->registerFunc("model_getExtraParams", script_model_getExtraParams);
    script->registerFunc("model_change_setExtraParams", script_model_change_setExtraParams);
    script->registerFunc("model_equals", script_model_equals);

    script->registerFunc("sound_addSound", script_sound_addSound);
    script->registerFunc("sound_playSound", script_sound_playSound);
}

/*
 * On init, registers three Lua functions in the agent's script state, and it runs the value of a
 * "dostring" message as Lua code. Each function reads all its arguments before luaGuard, so a Lua
 * argument error raises before any C++ object with a destructor exists. The sending and option
 * work happens inside the guard.
 */
#include "gengine/ScriptAgent.h"

#include "gengine/AgentPack.h"
#include "gengine/LuaGuard.h"
#include "gengine/OptionAgent.h"
#include "gengine/ScriptArgs.h"
#include "gengine/SimpleMsg.h"
#include "gengine/StringMsg.h"
#include "gengine/UnknownMsgException.h"

namespace {
/** sendMsg(listener, name [, value]): a StringMsg for a text or number value. */
int script_sendMsg(lua_State *L)
{
    ScriptText listener = checkText(L, 1);
    ScriptText name = checkText(L, 2);
    // Any third argument that is not a string or number, nil or a table for example, yields the
    // valueless SimpleMsg below.
    ScriptText value = toTextOrNull(L, 3);
    return luaGuard(L, [&]() {
        if (value.data) {
            StringMsg(listener.str(), name.str(), value.str()).send();
        } else {
            SimpleMsg(listener.str(), name.str()).send();
        }
        return 0;
    });
}

int script_setParam(lua_State *L)
{
    ScriptText name = checkText(L, 1);
    ScriptText value = checkText(L, 2);
    return luaGuard(L, [&]() {
        // The value is always set as text, since checkText turns a number into its string form.
        OptionAgent::instance()->setParam(name.str(), value.str());
        return 0;
    });
}

/** getParam(name): the value, or nil when it is absent or empty. */
int script_getParam(lua_State *L)
{
    ScriptText name = checkText(L, 1);
    return luaGuardText(
        L, [&]() {
            luaResultText() = OptionAgent::instance()->getParam(name.str());
        },
        true);
}
}

ScriptAgent *ScriptAgent::instance()
{
    return AgentPack::getAgentAs<ScriptAgent>("15script");
}

void ScriptAgent::ownInit()
{
    registerFunc("sendMsg", script_sendMsg);
    registerFunc("setParam", script_setParam);
    registerFunc("getParam", script_getParam);
}

void ScriptAgent::receiveString(const StringMsg *msg)
{
    if (msg->getName() == "dostring") {
        doString(msg->getValue());
    } else {
        throw UnknownMsgException(*msg);
    }
}

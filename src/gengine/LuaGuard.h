#ifndef HEADER_LUAGUARD_H
#define HEADER_LUAGUARD_H

// How every Lua-callable function of the engine is written. A Lua error is a
// longjmp: it must never pass a C++ frame in which an object with a
// destructor is alive, and a C++ exception must never pass the interpreter.
// So a Lua-callable function
//   1. reads and checks its arguments with the readers of ScriptArgs.h
//      (which may raise the standard argument error: nothing with a
//      destructor exists yet),
//   2. fetches its owner with getLeader (Scripter.h) when it needs one,
//   3. does its C++ work inside luaGuard, which catches every exception and
//      raises the Lua error only after the guarded scope has closed:
//
//   int script_game_setLoc(lua_State *L)
//   {
//       int index = checkInt(L, 1);
//       ScriptText name = checkText(L, 2);
//       Level *level = static_cast<Level *>(getLeader(L));
//       return luaGuard(L, [&]() {
//           level->setLoc(index, name.str());
//           lua_pushboolean(L, 1);
//           return 1; // number of results pushed
//       });
//   }
//
// The work captures by reference only (checked at compile time), so nothing
// of it needs destroying when the error unwinds this frame. The error text is
// the exception's what() prefixed by the calling script's position, or
// "unknown exception" for anything that is not a std::exception. Inside the
// work, call no Lua function that may raise (pushing text or tables
// allocates): hand text back through luaGuardText, and build tables after
// the guard from plain values.

extern "C" {
#include "lauxlib.h"
#include "lua.h"
}

#include <exception>
#include <string>
#include <type_traits>

/**
 * Storage outside every Lua-callable frame for the text a function hands
 * back to Lua and for the message of a caught exception: pushing it may
 * raise (out of memory), and a longjmp must find no string in the frame.
 */
inline std::string &luaResultText()
{
    static std::string text;
    return text;
}

/** Keeps a message for the Lua error; without memory for it, a short one. */
inline void luaKeepMessage(const char *message) noexcept
{
    try {
        luaResultText().assign(message);
    } catch (...) {
        // Fits the string's own buffer: assigning it cannot fail.
        luaResultText().assign("out of memory");
    }
}

template <class Work> int luaGuard(lua_State *L, Work work)
{
    static_assert(std::is_trivially_destructible<Work>::value,
        "capture by reference: the work must not need destroying");
    bool failed = false;
    int results = 0;
    try {
        results = work();
    } catch (const std::exception &e) {
        luaKeepMessage(e.what());
        failed = true;
    } catch (...) {
        luaKeepMessage("unknown exception");
        failed = true;
    }
    if (failed) {
        // The exception objects are gone; only now may Lua raise.
        luaL_where(L, 1);
        const std::string &message = luaResultText();
        lua_pushlstring(L, message.data(), message.size());
        lua_concat(L, 2);
        return lua_error(L);
    }
    return results;
}

/**
 * For a function whose result is text: work stores it in luaResultText()
 * and returns nothing; the text is pushed after the guard has closed.
 * An empty text is pushed as nil when emptyIsNil.
 */
template <class Work> int luaGuardText(lua_State *L, Work work, bool emptyIsNil = false)
{
    luaGuard(L, [&]() {
        work();
        return 0;
    });
    const std::string &text = luaResultText();
    if (emptyIsNil && text.empty()) {
        lua_pushnil(L);
    } else {
        lua_pushlstring(L, text.data(), text.size());
    }
    return 1;
}

#endif

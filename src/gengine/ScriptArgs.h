#ifndef HEADER_SCRIPTARGS_H
#define HEADER_SCRIPTARGS_H

// The readers with which every Lua-callable function takes its arguments.
// Script data may hold any value: a reader either returns a value the
// engine can use as it is, or raises the standard argument error, "bad
// argument #N to 'name' (reason)", naming the function and the argument.
// Numbers that must fit an int are refused when they do not (NaN,
// infinities, huge values), since the auxiliary library's own integer check
// converts them without looking; strings are taken with their length, since
// they may hold any bytes. Every reader may raise a Lua error (a longjmp),
// so a function calls them first, before anything with a destructor exists
// (see LuaGuard.h).

extern "C" {
#include "lauxlib.h"
#include "lua.h"
}

#include <cfloat>
#include <climits>
#include <cstring>
#include <string>

/** True when the number truncated toward zero is an int (false for NaN). */
inline bool numberFitsInt(lua_Number number)
{
    return number > static_cast<lua_Number>(INT_MIN) - 1 && number < static_cast<lua_Number>(INT_MAX) + 1;
}

/** The argument as an int, truncated toward zero. */
inline int checkInt(lua_State *L, int arg)
{
    lua_Number number = luaL_checknumber(L, arg);
    if (!numberFitsInt(number)) {
        luaL_argerror(L, arg, "number out of range");
    }
    return static_cast<int>(number);
}

inline int optInt(lua_State *L, int arg, int defaultValue)
{
    return lua_isnoneornil(L, arg) ? defaultValue : checkInt(L, arg);
}

/** An int that must lie in min..max; the error names the range. */
inline int checkIntIn(lua_State *L, int arg, int min, int max)
{
    lua_Number number = luaL_checknumber(L, arg);
    if (!(number >= min && number < static_cast<lua_Number>(max) + 1)) {
        luaL_argerror(L, arg, lua_pushfstring(L, "%d .. %d expected", min, max));
    }
    return static_cast<int>(number);
}

inline int optIntIn(lua_State *L, int arg, int min, int max, int defaultValue)
{
    return lua_isnoneornil(L, arg) ? defaultValue : checkIntIn(L, arg, min, max);
}

/**
 * A number held inside min..max, for values where a script's excess means
 * "as far as it goes" (a colour component, a volume, a position far off the
 * screen). Only NaN, which has no place in the range, is refused.
 */
inline int checkIntClamped(lua_State *L, int arg, int min, int max)
{
    lua_Number number = luaL_checknumber(L, arg);
    if (number != number) {
        luaL_argerror(L, arg, "number expected, got NaN");
    }
    if (number <= min) {
        return min;
    }
    if (number >= max) {
        return max;
    }
    return static_cast<int>(number);
}

inline int optIntClamped(lua_State *L, int arg, int min, int max, int defaultValue)
{
    return lua_isnoneornil(L, arg) ? defaultValue : checkIntClamped(L, arg, min, max);
}

/**
 * Lenient reading of a count that files written by the program store: a
 * number (or numeric text) held inside min..max; any other value, NaN
 * included, reads as min. Never raises.
 */
inline int toIntClamped(lua_State *L, int arg, int min, int max)
{
    lua_Number number = lua_isnumber(L, arg) ? lua_tonumber(L, arg) : min;
    if (!(number > min)) {
        return min;
    }
    return number >= max ? max : static_cast<int>(number);
}

/** A finite number that fits a float. */
inline float checkFloat(lua_State *L, int arg)
{
    lua_Number number = luaL_checknumber(L, arg);
    if (!(number >= -FLT_MAX && number <= FLT_MAX)) {
        luaL_argerror(L, arg, "number out of range");
    }
    return static_cast<float>(number);
}

/** A flag: false for nil, false or a missing argument, true for anything else. */
inline bool optFlag(lua_State *L, int arg)
{
    return lua_toboolean(L, arg) != 0;
}

/** A function argument; it stays on the stack at arg. */
inline void checkFunction(lua_State *L, int arg)
{
    luaL_checktype(L, arg, LUA_TFUNCTION);
}

/** A table argument; it stays on the stack at arg. */
inline void checkTable(lua_State *L, int arg)
{
    luaL_checktype(L, arg, LUA_TTABLE);
}

/** An int field in min..max of the table at arg; the error names the field. */
inline int checkIntField(lua_State *L, int arg, const char *field, int min = INT_MIN,
    int max = INT_MAX)
{
    lua_getfield(L, arg, field);
    if (!lua_isnumber(L, -1)) {
        luaL_argerror(L, arg, lua_pushfstring(L, "field '%s' must be a number", field));
    }
    lua_Number number = lua_tonumber(L, -1);
    lua_pop(L, 1);
    if (!(numberFitsInt(number) && static_cast<int>(number) >= min
            && static_cast<int>(number) <= max)) {
        luaL_argerror(L, arg, lua_pushfstring(L, "field '%s' out of range", field));
    }
    return static_cast<int>(number);
}

/**
 * A string argument. It is plain data (nothing to destroy when a Lua error
 * unwinds) and points into the Lua stack, so it lives as long as the call.
 * Lua keeps a zero byte after every string, so data may be handed to a C
 * function, which then sees the text up to its first zero byte.
 */
struct ScriptText {
        const char *data;
        size_t size;

        std::string str() const { return std::string(data, size); }
        bool empty() const { return size == 0; }
        bool equals(const char *word) const
        {
            return size == std::strlen(word) && std::memcmp(data, word, size) == 0;
        }
};

/** A string, or a number as its text (the argument is converted in place). */
inline ScriptText checkText(lua_State *L, int arg)
{
    ScriptText text;
    text.data = luaL_checklstring(L, arg, &text.size);
    return text;
}

/** A text of exactly one byte, such as a move symbol. */
inline char checkChar(lua_State *L, int arg)
{
    ScriptText text = checkText(L, arg);
    if (text.size != 1) {
        luaL_argerror(L, arg, "one character expected");
    }
    return text.data[0];
}

/** The argument as checkText reads it, or the default when it is nil or missing. */
inline ScriptText optText(lua_State *L, int arg, const char *defaultValue)
{
    if (lua_isnoneornil(L, arg)) {
        ScriptText text = {defaultValue, std::strlen(defaultValue)};
        return text;
    }
    return checkText(L, arg);
}

/**
 * A string field of the table at arg (a number as its text); the error names
 * the field. The value stays on the stack top, which keeps the text alive.
 */
inline ScriptText checkTextField(lua_State *L, int arg, const char *field)
{
    lua_getfield(L, arg, field);
    if (!lua_isstring(L, -1)) {
        luaL_argerror(L, arg, lua_pushfstring(L, "field '%s' must be a string", field));
    }
    ScriptText text;
    text.data = lua_tolstring(L, -1, &text.size);
    return text;
}

/** The argument's text when it is a string or a number, else a null data. */
inline ScriptText toTextOrNull(lua_State *L, int arg)
{
    ScriptText text = {nullptr, 0};
    if (lua_isstring(L, arg)) {
        text.data = lua_tolstring(L, arg, &text.size);
    }
    return text;
}

#endif

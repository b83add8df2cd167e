/*
 * Tests the argument readers of ScriptArgs that C functions registered with Lua use to read their
 * arguments. Each script_ function reads with one reader and pushes what it read. The Lua code
 * passes that to got(), which stores its text in g_got. outcome returns either g_got or the text
 * of the ScriptException that doString raised. One case table checks the values the readers give,
 * including truncation, clamping and defaults; another checks the standard argument error each bad
 * value raises.
 */
#include "gengine/ScriptArgs.h"
#include "gengine/ScriptState.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>

using testsupport::contains;

namespace {

// Each function reads its arguments with one reader and hands what it read
// back to the script, which passes it to got().
std::string g_got;

// Booleans become "true" or "false"; strings and numbers their text, kept whole even with a zero
// byte; any other value its type name, so nil shows as "nil".
int script_got(lua_State *L)
{
    if (lua_isboolean(L, 1)) {
        g_got = lua_toboolean(L, 1) ? "true" : "false";
        return 0;
    }
    size_t size = 0;
    const char *text = lua_tolstring(L, 1, &size);
    g_got = text ? std::string(text, size) : luaL_typename(L, 1);
    return 0;
}

int script_int(lua_State *L)
{
    // optInt with default -7; a missing or nil argument gives the default.
    lua_pushinteger(L, optInt(L, 1, -7));
    return 1;
}

int script_look(lua_State *L)
{
    // optIntIn with range 0..1 and default 0.
    lua_pushinteger(L, optIntIn(L, 1, 0, 1, 0));
    return 1;
}

int script_colour(lua_State *L)
{
    // checkIntClamped needs a number and clamps it into 0..255.
    lua_pushinteger(L, checkIntClamped(L, 1, 0, 255));
    return 1;
}

int script_hints(lua_State *L)
{
    // toIntClamped raises for nothing in the cases: a table, NaN or no value all give 0.
    lua_pushinteger(L, toIntClamped(L, 1, 0, 1000));
    return 1;
}

int script_float(lua_State *L)
{
    lua_pushnumber(L, checkFloat(L, 1));
    return 1;
}

int script_char(lua_State *L)
{
    // checkChar accepts exactly one character; the number 7 is read as the text "7".
    char symbol = checkChar(L, 1);
    lua_pushlstring(L, &symbol, 1);
    return 1;
}

/** Both texts joined by '|', with the first one's length. */
int script_text(lua_State *L)
{
    ScriptText first = checkText(L, 1);
    // A number argument is read as text, so 12 arrives as "12" with size 2.
    ScriptText second = optText(L, 2, "default");
    // Four pieces are pushed and then concatenated into one string.
    lua_pushfstring(L, "%d:", static_cast<int>(first.size));
    lua_pushlstring(L, first.data, first.size);
    lua_pushliteral(L, "|");
    lua_pushlstring(L, second.data, second.size);
    lua_concat(L, 4);
    return 1;
}

int script_textOrNil(lua_State *L)
{
    // toTextOrNull gives null data for a value that is not text, such as a boolean, and the
    // function then returns nil.
    ScriptText text = toTextOrNull(L, 1);
    if (text.data) {
        lua_pushlstring(L, text.data, text.size);
    } else {
        lua_pushnil(L);
    }
    return 1;
}

/** The fields dir (0..4) and name of a table, as "dir:name". */
int script_fields(lua_State *L)
{
    checkTable(L, 1);
    // checkIntField with range 0..4. A missing, non-number, NaN or out-of-range field raises an
    // error naming the field.
    int dir = checkIntField(L, 1, "dir", 0, 4);
    ScriptText name = checkTextField(L, 1, "name");
    lua_pushfstring(L, "%d:", dir);
    lua_pushlstring(L, name.data, name.size);
    lua_concat(L, 2);
    return 1;
}

int script_call(lua_State *L)
{
    checkFunction(L, 1);
    // optFlag follows Lua truth: 0 reads as true and a missing argument as false.
    bool flag = optFlag(L, 2);
    lua_pushvalue(L, 1);
    lua_pushboolean(L, flag);
    // Calls the function with the flag and returns its single result.
    lua_call(L, 1, 1);
    return 1;
}

class ScriptArgs : public testing::Test {
    protected:
        ScriptState state;
        void SetUp() override
        {
            // Registers each C function under the short name the cases use.
            const struct {
                    const char *name;
                    lua_CFunction function;
            } functions[] = {
                {"got", script_got},
                {"int", script_int},
                {"look", script_look},
                {"colour", script_colour},
                {"hints", script_hints},
                {"float", script_float},
                {"char", script_char},
                {"text", script_text},
                {"textOrNil", script_textOrNil},
                {"fields", script_fields},
                {"call", script_call},
            };
            for (const auto &f : functions) {
                state.registerFunc(f.name, f.function);
            }
        }
        /** What the code passed to got(), or the error it raised. */
        std::string outcome(const std::string &code)
        {
            // Reset so a case that never calls got() shows "(nothing)".
            g_got = "(nothing)";
            try {
                state.doString(code);
            } catch (const ScriptException &e) {
                return e.what();
            }
            return g_got;
        }
};

TEST_F(ScriptArgs, ReadersGiveUsableValues)
{
    struct Case {
            const char *code;
            std::string got;
    };
    // Integers truncate toward zero (2.9 gives 2, -2.9 gives -2), values just inside the int range
    // truncate to its limits, and hex text converts. Clamping readers map infinities and huge
    // values to the bounds.
    const Case cases[] = {
        {"got(int(2.9))", "2"},
        {"got(int(-2.9))", "-2"},
        {"got(int('0x10'))", "16"},
        {"got(int())", "-7"},
        {"got(int(nil))", "-7"},
        {"got(int(2147483647.5))", "2147483647"},
        {"got(int(-2147483648.5))", "-2147483648"},
        {"got(look(1))", "1"},
        {"got(look())", "0"},
        {"got(colour(300))", "255"},
        {"got(colour(-1e300))", "0"},
        {"got(colour(1/0))", "255"},
        {"got(colour(17.5))", "17"},
        {"got(hints(7))", "7"},
        {"got(hints('12'))", "12"},
        {"got(hints(-5))", "0"},
        {"got(hints(1e300))", "1000"},
        {"got(hints(0/0))", "0"},
        {"got(hints({}))", "0"},
        {"got(hints())", "0"},
        {"got(float(-2.5))", "-2.5"},
        {"got(char('u'))", "u"},
        {"got(char(7))", "7"},
        {"got(text('a\\0b'))", std::string("3:a\0b|default", 13)},
        {"got(text(12, 'x'))", "2:12|x"},
        {"got(textOrNil('t'))", "t"},
        {"got(textOrNil(4))", "4"},
        {"got(textOrNil(true))", "nil"},
        {"got(fields({dir = 4, name = 'pipe'}))", "4:pipe"},
        {"got(fields({dir = '2', name = 3}))", "2:3"},
        {"got(call(function(flag) return flag end, 0))", "true"},
        {"got(call(function(flag) return flag end))", "false"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.got, outcome(c.code)) << c.code;
    }
}

TEST_F(ScriptArgs, BadValuesRaiseTheArgumentErrorNamingFunctionAndArgument)
{
    struct Case {
            const char *code;
            const char *error;
    };
    // optInt reports NaN, infinities and values beyond int as out of range; optIntIn names its
    // allowed range; checkIntClamped refuses NaN as "got NaN"; checkFloat refuses values beyond
    // float, such as 1e39.
    const Case cases[] = {
        {"int('x')", "bad argument #1 to 'int' (number expected, got string)"},
        {"int({})", "bad argument #1 to 'int' (number expected, got table)"},
        {"int(0/0)", "bad argument #1 to 'int' (number out of range)"},
        {"int(1/0)", "bad argument #1 to 'int' (number out of range)"},
        {"int(-1/0)", "bad argument #1 to 'int' (number out of range)"},
        {"int(2147483648)", "bad argument #1 to 'int' (number out of range)"},
        {"int(-2147483649)", "bad argument #1 to 'int' (number out of range)"},
        {"look(2)", "bad argument #1 to 'look' (0 .. 1 expected)"},
        {"look(-1)", "bad argument #1 to 'look' (0 .. 1 expected)"},
        {"look(0/0)", "bad argument #1 to 'look' (0 .. 1 expected)"},
        {"look('left')", "bad argument #1 to 'look' (number expected, got string)"},
        {"colour(0/0)", "bad argument #1 to 'colour' (number expected, got NaN)"},
        {"colour()", "bad argument #1 to 'colour' (number expected, got no value)"},
        {"float(1e39)", "bad argument #1 to 'float' (number out of range)"},
        {"float(-1/0)", "bad argument #1 to 'float' (number out of range)"},
        {"float(0/0)", "bad argument #1 to 'float' (number out of range)"},
        {"char('')", "bad argument #1 to 'char' (one character expected)"},
        {"char('ud')", "bad argument #1 to 'char' (one character expected)"},
        {"text()", "bad argument #1 to 'text' (string expected, got no value)"},
        {"text('a', {})", "bad argument #2 to 'text' (string expected, got table)"},
        {"fields('dir')", "bad argument #1 to 'fields' (table expected, got string)"},
        {"fields({name = 'x'})", "bad argument #1 to 'fields' (field 'dir' must be a number)"},
        {"fields({dir = 5, name = 'x'})", "bad argument #1 to 'fields' (field 'dir' out of range)"},
        {"fields({dir = -1, name = 'x'})", "bad argument #1 to 'fields' (field 'dir' out of range)"},
        {"fields({dir = 0/0, name = 'x'})", "bad argument #1 to 'fields' (field 'dir' out of range)"},
        {"fields({dir = 1})", "bad argument #1 to 'fields' (field 'name' must be a string)"},
        {"fields({dir = 1, name = {}})", "bad argument #1 to 'fields' (field 'name' must be a string)"},
        {"call(3)", "bad argument #1 to 'call' (function expected, got number)"},
    };
    for (const Case &c : cases) {
        const std::string said = outcome(c.code);
        // Only containment is checked, because the message also carries a prefix and the chunk
        // position.
        EXPECT_TRUE(contains(said, c.error)) << c.code << "\n"
                                             << said;
    }
}

}

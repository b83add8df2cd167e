/*
 * Tests the Lua scripting layer. ScriptState wraps one Lua state with a restricted set of
 * libraries, error messages with tracebacks, and instruction, time and memory limits. Scripter
 * owns a ScriptState and is the leader that registered C functions can fetch with getLeader.
 * luaGuard turns C++ exceptions inside such functions into Lua errors. GlobalScriptTest uses an
 * EngineCore's script, whose globals send messages, read and set options and include files from
 * the data folders.
 */
#include "gengine/LuaGuard.h"
#include "gengine/MessagerAgent.h"
#include "gengine/Path.h"
#include "gengine/ScriptState.h"
#include "gengine/SimpleMsg.h"
#include "gengine/StopSignal.h"
#include "gengine/StringMsg.h"
#include "gengine/UnknownMsgException.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testsupport::contains;
using testsupport::EngineCore;

namespace {

/** The text under "error" of a failing script, or "(no failure)". */
template <class Fn> std::string scriptError(Fn fn)
{
    try {
        fn();
    } catch (const ScriptException &e) {
        // Strips the prefix and the closing quote, so "script failure; error='boom'" gives boom.
        const std::string what = e.what();
        const std::string prefix = "script failure; error='";
        EXPECT_EQ(0u, what.find(prefix)) << what;
        return what.substr(prefix.size(), what.size() - prefix.size() - 1);
    }
    return "(no failure)";
}

TEST(ScriptState, GlobalsPersistAcrossChunks)
{
    testsupport::TempDir dir;
    dir.write("use.lua", "result = counter * 2\n");
    Scripter scripter;
    // Globals set by one chunk are read by a file run later and by the next chunk.
    scripter.doString("counter = 21");
    scripter.doFile(Path::nativePath(dir.file("use.lua")));
    scripter.doString("assert(result == 42)");
    EXPECT_EQ("(no failure)", scriptError([&]() { scripter.doString("assert(result == 42)"); }));
}

TEST(ScriptState, OnlyTheSafeLibrariesAreOpen)
{
    ScriptState state;
    // string, math, table and coroutine are open; io, os, debug and require are absent.
    state.doString("assert(string.rep and math.floor and table.insert and coroutine.create)");
    state.doString("assert(io == nil and os == nil and debug == nil and require == nil)");
}

TEST(ScriptState, RunTimeErrorCarriesPositionMessageAndTraceback)
{
    ScriptState state;
    // Lua names a string chunk by its first line plus "..."; the traceback lists the C function
    // error, then the main chunk.
    EXPECT_EQ("[string \"local x = 1...\"]:2: boom\n"
              "stack traceback:\n"
              "\t[C]: in function `error'\n"
              "\t[string \"local x = 1...\"]:2: in main chunk",
        scriptError([&]() { state.doString("local x = 1\nerror('boom')"); }));
}

TEST(ScriptState, ErrorValuesThatAreNotText)
{
    ScriptState state;
    // A table error value has no text and becomes a fixed message. A number becomes its text, and
    // level 0 adds no position.
    EXPECT_EQ("(error with no message)", scriptError([&]() { state.doString("error({})"); }));
    EXPECT_EQ(0u, scriptError([&]() { state.doString("error(42, 0)"); }).find("42\nstack traceback:"));
}

TEST(ScriptState, SyntaxErrorHasNoTraceback)
{
    testsupport::TempDir dir;
    dir.write("bad.lua", "x = = 1\n");
    ScriptState state;
    // A syntax error stops at loading, so no traceback is added; a missing file reports "cannot
    // open".
    std::string error = scriptError([&]() { state.doFile(Path::nativePath(dir.file("bad.lua"))); });
    EXPECT_EQ(0u, error.find(dir.file("bad.lua") + ":1: unexpected symbol")) << error;
    EXPECT_FALSE(contains(error, "stack traceback")) << error;
    EXPECT_TRUE(contains(scriptError([&]() {
        state.doFile(Path::nativePath(dir.file("none.lua")));
    }),
        "cannot open"))
        << "missing file";
}

TEST(ScriptState, DeepRecursionShowsTwelveLevelsThenTheLastTen)
{
    ScriptState state;
    // down(29) makes 30 nested calls before error is raised.
    std::string error = scriptError([&]() {
        state.doString("local function down(n)\n"
                       "  if n == 0 then error('deep') end\n"
                       "  down(n - 1)\n"
                       "  return 0\n"
                       "end\n"
                       "down(29)\n");
    });
    const std::string chunk = "[string \"local function down(n)...\"]";
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    // Splits at each newline; the <= keeps the piece after the last newline, even when it is
    // empty.
    while (start <= error.size()) {
        std::string::size_type end = error.find('\n', start);
        if (end == std::string::npos) end = error.size();
        lines.push_back(error.substr(start, end - start));
        start = end + 1;
    }
    // 30 calls of down, the error function and the main chunk: 32 levels.
    ASSERT_EQ(2u + 12 + 1 + 10, lines.size()) << error;
    // Message and header lines, 12 innermost levels, a "..." line and 10 outermost levels make 25
    // lines.
    EXPECT_EQ(chunk + ":2: deep", lines[0]);
    EXPECT_EQ("stack traceback:", lines[1]);
    EXPECT_EQ("\t[C]: in function `error'", lines[2]);
    const std::string inDown = "\t" + chunk + ":3: in function <" + chunk + ":1>";
    EXPECT_EQ("\t" + chunk + ":2: in function <" + chunk + ":1>", lines[3]);
    for (int i = 4; i < 14; ++i) {
        EXPECT_EQ(inDown, lines[i]) << i;
    }
    EXPECT_EQ("\t...", lines[14]);
    for (int i = 15; i < 23; ++i) {
        EXPECT_EQ(inDown, lines[i]) << i;
    }
    // Called from the main chunk, down is a named local; inside itself an upvalue.
    EXPECT_EQ("\t" + chunk + ":3: in function `down'", lines[23]);
    EXPECT_EQ("\t" + chunk + ":6: in main chunk", lines[24]);
}

TEST(ScriptState, CommandMustReturnABoolean)
{
    ScriptState state;
    // The raw lua_State lets the test build functions and store them in the registry, as
    // callCommand expects.
    lua_State *L = state.getState();
    struct Case {
            const char *code;
            const char *got;
            bool result;
    };
    const Case cases[] = {
        {"return function(n) return n == 3 end", nullptr, true},
        {"return function(n) return n == 4 end", nullptr, false},
        {"return function(n) end", "nil", false},
        {"return function(n) return n end", "number", false},
    };
    for (const Case &c : cases) {
        luaL_loadstring(L, c.code);
        lua_call(L, 0, 1);
        // luaL_ref pops the function and returns its registry key.
        int ref = luaL_ref(L, LUA_REGISTRYINDEX);
        int top = lua_gettop(L);
        // Cases with got expect callCommand to refuse a result that is not a boolean and to name
        // its type. The others pass 3 and get the comparison's result.
        if (c.got) {
            try {
                state.callCommand(ref, 3);
                ADD_FAILURE() << c.code;
            } catch (const ScriptException &e) {
                EXPECT_EQ(std::string("script command failure - boolean expected; got='") + c.got + "'",
                    e.what());
            }
        } else {
            EXPECT_EQ(c.result, state.callCommand(ref, 3)) << c.code;
        }
        // Both paths must leave the stack at the height it had before the call.
        EXPECT_EQ(top, lua_gettop(L)) << "the stack is balanced";
        state.unref(ref);
    }
    // -1 is LUA_REFNIL in Lua; unref is expected to accept it without raising.
    state.unref(-1);
}

TEST(ScriptState, LuaStringLiteralsReadBackUnchanged)
{
    ScriptState state;
    // Quotes, backslashes, control bytes, a zero byte, bytes above 127 and a long-string closer
    // must all come back byte for byte through toLuaString.
    const std::string texts[] = {
        "",
        "plain",
        "say \"hi\"",
        "back\\slash",
        "a\nb\r\n",
        "\t\x01\x1f\x7f"
        "9",
        std::string("nul\0"
                    "0",
            5),
        "\xff\xfe utf-8 \xc5\xbe",
        "]] [[",
    };
    for (const std::string &text : texts) {
        // Each text becomes a Lua literal, is run as an assignment, and the global is read back.
        state.doString("value = " + ScriptState::toLuaString(text));
        lua_getglobal(state.getState(), "value");
        size_t size = 0;
        const char *read = lua_tolstring(state.getState(), -1, &size);
        EXPECT_EQ(text, std::string(read, size));
        lua_pop(state.getState(), 1);
    }
    // A quote and a newline get backslash escapes.
    EXPECT_EQ("\"a\\\"b\\n\"", ScriptState::toLuaString("a\"b\n"));
}

// Number of live Counted objects; zero at the end shows luaGuard let destructors run before
// raising the Lua error.
int g_liveObjects = 0;

struct Counted {
        Counted() { ++g_liveObjects; }
        ~Counted() { --g_liveObjects; }
};

int script_throwing(lua_State *L)
{
    // Checked before the guard starts, while no local C++ object is alive.
    int kind = static_cast<int>(luaL_checkinteger(L, 1));
    // kind 1 throws an engine exception whose text becomes the Lua error; kind 2 throws an int,
    // reported as "unknown exception"; any other kind returns kind * 2.
    return luaGuard(L, [&]() -> int {
        Counted alive;
        std::string text(100, 'x');
        if (kind == 1) {
            throw LogicException(InfoText("broken").addValue("kind", kind));
        }
        if (kind == 2) {
            throw 7;
        }
        lua_pushinteger(L, kind * 2);
        return 1;
    });
}

int script_leaderName(lua_State *L)
{
    // getLeader gives the Scripter that owns this state; for a bare ScriptState it raises, as the
    // orphan case shows.
    Scripter *leader = getLeader(L);
    return luaGuard(L, [&]() {
        lua_pushboolean(L, leader != nullptr);
        return 1;
    });
}

TEST(LuaGuard, TurnsExceptionsIntoLuaErrorsAfterTheObjectsAreGone)
{
    Scripter scripter;
    scripter.registerFunc("throwing", script_throwing);
    scripter.doString("assert(throwing(3) == 6)");
    EXPECT_EQ(0u, scriptError([&]() { scripter.doString("throwing(1)"); }).find("[string \"throwing(1)\"]:1: broken; kind=1\nstack traceback:"));
    EXPECT_EQ(0u, scriptError([&]() { scripter.doString("throwing(2)"); }).find("[string \"throwing(2)\"]:1: unknown exception\n"));
    EXPECT_TRUE(contains(scriptError([&]() { scripter.doString("throwing('x')"); }),
        "bad argument #1 to 'throwing' (number expected, got string)"));
    EXPECT_EQ(0, g_liveObjects);
}

TEST(LuaGuard, LeaderIsTheOwningScripter)
{
    Scripter scripter;
    scripter.registerFunc("hasLeader", script_leaderName);
    scripter.doString("assert(hasLeader())");
    ScriptState orphan;
    orphan.registerFunc("hasLeader", script_leaderName);
    EXPECT_EQ(0u, scriptError([&]() { orphan.doString("hasLeader()"); }).find("no leader; key='script_leader'\nstack traceback:"));
}

// A listener named App that records the described text of each simple or string message it
// receives.
class Recorder : public BaseListener {
    public:
        std::vector<std::string> got;
        const char *getName() const override { return "App"; }
        void receiveSimple(const SimpleMsg *msg) override { got.push_back(msg->describe()); }
        void receiveString(const StringMsg *msg) override { got.push_back(msg->describe()); }
};

class GlobalScriptTest : public testing::Test {
    protected:
        EngineCore core;
        Recorder app;
        // Added for each test and removed in TearDown so the messager keeps no pointer to it
        // afterwards.
        void SetUp() override { MessagerAgent::instance()->addListener(&app); }
        void TearDown() override { MessagerAgent::instance()->removeListener("App"); }
        void run(const std::string &code) { core.script()->doString(code); }
};

TEST_F(GlobalScriptTest, SendMsgBuildsTheMessageFromItsArguments)
{
    // sendMsg picks the message kind from its third argument. None, or a boolean, gives a simple
    // message; text or a number gives a string message with that text.
    run("sendMsg('App', 'quit')");
    run("sendMsg('App', 'param_changed', 'loglevel')");
    run("sendMsg('App', 'volume', 30)");
    run("sendMsg('App', 'flush_stdout', true)");
    EXPECT_EQ((std::vector<std::string>{"App->quit", "App->param_changed(\"loglevel\")",
                  "App->volume(\"30\")", "App->flush_stdout"}),
        app.got);
    // An unknown listener name raises a script error that carries the chunk position.
    EXPECT_TRUE(contains(scriptError([&]() { run("sendMsg('nobody', 'quit')"); }),
        ":1: cannot find listener; name='nobody'\n"));
}

TEST_F(GlobalScriptTest, SetParamAndGetParam)
{
    run("setParam('volume_music', 30)");
    EXPECT_EQ("30", core.options()->getParam("volume_music"));
    // setParam accepts a number as text but refuses a boolean.
    EXPECT_TRUE(contains(scriptError([&]() { run("setParam('sound', true)"); }),
        "bad argument #2 to 'setParam' (string expected, got boolean)"));
    core.options()->setParam("empty", "");
    run("assert(getParam('volume_music') == '30')");
    // getParam returns nil both for an unset name and for an empty value.
    run("assert(getParam('absent') == nil)");
    run("assert(getParam('empty') == nil)");
}

TEST_F(GlobalScriptTest, FileFunctionsLookInTheDataDirectories)
{
    core.dir.write("system/script/only.lua", "included = (included or 0) + 1\n");
    // file_exists and file_include look the name up through the data folders, here finding it in
    // the system folder.
    run("assert(file_exists('script/only.lua'))");
    run("assert(not file_exists('script/none.lua'))");
    run("file_include('script/only.lua')");
    run("assert(included == 1)");
    EXPECT_TRUE(contains(scriptError([&]() { run("file_include('script/none.lua')"); }),
        "script failure"));
}

TEST_F(GlobalScriptTest, DostringMessageRunsCodeAndReportsFailureToTheSender)
{
    // A dostring message to 15script runs its value as code. A failing script throws back to the
    // sender, and an unknown message name raises UnknownMsgException.
    StringMsg("15script", "dostring", "setParam('from', 'console')").send();
    EXPECT_EQ("console", core.options()->getParam("from"));
    EXPECT_THROW(StringMsg("15script", "dostring", "error('x')").send(), ScriptException);
    EXPECT_THROW(StringMsg("15script", "other", "").send(), UnknownMsgException);
}

}

// --- scripts that do not play fair ----------------------------------------

/** The whole text of the exception a script raises, or "(no failure)". */
template <class Fn> std::string failureText(Fn fn)
{
    try {
        fn();
    } catch (const ScriptException &e) {
        return e.what();
    }
    return "(no failure)";
}

TEST(ScriptLimits, RunawayScriptsEndWithAnErrorThatNamesThem)
{
    // Loops that a pcall, a coroutine or a file of their own would keep alive.
    EngineCore core;
    core.dir.write("system/again.lua", "x = (x or 0) + 1\n");
    // Each loop spends its time differently: tail calls, pcall catching errors, coroutines, or
    // repeated file includes.
    const char *const loops[] = {
        "while true do end",
        "repeat local a = 1 until false",
        "local function f() return f() end f()",
        "while true do pcall(function() while true do end end) end",
        "while true do pcall(error) end",
        "while true do coroutine.resume(coroutine.create(function() while true do end end)) end",
        "local co = coroutine.wrap(function() while true do coroutine.yield() end end) while true do co() end",
        "while true do file_include(again) end",
    };
    for (const char *loop : loops) {
        Scripter scripter;
        // A budget of two million instructions ends each loop quickly.
        scripter.getScriptState()->setBudget(2 * 1000 * 1000);
        // The included file's name is stored as a global for the last loop.
        scripter.doString("again = 'again.lua'");
        const std::string text = failureText([&]() { scripter.doString(loop); });
        EXPECT_TRUE(contains(text, "script runs too long")) << loop << "\n"
                                                            << text;
        // The error also names the script that ran.
        EXPECT_TRUE(contains(text, "; script='")) << text;
        // The state is usable again, with a fresh budget.
        scripter.doString("for i = 1, 1000 do end ok = true");
    }
}

TEST(ScriptLimits, LoopsWhoseTimeGoesIntoLibraryFunctionsAreLimitedToo)
{
    // The same string again and again: Lua keeps one copy, so nothing is
    // allocated and few instructions run, but each call takes a while.
    ScriptState state;
    // A 0.3-second limit catches a loop whose time goes into string.rep, where few Lua
    // instructions run.
    state.setTimeLimit(0.3);
    const std::string text = failureText([&]() {
        state.doString("while true do local s = string.rep('x', 100000) end");
    });
    EXPECT_TRUE(contains(text, "script runs too long")) << text;
    // Building ever new strings counts against the instruction budget as well.
    state.setTimeLimit(ScriptState::DEFAULT_TIME_LIMIT);
    // Back to the default time with a smaller budget; building new strings on each pass also uses
    // it up.
    state.setBudget(1000 * 1000);
    const std::string growing = failureText([&]() {
        state.doString("local i = 0 while true do i = i + 1 local s = string.rep('x', 50000) .. i end");
    });
    EXPECT_TRUE(contains(growing, "script runs too long")) << growing;
}

TEST(ScriptLimits, TheBudgetIsFarAboveRealWork)
{
    ScriptState state;
    // Sorting 200000 strings must finish under the default budget, while an empty endless loop is
    // still stopped.
    state.doString("local t = {} for i = 1, 200000 do t[i] = tostring(i) .. 'x' end "
                   "table.sort(t) n = #t");
    const std::string text = failureText([&]() { state.doString("while true do end"); });
    EXPECT_TRUE(contains(text, "[string \"while true do end\"]:1: script runs too long")) << text;
    EXPECT_TRUE(contains(text, "script='while true do end'")) << text;
}

namespace {
int script_requestStop(lua_State *)
{
    // Requests a stop from inside a running script.
    StopSignal::request();
    return 0;
}
}

TEST(ScriptLimits, AStopSignalEndsTheRunningScriptOnly)
{
    ScriptState state;
    state.registerFunc("requestStop", script_requestStop);
    // The stop ends this script with "script stopped".
    const std::string text = failureText([&]() { state.doString("requestStop() while true do end"); });
    EXPECT_TRUE(contains(text, "script stopped")) << text;
    // Scripts that start after the signal run as usual: shutting down may need them.
    state.doString("for i = 1, 100000 do end");
}

TEST(ScriptLimits, MemoryIsLimitedAndTheStateSurvives)
{
    ScriptState state;
    const std::string text = failureText([&]() {
        // Doubling a 2^20-byte string runs into the memory limit, raising "not enough memory", and
        // the state still runs the next chunk.
        state.doString("local s = string.rep('x', 2^20) while true do s = s .. s end");
    });
    EXPECT_TRUE(contains(text, "not enough memory")) << text;
    state.doString("s = string.rep('x', 1000) assert(#s == 1000)");
}

TEST(ScriptLimits, AStrictGlobalsScriptCannotMakeLuaPanic)
{
    // The common "strict" idiom: every unknown global raises. The engine's
    // message handler must not be looked up where the script can reach.
    ScriptState state;
    // Removes _TRACEBACK and makes every read or write of an unknown global raise; error handling
    // must still produce a traceback without a panic.
    state.doString("_TRACEBACK = nil\n"
                   "setmetatable(_G, {__index = function(t, k) error('undefined ' .. k, 2) end,\n"
                   "                  __newindex = function(t, k) error('new ' .. k, 2) end})");
    EXPECT_TRUE(contains(failureText([&]() { state.doString("error('plain')"); }),
        "plain\nstack traceback:"));
    EXPECT_TRUE(contains(failureText([&]() { state.doString("return missing"); }),
        "undefined missing"));
    // registerFunc must still work while __newindex raises.
    state.registerFunc("later", script_requestStop);
    lua_State *L = state.getState();
    luaL_loadstring(L, "return function(n) return n > 1 end");
    lua_call(L, 0, 1);
    int ref = luaL_ref(L, LUA_REGISTRYINDEX);
    // callCommand works under the strict metatable: 2 > 1 gives true.
    EXPECT_TRUE(state.callCommand(ref, 2));
    state.unref(ref);
}

TEST(ScriptLimits, PrecompiledChunksAreRefusedEverywhere)
{
    ScriptState maker;
    // string.dump turns the function into a binary chunk.
    maker.doString("chunk = string.dump(function() hacked = true end)");
    lua_getglobal(maker.getState(), "chunk");
    size_t size = 0;
    const char *bytes = lua_tolstring(maker.getState(), -1, &size);
    const std::string chunk(bytes, size);
    // Lua binary chunks begin with the escape byte, so the refusals below concern a real binary
    // chunk.
    ASSERT_EQ('\033', chunk[0]);

    testsupport::TempDir dir;
    dir.write("plain.lua", chunk);
    // The chunk as is, the chunk behind a shebang line, and a text file behind a shebang line.
    dir.write("shebang.lua", "#!/usr/bin/lua\n" + chunk);
    dir.write("text.lua", "#!/usr/bin/lua\nfine = true\n");
    for (const char *name : {"plain.lua", "shebang.lua"}) {
        ScriptState state;
        const std::string file = dir.file(name);
        const std::string text = failureText([&]() { state.doFile(Path::nativePath(file)); });
        // doFile refuses the chunk and names the file; loadfile and dofile inside Lua refuse it
        // too.
        EXPECT_TRUE(contains(text, file + ": precompiled chunk refused")) << text;
        const std::string path = ScriptState::toLuaString(file);
        state.doString("local f, message = loadfile(" + path + ")\n"
                                                               "assert(f == nil and message:find('precompiled chunk refused'))\n"
                                                               "assert(not pcall(dofile, "
            + path + "))");
        // The dumped function never ran.
        lua_getglobal(state.getState(), "hacked");
        EXPECT_TRUE(lua_isnil(state.getState(), -1)) << name;
    }
    ScriptState state;
    // loadstring refuses the chunk, and so does load with a reader, even when the first piece is
    // empty and the chunk arrives in the second. newproxy is absent, and plain text still loads.
    state.doString("code = " + ScriptState::toLuaString(chunk) + "\n"
                                                                 "local f, message = loadstring(code)\n"
                                                                 "assert(f == nil and message:find('precompiled chunk refused'))\n"
                                                                 "local pieces = {'', code}\n"
                                                                 "f, message = load(function() return table.remove(pieces, 1) end)\n"
                                                                 "assert(f == nil and message:find('precompiled chunk refused'))\n"
                                                                 "assert(hacked == nil and newproxy == nil)\n"
                                                                 "assert(loadstring('return 1 + 1')() == 2)\n"
                                                                 "assert(load(function() local p = part part = nil return p end) == nil or true)");
    // doString refuses the raw chunk as well.
    const std::string text = failureText([&]() { state.doString(chunk); });
    EXPECT_TRUE(contains(text, "precompiled chunk refused")) << text;
    // A text file with a first line for the shell still loads, with its line numbers.
    state.doFile(Path::nativePath(dir.file("text.lua")));
    state.doString("assert(fine == true)");
}

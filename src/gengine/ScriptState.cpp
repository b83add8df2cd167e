/*
 * Wraps one Lua state for the engine. The constructor opens the libraries, installs the text-only
 * loaders and keeps a registry copy of the traceback handler, all through lua_cpcall, and then
 * sets the count hook. Each engine entry (doFile, doString, callCommand) brackets its work with
 * beginCall and endCall, so that only the outermost call resets the budget, start time and stop
 * count that countHook and allocate draw on. pushChunk loads a chunk through a registry slot in
 * protected mode, and callStack runs it under the handler and turns any error into
 * ScriptException. The allocator and the hook find the object through the allocation userdata.
 */
#include "gengine/ScriptState.h"

#include "gengine/BaseException.h"
#include "gengine/Path.h"
#include "gengine/ScriptArgs.h"
#include "gengine/StopSignal.h"

extern "C" {
#include "lauxlib.h"
#include "lualib.h"
}

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

// Nothing in this file that runs inside Lua (the tasks handed to lua_cpcall,
// the hook, the loaders and the functions scripts call) has a C++ object
// with a destructor in its frame: a Lua error may longjmp out of any of them.

namespace {
// Registry key that registerLeaderTask stores the leader pointer under; getLeader reads the same
// key.
const char *const LEADER_KEY = "script_leader";
// With a 30-level stack the traceback shows levels 1 to 12, then "...", then levels 21 to 30; a
// 22-level stack is shown whole, because 22 - 12 is not more than 10.
const int LEVELS_FIRST = 12;
const int LEVELS_LAST = 10;
/** Instructions between two looks of the hook at the budget and the stop signal. */
const int HOOK_STEP = 1000;
/**
 * Bytes of allocation that count as one instruction: a loop around a library
 * function that builds big strings runs few instructions but is just as
 * runaway, so what it allocates is spent from the budget too.
 */
const size_t ALLOCATION_PER_STEP = 16;
// Copied into m_budget by each constructor, so setNewStateBudget affects only states created
// afterwards.
long long g_newStateBudget = ScriptState::DEFAULT_BUDGET;
// First byte of a precompiled Lua chunk; every loader here refuses text that starts with it.
const char BYTECODE_MARK = '\033';
const char *const REFUSED = "precompiled chunk refused (scripts are read as text only)";

// Kinds for which lua_getinfo gives a usable function name; any other frame falls through to the
// main-chunk, C or position forms.
bool isNamedKind(const char *namewhat)
{
    return strcmp(namewhat, "global") == 0 || strcmp(namewhat, "local") == 0 || strcmp(namewhat, "method") == 0 || strcmp(namewhat, "field") == 0;
}

/**
 * Message handler of every call: the error message followed by the stack
 * traceback, the first 12 levels and the last 10 of a deeper stack.
 */
int script_traceback(lua_State *L)
{
    // With no error value the result is the traceback alone; the empty string keeps the same piece
    // layout for the concatenation.
    if (lua_gettop(L) == 0) {
        lua_pushliteral(L, "");
    } else if (!lua_isstring(L, 1)) {
        // A non-string error value, such as a table, is returned unchanged with no traceback
        // added.
        return 1;
    } else {
        lua_pushliteral(L, "\n");
    }
    lua_pushliteral(L, "stack traceback:");
    lua_Debug ar;
    int levels = 0;
    // Counts the depth first, starting at level 1 to skip this handler, so the elision below knows
    // how many levels exist.
    while (lua_getstack(L, levels + 1, &ar)) {
        ++levels;
    }
    for (int level = 1; level <= levels; ++level) {
        if (level == LEVELS_FIRST + 1 && levels - LEVELS_FIRST > LEVELS_LAST) {
            lua_pushliteral(L, "\n\t...");
            level = levels - LEVELS_LAST + 1;
        }
        lua_getstack(L, level, &ar);
        lua_pushliteral(L, "\n\t");
        lua_getinfo(L, "Snl", &ar);
        lua_pushfstring(L, "%s:", ar.short_src);
        if (ar.currentline > 0) {
            lua_pushfstring(L, "%d:", ar.currentline);
        }
        if (ar.namewhat && isNamedKind(ar.namewhat)) {
            lua_pushfstring(L, " in function `%s'", ar.name);
        } else if (*ar.what == 'm') {
            lua_pushliteral(L, " in main chunk");
        } else if (*ar.what == 'C' || *ar.what == 't') {
            lua_pushliteral(L, " ?");
        } else {
            lua_pushfstring(L, " in function <%s:%d>", ar.short_src, ar.linedefined);
        }
        // Joining after each level keeps the stack small however deep the trace is.
        lua_concat(L, lua_gettop(L));
    }
    lua_concat(L, lua_gettop(L));
    return 1;
}

// --- loading text only --------------------------------------------------

struct FileReader {
        FILE *file;
        // Set when a '#' first line was skipped, so one newline is handed out before any file
        // text.
        bool extraLine;
        // Byte that loadTextFile read ahead, handed out once and then set to EOF.
        int first;
        char buffer[BUFSIZ];
};

// Hands lua_load its pieces in order: the pending newline, then the read-ahead byte, then
// buffer-sized blocks. A nullptr ends the chunk at end of file or on a read error, and
// loadTextFile tells the two apart with ferror.
const char *readFilePiece(lua_State *, void *ud, size_t *size)
{
    FileReader *reader = static_cast<FileReader *>(ud);
    if (reader->extraLine) {
        // Keeps the line numbers of a file whose '#' line was skipped.
        reader->extraLine = false;
        *size = 1;
        return "\n";
    }
    if (reader->first != EOF) {
        reader->buffer[0] = static_cast<char>(reader->first);
        reader->first = EOF;
        *size = 1;
        return reader->buffer;
    }
    if (feof(reader->file)) {
        return nullptr;
    }
    *size = fread(reader->buffer, 1, sizeof(reader->buffer), reader->file);
    return *size > 0 ? reader->buffer : nullptr;
}

struct PieceReader {
        // Stays true until the first non-empty piece has been checked for the bytecode mark.
        bool first;
};

/** The reader of load(func): the pieces the function returns, text only. */
const char *readFunctionPiece(lua_State *L, void *ud, size_t *size)
{
    PieceReader *reader = static_cast<PieceReader *>(ud);
    luaL_checkstack(L, 2, "too many nested functions");
    lua_pushvalue(L, 1);
    lua_call(L, 0, 1);
    if (lua_isnil(L, -1)) {
        *size = 0;
        return nullptr;
    }
    if (!lua_isstring(L, -1)) {
        luaL_error(L, "reader function must return a string");
    }
    // Slot 3, reserved by script_load, holds the piece so the string stays alive until lua_load
    // asks for the next one; the returned pointer points into it.
    lua_replace(L, 3);
    const char *piece = lua_tolstring(L, 3, size);
    // Empty pieces leave first set, so the check falls on the first piece that has a byte.
    if (reader->first && *size > 0) {
        reader->first = false;
        if (piece[0] == BYTECODE_MARK) {
            luaL_error(L, "%s", REFUSED);
        }
    }
    return piece;
}

/** nil and the message after a failed load, else the function. */
int loadResult(lua_State *L, int status)
{
    // On failure the message is on top; nil is slipped under it so the script receives nil and the
    // message.
    if (status == 0) {
        return 1;
    }
    lua_pushnil(L);
    lua_insert(L, -2);
    return 2;
}

int script_loadstring(lua_State *L)
{
    ScriptText text = checkText(L, 1);
    // The chunk name defaults to the text itself.
    ScriptText name = optText(L, 2, text.data);
    return loadResult(L, ScriptState::loadTextBuffer(L, text.data, text.size, name.data));
}

int script_load(lua_State *L)
{
    ScriptText name = optText(L, 2, "=(load)");
    checkFunction(L, 1);
    // The function, the name and a slot that keeps the current piece alive.
    lua_settop(L, 3);
    PieceReader reader = {true};
    return loadResult(L, lua_load(L, readFunctionPiece, &reader, name.data));
}

int script_loadfile(lua_State *L)
{
    ScriptText path = checkText(L, 1);
    return loadResult(L, ScriptState::loadTextFile(L, path.data));
}

int script_dofile(lua_State *L)
{
    ScriptText path = checkText(L, 1);
    // Top before the chunk is pushed, so the difference after the call counts exactly the chunk's
    // results.
    int top = lua_gettop(L);
    if (ScriptState::loadTextFile(L, path.data) != 0) {
        // The load message is raised as a Lua error in the caller.
        return lua_error(L);
    }
    lua_call(L, 0, LUA_MULTRET);
    return lua_gettop(L) - top;
}

// --- protected tasks ------------------------------------------------------

struct SetupTask {
        // Outputs of setupState, read by the constructor after lua_cpcall returns.
        int handlerRef;
        int chunkRef;
};

void setGlobalFunction(lua_State *L, const char *name, lua_CFunction function)
{
    lua_pushstring(L, name);
    lua_pushcfunction(L, function);
    lua_rawset(L, LUA_GLOBALSINDEX);
}

void openLibrary(lua_State *L, lua_CFunction opener)
{
    // Runs the opener as a called function with one empty-string argument and drops its results.
    lua_pushcfunction(L, opener);
    lua_pushliteral(L, "");
    lua_call(L, 1, 0);
}

int setupState(lua_State *L)
{
    SetupTask *task = static_cast<SetupTask *>(lua_touserdata(L, 1));
    openLibrary(L, luaopen_base);
    openLibrary(L, luaopen_string);
    openLibrary(L, luaopen_math);
    openLibrary(L, luaopen_table);
    // Scripts can reach the same handler by this name; the engine itself uses only the registry
    // copy.
    setGlobalFunction(L, "_TRACEBACK", script_traceback);
    // These replacements must follow luaopen_base, which would otherwise overwrite them with its
    // own loaders.
    setGlobalFunction(L, "loadstring", script_loadstring);
    setGlobalFunction(L, "load", script_load);
    setGlobalFunction(L, "loadfile", script_loadfile);
    setGlobalFunction(L, "dofile", script_dofile);
    // A userdata with a collector runs script code where no hook can stop it.
    lua_pushliteral(L, "newproxy");
    lua_pushnil(L);
    lua_rawset(L, LUA_GLOBALSINDEX);
    // The engine's own copy of the handler, where scripts cannot change it.
    lua_pushcfunction(L, script_traceback);
    task->handlerRef = luaL_ref(L, LUA_REGISTRYINDEX);
    // A placeholder creates the registry slot that pushChunk fills and clears on every load, so no
    // new reference is needed per chunk.
    lua_pushboolean(L, 0);
    task->chunkRef = luaL_ref(L, LUA_REGISTRYINDEX);
    return 0;
}

struct LoadTask {
        // A set path selects a file; otherwise text, size and name describe a buffer. chunkRef is
        // the slot that receives the function.
        const char *path;
        const char *text;
        size_t size;
        const char *name;
        int chunkRef;
};

int loadChunk(lua_State *L)
{
    LoadTask *task = static_cast<LoadTask *>(lua_touserdata(L, 1));
    int status = task->path ? ScriptState::loadTextFile(L, task->path)
                            : ScriptState::loadTextBuffer(L, task->text, task->size, task->name);
    if (status != 0) {
        // Raising the message makes lua_cpcall fail with the message on top, where callStack reads
        // it.
        return lua_error(L);
    }
    // Stored in the registry because lua_cpcall keeps nothing its task leaves on the stack.
    lua_rawseti(L, LUA_REGISTRYINDEX, task->chunkRef);
    return 0;
}

struct FunctionTask {
        const char *name;
        lua_CFunction function;
};

int registerFunction(lua_State *L)
{
    FunctionTask *task = static_cast<FunctionTask *>(lua_touserdata(L, 1));
    setGlobalFunction(L, task->name, task->function);
    return 0;
}

int registerLeaderTask(lua_State *L)
{
    // Only the pointer is stored; the state does not own the leader.
    void *leader = lua_touserdata(L, 1);
    lua_pushstring(L, LEADER_KEY);
    lua_pushlightuserdata(L, leader);
    lua_rawset(L, LUA_REGISTRYINDEX);
    return 0;
}

/** The error value on the top as text, without a conversion that could raise. */
std::string errorText(lua_State *L)
{
    // Numbers are formatted here rather than with lua_tolstring, which would replace the stack
    // value with a string.
    if (lua_type(L, -1) == LUA_TSTRING) {
        size_t size = 0;
        const char *text = lua_tolstring(L, -1, &size);
        return std::string(text, size);
    }
    if (lua_type(L, -1) == LUA_TNUMBER) {
        char number[64];
        snprintf(number, sizeof(number), LUA_NUMBER_FMT, lua_tonumber(L, -1));
        return number;
    }
    return "(error with no message)";
}

/** Processor time of this thread: a busy machine does not shorten a script's time. */
double threadSeconds()
{
    struct timespec now;
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) != 0) {
        // If the clock can never be read, both readings are 0.0 and only the instruction budget
        // limits a call.
        return 0.0;
    }
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

/** The engine's name of a chunk it ran: the file, or the first line of code. */
std::string shortChunkName(const std::string &chunk)
{
    // A chunk of one line and at most 60 characters comes back whole; "x = 1\ny = 2" gives "x =
    // 1...", and a single 100-character line gives its first 60 characters plus "...".
    const std::string::size_type limit = 60;
    std::string::size_type end = chunk.find('\n');
    if (end == std::string::npos && chunk.size() <= limit) {
        return chunk;
    }
    return chunk.substr(0, std::min(end, limit)) + "...";
}
}

ScriptState::ScriptState()
    : m_state(nullptr), m_handlerRef(LUA_NOREF), m_chunkRef(LUA_NOREF), m_depth(0), m_budget(g_newStateBudget),
      m_spent(0), m_timeLimit(DEFAULT_TIME_LIMIT), m_startTime(0.0), m_stopsAtStart(0), m_overBudget(false), m_stopped(false), m_memory(0)
{
    // The allocator gets this object as its userdata; allocate and countHook recover it from
    // there.
    m_state = lua_newstate(allocate, this);
    if (!m_state) {
        throw ScriptException(InfoText("cannot create script state"));
    }
    SetupTask task = {LUA_NOREF, LUA_NOREF};
    if (lua_cpcall(m_state, setupState, &task) != 0) {
        // The half-built object gets no destructor call, so the state is closed here before the
        // throw.
        lua_close(m_state);
        throw ScriptException(InfoText("cannot create script state"));
    }
    m_handlerRef = task.handlerRef;
    m_chunkRef = task.chunkRef;
    lua_sethook(m_state, countHook, LUA_MASKCOUNT, HOOK_STEP);
}

void ScriptState::setNewStateBudget(long long instructions)
{
    g_newStateBudget = instructions;
}

ScriptState::~ScriptState()
{
    lua_close(m_state);
}

// Tracks the bytes the state holds and charges growth against the budget. For example, growing a
// block from 100 to 1700 bytes adds 1600 to m_memory and 100 to m_spent.
void *ScriptState::allocate(void *ud, void *block, size_t oldSize, size_t newSize)
{
    ScriptState *state = static_cast<ScriptState *>(ud);
    if (newSize == 0) {
        free(block);
        state->m_memory -= oldSize;
        return nullptr;
    }
    // Lua relies on shrinking never failing; only growth is refused.
    if (newSize > oldSize && state->m_memory - oldSize + newSize > MEMORY_LIMIT) {
        // A refused growth returns nullptr, which Lua reports as a memory error.
        return nullptr;
    }
    void *moved = realloc(block, newSize);
    if (moved) {
        // Counted only when realloc succeeds, so a failed growth leaves the totals unchanged.
        state->m_memory = state->m_memory - oldSize + newSize;
        if (newSize > oldSize) {
            state->m_spent += static_cast<long long>((newSize - oldSize) / ALLOCATION_PER_STEP);
        }
    }
    return moved;
}

void ScriptState::countHook(lua_State *L, lua_Debug *)
{
    void *ud = nullptr;
    // L may be a coroutine of this state; the allocator userdata leads back to the owning object
    // either way.
    lua_getallocf(L, &ud);
    ScriptState *state = static_cast<ScriptState *>(ud);
    // Each run of the hook stands for HOOK_STEP instructions, so overruns are caught to within
    // 1000 instructions.
    state->m_spent += HOOK_STEP;
    const char *reason = nullptr;
    // Any change in the stop count since the outermost call began means a stop arrived during it.
    if (StopSignal::count() != state->m_stopsAtStart) {
        state->m_stopped = true;
        reason = "script stopped";
    } else if (state->m_spent > state->m_budget
        || threadSeconds() - state->m_startTime > state->m_timeLimit) {
        state->m_overBudget = true;
        reason = "script runs too long";
    }
    if (reason) {
        // From now on every instruction fails, in this thread and the main
        // one: a script's pcall cannot catch the error and carry on.
        lua_sethook(L, countHook, LUA_MASKCOUNT, 1);
        lua_sethook(state->m_state, countHook, LUA_MASKCOUNT, 1);
        // Prefixes the message with the script position.
        luaL_where(L, 0);
        lua_pushstring(L, reason);
        lua_concat(L, 2);
        lua_error(L);
    }
}

void ScriptState::beginCall()
{
    // Only the outermost call resets the accounting, so a nested engine call, such as a file
    // included from a script, spends the same budget and time.
    if (m_depth++ == 0) {
        m_spent = 0;
        m_startTime = threadSeconds();
        m_stopsAtStart = StopSignal::count();
        m_overBudget = false;
        m_stopped = false;
        // Restores the normal step after an earlier call ended with the every-instruction hook.
        lua_sethook(m_state, countHook, LUA_MASKCOUNT, HOOK_STEP);
    }
}

void ScriptState::endCall()
{
    // The accounting is left as it is; the next outermost beginCall resets it.
    --m_depth;
}

void ScriptState::callStack(int loadError, int params, int results, const std::string &chunk)
{
    // A non-zero loadError means the load message is already on top and no call is made.
    int error = loadError;
    if (error == 0) {
        // Example: the function at 4 with one parameter at 5 gives base 4. The handler goes to 4
        // and the function moves to 5; after the call the single result sits at 5, and removing
        // the handler moves it to 4.
        int base = lua_gettop(m_state) - params;
        lua_rawgeti(m_state, LUA_REGISTRYINDEX, m_handlerRef);
        lua_insert(m_state, base);
        error = lua_pcall(m_state, params, results, base);
        lua_remove(m_state, base);
    }
    if (error != 0) {
        std::string message = errorText(m_state);
        lua_pop(m_state, 1);
        InfoText info = InfoText("script failure").addValue("error", message);
        // The chunk name is added only when the budget, the time limit or a stop ended the call.
        if (m_overBudget || m_stopped) {
            info.addValue("script", shortChunkName(chunk));
        }
        throw ScriptException(info);
    }
}

// The function travels from the protected task through the registry slot; on a failure lua_cpcall
// leaves the message on top instead.
int ScriptState::pushChunk(const char *path, const char *text, size_t size, const char *name)
{
    LoadTask task = {path, text, size, name, m_chunkRef};
    int error = lua_cpcall(m_state, loadChunk, &task);
    if (error == 0) {
        lua_rawgeti(m_state, LUA_REGISTRYINDEX, m_chunkRef);
        // The slot exists: clearing it allocates nothing.
        lua_pushboolean(m_state, 0);
        lua_rawseti(m_state, LUA_REGISTRYINDEX, m_chunkRef);
    }
    return error;
}

void ScriptState::runProtected(lua_CFunction task, void *data, const char *what)
{
    if (lua_cpcall(m_state, task, data) != 0) {
        std::string message = errorText(m_state);
        lua_pop(m_state, 1);
        throw ScriptException(InfoText(what).addValue("error", message));
    }
}

// endCall runs on both paths, so m_depth stays balanced when a failure throws.
void ScriptState::doFile(const Path &file)
{
    beginCall();
    try {
        const std::string &native = file.getNative();
        int error = pushChunk(native.c_str(), nullptr, 0, nullptr);
        callStack(error, 0, 0, native);
    } catch (...) {
        endCall();
        throw;
    }
    endCall();
}

void ScriptState::doString(const std::string &code)
{
    beginCall();
    try {
        int error = pushChunk(nullptr, code.data(), code.size(), code.c_str());
        callStack(error, 0, 0, code);
    } catch (...) {
        endCall();
        throw;
    }
    endCall();
}

bool ScriptState::callCommand(int funcRef, int param)
{
    beginCall();
    try {
        lua_rawgeti(m_state, LUA_REGISTRYINDEX, funcRef);
        lua_pushnumber(m_state, param);
        // One result is requested, so a function that returns nothing still leaves nil, which
        // fails the boolean check.
        callStack(0, 1, 1, "planned command");
    } catch (...) {
        endCall();
        throw;
    }
    endCall();
    if (!lua_isboolean(m_state, -1)) {
        const char *type = lua_typename(m_state, lua_type(m_state, -1));
        lua_pop(m_state, 1);
        throw ScriptException(InfoText("script command failure - boolean expected")
                                  .addValue("got", type));
    }
    bool result = lua_toboolean(m_state, -1) != 0;
    lua_pop(m_state, 1);
    return result;
}

void ScriptState::unref(int funcRef)
{
    // LUA_NOREF and LUA_REFNIL are negative, so they are skipped.
    if (funcRef >= 0) {
        luaL_unref(m_state, LUA_REGISTRYINDEX, funcRef);
    }
}

void ScriptState::registerFunc(const char *name, lua_CFunction function)
{
    FunctionTask task = {name, function};
    runProtected(registerFunction, &task, "cannot register function");
}

void ScriptState::registerLeader(Scripter *leader)
{
    // lua_cpcall passes the pointer to the task as a light userdata at index 1.
    runProtected(registerLeaderTask, leader, "cannot register leader");
}

int ScriptState::loadTextFile(lua_State *L, const char *path)
{
    FileReader reader;
    reader.file = fopen(path, "rb");
    if (!reader.file) {
        lua_pushfstring(L, "cannot open %s: %s", path, strerror(errno));
        return LUA_ERRFILE;
    }
    reader.extraLine = false;
    // Reads one byte ahead so a '#' line or the bytecode mark is seen before lua_load starts.
    reader.first = getc(reader.file);
    if (reader.first == '#') {
        // A first line for the shell, as Lua's own loader allows.
        reader.extraLine = true;
        while ((reader.first = getc(reader.file)) != EOF && reader.first != '\n') {
        }
        if (reader.first == '\n') {
            reader.first = getc(reader.file);
        }
    }
    // Checked after the '#' line is skipped, so a precompiled file behind a shell line is refused
    // too.
    if (reader.first == BYTECODE_MARK) {
        fclose(reader.file);
        lua_pushfstring(L, "%s: %s", path, REFUSED);
        return LUA_ERRSYNTAX;
    }
    // The name string stays on the stack during lua_load so that its pointer remains valid;
    // lua_remove(-2) then drops it from under the result.
    lua_pushfstring(L, "@%s", path);
    int status = lua_load(L, readFilePiece, &reader, lua_tostring(L, -1));
    // Read before fclose, while the stream still shows a read failure; such a failure overrides
    // the load status.
    bool readError = ferror(reader.file) != 0;
    fclose(reader.file);
    lua_remove(L, -2);
    if (readError) {
        lua_pop(L, 1);
        lua_pushfstring(L, "cannot read %s", path);
        return LUA_ERRFILE;
    }
    return status;
}

int ScriptState::loadTextBuffer(lua_State *L, const char *text, size_t size, const char *name)
{
    // Only the first byte is checked, the same rule Lua uses to tell a precompiled chunk.
    if (size > 0 && text[0] == BYTECODE_MARK) {
        lua_pushstring(L, REFUSED);
        return LUA_ERRSYNTAX;
    }
    return luaL_loadbuffer(L, text, size, name);
}

std::string ScriptState::toLuaString(const std::string &text)
{
    std::string literal = "\"";
    for (std::string::size_type i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        switch (c) {
            case '"': literal += "\\\""; break;
            case '\\': literal += "\\\\"; break;
            case '\n': literal += "\\n"; break;
            case '\r': literal += "\\r"; break;
            case '\t': literal += "\\t"; break;
            default:
                // Example: byte 1 followed by '5' becomes \0015, which reads back as byte 1 and
                // then '5'.
                if (c < 0x20 || c == 0x7f) {
                    // Three digits, so a following digit cannot join the escape.
                    char escape[5];
                    snprintf(escape, sizeof(escape), "\\%03u", static_cast<unsigned>(c));
                    literal += escape;
                } else {
                    // Bytes from 0x80 up are copied as they are, since a Lua string takes any
                    // byte.
                    literal += static_cast<char>(c);
                }
        }
    }
    return literal + "\"";
}

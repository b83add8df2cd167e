#ifndef HEADER_SCRIPTSTATE_H
#define HEADER_SCRIPTSTATE_H

// One Lua 5.1 interpreter state with the base, string, math and table
// libraries (no io, os, debug or package: scripts are untrusted data). Every
// chunk runs in protected mode under the traceback handler; a failure comes
// back as ScriptException "script failure" with the message and the Lua
// stack traceback under "error".
//
// Scripts are untrusted, so the state also holds them in bounds:
// - no Lua API call that may raise runs outside a protected call, so Lua
//   never panics (the handler lives in the registry, where no script reaches);
// - every call from the engine into Lua has an instruction budget (what a
//   script allocates counts too) and a limit of processor time: a script
//   that exceeds either fails with "script runs too long", and one running when a stop signal arrives fails
//   with "script stopped" (StopSignal);
// - a state holds at most a fixed amount of memory;
// - chunks are loaded as text only: a precompiled chunk (Lua's byte code is
//   not checked safely by the interpreter) is refused, by the engine's loads
//   and by the base library's load, loadstring, loadfile and dofile alike.

#include "gengine/NoCopy.h"

#include <cstddef>
#include <string>

extern "C" {
#include "lua.h"
}

class Path;
class Scripter;

class ScriptState : public NoCopy {
    private:
        lua_State *m_state;
        int m_handlerRef;
        int m_chunkRef;
        int m_depth;
        long long m_budget;
        long long m_spent;
        double m_timeLimit;
        double m_startTime;
        int m_stopsAtStart;
        bool m_overBudget;
        bool m_stopped;
        size_t m_memory;

        void callStack(int loadError, int params, int results, const std::string &chunk);
        /** Loads a file (path set) or text in protected mode; pushes the chunk or the error. */
        int pushChunk(const char *path, const char *text, size_t size, const char *name);
        void runProtected(lua_CFunction task, void *data, const char *what);
        void beginCall();
        void endCall();
        static void *allocate(void *ud, void *block, size_t oldSize, size_t newSize);
        static void countHook(lua_State *L, lua_Debug *ar);
    public:
        /** Instructions one call from the engine may run: far above any real script. */
        static const long long DEFAULT_BUDGET = 50LL * 1000 * 1000;
        /** Bytes one state may hold. */
        static const size_t MEMORY_LIMIT = 256u * 1024 * 1024;

        ScriptState();
        ~ScriptState() override;

        /**
         * Runs the file as text; the chunk is named after it. A precompiled
         * file is refused. Throws ScriptException.
         */
        void doFile(const Path &file);
        /** Runs the code as text; the chunk is named after the code. Throws ScriptException. */
        void doString(const std::string &code);
        /**
         * Calls the registered function funcRef with param; returns its boolean
         * result. Throws ScriptException when it fails or returns no boolean.
         */
        bool callCommand(int funcRef, int param);
        /** Releases a registry reference; negative references are ignored. */
        void unref(int funcRef);
        /** Sets a global to a native function; throws ScriptException without memory. */
        void registerFunc(const char *name, lua_CFunction function);
        /** Stores the owner of this state, found again by getLeader. */
        void registerLeader(Scripter *leader);
        lua_State *getState() const { return m_state; }
        /** Instructions each later call from the engine may run. */
        void setBudget(long long instructions) { m_budget = instructions; }
        /**
         * Seconds of processor time each later call from the engine may take:
         * a backstop for loops whose time goes into library functions (which
         * run no counted instructions), far above any real script.
         */
        void setTimeLimit(double seconds) { m_timeLimit = seconds; }
        static constexpr double DEFAULT_TIME_LIMIT = 20.0;
        /** The budget of states created from now on (DEFAULT_BUDGET at start). */
        static void setNewStateBudget(long long instructions);

        /** A Lua string literal that reads back as exactly these bytes. */
        static std::string toLuaString(const std::string &text);
        /**
         * Loads a file as text onto the stack (Lua's own loader rules: a first
         * line starting with '#' is skipped), or pushes the error message.
         * A precompiled chunk is refused. Returns a lua_load status.
         */
        static int loadTextFile(lua_State *L, const char *path);
        /** The same for text in memory, with the chunk name given. */
        static int loadTextBuffer(lua_State *L, const char *text, size_t size, const char *name);
};

#endif

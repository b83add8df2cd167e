#ifndef HEADER_TOOLARGS_H
#define HEADER_TOOLARGS_H

// The command line of one subcommand of tidepool-level, read in one pass:
// options that take the next argument as their value (--systemdir DIR),
// flags (--optimal) and the positional arguments in their order. The first
// mistake (an unknown option, a missing value, a bad number, a wrong count
// of positional arguments) is kept as a text for the subcommand to print
// above its usage; later checks then change nothing.

#include "level/Solver.h"

#include <map>
#include <string>
#include <vector>

class ToolArgs {
    private:
        std::map<std::string, std::string> m_values;
        std::vector<std::string> m_flags;
        std::vector<std::string> m_positional;
        std::string m_error;
    public:
        /** What solve, stats, hint and check search with unless told otherwise. */
        static constexpr long long DEFAULT_MAX_STATES = 2000000;
        static constexpr double DEFAULT_MAX_SECONDS = 50.0;
        static constexpr long long MAX_THREADS = 64;

        ToolArgs(const std::vector<std::string> &args, const std::vector<std::string> &valueOptions,
            const std::vector<std::string> &flagOptions = std::vector<std::string>());

        /** Empty while the arguments are good; the first mistake otherwise. */
        const std::string &error() const { return m_error; }
        bool has(const std::string &option) const { return m_values.count(option) != 0; }
        /** The option's value; empty when it was not given. */
        std::string value(const std::string &option) const;
        bool flag(const std::string &option) const;
        const std::vector<std::string> &positional() const { return m_positional; }

        /** Keeps error as the mistake, unless an earlier one was kept. */
        void fail(const std::string &error);
        /** Exactly count positional arguments, else the error "NAMES are needed"/"NAMES is needed". */
        void expectPositional(size_t count, const std::string &names);
        /**
         * The search limits: the default states, seconds and threads (0 for
         * one a core), then --max-states, --max-seconds and --threads where
         * given; a bad number is the error.
         */
        Solver::Limits limits(int defaultThreads);
        /** --systemdir, or the shipped data wherever the tool runs from. */
        std::string systemdir(const char *argv0) const;

        /** True when -h or --help stands anywhere among the arguments. */
        static bool asksHelp(const std::vector<std::string> &args);
        /** MOVES as given, or standard input for "-", without the shell's line end. */
        static std::string readMoves(const std::string &arg);
        /** Prints "tidepool-level COMMAND: ERROR" and the usage to standard error; returns status. */
        static int usageError(const char *command, const std::string &error, const char *usage,
            int status);

        /** A whole decimal number of at least 0; false for anything else. */
        static bool parseCount(const std::string &text, long long *value);
        /** A finite decimal number of at least 0; false for anything else. */
        static bool parseSeconds(const std::string &text, double *value);
};

#endif

/*
 * Parses a subcommand's arguments once, in the constructor, into valued options, flags and
 * positional arguments. Later checks such as expectPositional and limits report through fail,
 * which keeps only the first error. Numbers pass a digit-only scan before the C conversion
 * routines, so signs, spaces and exponents are refused. The file also holds shared helpers: help
 * detection, reading moves from standard input and printing a usage error.
 */
#include "ToolArgs.h"

#include "Headless.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <iterator>

namespace {

bool contains(const std::vector<std::string> &names, const std::string &name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

}

ToolArgs::ToolArgs(const std::vector<std::string> &args,
    const std::vector<std::string> &valueOptions, const std::vector<std::string> &flagOptions)
{
    // The loop stops at the first error, so the arguments after it are never examined. A repeated
    // value option keeps its last value.
    for (size_t i = 0; i < args.size() && m_error.empty(); ++i) {
        const std::string &arg = args[i];
        if (contains(valueOptions, arg)) {
            if (i + 1 >= args.size()) {
                fail(arg + " needs a value");
            } else {
                // The value is taken verbatim even when it starts with --, so "--systemdir
                // --threads" sets the directory to "--threads".
                m_values[arg] = args[++i];
            }
        } else if (contains(flagOptions, arg)) {
            m_flags.push_back(arg);
        } else if (arg.size() > 2 && arg.compare(0, 2, "--") == 0) {
            fail("unknown option " + arg);
        } else {
            m_positional.push_back(arg);
        }
    }
}

void ToolArgs::fail(const std::string &error)
{
    if (m_error.empty()) {
        m_error = error;
    }
}

std::string ToolArgs::value(const std::string &option) const
{
    std::map<std::string, std::string>::const_iterator found = m_values.find(option);
    return found == m_values.end() ? std::string() : found->second;
}

bool ToolArgs::flag(const std::string &option) const
{
    return contains(m_flags, option);
}

void ToolArgs::expectPositional(size_t count, const std::string &names)
{
    if (m_positional.size() != count) {
        fail(names + (count == 1 ? " is needed" : " are needed"));
    }
}

Solver::Limits ToolArgs::limits(int defaultThreads)
{
    Solver::Limits limits;
    limits.maxStates = DEFAULT_MAX_STATES;
    limits.maxSeconds = DEFAULT_MAX_SECONDS;
    limits.threads = defaultThreads;
    // Each limit starts at its default and is replaced only when it is given and valid. A bad
    // value leaves the default in the result and records the error.
    if (has("--max-states") && !parseCount(value("--max-states"), &limits.maxStates)) {
        fail("bad number of states " + value("--max-states"));
    }
    if (has("--max-seconds") && !parseSeconds(value("--max-seconds"), &limits.maxSeconds)) {
        fail("bad number of seconds " + value("--max-seconds"));
    }
    long long threads = 0;
    if (has("--threads")) {
        // An explicit thread count must lie in 1..MAX_THREADS, so "--threads 0" is refused, though
        // defaultThreads itself may be 0.
        if (!parseCount(value("--threads"), &threads) || threads < 1 || threads > MAX_THREADS) {
            fail("bad number of threads " + value("--threads"));
        } else {
            limits.threads = static_cast<int>(threads);
        }
    }
    return limits;
}

std::string ToolArgs::systemdir(const char *argv0) const
{
    const std::string given = value("--systemdir");
    return given.empty() ? Headless::defaultSystemDir(argv0) : given;
}

bool ToolArgs::asksHelp(const std::vector<std::string> &args)
{
    return contains(args, "--help") || contains(args, "-h");
}

std::string ToolArgs::readMoves(const std::string &arg)
{
    if (arg != "-") {
        return arg;
    }
    // Reads all of standard input to its end, not just one line.
    std::string moves(std::istreambuf_iterator<char>(std::cin), (std::istreambuf_iterator<char>()));
    // A line end after the moves is the shell's, not a move.
    while (!moves.empty() && (moves.back() == '\n' || moves.back() == '\r')) {
        moves.pop_back();
    }
    return moves;
}

int ToolArgs::usageError(const char *command, const std::string &error, const char *usage,
    int status)
{
    std::cerr << "tidepool-level " << command << ": " << error << "\n"
              << usage;
    return status;
}

bool ToolArgs::parseCount(const std::string &text, long long *value)
{
    // The digit scan refuses an empty text, a sign and whitespace before strtoll sees them; errno
    // then catches overflow, as with 99999999999999999999, which sets ERANGE.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    errno = 0;
    char *end = nullptr;
    const long long parsed = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0') {
        return false;
    }
    *value = parsed;
    return true;
}

bool ToolArgs::parseSeconds(const std::string &text, double *value)
{
    // Only digits and dots pass, so "1e3", "inf" and "-1" are refused. "1.2.3" passes the scan but
    // leaves end on the second dot and fails, and "." alone leaves end at the start.
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos) {
        return false;
    }
    errno = 0;
    char *end = nullptr;
    const double parsed = std::strtod(text.c_str(), &end);
    if (errno != 0 || *end != '\0' || !std::isfinite(parsed) || parsed < 0) {
        return false;
    }
    *value = parsed;
    return true;
}

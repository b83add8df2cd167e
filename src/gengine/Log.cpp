/*
 * Writes log records to standard error, filtered by one process-wide level, and turns a record's
 * text and source file name into the forms a log line shows. Every writeLog call ends in the const
 * char * overload, which applies the filter and escapes the text.
 */
#include "gengine/Log.h"

#include <cstdio>
#include <cstring>

#ifndef TIDEPOOL_SOURCE_ROOT
#define TIDEPOOL_SOURCE_ROOT ""
#endif

namespace {
int g_logLevel = LOG_LEVEL_INFO;

const char *levelName(int level)
{
    switch (level) {
        case LOG_LEVEL_ERROR: return "ERROR";
        case LOG_LEVEL_WARNING: return "WARNING";
        case LOG_LEVEL_INFO: return "INFO";
        case LOG_LEVEL_DEBUG: return "DEBUG";
        default: return "UNKNOWN";
    }
}
}

void writeLog(int level, const char *file, int line, const InfoText &info)
{
    // A higher level number lets more through. At the start value 6, errors (3), warnings (4) and
    // info (6) are written and debug (7) is not.
    if (level <= g_logLevel) {
        // One formatted call, so lines of the log never interleave.
        fprintf(stderr, "%s:%d: %s %s\n", file, line, levelName(level),
            logLineText(info.text()).c_str());
    }
}

std::string logLineText(const std::string &text)
{
    std::string line;
    line.reserve(text.size());
    for (char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        switch (ch) {
            case '\\': line += "\\\\"; break;
            case '\n': line += "\\n"; break;
            case '\r': line += "\\r"; break;
            case '\t': line += "\\t"; break;
            default:
                // Every byte below 0x20 and DEL are escaped. Bytes from 0x80 up pass unchanged, so
                // UTF-8 text stays readable.
                if (c < 0x20 || c == 0x7f) {
                    // "\x" plus two hex digits is four characters, plus the terminator. NUL
                    // becomes "\x00".
                    char escape[5];
                    snprintf(escape, sizeof(escape), "\\x%02x", static_cast<unsigned>(c));
                    line += escape;
                } else {
                    line += ch;
                }
        }
    }
    return line;
}

void writeLog(int level, const std::string &file, int line, const InfoText &info)
{
    // For the macros, whose file name comes as a std::string from logSourceName. The pointer stays
    // valid for the whole call.
    writeLog(level, file.c_str(), line, info);
}

int getLogLevel()
{
    return g_logLevel;
}

void setLogLevel(int level)
{
    g_logLevel = level;
}

std::string logSourceName(const char *compilerFile)
{
    std::string name(compilerFile);
    const std::string root(TIDEPOOL_SOURCE_ROOT);
    // Removes the configured root prefix when the path starts with it.
    if (!root.empty() && name.compare(0, root.size(), root) == 0) {
        name.erase(0, root.size());
    } else if (name.compare(0, 2, "./") == 0 || name.compare(0, 3, "../") == 0) {
        // A compiler cache hands the compiler paths relative to the build
        // folder: the tree starts after the leading "../" steps.
        while (name.compare(0, 2, "./") == 0 || name.compare(0, 3, "../") == 0) {
            // name[1] is '/' only for "./", so the step removes two characters there and three for
            // "../". For example, "../../src/gengine/Log.cpp" becomes "src/gengine/Log.cpp".
            name.erase(0, name[1] == '/' ? 2 : 3);
        }
    } else {
        // Built from elsewhere: keep the part from the last "src/" on.
        std::string::size_type pos = name.rfind("/src/");
        if (pos != std::string::npos) {
            // pos + 1 keeps "src/" itself: "/tmp/t/src/gengine/Log.cpp" becomes
            // "src/gengine/Log.cpp".
            name.erase(0, pos + 1);
        }
    }
    std::string::size_type slash = name.rfind('/');
    std::string::size_type dot = name.rfind('.');
    // The dot counts only after the last slash, so a dot in a folder name such as "a.b/c" is not
    // taken for an extension. "src/gengine/Log.cpp" ends as "src/gengine/Log".
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
        name.erase(dot);
    }
    return name;
}

/*
 * Finds the installed data folder by climbing from the program's own path through a fixed relative
 * path, and the player's folder from XDG_DATA_HOME or HOME. Each function answers "" when it
 * cannot tell.
 */
#include "gengine/InstallDirs.h"

#include "gengine/FileSys.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

#ifndef TIDEPOOL_BIN_TO_DATA
#define TIDEPOOL_BIN_TO_DATA "../share/tidepool"
#endif

namespace {

const char *const PACKAGE_DIR = "tidepool";

bool isAbsolute(const char *path)
{
    return path && path[0] == '/';
}

/** An absolute folder without trailing slashes; the root becomes "". */
std::string folder(const char *path)
{
    std::string text(path);
    while (!text.empty() && text.back() == '/') {
        text.pop_back();
    }
    return text;
}

/** dir joined with a relative path whose leading ".." parts climb out of dir. */
std::string climb(std::string dir, std::string relative)
{
    // Worked case: dir "/usr/bin" with "../share/tidepool" drops one level to "/usr", leaves
    // "share/tidepool" and yields "/usr/share/tidepool".
    while (relative.compare(0, 3, "../") == 0) {
        std::string::size_type slash = dir.rfind('/');
        // Climbing stops when no slash is left or the last part is itself "..", since dropping
        // that part would not climb; the remaining "../" stays in the joined path.
        if (slash == std::string::npos || dir.substr(slash + 1) == "..") {
            break;
        }
        dir = slash == 0 ? "/" : dir.substr(0, slash);
        relative = relative.substr(3);
    }
    // From "/bin" the climb reaches "/", which is joined by hand to give "/share/tidepool".
    if (dir == "/") {
        return "/" + relative;
    }
    return FileSys::join(dir, relative);
}

}

std::string InstallDirs::programPath()
{
    std::vector<char> buffer(4096);
    // One byte is held back from readlink; it writes no terminator, so the string is built from
    // the returned length.
    const ssize_t size = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (size <= 0) {
        return "";
    }
    return std::string(buffer.data(), static_cast<size_t>(size));
}

std::string InstallDirs::installedData(const std::string &programPath)
{
    const std::string::size_type slash = programPath.rfind('/');
    if (slash == std::string::npos) {
        return "";
    }
    const std::string bin = slash == 0 ? "/" : programPath.substr(0, slash);
    const std::string data = climb(bin, TIDEPOOL_BIN_TO_DATA);
    // The folder counts only when its script/init.lua exists, so a program run from the build tree
    // gets "".
    return FileSys::exists(FileSys::join(data, "script/init.lua")) ? data : "";
}

std::string InstallDirs::userData(const char *xdgDataHome, const char *home)
{
    if (isAbsolute(xdgDataHome)) {
        return folder(xdgDataHome) + "/" + PACKAGE_DIR;
    }
    if (isAbsolute(home)) {
        return folder(home) + "/.local/share/" + PACKAGE_DIR;
    }
    return "";
}

std::string InstallDirs::userData()
{
    const char *home = ::getenv("HOME");
    // An unset or relative HOME falls back to the password entry of the real user id; a missing
    // entry leaves home null.
    if (!isAbsolute(home)) {
        const struct passwd *entry = ::getpwuid(::getuid());
        home = entry ? entry->pw_dir : nullptr;
    }
    return userData(::getenv("XDG_DATA_HOME"), home);
}

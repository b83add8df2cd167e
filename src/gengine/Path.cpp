/*
 * Resolves data file names against two roots and a language, all kept in function-local statics
 * that the setters overwrite. Every lookup joins a root with the localised name when that file is
 * on disk, otherwise with the plain name. Reads prefer the user root over the system root. Writes
 * resolve only under the user root, making the directories and an empty file there when the file
 * is missing.
 */
#include "gengine/Path.h"

#include "gengine/BaseException.h"
#include "gengine/FileSys.h"
#include "gengine/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {
// Data paths are never localised for the default language.
const char *const DEFAULT_LANG = "en";

/** The roots and the language handed in; functions, so no start-up order matters. */
std::string &systemDir()
{
    static std::string dir;
    return dir;
}

std::string &userDir()
{
    static std::string dir;
    return dir;
}

std::string &language()
{
    static std::string lang;
    return lang;
}
}

void Path::setDataDirs(const std::string &system, const std::string &user)
{
    systemDir() = system;
    userDir() = user;
}

void Path::setLanguage(const std::string &lang)
{
    language() = lang;
}

bool Path::exists() const
{
    return FileSys::exists(m_path);
}

Path Path::dataUserPath(const std::string &file)
{
    return constructPath(userDir(), file);
}

Path Path::dataSystemPath(const std::string &file)
{
    return constructPath(systemDir(), file);
}

Path Path::dataReadPath(const std::string &file)
{
    Path path = dataUserPath(file);
    // Neither file need exist: the system path comes back unchecked.
    return path.exists() ? path : dataSystemPath(file);
}

Path Path::dataWritePath(const std::string &file)
{
    Path path = dataUserPath(file);
    if (path.exists()) {
        return path;
    }
    LOG_INFO(InfoText("creating path").addValue("path", path.getNative()));
    // A failure to make the directories is only noted, because fopen below decides the outcome and
    // the noted text just explains its error.
    std::string reason;
    try {
        FileSys::createPath(path.getNative());
    } catch (const BaseException &e) {
        reason = e.what();
    }
    // The file was missing at the check above, so "wb" makes it empty; it is closed at once and
    // only its existence matters.
    FILE *created = fopen(path.getNative().c_str(), "wb");
    if (!created) {
        InfoText info("cannot write file");
        info.addValue("file", path.getNative());
        info.addValue("stderror", strerror(errno));
        if (!reason.empty()) {
            info.addValue("reason", reason);
        }
        throw PathException(info);
    }
    fclose(created);
    return path;
}

std::string Path::localizePath(const std::string &file)
{
    // Example with language "cs": "script/init.lua" has its last dot at index 11, and inserting
    // there gives "script/init__cs.lua".
    std::string::size_type dot = file.rfind('.');
    if (dot == std::string::npos) {
        return file;
    }
    const std::string &lang = language();
    if (lang.empty() || lang == DEFAULT_LANG) {
        return file;
    }
    std::string::size_type slash = file.rfind('/');
    // A slash after the last dot means the dot is in a directory name, so "data.v2/readme" has no
    // extension and stays as it is.
    if (slash != std::string::npos && slash > dot) {
        return file;
    }
    std::string localized(file);
    localized.insert(dot, "__" + lang);
    return localized;
}

Path Path::constructPath(const std::string &dir, const std::string &file)
{
    std::string localized = localizePath(file);
    // The localised file is tried only when the name actually changed; if it is not on disk, the
    // plain name is returned whether or not it exists.
    if (localized != file) {
        std::string native = FileSys::join(dir, localized);
        if (FileSys::exists(native)) {
            LOG_INFO(InfoText("localized").addValue("path", native));
            return Path(native);
        }
    }
    return Path(FileSys::join(dir, file));
}

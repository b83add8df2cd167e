/*
 * Runs the game engine with no window and no sound for the command-line level tools, and loads a
 * level file the way the game does. The constructor builds a throwaway start directory holding a
 * tiny icon and a subtitle font. It starts the agents over that directory, then points systemdir
 * and userdir at the real data. The destructor undoes this in reverse: agents, then fonts, then
 * the start directory. useScratchUserDir redirects user files into that directory, so they
 * disappear with it.
 */
#include "Headless.h"

#include "level/Level.h"

#include "effect/Font.h"
#include "gengine/AgentPack.h"
#include "gengine/BaseException.h"
#include "gengine/DummySoundAgent.h"
#include "gengine/InstallDirs.h"
#include "gengine/OptionAgent.h"
#include "gengine/Path.h"
#include "gengine/ScriptAgent.h"
#include "gengine/TimerAgent.h"
#include "gengine/VideoAgent.h"

#include "SDL.h"
#include "plan/SubTitleAgent.h"

#include <cstdlib>
#include <cstdio>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isDir(const std::string &path)
{
    struct stat info;
    // False both when stat fails, for example on a missing path, and when the entry exists but is
    // not a directory.
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

/**
 * The display and the subtitles load an icon and a font when they start;
 * a data directory of fixture levels need not have them, so they start
 * over a small directory of their own.
 */
std::string makeStartDir()
{
    // mkdtemp rewrites the trailing X characters in place, so the array must be writable and holds
    // the real directory name afterwards.
    char pattern[] = "/tmp/tidepool-level-XXXXXX";
    if (!::mkdtemp(pattern)) {
        throw PathException(InfoText("cannot create dir").addValue("dir", pattern));
    }
    std::string dir = pattern;
    ::mkdir((dir + "/images").c_str(), 0777);
    ::mkdir((dir + "/font").c_str(), 0777);
    // A 2x2 32-bit surface with zero masks; if it cannot be created, no icon file is written and
    // start-up goes on.
    SDL_Surface *icon = SDL_CreateRGBSurface(SDL_SWSURFACE, 2, 2, 32, 0, 0, 0, 0);
    if (icon) {
        SDL_SaveBMP(icon, (dir + "/images/icon.png").c_str());
        SDL_FreeSurface(icon);
    }
    // Uses the source tree's subtitle font when it is readable, otherwise a system font path;
    // symlink does not check that its target exists.
    std::string font = std::string(TIDEPOOL_SOURCE_DATA) + "/font/font_subtitle.ttf";
    if (::access(font.c_str(), R_OK) != 0) {
        font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    }
    // Only a failed link throws; the mkdir calls above are unchecked, and a missing font directory
    // shows up here as the link failing.
    if (::symlink(font.c_str(), (dir + "/font/font_subtitle.ttf").c_str()) != 0) {
        throw PathException(InfoText("cannot link font").addValue("font", font));
    }
    return dir;
}

// nftw callback: a nonzero return stops the walk, so the first entry that cannot be removed ends
// the cleanup. FTW_DEPTH visits children before their directory, which is then empty for
// std::remove, and FTW_PHYS keeps the walk off link targets.
int removeEntry(const char *path, const struct stat *, int, struct FTW *)
{
    return std::remove(path) == 0 ? 0 : -1;
}

/** The directory was made by makeStartDir; links in it are removed, never followed. */
void removeStartDir(const std::string &dir)
{
    ::nftw(dir.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
}

}

// The dummy drivers must be in the environment before any agent starts SDL.
Headless::Headless(const std::string &systemdir)
    : m_startDir(makeStartDir())
{
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    Font::init();
    m_pack.reset(new AgentPack());
    m_pack->addAgent(new ScriptAgent());
    m_pack->addAgent(new OptionAgent());
    m_pack->addAgent(new VideoAgent());
    m_pack->addAgent(new DummySoundAgent());
    m_pack->addAgent(new SubTitleAgent());
    m_pack->addAgent(new TimerAgent());
    m_pack->init("30video");
    // The option agent is fetched only after the first init call. The start directory is set as
    // both data directories before the second init, the call that starts the display and
    // subtitles.
    OptionAgent *options = OptionAgent::instance();
    options->setParam("sound", "0");
    options->setParam("systemdir", m_startDir);
    options->setParam("userdir", m_startDir);
    m_pack->init();
    // Start-up is done, so level files and scripts now resolve against the real data directory.
    options->setParam("systemdir", systemdir);
    // The tools write nothing; user files are looked up where the data is.
    options->setParam("userdir", systemdir);
}

Headless::~Headless()
{
    // Agents shut down before fonts and before the start directory is deleted, because they may
    // still use either while shutting down.
    m_pack->shutdown();
    m_pack.reset();
    Font::shutdown();
    removeStartDir(m_startDir);
}

std::string Headless::defaultSystemDir(const char * /*argv0*/)
{
    // Tried in order: installed data found from the running program's path, then the install-time
    // data directory if it exists, then the source tree's data.
    const std::string installed = InstallDirs::installedData(InstallDirs::programPath());
    if (!installed.empty()) {
        return installed;
    }
    if (isDir(TIDEPOOL_INSTALL_DATA)) {
        return TIDEPOOL_INSTALL_DATA;
    }
    return TIDEPOOL_SOURCE_DATA;
}

std::string Headless::defaultCodename(const std::string &file)
{
    // Examples: "levels/reef.lua" gives "reef", "a.b.c" gives "a.b", ".hidden" keeps its leading
    // dot (dot == 0), and "dir/" gives "".
    std::string::size_type slash = file.rfind('/');
    std::string base = slash == std::string::npos ? file : file.substr(slash + 1);
    std::string::size_type dot = base.rfind('.');
    return dot == std::string::npos || dot == 0 ? base : base.substr(0, dot);
}

void Headless::useScratchUserDir()
{
    // The mkdir result is ignored, so an existing directory is reused; it lies inside the start
    // directory, which the destructor removes.
    std::string dir = m_startDir + "/user";
    ::mkdir(dir.c_str(), 0777);
    OptionAgent::instance()->setParam("userdir", dir);
}

Level *Headless::loadLevel(const std::string &file, const std::string &codename)
{
    // The unique_ptr frees the level if loading or the room check throws; release hands ownership
    // to the caller only on success.
    std::unique_ptr<Level> level(new Level(codename, Path::nativePath(file), 0));
    level->loadLevel();
    if (!level->hasRoom()) {
        throw LogicException(InfoText("level has no room").addValue("file", file));
    }
    return level.release();
}

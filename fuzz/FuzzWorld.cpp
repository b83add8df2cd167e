/*
 * Sets up one process-wide game engine for fuzzing: SDL on dummy video and audio drivers, a
 * temporary user directory, a clock that never advances, and a state manager whose bottom is a
 * do-nothing state. FuzzWorld::instance builds it on first use and, as a function-local static,
 * tears it down at program exit. FuzzPlay pushes one level onto that manager for its own lifetime;
 * cycles() steps the timer and the game frame by frame, and its destructor pops everything above
 * the bottom state. Every level shares the namespace globals g_desc for its name and description
 * and g_status for its run status.
 */
#include "FuzzWorld.h"

#include "level/DescFinder.h"
#include "level/Level.h"
#include "level/LevelStatus.h"

#include "effect/Font.h"
#include "gengine/AgentPack.h"
#include "gengine/BaseException.h"
#include "gengine/DummySoundAgent.h"
#include "gengine/InputAgent.h"
#include "gengine/Log.h"
#include "gengine/OptionAgent.h"
#include "gengine/Path.h"
#include "gengine/ScriptAgent.h"
#include "gengine/TimerAgent.h"
#include "gengine/VideoAgent.h"
#include "plan/GameState.h"
#include "plan/StateManager.h"
#include "plan/SubTitleAgent.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

/** Time stands still: no frame waits. */
class StillClock : public TimerAgent::Clock {
    public:
        // A fixed tick value and a delay that returns at once, so no frame waits.
        unsigned getTicks() override { return 1000; }
        void delay(unsigned) override {}
        bool isShiftHeld() override { return false; }
};

// Pushed first and never popped: FuzzPlay's destructor stops at one state.
class BottomState : public GameState {
    public:
        const char *getName() const override { return "state_bottom"; }
    protected:
        void ownInitState() override {}
        void ownUpdateState() override {}
        void ownPauseState() override {}
        void ownResumeState() override {}
        void ownCleanState() override {}
};

class FixedDesc : public DescFinder {
    public:
        std::string findLevelName(const std::string &) const override { return "Fuzz room"; }
        std::string findDesc(const std::string &) const override { return "fuzz"; }
};

FixedDesc g_desc;
LevelStatus *g_status = nullptr;
}

FuzzWorld::FuzzWorld()
{
    // Overwrite set to 1, so the dummy drivers are forced regardless of the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    char pattern[] = "/tmp/tidepool-fuzz-XXXXXX";
    // mkdtemp fills in the pattern in place; without a directory nothing can run.
    if (!mkdtemp(pattern)) {
        abort();
    }
    m_userDir = pattern;
    setLogLevel(LOG_LEVEL_ERROR - 1);
    Font::init();
    m_pack.reset(new AgentPack());
    m_pack->addAgent(new ScriptAgent());
    m_pack->addAgent(new OptionAgent());
    m_pack->addAgent(new VideoAgent());
    m_pack->addAgent(new DummySoundAgent());
    m_pack->addAgent(new TimerAgent(new StillClock()));
    m_pack->addAgent(new InputAgent());
    m_pack->addAgent(new SubTitleAgent());
    // Parameters are set between this call and the plain init() below, so the second call sees
    // them.
    m_pack->init("30video");
    OptionAgent *options = OptionAgent::instance();
    options->setParam("sound", "0");
    options->setParam("lang", "en");
    options->setParam("systemdir", dataDir());
    options->setParam("userdir", m_userDir);
    m_pack->init();
    // Created after the agents start; createLevel relies on it.
    g_status = new LevelStatus();
    m_manager.reset(new StateManager());
    m_manager->pushState(nullptr, new BottomState());
}

FuzzWorld::~FuzzWorld()
{
    // Teardown runs in reverse of construction: states, status, agents, fonts, then the files.
    m_manager.reset();
    delete g_status;
    m_pack->shutdown();
    m_pack.reset();
    Font::shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(m_userDir, ignored);
}

FuzzWorld &FuzzWorld::instance()
{
    static FuzzWorld world;
    return world;
}

std::string FuzzWorld::dataDir()
{
    return TIDEPOOL_SOURCE_DATA;
}

void FuzzWorld::writeUserFile(const std::string &file, const std::string &content) const
{
    const std::filesystem::path path = m_userDir + "/" + file;
    // Creates missing parent directories; trunc replaces any earlier content.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

void FuzzWorld::clearUserDir() const
{
    std::error_code ignored;
    // Removes the contents but keeps the directory itself; errors are ignored.
    for (const auto &entry : std::filesystem::directory_iterator(m_userDir, ignored)) {
        std::filesystem::remove_all(entry.path(), ignored);
    }
}

Level *FuzzWorld::createLevel(const std::string &codename, const std::string &file)
{
    std::unique_ptr<Level> level(new Level(codename, Path::nativePath(file), 3));
    level->fillDesc(&g_desc);
    g_status->prepareRun(codename, "", -1, "");
    level->fillStatus(g_status);
    // Ownership passes to the caller.
    return level.release();
}

FuzzPlay::FuzzPlay(const std::string &codename, const std::string &file)
    : m_level(nullptr)
{
    // Calling instance() first guarantees g_status exists before createLevel uses it.
    StateManager *manager = FuzzWorld::instance().manager();
    m_level = FuzzWorld::createLevel(codename, file);
    manager->pushState(manager->top(), m_level);
}

FuzzPlay::~FuzzPlay()
{
    StateManager *manager = FuzzWorld::instance().manager();
    try {
        // Pops every state above the bottom one.
        while (manager->size() > 1) {
            manager->popState(manager->top());
        }
        // Deletes the states taken off.
        manager->updateGame();
    } catch (const BaseException &) {
        // Turns a throwing teardown into a crash the fuzzer reports.
        abort();
    }
}

void FuzzPlay::cycles(int count)
{
    StateManager *manager = FuzzWorld::instance().manager();
    for (int i = 0; i < count; ++i) {
        // The timer is stepped before each game update.
        TimerAgent::instance()->update();
        manager->updateGame();
    }
}

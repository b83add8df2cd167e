/*
 * Builds the agents, starts them in stages, runs the frame loop and shuts them down. The
 * constructor creates the pack and its agents. init then starts them in named stages, parsing
 * options and running the init script between stages, and picks a sound agent. run updates every
 * agent until m_quit is set, either by a "quit" message or by a stop signal turned into one.
 * Messages to "App" also step the log level or flush stdout, and a change of the "loglevel" option
 * is applied to the process.
 */
#include "game/Application.h"

#include "game/GameAgent.h"

#include "effect/Font.h"
#include "gengine/AgentPack.h"
#include "gengine/DummySoundAgent.h"
#include "gengine/InputAgent.h"
#include "gengine/KeyMap.h"
#include "gengine/Log.h"
#include "gengine/MessagerAgent.h"
#include "gengine/OptionAgent.h"
#include "gengine/OptionParams.h"
#include "gengine/Path.h"
#include "gengine/Random.h"
#include "gengine/SDLSoundAgent.h"
#include "gengine/ScriptAgent.h"
#include "gengine/SimpleMsg.h"
#include "gengine/StopSignal.h"
#include "gengine/StringMsg.h"
#include "gengine/TextTool.h"
#include "gengine/TimerAgent.h"
#include "gengine/VideoAgent.h"
#include "plan/SubTitleAgent.h"

#include <cstdio>

namespace {
// Registers each documented command-line parameter with its type and help text; the key and pad
// entries come from KeyMap's tables.
void addDocumentedParams(OptionParams &params)
{
    params.addParam("cache_images", OptionParams::TYPE_BOOLEAN, "Cache images (default=true)");
    params.addParam("fullscreen", OptionParams::TYPE_BOOLEAN, "Turn fullscreen on/off");
    params.addParam("lang", OptionParams::TYPE_STRING, "2-letter code (e.g., en, cs, fr, de)");
    params.addParam("loglevel", OptionParams::TYPE_NUMBER, "Debug with loglevel 7 (default=6)");
    params.addParam("scale", OptionParams::TYPE_NUMBER,
        "Window size as a multiple of 320x240 (default: fits the desktop)");
    params.addParam("show_steps", OptionParams::TYPE_BOOLEAN, "Show a step counter in levels");
    params.addParam("sound", OptionParams::TYPE_BOOLEAN, "Turn sound on/off");
    params.addParam("sound_frequency", OptionParams::TYPE_NUMBER,
        "Sound sample rate (default=44100)");
    params.addParam("speech", OptionParams::TYPE_STRING, "Lang for speech");
    params.addParam("subtitles", OptionParams::TYPE_BOOLEAN, "Enable subtitles");
    params.addParam("systemdir", OptionParams::TYPE_PATH, "Path to game data");
    params.addParam("userdir", OptionParams::TYPE_PATH, "Path to game data");
    params.addParam("volume_music", OptionParams::TYPE_NUMBER, "Music volume in percentage");
    params.addParam("volume_sound", OptionParams::TYPE_NUMBER, "Sound volume in percentage");
    params.addParam("warn_stuck", OptionParams::TYPE_BOOLEAN,
        "The fish say when no way out is left (default=true)");
    params.addParam("worldmap", OptionParams::TYPE_STRING, "Path to the worldmap file");
    params.addParam("reduced_motion", OptionParams::TYPE_BOOLEAN,
        "No waves, pulses or rolling stripes (default=false)");
    params.addParam("subtitle_size", OptionParams::TYPE_STRING, "Subtitles normal or large");
    // One string parameter "key_" plus the action's name per key action, its help ending with the
    // default keys.
    for (const KeyMap::Action &action : KeyMap::actions()) {
        params.addParam(std::string("key_") + action.name, OptionParams::TYPE_STRING,
            std::string("Key to ") + action.help + " (default=" + action.defaults + ")");
    }
    // One numeric parameter "joy_" plus the button's name per pad button, its help ending with the
    // default button number.
    for (const KeyMap::PadButton &button : KeyMap::padButtons()) {
        params.addParam(std::string("joy_") + button.name, OptionParams::TYPE_NUMBER,
            std::string("The ") + button.help + " (default="
                + TextTool::toText(button.defaultButton) + ")");
    }
}

// Bounds for inc_loglevel and dec_loglevel; a step that would leave them is ignored.
const int MAX_LOG_LEVEL = 7;
const int MIN_LOG_LEVEL = 3;
}

// m_stopsSeen starts at the current count, so only signals arriving after construction trigger a
// quit.
Application::Application()
    : m_quit(false), m_stopsSeen(StopSignal::count())
{
    // Font is started before any agent exists; the catch below stops it again because the
    // destructor will not run.
    Random::init();
    Font::init();
    try {
        // The pack's own constructor creates and starts the message bus, and it throws when
        // another pack already exists.
        m_agents.reset(new AgentPack());
        // The pack orders agents by name; this is only the order of creation.
        // The sound agent is chosen during start-up.
        m_agents->addAgent(new ScriptAgent());
        m_agents->addAgent(new OptionAgent());
        m_agents->addAgent(new VideoAgent());
        m_agents->addAgent(new InputAgent());
        m_agents->addAgent(new SubTitleAgent());
        m_agents->addAgent(new GameAgent());
        m_agents->addAgent(new TimerAgent());
    } catch (...) {
        // No destructor runs for a half-built application.
        m_agents.reset();
        Font::shutdown();
        throw;
    }
}

Application::~Application()
{
    // Reverse of the constructor: the agents are deleted first, then the font library stops.
    m_agents.reset();
    Font::shutdown();
}

void Application::init(int argc, const char *const argv[])
{
    // The listener is added before any option is set, so "param_changed" for "loglevel" reaches
    // receiveString.
    MessagerAgent::instance()->addListener(this);
    // Starts only the agents whose names sort before "30video", which include what option parsing
    // and the init script need.
    m_agents->init("30video");

    OptionAgent *options = OptionAgent::instance();
    registerWatcher("loglevel");
    // The option starts at the log level already in effect, so nothing changes unless the command
    // line or a script sets it.
    options->setDefault("loglevel", getLogLevel());

    OptionParams params;
    addDocumentedParams(params);
    // Command-line values are parsed before the init script runs.
    options->parseCmdOpt(argc, argv, params);

    // Throws ResourceException, naming both data directories, when the script is missing.
    runInitScript();

    // Opens the display.
    m_agents->init("50timer");
    // Sound is chosen only after options and the init script, so their "sound" setting counts;
    // init("") then starts every agent still waiting.
    prepareSound();
    m_agents->init("");
}

void Application::prepareSound()
{
    // The pointer owns the agent until the pack takes it; if addAgent throws, it is deleted here.
    std::unique_ptr<SoundAgent> sound;
    if (OptionAgent::instance()->getBool("sound", true)) {
        sound.reset(new SDLSoundAgent());
        try {
            // The real agent is initialised at once, so a failing audio device is found while the
            // silent fallback can still replace it.
            sound->init();
        } catch (const BaseException &e) {
            // A machine without a usable audio device still plays, silently.
            LOG_WARNING(e.info());
            sound.reset();
        }
    }
    if (!sound) {
        // Initialised with the agents after the display, in name order.
        sound.reset(new DummySoundAgent());
    }
    m_agents->addAgent(sound.get());
    // Released only after addAgent succeeded, when the pack owns the agent.
    sound.release();
}

void Application::runInitScript()
{
    Path init = Path::dataReadPath("script/init.lua");
    if (!init.exists()) {
        OptionAgent *options = OptionAgent::instance();
        throw ResourceException(InfoText("init file not found")
                                    .addValue("path", init.getNative())
                                    .addValue("systemdir", options->getParam("systemdir"))
                                    .addValue("userdir", options->getParam("userdir"))
                                    .addValue("hint", "try command line option \"systemdir=path/to/data\""));
    }
    ScriptAgent::instance()->doFile(init);
}

void Application::run()
{
    // Checking before the first update catches a signal that arrived during init.
    checkStopSignal();
    while (!m_quit) {
        m_agents->update();
        checkStopSignal();
    }
}

// Comparing counts rather than a flag means several signals between two checks send a single
// "quit".
void Application::checkStopSignal()
{
    const int stops = StopSignal::count();
    if (stops != m_stopsSeen) {
        m_stopsSeen = stops;
        LOG_INFO(InfoText("stop signal, quitting"));
        // Addressed to "App", the listener name of this object, whose receiveSimple sets m_quit.
        SimpleMsg("App", "quit").send();
    }
}

void Application::shutdown()
{
    m_agents->shutdown();
}

void Application::receiveSimple(const SimpleMsg *msg)
{
    if (msg->getName() == "quit") {
        m_quit = true;
    } else if (msg->getName() == "inc_loglevel") {
        // Example: at level 7, the step to 8 exceeds MAX_LOG_LEVEL and is ignored.
        int level = getLogLevel() + 1;
        if (level <= MAX_LOG_LEVEL) {
            OptionAgent::instance()->setParam("loglevel", level);
        }
    } else if (msg->getName() == "dec_loglevel") {
        int level = getLogLevel() - 1;
        if (level >= MIN_LOG_LEVEL) {
            OptionAgent::instance()->setParam("loglevel", level);
        }
    } else if (msg->getName() == "flush_stdout") {
        fflush(stdout);
    } else {
        LOG_WARNING(InfoText("unknown msg").addValue("msg", msg->describe()));
    }
}

void Application::receiveString(const StringMsg *msg)
{
    if (msg->getName() == "param_changed") {
        if (msg->getValue() == "loglevel") {
            // Every change of the option, including by inc_loglevel or dec_loglevel, is applied to
            // the process here.
            setLogLevel(OptionAgent::instance()->getInt("loglevel", 0));
        }
    } else {
        LOG_WARNING(InfoText("unknown msg").addValue("msg", msg->describe()));
    }
}

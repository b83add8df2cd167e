/*
 * Tests the program end to end in two ways. One runs the built binary in a child process, with
 * arguments, environment settings and a temporary working folder. The other builds an Application
 * in the test process on a small generated data set. Child runs capture standard output and error
 * in files and check the exit status, the help and config text, log lines and their order, signal
 * handling, and the options file written at exit. In-process tests drive start-up through init,
 * then messages, the main loop and shutdown, and inspect the agents through AgentPack and the
 * singletons. The window test runs only when Xvfb and xdotool are installed.
 */
#include "game/Application.h"
#include "game/GameAgent.h"
#include "gengine/AgentPack.h"
#include "gengine/DummySoundAgent.h"
#include "gengine/Log.h"
#include "gengine/OptionAgent.h"
#include "gengine/SDLSoundAgent.h"
#include "gengine/ScriptAgent.h"
#include "gengine/ScriptState.h"
#include "gengine/StopSignal.h"
#include "gengine/SimpleMsg.h"
#include "gengine/StringMsg.h"
#include "gengine/TimerAgent.h"
#include "gengine/VideoAgent.h"
#include "plan/GameState.h"
#include "plan/StateManager.h"

#include "gengine/TestSupport.h"
#include "VirtualDisplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <thread>
#include <cstdlib>
#include <memory>
#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using testsupport::captureLog;
using testsupport::contains;
using testsupport::TempDir;
using testsupport::writeMediaFiles;
using testsupport::writeWorldMapFiles;
using xserver::xdotool;

namespace {

// The child's exit code, or -1 if it did not exit normally, with its captured standard output and
// error.
struct ProgramRun {
        int status;
        std::string out;
        std::string err;
};

/** The build folder: from the environment, else from where this test runs. */
std::string buildDir()
{
    // An explicit build folder wins; an empty value counts as unset.
    const char *dir = getenv("TIDEPOOL_BINARY_DIR");
    if (dir && *dir) {
        return dir;
    }
    char self[4096];
    // Readlink adds no terminator, so one byte is kept free and the returned length builds the
    // string.
    ssize_t size = readlink("/proc/self/exe", self, sizeof(self) - 1);
    if (size <= 0) {
        return ".";
    }
    std::string path(self, static_cast<std::size_t>(size));
    // <build>/tests/game/test_game
    for (int i = 0; i < 3; ++i) {
        // Three cuts remove the file name, then "game", then "tests", which leaves the build
        // folder.
        path.erase(path.rfind('/'));
    }
    return path;
}

std::string binary()
{
    return buildDir() + "/src/game/tidepool";
}

/**
 * Starts the built program in dir with the given arguments; env holds
 * NAME=value settings added to the program's environment. Its output goes
 * to files in dir.
 */
pid_t startProgram(const TempDir &dir, const std::vector<std::string> &args,
    const std::vector<std::string> &env = {})
{
    const std::string out = dir.file("stdout.txt");
    const std::string err = dir.file("stderr.txt");
    // argv[0] is the binary's path, so the program's usage line names that path.
    std::vector<std::string> argv = {binary()};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char *> raw;
    for (std::string &arg : argv) {
        // Execv needs non-const char pointers. They point into argv's strings, which stay alive
        // until execv.
        raw.push_back(&arg[0]);
    }
    raw.push_back(nullptr);
    // After fork only the child (pid 0) sets up files and calls execv; the parent returns the pid
    // at once.
    pid_t pid = fork();
    if (pid == 0) {
        int outFd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int nullFd = open("/dev/null", O_RDONLY);
        // If a capture file cannot be opened or dir cannot be entered, the child ends with 127,
        // and finishProgram reports that as the status.
        if (outFd < 0 || errFd < 0 || nullFd < 0 || chdir(dir.path().c_str()) != 0) {
            _exit(127);
        }
        // Standard input reads from /dev/null, so the program never waits on the test's input.
        dup2(nullFd, 0);
        dup2(outFd, 1);
        dup2(errFd, 2);
        for (const std::string &setting : env) {
            // A setting is split at its first '=', so the value keeps any later '='.
            std::string::size_type eq = setting.find('=');
            setenv(setting.substr(0, eq).c_str(), setting.substr(eq + 1).c_str(), 1);
        }
        execv(raw[0], raw.data());
        // Reached only if execv returns, which it does only on failure.
        _exit(127);
    }
    return pid;
}

/** Waits for the program started in dir to end. */
ProgramRun finishProgram(const TempDir &dir, pid_t pid)
{
    int status = -1;
    // Blocks until that child ends.
    waitpid(pid, &status, 0);
    ProgramRun run;
    // A child killed by a signal gives -1, which no exit code can match.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = dir.read("stdout.txt");
    run.err = dir.read("stderr.txt");
    return run;
}

ProgramRun runProgram(const TempDir &dir, const std::vector<std::string> &args,
    const std::vector<std::string> &env = {})
{
    return finishProgram(dir, startProgram(dir, args, env));
}

// Every parameter in this order and wording; the help test compares the program's whole output
// with it.
const char *const HELP =
    "  -h, --help               Show this help\n"
    "  -v, --version            Show version\n"
    "  -c, --config             Show config\n"
    "\n"
    "Config variables:\n"
    "  cache_images=<boolean>      Cache images (default=true)\n"
    "  fullscreen=<boolean>        Turn fullscreen on/off\n"
    "  joy_escape=<number>         The joystick button that leaves the screen (Escape) (default=9)\n"
    "  joy_redo=<number>           The joystick button that redoes a move (default=17)\n"
    "  joy_restart=<number>        The joystick button that restarts the level (default=15)\n"
    "  joy_switch=<number>         The joystick button that switches the fish (default=14)\n"
    "  joy_undo=<number>           The joystick button that undoes a move (default=16)\n"
    "  key_big_down=<string>       Key to move the big fish down (default=s)\n"
    "  key_big_left=<string>       Key to move the big fish left (default=a)\n"
    "  key_big_right=<string>      Key to move the big fish right (default=d)\n"
    "  key_big_up=<string>         Key to move the big fish up (default=w)\n"
    "  key_down=<string>           Key to move the active fish down (default=down)\n"
    "  key_help=<string>           Key to help screen (default=f1)\n"
    "  key_hint=<string>           Key to show a hint (default=h)\n"
    "  key_left=<string>           Key to move the active fish left (default=left)\n"
    "  key_load=<string>           Key to load the saved game (default=f3)\n"
    "  key_options=<string>        Key to options menu (default=f10)\n"
    "  key_redo=<string>           Key to redo a move (default=plus,equals,kp_plus)\n"
    "  key_restart=<string>        Key to restart the level (default=backspace)\n"
    "  key_right=<string>          Key to move the active fish right (default=right)\n"
    "  key_save=<string>           Key to save the game (default=f2)\n"
    "  key_small_down=<string>     Key to move the small fish down (default=k)\n"
    "  key_small_left=<string>     Key to move the small fish left (default=j)\n"
    "  key_small_right=<string>    Key to move the small fish right (default=l)\n"
    "  key_small_up=<string>       Key to move the small fish up (default=i)\n"
    "  key_steps=<string>          Key to show the number of moves (default=f5)\n"
    "  key_subtitles=<string>      Key to subtitles on and off (default=f6)\n"
    "  key_switch=<string>         Key to switch the fish (default=space)\n"
    "  key_undo=<string>           Key to undo a move (default=minus,kp_minus)\n"
    "  key_up=<string>             Key to move the active fish up (default=up)\n"
    "  lang=<string>               2-letter code (e.g., en, cs, fr, de)\n"
    "  loglevel=<number>           Debug with loglevel 7 (default=6)\n"
    "  reduced_motion=<boolean>    No waves, pulses or rolling stripes (default=false)\n"
    "  scale=<number>              Window size as a multiple of 320x240 (default: fits the desktop)\n"
    "  show_steps=<boolean>        Show a step counter in levels\n"
    "  sound=<boolean>             Turn sound on/off\n"
    "  sound_frequency=<number>    Sound sample rate (default=44100)\n"
    "  speech=<string>             Lang for speech\n"
    "  subtitle_size=<string>      Subtitles normal or large\n"
    "  subtitles=<boolean>         Enable subtitles\n"
    "  systemdir=<path>            Path to game data\n"
    "  userdir=<path>              Path to game data\n"
    "  volume_music=<number>       Music volume in percentage\n"
    "  volume_sound=<number>       Sound volume in percentage\n"
    "  warn_stuck=<boolean>        The fish say when no way out is left (default=true)\n"
    "  worldmap=<string>           Path to the worldmap file\n";

TEST(ProgramCommandLine, HelpAndVersionPrintTheirTextAndSucceed)
{
    TempDir dir;
    for (const char *arg : {"-h", "--help"}) {
        ProgramRun run = runProgram(dir, {arg});
        EXPECT_EQ(0, run.status) << arg;
        // Both spellings print the usage line with argv[0], the whole help and a closing blank
        // line.
        EXPECT_EQ("Usage: " + binary() + " [options] [name=value ...]\n" + HELP + "\n", run.out);
    }
    ProgramRun run = runProgram(dir, {"-v"});
    EXPECT_EQ(0, run.status);
    EXPECT_EQ("tidepool 0.9.3\n", run.out);
    EXPECT_EQ("", run.err);
}

TEST(ProgramCommandLine, ConfigListsEveryDocumentedParameter)
{
    TempDir dir;
    // The default user folder is ./.tidepool under the working folder, so this options file is
    // read at start and sets speech.
    dir.write(".tidepool/script/options.lua", "setParam(\"speech\", \"de\")\n");
    // The lang=cs setting comes before -c, and the listing shows it.
    ProgramRun run = runProgram(dir, {"lang=cs", "-c"});
    EXPECT_EQ(0, run.status);
    std::string keys;
    for (const char *name : {"joy_escape", "joy_redo", "joy_restart", "joy_switch", "joy_undo",
             "key_big_down", "key_big_left", "key_big_right", "key_big_up", "key_down",
             "key_help", "key_hint", "key_left", "key_load", "key_options", "key_redo",
             "key_restart", "key_right", "key_save", "key_small_down", "key_small_left",
             "key_small_right", "key_small_up", "key_steps", "key_subtitles", "key_switch",
             "key_undo", "key_up"}) {
        // Every key and joystick parameter is listed with an empty value, since none is set.
        keys += std::string(name) + "=''\n";
    }
    // Parameters come out sorted by name, each as name='value'. Only lang, loglevel, speech and
    // userdir have values here.
    EXPECT_EQ("cache_images=''\nfullscreen=''\n" + keys + "lang='cs'\nloglevel='6'\n"
                                                          "reduced_motion=''\nscale=''\nshow_steps=''\n"
                                                          "sound=''\nsound_frequency=''\nspeech='de'\nsubtitle_size=''\nsubtitles=''\n"
                                                          "systemdir=''\nuserdir='./.tidepool'\nvolume_music=''\nvolume_sound=''\nwarn_stuck=''\n"
                                                          "worldmap=''\n\n",
        run.out);
}

TEST(ProgramCommandLine, LocalesWithoutALanguageLeaveTheDefaultLanguage)
{
    TempDir dir;
    struct Case {
            const char *locale;
            const char *lang;
    };
    // With each of these locales, lang must stay empty.
    const Case cases[] = {{"C", "lang=''"}, {"C.UTF-8", "lang=''"}, {"POSIX", "lang=''"}};
    for (const Case &c : cases) {
        ProgramRun run = runProgram(dir, {"-c"}, {std::string("LC_ALL=") + c.locale});
        EXPECT_EQ(0, run.status) << c.locale;
        EXPECT_TRUE(contains(run.out, std::string("\n") + c.lang + "\n")) << c.locale << run.out;
    }
}

TEST(ProgramCommandLine, BadArgumentsEndStartUpWithAnErrorStatus)
{
    TempDir dir;
    struct Case {
            const char *arg;
            std::string logged;
    };
    const Case cases[] = {
        {"lang=", "ERROR unknown option; arg='lang='; use='" + binary() + " --help'\n"},
        {"timeinterval=50", "ERROR unknown option; name='timeinterval'\n"},
        {"-x", "ERROR unknown option; arg='-x'; use='" + binary() + " --help'\n"},
    };
    for (const Case &c : cases) {
        ProgramRun run = runProgram(dir, {c.arg});
        EXPECT_EQ(1, run.status) << c.arg;
        // The output must begin with the main source file's log tag, and the error line must
        // appear in it.
        EXPECT_EQ(0u, run.err.find("src/game/main:")) << run.err;
        EXPECT_TRUE(contains(run.err, c.logged)) << run.err;
        EXPECT_EQ("", run.out);
    }
}

TEST(ProgramStartUp, MissingInitScriptIsAnError)
{
    TempDir dir;
    // A systemdir with no data means init.lua is missing. The error names the path, both folders
    // and a hint.
    ProgramRun run = runProgram(dir, {"systemdir=" + dir.file("nodata")});
    EXPECT_EQ(1, run.status);
    EXPECT_EQ(0u, run.err.find("src/game/main:")) << run.err;
    EXPECT_TRUE(contains(run.err, "ERROR init file not found; path='" + dir.file("nodata/script/init.lua") + "'; systemdir='" + dir.file("nodata") + "'; userdir='./.tidepool'; "
                                                                                                                                                     "hint='try command line option \"systemdir=path/to/data\"'\n"))
        << run.err;
}

/** The positions of the lines in text; fails for a missing line. */
std::vector<std::string::size_type> positions(const std::string &text,
    const std::vector<std::string> &lines)
{
    std::vector<std::string::size_type> found;
    for (const std::string &line : lines) {
        // A missing line is recorded as npos after the failed expectation.
        std::string::size_type pos = text.find(line);
        EXPECT_NE(std::string::npos, pos) << line << "\n"
                                          << text;
        found.push_back(pos);
    }
    return found;
}

TEST(ProgramStartUp, InitScriptThatQuitsEndsNormallyAfterAnOrderlyShutdown)
{
    TempDir dir;
    writeMediaFiles(dir.file("data"));
    writeWorldMapFiles(dir.file("data"));
    dir.write("data/script/init.lua", "sendMsg('App', 'quit')\n");
    ProgramRun run = runProgram(dir, {"systemdir=data", "loglevel=7"});
    EXPECT_EQ(0, run.status) << run.err;
    // Debug lines start with the command line's loglevel, after the script
    // and option agents have started.
    const std::vector<std::string> started = {"30video", "40sound", "50timer", "60input",
        "70subtitle", "80game"};
    const std::vector<std::string> stopped = {"80game", "70subtitle", "60input", "50timer",
        "40sound", "30video", "20option", "15script",
        "10messager"};
    std::vector<std::string> lines;
    for (const std::string &name : started) {
        lines.push_back("DEBUG init; name='" + name + "'\n");
    }
    for (const std::string &name : stopped) {
        lines.push_back("DEBUG shutdown; name='" + name + "'\n");
    }
    std::vector<std::string::size_type> found = positions(run.err, lines);
    // The sorted positions prove the order: all starts come first, in sequence, then all stops.
    EXPECT_TRUE(std::is_sorted(found.begin(), found.end())) << run.err;
    EXPECT_TRUE(contains(run.err, "src/gengine/BaseAgent:")) << run.err;
    // The script agent starts before loglevel 7 applies, so its debug line must be absent.
    EXPECT_FALSE(contains(run.err, "init; name='15script'")) << "logged before loglevel 7";
    EXPECT_FALSE(contains(run.err, "WARNING")) << run.err;
}

TEST(ProgramStartUp, MissingMediaFilesEndStartUpWithAnError)
{
    // The display needs its icon; the agents started so far still shut down.
    TempDir dir;
    // The init script is empty and there are no media files, so the display fails on its icon.
    dir.write("data/script/init.lua", "");
    ProgramRun run = runProgram(dir, {"systemdir=data", "loglevel=7"});
    EXPECT_EQ(1, run.status);
    EXPECT_TRUE(contains(run.err, "ERROR Load; file='data/images/icon.png'")) << run.err;
    EXPECT_TRUE(contains(run.err, "DEBUG shutdown; name='30video'")) << run.err;
    // Start-up stops at the display: the sound agent never starts.
    EXPECT_FALSE(contains(run.err, "init; name='40sound'")) << run.err;
}

TEST(ProgramStartUp, AFailingAudioDriverOnlyWarnsAndTheGameRunsSilent)
{
    TempDir dir;
    writeMediaFiles(dir.file("data"));
    writeWorldMapFiles(dir.file("data"));
    dir.write("data/script/init.lua", "sendMsg('App', 'quit')\n");
    // An unknown audio driver makes opening the mixer fail.
    ProgramRun run = runProgram(dir, {"systemdir=data", "loglevel=7"},
        {"SDL_AUDIODRIVER=no_such_driver"});
    EXPECT_EQ(0, run.status) << run.err;
    // The mixer's failure is logged by the start-up sequence ...
    const std::string::size_type warning = run.err.find("WARNING Mix_OpenAudio; Mix='");
    ASSERT_NE(std::string::npos, warning) << run.err;
    // Finds the start of the warning's line to check which source file logged it; 21 is the length
    // of "src/game/Application:".
    const std::string::size_type lineStart = run.err.rfind('\n', warning) + 1;
    EXPECT_EQ(0, run.err.compare(lineStart, 21, "src/game/Application:")) << run.err;
    // ... and then the silent agent starts with the others, after the display.
    std::vector<std::string::size_type> found = positions(run.err, {"init; name='30video'"});
    found.push_back(warning);
    for (const char *line : {"init; name='40sound'", "init; name='50timer'",
             "shutdown; name='40sound'"}) {
        // Each search starts at the warning, so the sound agent's start, the timer's start and the
        // sound shutdown must all come after it.
        found.push_back(run.err.find(line, warning));
    }
    EXPECT_TRUE(std::is_sorted(found.begin(), found.end())) << run.err;
}

TEST(ProgramStartUp, FailingInitScriptIsAnErrorButStillShutsDown)
{
    TempDir dir;
    dir.write("data/script/init.lua", "setParam('x', '1')\nerror('broken start')\n");
    ProgramRun run = runProgram(dir, {"systemdir=data", "loglevel=7"});
    EXPECT_EQ(1, run.status);
    EXPECT_TRUE(contains(run.err, "ERROR script failure; error='data/script/init.lua:2: broken start"))
        << run.err;
    EXPECT_TRUE(contains(run.err, "DEBUG shutdown; name='10messager'")) << run.err;
}

TEST(ProgramStartUp, ARunawayInitScriptIsAnErrorButStillShutsDown)
{
    TempDir dir;
    dir.write("data/script/init.lua", "setParam('x', '1')\nwhile true do end\n");
    ProgramRun run = runProgram(dir, {"systemdir=data", "loglevel=7"});
    EXPECT_EQ(1, run.status);
    EXPECT_TRUE(contains(run.err, "ERROR script failure; error='data/script/init.lua:2: script runs too long"))
        << run.err;
    EXPECT_TRUE(contains(run.err, "script='data/script/init.lua'")) << run.err;
    EXPECT_TRUE(contains(run.err, "DEBUG shutdown; name='10messager'")) << run.err;
}

TEST(ProgramStartUp, TerminationAndInterruptQuitInOrderAndKeepThePlaytime)
{
    for (int signalNumber : {SIGTERM, SIGINT}) {
        TempDir dir;
        writeMediaFiles(dir.file("data"));
        writeWorldMapFiles(dir.file("data"));
        dir.write("data/script/init.lua", "");
        pid_t pid = startProgram(dir, {"systemdir=data", "loglevel=7"});
        // Waits up to 400 * 25 ms = 10 s for the last agent to start before sending the signal.
        for (int i = 0; i < 400 && !contains(dir.read("stderr.txt"), "init; name='80game'"); ++i) {
            usleep(25000);
        }
        kill(pid, signalNumber);
        ProgramRun run = finishProgram(dir, pid);
        // Either signal gives a normal exit: status 0 after the ordinary shutdown.
        EXPECT_EQ(0, run.status) << signalNumber << run.err;
        EXPECT_TRUE(contains(run.err, "INFO stop signal, quitting")) << run.err;
        EXPECT_TRUE(contains(run.err, "DEBUG shutdown; name='10messager'")) << run.err;
        // The options file written at exit holds the play time.
        EXPECT_TRUE(contains(dir.read(".tidepool/script/options.lua"), "setParam(\"playtime\", \""))
            << signalNumber;
    }
}

TEST(ProgramWindow, RunsInARealWindowTakesKeysAndQuitsInOrderOnTermination)
{
    // Both tools must be on the PATH, or the test is skipped.
    if (system("command -v Xvfb >/dev/null && command -v xdotool >/dev/null") != 0) {
        GTEST_SKIP() << "needs Xvfb and xdotool";
    }
    xserver::VirtualDisplay display;
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
    TempDir dir;
    writeMediaFiles(dir.file("data"));
    writeWorldMapFiles(dir.file("data"));
    dir.write("data/script/init.lua", "setParam('caption', 'tidepool window test')\n");
    pid_t pid = startProgram(dir, {"systemdir=data", "loglevel=7"},
        {"DISPLAY=" + display.name(), "SDL_VIDEODRIVER=x11"});
    // The world map, the first state, sets its own caption.
    std::string window = xdotool(display.name(), "search --sync --name 'Test map'", 20);
    // Xdotool prints one window id per line, and the first one is used.
    window = window.substr(0, window.find('\n'));
    EXPECT_FALSE(window.empty()) << dir.read("stderr.txt");
    if (!window.empty()) {
        // The global key F11 stores the opposite of "fullscreen".
        xdotool(display.name(), "windowfocus " + window, 20);
        xdotool(display.name(), "key F11", 20);
        // Polls up to 200 * 50 ms = 10 s for the options file to show fullscreen switched on.
        for (int i = 0; i < 200 && !contains(dir.read(".tidepool/script/options.lua"), "setParam(\"fullscreen\", \"1\")"); ++i) {
            usleep(50000);
        }
        EXPECT_TRUE(contains(dir.read(".tidepool/script/options.lua"),
            "setParam(\"fullscreen\", \"1\")"));
    }
    // The stop signal quits through the message bus, as closing the window does.
    kill(pid, SIGTERM);
    ProgramRun run = finishProgram(dir, pid);
    EXPECT_EQ(0, run.status) << run.err;
    // The signal reaches the application as an App->quit message.
    EXPECT_TRUE(contains(run.err, "DEBUG received new message; msg='App->quit'")) << run.err;
    EXPECT_TRUE(contains(run.err, "DEBUG shutdown; name='10messager'")) << run.err;
    EXPECT_TRUE(contains(dir.read(".tidepool/script/options.lua"), "setParam(\"playtime\", \""));
}

/** An application started in-process on a tiny data set. */
class ApplicationTest : public testing::Test {
    protected:
        TempDir dir;
        // Saved when the fixture is built and restored in TearDown, since the tests change the log
        // level for the whole process.
        int savedLevel = getLogLevel();
        std::unique_ptr<Application> app;
        void SetUp() override
        {
            writeMediaFiles(dir.file("data"));
            writeWorldMapFiles(dir.file("data"));
            // Timeinterval is set from the script, while the same name on the command line is
            // rejected as unknown.
            dir.write("data/script/init.lua",
                "setParam('from_init', 'yes')\nsetParam('timeinterval', '5')\n");
        }
        /** Builds the application and runs its start-up with these arguments. */
        void start(const std::vector<std::string> &extra = {})
        {
            std::vector<std::string> args = {"tidepool", "systemdir=" + dir.file("data"),
                "userdir=" + dir.file("user")};
            args.insert(args.end(), extra.begin(), extra.end());
            std::vector<const char *> argv;
            for (const std::string &arg : args) {
                // The pointers into args stay valid through init, since args lives until start
                // returns.
                argv.push_back(arg.c_str());
            }
            app.reset(new Application());
            app->init(static_cast<int>(argv.size()), argv.data());
        }
        void TearDown() override
        {
            // Only an application that was created is shut down, and shutdown comes before it is
            // destroyed.
            if (app) {
                app->shutdown();
                app.reset();
            }
            setLogLevel(savedLevel);
        }
};

TEST_F(ApplicationTest, StartsWithTheInitScriptAndFollowsTheLogLevelParameter)
{
    start();
    EXPECT_EQ("yes", OptionAgent::instance()->getParam("from_init"));
    // Setting the parameter changes the log level at once.
    OptionAgent::instance()->setParam("loglevel", "4");
    EXPECT_EQ(4, getLogLevel());
    struct Case {
            int from;
            const char *msg;
            int to;
    };
    const Case cases[] = {
        {6, "inc_loglevel", 7},
        {7, "inc_loglevel", 7},
        {4, "dec_loglevel", 3},
        {3, "dec_loglevel", 3},
    };
    for (const Case &c : cases) {
        // Raising stops at 7 and lowering stops at 3; both the log level and the parameter follow.
        OptionAgent::instance()->setParam("loglevel", c.from);
        SimpleMsg("App", c.msg).send();
        EXPECT_EQ(c.to, getLogLevel()) << c.msg << " at " << c.from;
        EXPECT_EQ(c.to, OptionAgent::instance()->getInt("loglevel", 0));
    }
}

TEST_F(ApplicationTest, UnknownMessagesOnlyWarn)
{
    start();
    std::string log = captureLog([]() {
        SimpleMsg("App", "jump").send();
        StringMsg("App", "shout", "x").send();
        // The application handles param_changed, so it must not be logged as unknown.
        StringMsg("App", "param_changed", "lang").send();
    },
        LOG_LEVEL_WARNING);
    EXPECT_TRUE(contains(log, "src/game/Application:")) << log;
    EXPECT_TRUE(contains(log, "WARNING unknown msg; msg='App->jump'\n")) << log;
    EXPECT_TRUE(contains(log, "WARNING unknown msg; msg='App->shout(\"x\")'\n")) << log;
    EXPECT_FALSE(contains(log, "param_changed")) << log;
}

TEST_F(ApplicationTest, QuitBeforeTheLoopRunsNoFrame)
{
    start();
    // Quit is sent before the loop starts, so run ends without a single cycle.
    ScriptAgent::instance()->doString("sendMsg('App', 'quit')");
    app->run();
    EXPECT_EQ(0, TimerAgent::instance()->getCycles());
}

TEST_F(ApplicationTest, EveryAgentIsReadyAfterStartUp)
{
    start();
    for (const char *name : {"10messager", "15script", "20option", "30video", "40sound",
             "50timer", "60input", "70subtitle", "80game"}) {
        EXPECT_NO_THROW(AgentPack::getAgent(name)) << name;
    }
}

TEST_F(ApplicationTest, SoundIsSilentWhenSwitchedOffOrWhenTheDeviceFails)
{
    struct Case {
            std::vector<std::string> args;
            const char *driver;
            bool silent;
    };
    const Case cases[] = {
        {{}, "dummy", false},
        {{"sound=0"}, "dummy", true},
        {{}, "no_such_driver", true},
        {{"sound=0"}, "no_such_driver", true},
    };
    // SDL_AUDIODRIVER is process-wide, so it is saved here and restored after the cases.
    const char *saved = getenv("SDL_AUDIODRIVER");
    const std::string savedDriver = saved ? saved : "";
    for (const Case &c : cases) {
        setenv("SDL_AUDIODRIVER", c.driver, 1);
        std::string log = captureLog([&]() { start(c.args); }, LOG_LEVEL_WARNING);
        BaseAgent *sound = AgentPack::getAgent("40sound");
        // Exactly one of the two sound agent types is installed in each case.
        EXPECT_EQ(c.silent, dynamic_cast<DummySoundAgent *>(sound) != nullptr) << c.driver;
        EXPECT_EQ(!c.silent, dynamic_cast<SDLSoundAgent *>(sound) != nullptr) << c.driver;
        // Only the failed device is worth a warning; switching sound off is not.
        EXPECT_EQ(std::string(c.driver) != "dummy" && c.args.empty(),
            contains(log, "WARNING Mix_OpenAudio"))
            << log;
        // The volumes get their defaults either way.
        EXPECT_EQ(90, OptionAgent::instance()->getInt("volume_sound", 0));
        // Each case ends its application before the next case starts a fresh one.
        app->shutdown();
        app.reset();
    }
    setenv("SDL_AUDIODRIVER", savedDriver.c_str(), 1);
}

/** A first state that leaves the stack after a few frames. */
class FewFramesState : public GameState {
    public:
        int updates = 0;
        int limit;
        explicit FewFramesState(int frames)
            : limit(frames) {}
        const char *getName() const override { return "state_few_frames"; }
    protected:
        void ownInitState() override {}
        void ownUpdateState() override
        {
            // Quits in the update where the count reaches limit.
            if (++updates == limit) {
                quitState();
            }
        }
        void ownPauseState() override {}
        void ownResumeState() override {}
        void ownCleanState() override {}
};

TEST_F(ApplicationTest, TheGameRunsFramesUntilTheLastStateLeaves)
{
    start();
    GameAgent *game = AgentPack::getAgentAs<GameAgent>("80game");
    FewFramesState *state = new FewFramesState(3);
    // In place of the world map, so that the stack empties when it leaves.
    game->getManager()->changeState(game->getManager()->top(), state);
    app->run();
    // The emptied stack sends "quit"; that frame still ends.
    EXPECT_EQ(3, TimerAgent::instance()->getCycles());
    // The display surface is still there after the loop ends.
    EXPECT_NE(nullptr, VideoAgent::instance()->getSurface());
}

TEST_F(ApplicationTest, PlaytimeIsStoredAtShutdown)
{
    // A stored playtime of 100 must survive: after shutdown the rewritten file still holds a value
    // starting with 1, below a generated-file header.
    dir.write("user/script/options.lua", "setParam(\"playtime\", \"100\")\n");
    start();
    app->shutdown();
    app.reset();
    std::string config = dir.read("user/script/options.lua");
    EXPECT_EQ(0u, config.find("-- this file is automatically generated\n")) << config;
    EXPECT_TRUE(contains(config, "setParam(\"playtime\", \"1")) << config;
}

/** A first state that asks the program to stop, as a signal does, in its second frame. */
class StoppingState : public FewFramesState {
    public:
        StoppingState()
            : FewFramesState(1000) {}
    protected:
        void ownUpdateState() override
        {
            // The stop is requested in frame 2, and the loop ends after that frame, so the cycle
            // count is 2.
            if (++updates == 2) {
                StopSignal::request();
            }
        }
};

TEST_F(ApplicationTest, AStopSignalEndsTheLoopAfterItsFrame)
{
    start();
    GameAgent *game = AgentPack::getAgentAs<GameAgent>("80game");
    game->getManager()->changeState(game->getManager()->top(), new StoppingState());
    std::string log = captureLog([&]() { app->run(); }, LOG_LEVEL_INFO);
    EXPECT_EQ(2, TimerAgent::instance()->getCycles());
    EXPECT_TRUE(contains(log, "INFO stop signal, quitting")) << log;
}

TEST_F(ApplicationTest, AStopSignalCutsAHangingStartUpScriptShort)
{
    // A budget too big to end the loop: only the signal can.
    dir.write("data/script/init.lua", "while true do end\n");
    // Installed so that the SIGTERM below goes to the program's stop handling rather than ending
    // the test.
    StopSignal::install();
    // Only the Application's constructor sees the unlimited budget; the default is restored right
    // after for any later states.
    ScriptState::setNewStateBudget(LLONG_MAX);
    app.reset(new Application());
    ScriptState::setNewStateBudget(ScriptState::DEFAULT_BUDGET);
    // The signal arrives after 200 ms, while init is stuck in the script.
    std::thread signaller([]() {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        kill(getpid(), SIGTERM);
    });
    const std::vector<std::string> args = {"tidepool", "systemdir=" + dir.file("data"),
        "userdir=" + dir.file("user")};
    std::vector<const char *> argv;
    for (const std::string &arg : args) {
        argv.push_back(arg.c_str());
    }
    std::string error = "(no failure)";
    try {
        app->init(static_cast<int>(argv.size()), argv.data());
    } catch (const ScriptException &e) {
        error = e.what();
    }
    // Joined before the check, so the thread never outlives the test.
    signaller.join();
    EXPECT_TRUE(contains(error, "init.lua:1: script stopped")) << error;
}

}

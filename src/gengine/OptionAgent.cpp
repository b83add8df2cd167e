/*
 * Implements the option agent. The parameter store is an Environ made by ownInit and freed by
 * ownShutdown or the destructor, and every getter and setter forwards to it, so they need ownInit
 * to have run. Changes of systemdir, userdir and lang come back as param_changed messages through
 * the watchers ownInit registers. receiveString hands them to Path and, for a folder, runs that
 * folder's options script through the script agent. storeParam persists one value by replaying the
 * user file into a temporary store that stands in for m_environ.
 */
#include "gengine/OptionAgent.h"

#include "gengine/AgentPack.h"
#include "gengine/BaseException.h"
#include "gengine/Environ.h"
#include "gengine/FileSys.h"
#include "gengine/InstallDirs.h"
#include "gengine/Log.h"
#include "gengine/OptionParams.h"
#include "gengine/Path.h"
#include "gengine/ScriptAgent.h"
#include "gengine/StringMsg.h"
#include "gengine/TextTool.h"
#include "gengine/UnknownMsgException.h"

#include <clocale>
#include <cstring>

namespace {
const char *const CONFIG_FILE = "script/options.lua";

/** Makes another store current for the lifetime of the guard. */
class EnvironSwap {
    private:
        // A reference to the agent's own pointer: while the swap lives, the agent's setParam and
        // getParam reach the replacement store.
        Environ *&m_current;
        Environ *m_kept;
    public:
        EnvironSwap(Environ *&current, Environ *replacement)
            : m_current(current), m_kept(current) { m_current = replacement; }
        // Restoring in the destructor also brings the live store back when doFile or save throws.
        ~EnvironSwap() { m_current = m_kept; }
        EnvironSwap(const EnvironSwap &) = delete;
        EnvironSwap &operator=(const EnvironSwap &) = delete;
};
}

OptionAgent::~OptionAgent()
{
    delete m_environ;
}

OptionAgent *OptionAgent::instance()
{
    return AgentPack::getAgentAs<OptionAgent>("20option");
}

void OptionAgent::ownInit()
{
    // Freeing the previous store lets a second init start with no old values or watchers.
    delete m_environ;
    m_environ = new Environ();
    setParam("version", "0.9.3");
    setParam("package", "tidepool");

    // The lookups of data files follow the folders and the language; the
    // agent watches them before anyone else can, so every other watcher
    // already finds its files in the new place.
    Path::setDataDirs("", "");
    Path::setLanguage("");
    registerWatcher("systemdir");
    registerWatcher("userdir");
    registerWatcher("lang");
    // An installed program finds its data beside it and keeps the player's
    // files in the desktop's data folder; in the build tree both stay
    // relative to the current folder.
    const std::string installed = InstallDirs::installedData(InstallDirs::programPath());
    std::string user = installed.empty() ? "" : InstallDirs::userData();
    if (user.empty()) {
        user = FileSys::join(".", ".tidepool");
    }
    // Setting systemdir before userdir means the system options are read first, while userdir is
    // still unset. Setting userdir next reads the user's file, so its values come after.
    setParam("systemdir", installed);
    setParam("userdir", user);

    // Locale categories are first taken from the environment, then numbers go back to the C
    // locale.
    setlocale(LC_ALL, "");
    // Numbers in scripts and files are always written with a dot.
    setlocale(LC_NUMERIC, "C");
    // A lang set by an options script or earlier wins. The locale fills it only when it is still
    // empty. Passing nullptr to setlocale only queries the category.
    if (getParam("lang").empty()) {
        const std::string lang = localeLanguage(setlocale(LC_MESSAGES, nullptr));
        if (!lang.empty()) {
            setParam("lang", lang);
        }
    }
}

std::string OptionAgent::localeLanguage(const char *locale)
{
    // A one-letter name such as "C" already ends here.
    if (!locale || strlen(locale) < 2) {
        return "";
    }
    const std::string name(locale);
    // The portable locales name no language; their code would only make
    // every localised lookup miss.
    const std::string base = name.substr(0, name.find_first_of(".@"));
    if (base == "C" || base == "POSIX") {
        return "";
    }
    // "de" stays "de" and "pt_BR.UTF-8" gives "pt_BR".
    return name.substr(0, 5);
}

bool OptionAgent::readBool(const std::string &name, bool defaultValue)
{
    // findAgent with dynamic_cast yields null when no option agent is registered, and the caller
    // then gets defaultValue.
    OptionAgent *options = dynamic_cast<OptionAgent *>(AgentPack::findAgent("20option"));
    return options ? options->getBool(name, defaultValue) : defaultValue;
}

void OptionAgent::ownShutdown()
{
    delete m_environ;
    // Nulling the pointer makes the later delete in the destructor do nothing.
    m_environ = nullptr;
    Path::setDataDirs("", "");
    Path::setLanguage("");
}

void OptionAgent::receiveString(const StringMsg *msg)
{
    if (msg->getName() == "param_changed") {
        if (msg->getValue() == "systemdir") {
            // Path takes both folders together, so each change passes the current value of the
            // other one too.
            Path::setDataDirs(getParam("systemdir"), getParam("userdir"));
            readSystemConfig();
            return;
        }
        if (msg->getValue() == "userdir") {
            Path::setDataDirs(getParam("systemdir"), getParam("userdir"));
            readUserConfig();
            return;
        }
        if (msg->getValue() == "lang") {
            Path::setLanguage(getParam("lang"));
            return;
        }
    }
    // Any other message, or a param_changed of another parameter, is refused by throwing.
    throw UnknownMsgException(*msg);
}

void OptionAgent::readSystemConfig()
{
    readConfig(Path::dataSystemPath(CONFIG_FILE).getNative());
}

void OptionAgent::readUserConfig()
{
    readConfig(Path::dataUserPath(CONFIG_FILE).getNative());
}

void OptionAgent::readConfig(const std::string &path)
{
    Path file = Path::nativePath(path);
    // A missing file is skipped without a word. A failing script only logs a warning, so start-up
    // goes on with the values set before the error.
    if (file.exists()) {
        try {
            ScriptAgent::instance()->doFile(file);
        } catch (const BaseException &e) {
            LOG_WARNING(e.info());
        }
    }
}

void OptionAgent::setParam(const std::string &name, const std::string &value)
{
    m_environ->setParam(name, value);
}

void OptionAgent::setParam(const std::string &name, long long value)
{
    m_environ->setParam(name, value);
}

std::string OptionAgent::getParam(const std::string &name, const std::string &defaultValue) const
{
    return m_environ->getParam(name, defaultValue);
}

int OptionAgent::getInt(const std::string &name, int defaultValue) const
{
    return m_environ->getInt(name, defaultValue);
}

bool OptionAgent::getBool(const std::string &name, bool defaultValue) const
{
    return m_environ->getBool(name, defaultValue);
}

void OptionAgent::addWatcher(const std::string &name, BaseMsg *msg)
{
    m_environ->addWatcher(name, msg);
}

void OptionAgent::removeWatchers(const std::string &listenerName)
{
    m_environ->removeWatchers(listenerName);
}

void OptionAgent::setDefault(const std::string &name, const std::string &value)
{
    // getParam returns the present value or the given one, and either is written back. An absent
    // name therefore ends holding value.
    setParam(name, getParam(name, value));
}

void OptionAgent::setDefault(const std::string &name, int value)
{
    // A value that getInt cannot read falls back to value. A readable one is stored again in
    // decimal.
    setParam(name, getInt(name, value));
}

void OptionAgent::storeParam(const std::string &name, long long value)
{
    storeParam(name, TextTool::toText(value));
}

void OptionAgent::storeParam(const std::string &name, const std::string &value)
{
    // dataWritePath may throw, so path gets its real value inside the try.
    Path path = Path::nativePath("");
    try {
        path = Path::dataWritePath(CONFIG_FILE);
    } catch (const PathException &e) {
        // The warning is given once per agent. Every later failure still keeps the value in
        // memory.
        if (!m_unsavedWarned) {
            m_unsavedWarned = true;
            LOG_WARNING(InfoText("options are not saved, the game goes on without saving them")
                            .addValue("error", e.what()));
        }
        setParam(name, value);
        return;
    }
    {
        // The file's own setParam calls fill a fresh store without watchers,
        // so the file keeps exactly what it held plus this parameter.
        Environ stored;
        // From here, the options script's setParam calls write into stored, so the live store sees
        // no repeated values and fires no watchers.
        EnvironSwap swap(m_environ, &stored);
        if (path.exists()) {
            try {
                ScriptAgent::instance()->doFile(path);
            } catch (const BaseException &e) {
                LOG_WARNING(e.info());
                // Rewriting would throw away whatever the file held; keep it.
                const std::string backup = path.getNative() + ".bak";
                try {
                    // The backup is overwritten whole with the old file's bytes. A failed copy is
                    // only logged, and the rewrite below still happens.
                    FileSys::replaceFile(backup, FileSys::readFile(path.getNative()));
                    LOG_WARNING(InfoText("unreadable config kept as backup")
                                    .addValue("file", path.getNative())
                                    .addValue("backup", backup));
                } catch (const BaseException &copyError) {
                    LOG_WARNING(copyError.info());
                }
            }
        }
        stored.setParam(name, value);
        // The file is written from stored alone, that is, what it held plus this one parameter.
        stored.save(path);
    }
    // Outside the block the swap has restored m_environ, so this call reaches the live store and
    // its watchers. If save threw, it is never reached.
    setParam(name, value);
}

std::string OptionAgent::getHelpText(const OptionParams &params) const
{
    return "Usage: " + getParam("program") + " [options] [name=value ...]\n"
                                             "  -h, --help               Show this help\n"
                                             "  -v, --version            Show version\n"
                                             "  -c, --config             Show config\n"
                                             "\n"
                                             "Config variables:\n"
        + params.getHelp();
}

void OptionAgent::parseCmdOpt(int argc, const char *const argv[], const OptionParams &params)
{
    if (argc > 0) {
        // With argc 0 the program parameter stays unset and the help text shows an empty name.
        setParam("program", argv[0]);
    }
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Any argument beginning with "-" is an option, and only the six spellings below are
        // known.
        if (TextTool::startsWith(arg, "-")) {
            if (arg == "-h" || arg == "--help") {
                throw HelpException(InfoText(getHelpText(params)));
            } else if (arg == "-v" || arg == "--version") {
                throw HelpException(InfoText(getParam("package") + " " + getParam("version")));
            } else if (arg == "-c" || arg == "--config") {
                throw HelpException(InfoText(params.getConfig(*m_environ)));
            }
            throw LogicException(InfoText("unknown option").addValue("arg", arg).addValue("use", getParam("program") + " --help"));
        }
        std::string::size_type equal = arg.find('=');
        // Rejects an argument without "=" and one with nothing after it, such as "lang=".
        if (equal == std::string::npos || equal + 1 == arg.size()) {
            throw LogicException(InfoText("unknown option").addValue("arg", arg).addValue("use", getParam("program") + " --help"));
        }
        // The split is at the first "=": "a=b=c" sets a to "b=c".
        const std::string name = arg.substr(0, equal);
        // The name is checked against the documented parameters before anything is set.
        params.checkValidity(name);
        setParam(name, arg.substr(equal + 1));
    }
}

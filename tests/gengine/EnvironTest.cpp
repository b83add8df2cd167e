/*
 * Tests Environ's string parameters: their typed getters, change logging, and the watchers that
 * send a StringMsg through the messager when a value changes. Watcher is a listener that records
 * the value of each string message it gets. The fixture's pack supplies the messager, both
 * watchers listen from SetUp, and watch registers a message whose value is the parameter name.
 * captureLog returns the log text written during a call. The last test covers OptionParams, the
 * table of known parameters and their help lines.
 */
#include "gengine/Environ.h"
#include "gengine/MessagerAgent.h"
#include "gengine/OptionParams.h"
#include "gengine/StringMsg.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testsupport::captureLog;
using testsupport::contains;

namespace {

class Watcher : public BaseListener {
    private:
        std::string m_name;
    public:
        std::vector<std::string> got;
        explicit Watcher(const std::string &name)
            : m_name(name) {}
        const char *getName() const override { return m_name.c_str(); }
        void receiveString(const StringMsg *msg) override { got.push_back(msg->getValue()); }
};

class EnvironTest : public testing::Test {
    protected:
        AgentPack pack;
        Environ env;
        Watcher first{"first"};
        Watcher second{"second"};
        void SetUp() override
        {
            MessagerAgent::instance()->addListener(&first);
            MessagerAgent::instance()->addListener(&second);
        }
        void watch(Watcher &watcher, const std::string &param)
        {
            env.addWatcher(param, new StringMsg(watcher.getName(), "param_changed", param));
        }
};

TEST_F(EnvironTest, EmptyValueExistsButTypedGettersFallBackSilently)
{
    watch(first, "lang");
    // Setting an empty value on an absent parameter neither logs nor notifies. Yet the parameter
    // then exists: getParam returns "" instead of the default.
    std::string log = captureLog([&]() { env.setParam("lang", ""); });
    EXPECT_EQ("", log);
    EXPECT_TRUE(first.got.empty());
    EXPECT_EQ("", env.getParam("lang", "d"));
    EXPECT_EQ("d", env.getParam("absent", "d"));
    log = captureLog([&]() {
        // For an empty value both typed getters return their default without a warning.
        EXPECT_EQ(5, env.getInt("lang", 5));
        EXPECT_TRUE(env.getBool("lang", true));
    });
    EXPECT_EQ("", log);
}

TEST_F(EnvironTest, ChangeIsLoggedAndSignalledOnlyWhenTheValueDiffers)
{
    watch(first, "sound");
    watch(second, "sound");
    std::string log = captureLog([&]() {
        // The repeated "0" and the integer 0LL equal the stored text, so only the first call logs
        // and notifies. The equal find and rfind below show a single setParam line.
        env.setParam("sound", "0");
        env.setParam("sound", "0");
        env.setParam("sound", 0LL);
    });
    EXPECT_EQ((std::vector<std::string>{"sound"}), first.got);
    EXPECT_EQ((std::vector<std::string>{"sound"}), second.got);
    // The log line starts with the source path of Environ.
    EXPECT_NE(std::string::npos, log.find("src/gengine/Environ:"));
    EXPECT_TRUE(contains(log, "DEBUG setParam; param='sound'; value='0'\n")) << log;
    EXPECT_EQ(log.find("setParam;"), log.rfind("setParam;")) << log;
}

TEST_F(EnvironTest, GetIntReadsStrtolNotationOrWarnsAndDefaults)
{
    struct Case {
            const char *text;
            int expected;
            bool warns;
    };
    // Parsed like strtol with base 0: "0x10" is hex, "010" octal, and a leading space is skipped.
    // Trailing characters, a trailing space included, and values beyond int such as 4294967296
    // warn and return 99. An empty text returns the default silently.
    const Case cases[] = {
        {"0x10", 16, false},
        {"010", 8, false},
        {" 12", 12, false},
        {"-3", -3, false},
        {"12abc", 99, true},
        {"12 ", 99, true},
        {"4294967296", 99, true},
        {"", 99, false},
    };
    for (const Case &c : cases) {
        env.setParam("n", c.text);
        int value = 0;
        std::string log = captureLog([&]() { value = env.getInt("n", 99); });
        EXPECT_EQ(c.expected, value) << c.text;
        if (c.warns) {
            EXPECT_TRUE(contains(log, std::string("WARNING cannot recognize numeric value; "
                                                  "property='n'; value='")
                    + c.text + "'; default=99\n"))
                << log;
        } else {
            EXPECT_EQ("", log) << c.text;
        }
    }
}

TEST_F(EnvironTest, GetBoolKnowsFourWordPairsExactly)
{
    struct Case {
            const char *text;
            bool expected;
            bool warns;
    };
    // Only these exact lowercase words and digits match; a change of case or a leading space warns
    // and falls back. Empty text falls back without a warning.
    const Case cases[] = {
        {"1", true, false},
        {"true", true, false},
        {"on", true, false},
        {"yes", true, false},
        {"0", false, false},
        {"false", false, false},
        {"off", false, false},
        {"no", false, false},
        {"", false, false},
        {"YES", false, true},
        {"True", false, true},
        {" 1", false, true},
    };
    for (const Case &c : cases) {
        env.setParam("b", c.text);
        bool value = true;
        std::string log = captureLog([&]() { value = env.getBool("b", false); });
        EXPECT_EQ(c.expected, value) << c.text;
        EXPECT_EQ(c.warns, contains(log, std::string("WARNING cannot recognize boolean value; "
                                                     "property='b'; value='")
                                   + c.text + "'; default=0; hint='use 1/0, true/false, "
                                              "on/off, yes/no'\n"))
            << c.text << ": " << log;
    }
}

TEST_F(EnvironTest, WatcherOfAVanishedListenerIsDroppedWithOneWarning)
{
    watch(first, "loglevel");
    watch(second, "loglevel");
    // first is gone from the messager while its watcher stays registered in env.
    MessagerAgent::instance()->removeListener("first");
    std::string log = captureLog([&]() {
        // Captured at warning level. second gets both changes, while a single warning for first
        // shows its watcher was dropped after the first failed delivery.
        env.setParam("loglevel", "7");
        env.setParam("loglevel", "6");
    },
        LOG_LEVEL_WARNING);
    EXPECT_EQ((std::vector<std::string>{"loglevel", "loglevel"}), second.got);
    EXPECT_EQ("src/gengine/Environ", log.substr(0, log.find(':')));
    EXPECT_TRUE(contains(log, "WARNING cannot find listener; name='first'\n")) << log;
    EXPECT_EQ(log.find("WARNING"), log.rfind("WARNING")) << log;
}

TEST_F(EnvironTest, RemoveWatchersDropsOnlyTheNamedListener)
{
    watch(first, "a");
    watch(first, "b");
    watch(second, "a");
    // Removes both of first's watchers, on "a" and on "b", and leaves second's.
    env.removeWatchers("first");
    env.setParam("a", "1");
    env.setParam("b", "1");
    EXPECT_TRUE(first.got.empty());
    EXPECT_EQ((std::vector<std::string>{"a"}), second.got);
}

TEST_F(EnvironTest, WatcherMayRemoveWatchersWhileBeingNotified)
{
    class Leaver : public Watcher {
        public:
            Environ *env = nullptr;
            Leaver()
                : Watcher("leaver") {}
            void receiveString(const StringMsg *msg) override
            {
                Watcher::receiveString(msg);
                env->removeWatchers("leaver");
                env->removeWatchers("second");
            }
    } leaver;
    leaver.env = &env;
    // Listening lets messages for "leaver" arrive; it is removed at the end because leaver is
    // local to this test.
    MessagerAgent::instance()->addListener(&leaver);
    watch(first, "x");
    watch(leaver, "x");
    watch(second, "x");
    // second.got stays empty, so watchers removed during a round of notifications get nothing even
    // in that round, while first, which is not removed, gets both.
    env.setParam("x", "1");
    env.setParam("x", "2");
    EXPECT_EQ((std::vector<std::string>{"x", "x"}), first.got);
    EXPECT_EQ((std::vector<std::string>{"x"}), leaver.got);
    EXPECT_TRUE(second.got.empty());
    MessagerAgent::instance()->removeListener("leaver");
}

TEST(OptionParams, HelpTextsStartInOneColumn)
{
    OptionParams params;
    params.addParam("sound_frequency", OptionParams::TYPE_NUMBER, "Rate");
    params.addParam("lang", OptionParams::TYPE_STRING, "Language");
    params.addParam("fullscreen", OptionParams::TYPE_BOOLEAN, "Full");
    // A second add of "lang" is ignored, so it keeps TYPE_STRING and "Language".
    params.addParam("lang", OptionParams::TYPE_PATH, "ignored: first entry stays");
    // getMaxSize is the longest name plus its type name: "sound_frequency" has 15 characters and
    // "number" 6, 21 in all. Help lines come sorted by name, each text starting four spaces after
    // the longest entry.
    EXPECT_EQ(21u, params.getMaxSize());
    EXPECT_EQ("  fullscreen=<boolean>        Full\n"
              "  lang=<string>               Language\n"
              "  sound_frequency=<number>    Rate\n",
        params.getHelp());
    // Only names that were added are valid.
    EXPECT_THROW(params.checkValidity("timeinterval"), LogicException);
    EXPECT_NO_THROW(params.checkValidity("lang"));
    // An unlisted type number yields "unknown" and one warning.
    std::string log = captureLog([&]() { EXPECT_STREQ("unknown", OptionParams::typeName(9)); });
    EXPECT_TRUE(contains(log, "WARNING unknown param type; type=9\n")) << log;

    Environ env;
    env.setParam("lang", "cs");
    // getConfig lists every known parameter sorted, quoting its value in env, empty for unset
    // ones.
    EXPECT_EQ("fullscreen=''\nlang='cs'\nsound_frequency=''\n", params.getConfig(env));
}

}

/*
 * Tests message delivery through the MessagerAgent singleton. A message names its listener, the
 * agent finds the listener by name and hands it a copy, and each failure raises an exception whose
 * text describes the message. Fixture tests hold an AgentPack while they run. They remove the
 * "App" listener before returning, because the recorders are locals and must not stay registered
 * once destroyed.
 */
#include "gengine/AgentPack.h"
#include "gengine/IntMsg.h"
#include "gengine/Log.h"
#include "gengine/MessagerAgent.h"
#include "gengine/SimpleMsg.h"
#include "gengine/StringMsg.h"
#include "gengine/UnknownMsgException.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Records describe() of each simple message. Other message kinds go to BaseListener, which rejects
// them with UnknownMsgException, as the rejection test shows.
class Recorder : public BaseListener {
    private:
        std::string m_name;
    public:
        std::vector<std::string> got;
        explicit Recorder(const std::string &name)
            : m_name(name) {}
        const char *getName() const override { return m_name.c_str(); }
        void receiveSimple(const SimpleMsg *msg) override { got.push_back(msg->describe()); }
};

/** A message that reports its own deletion. */
class TracedMsg : public SimpleMsg {
    private:
        int *m_deleted;
    public:
        TracedMsg(const std::string &listener, int *deleted)
            : SimpleMsg(listener, "traced"), m_deleted(deleted) {}
        ~TracedMsg() override { ++*m_deleted; }
        TracedMsg *clone() const override { return new TracedMsg(*this); }
};

class MessagerTest : public testing::Test {
    protected:
        AgentPack pack;
        MessagerAgent *bus() { return MessagerAgent::instance(); }
};

TEST(Messages, DescribeNamesReceiverMessageAndValue)
{
    EXPECT_EQ("App->quit", SimpleMsg("App", "quit").describe());
    EXPECT_EQ("App->param_changed(\"loglevel\")",
        StringMsg("App", "param_changed", "loglevel").describe());
    // The receiver name is printed as given, even when it starts with digits.
    EXPECT_EQ("40sound->volume(-3)", IntMsg("40sound", "volume", -3).describe());
}

TEST_F(MessagerTest, SendDeliversACopyEachTime)
{
    Recorder app("App");
    bus()->addListener(&app);
    SimpleMsg quit("App", "quit");
    // send leaves the original untouched, so it can be sent twice and its name read afterwards.
    quit.send();
    quit.send();
    EXPECT_EQ((std::vector<std::string>{"App->quit", "App->quit"}), app.got);
    EXPECT_EQ("quit", quit.getName());
    bus()->removeListener("App");
}

TEST_F(MessagerTest, LaterListenerOfTheSameNameReplacesTheFirst)
{
    Recorder first("App");
    Recorder second("App");
    bus()->addListener(&first);
    // Listeners are keyed by name, so the second registration replaces the first instead of adding
    // to it.
    bus()->addListener(&second);
    SimpleMsg("App", "quit").send();
    EXPECT_TRUE(first.got.empty());
    EXPECT_EQ(1u, second.got.size());
    bus()->removeListener("App");
}

TEST_F(MessagerTest, UnknownListenerThrowsAndStillFreesTheMessage)
{
    int deleted = 0;
    try {
        // deliver takes ownership: the message is deleted even when no listener matches and the
        // call throws.
        bus()->deliver(new TracedMsg("nobody", &deleted));
        ADD_FAILURE() << "delivered to nobody";
    } catch (const NameException &e) {
        EXPECT_STREQ("cannot find listener; name='nobody'", e.what());
    }
    EXPECT_EQ(1, deleted);
}

TEST_F(MessagerTest, RejectedMessagesNameThemselves)
{
    Recorder app("App");
    bus()->addListener(&app);
    struct Case {
            std::shared_ptr<BaseMsg> msg;
            const char *what;
    };
    // Recorder handles only SimpleMsg, so string and integer messages to App are refused. The one
    // addressed to 10messager is refused the same way.
    const Case cases[] = {
        {std::make_shared<StringMsg>("App", "param_changed", "loglevel"),
            "unknown message; msg='App->param_changed(\"loglevel\")'"},
        {std::make_shared<IntMsg>("App", "volume", 7), "unknown message; msg='App->volume(7)'"},
        {std::make_shared<StringMsg>("10messager", "x", ""),
            "unknown message; msg='10messager->x(\"\")'"},
    };
    for (const Case &c : cases) {
        try {
            c.msg->send();
            ADD_FAILURE() << c.what;
        } catch (const UnknownMsgException &e) {
            EXPECT_STREQ(c.what, e.what());
        }
    }
    bus()->removeListener("App");
}

TEST_F(MessagerTest, DeliveryIsLoggedAtDebugLevel)
{
    Recorder app("App");
    bus()->addListener(&app);
    int saved = getLogLevel();
    // Level 7 is the threshold at which DEBUG records print, as the log tests show.
    setLogLevel(7);
    testing::internal::CaptureStderr();
    SimpleMsg("App", "quit").send();
    std::string log = testing::internal::GetCapturedStderr();
    setLogLevel(saved);
    // The source name and the message are matched separately, so the line number between them may
    // change.
    EXPECT_NE(std::string::npos,
        log.find("src/gengine/MessagerAgent:"))
        << log;
    EXPECT_NE(std::string::npos, log.find(": DEBUG received new message; msg='App->quit'\n"))
        << log;
    bus()->removeListener("App");
}

}

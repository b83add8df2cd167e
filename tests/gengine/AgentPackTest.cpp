/*
 * Checks AgentPack, which keeps its agents sorted by name and runs them in stages. RecordingAgent
 * appends each lifecycle call and its own deletion to the shared g_events list, and every test
 * compares that list with the order it expects. The fixture builds one pack per test and adds six
 * recording agents. The static lookups then reach them through the one live pack, which also holds
 * its own agent under "10messager".
 */
#include "gengine/AgentPack.h"
#include "gengine/BaseAgent.h"
#include "gengine/MessagerAgent.h"
#include "gengine/TimerAgent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Shared by every recording agent and cleared before each comparison, so only the calls of one
// step are checked.
std::vector<std::string> g_events;

class RecordingAgent : public BaseAgent {
    private:
        std::string m_name;
    protected:
        void ownInit() override { g_events.push_back("init " + m_name); }
        void ownUpdate() override { g_events.push_back("update " + m_name); }
        void ownShutdown() override { g_events.push_back("shutdown " + m_name); }
    public:
        explicit RecordingAgent(const std::string &name)
            : m_name(name) {}
        ~RecordingAgent() override { g_events.push_back("delete " + m_name); }
        const char *getName() const override { return m_name.c_str(); }
};

class AgentPackTest : public testing::Test {
    protected:
        AgentPack *pack;
        void SetUp() override
        {
            g_events.clear();
            // Only one pack may exist at a time, so the previous test's pack must already be
            // deleted by TearDown.
            pack = new AgentPack();
            // Added out of order: the pack orders by name.
            for (const char *name : {"80game", "30video", "15script", "60input", "50timer",
                     "20option"}) {
                pack->addAgent(new RecordingAgent(name));
            }
        }
        void TearDown() override { delete pack; }
};

TEST_F(AgentPackTest, InitStopsBeforeTheNamedAgentAndLaterInitsTheRest)
{
    // Stops before the first agent whose name is not below "50timer". A later init with an empty
    // name goes on from there to the end.
    pack->init("50timer");
    EXPECT_EQ((std::vector<std::string>{"init 15script", "init 20option", "init 30video"}),
        g_events);
    g_events.clear();
    pack->init("");
    EXPECT_EQ((std::vector<std::string>{"init 50timer", "init 60input", "init 80game"}), g_events);
}

TEST_F(AgentPackTest, InitStopsBeforeAnAbsentStageName)
{
    // "40sound" sorts between 30video and 50timer, so init stops at 50timer even though no agent
    // has that name.
    pack->init("40sound");
    EXPECT_EQ((std::vector<std::string>{"init 15script", "init 20option", "init 30video"}),
        g_events);
}

TEST_F(AgentPackTest, UpdateRunsInNameOrderAndShutdownInReverseSkippingIdleAgents)
{
    pack->init("50timer");
    g_events.clear();
    // Updating while 50timer and the later agents are still uninitialized is refused.
    EXPECT_THROW(pack->update(), LogicException);
    pack->init();
    g_events.clear();
    pack->update();
    EXPECT_EQ((std::vector<std::string>{"update 15script", "update 20option", "update 30video",
                  "update 50timer", "update 60input", "update 80game"}),
        g_events);

    // Added after init and never initialized, so shutdown skips it, yet the pack still deletes it
    // in name order with the rest.
    pack->addAgent(new RecordingAgent("40sound"));
    g_events.clear();
    pack->shutdown();
    EXPECT_EQ((std::vector<std::string>{"shutdown 80game", "shutdown 60input", "shutdown 50timer",
                  "shutdown 30video", "shutdown 20option",
                  "shutdown 15script"}),
        g_events);
    g_events.clear();
    delete pack;
    // Null keeps TearDown's delete harmless.
    pack = nullptr;
    EXPECT_EQ((std::vector<std::string>{"delete 15script", "delete 20option", "delete 30video",
                  "delete 40sound", "delete 50timer", "delete 60input",
                  "delete 80game"}),
        g_events);
}

TEST_F(AgentPackTest, LookupFailuresNameTheAgent)
{
    struct Case {
            const char *name;
            const char *what;
    };
    // 30video exists but init has not run yet, which gives the first message; 99none is in no pack
    // at all.
    const Case cases[] = {
        {"30video", "agent is not initialized; name='30video'"},
        {"99none", "cannot find agent; name='99none'"},
    };
    for (const Case &c : cases) {
        try {
            AgentPack::getAgent(c.name);
            ADD_FAILURE() << c.name;
        } catch (const BaseException &e) {
            EXPECT_STREQ(c.what, e.what());
        }
    }
    pack->init();
    try {
        // The agent is found and initialized but is not a TimerAgent, so the typed lookup fails
        // with its own message.
        AgentPack::getAgentAs<TimerAgent>("50timer");
        ADD_FAILURE() << "a recording agent is not a timer";
    } catch (const NameException &e) {
        EXPECT_STREQ("cannot cast agent; name='50timer'", e.what());
    }
}

TEST_F(AgentPackTest, RefusesASecondPackAndATakenName)
{
    // A second pack is refused while the fixture's pack lives, and the lookup below shows the
    // first pack is still in use.
    EXPECT_THROW(AgentPack second, LogicException);
    RecordingAgent duplicate("30video");
    try {
        pack->addAgent(&duplicate);
        ADD_FAILURE() << "duplicate accepted";
    } catch (const NameException &e) {
        EXPECT_STREQ("agent already exists; name='30video'", e.what());
    }
    // The pack survived the refused second pack.
    EXPECT_NO_THROW(AgentPack::getAgent("10messager"));
}

TEST(AgentPackLifetime, NoPackMeansNotReady)
{
    try {
        // Outside a fixture no pack exists, so even the messager's name cannot be looked up.
        AgentPack::getAgent("10messager");
        ADD_FAILURE() << "no pack exists";
    } catch (const LogicException &e) {
        EXPECT_STREQ("AgentPack is not ready", e.what());
    }
}

TEST(AgentPackLifetime, AgentFailingInItsInitIsStillShutDown)
{
    class FailingAgent : public BaseAgent {
        protected:
            void ownInit() override { throw LogicException(InfoText("broken")); }
            void ownShutdown() override { g_events.push_back("shutdown failing"); }
        public:
            const char *getName() const override { return "30failing"; }
    };
    g_events.clear();
    AgentPack pack;
    pack.addAgent(new FailingAgent());
    // Its init throws, yet shutdown still reaches its ownShutdown.
    EXPECT_THROW(pack.init(), LogicException);
    pack.shutdown();
    EXPECT_EQ(std::vector<std::string>{"shutdown failing"}, g_events);
}

}

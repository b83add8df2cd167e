/*
 * Tests a queue of planned commands. Each executeFirst() call runs only the head command's
 * finish(), passing how many times it ran before. The head is deleted once finish() returns true,
 * and the call reports whether anything ran. CountingCmd writes each call and its own deletion
 * into a shared vector, so every test compares the whole log against the exact order it expects,
 * including when removeAll() runs from inside a running command.
 */
#include "plan/CommandQueue.h"
#include "plan/Command.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

/** Records its counts and finishes once it has run `runs` times. */
class CountingCmd : public Command {
    public:
        // log is not owned and must outlive the command; during, when set, runs inside each
        // finish() call right after the entry is logged, so a test can change the queue mid-run.
        CountingCmd(std::vector<std::string> *log, const std::string &name, int runs,
            std::function<void()> during = nullptr)
            : m_log(log), m_name(name), m_runs(runs), m_during(during) {}
        ~CountingCmd() override { m_log->push_back(m_name + " deleted"); }
        bool finish(int count) override
        {
            m_log->push_back(m_name + " " + std::to_string(count));
            if (m_during) {
                m_during();
            }
            // With runs of 4, counts 0 to 3 are logged and the call with count 3 returns true;
            // runs of 1 finishes on the first call.
            return count + 1 >= m_runs;
        }
    private:
        std::vector<std::string> *m_log;
        std::string m_name;
        int m_runs;
        std::function<void()> m_during;
};

TEST(CommandQueue, HeadRunsWithRisingCountsUntilDoneThenNextStartsAtZero)
{
    std::vector<std::string> log;
    CommandQueue queue;
    EXPECT_FALSE(queue.executeFirst());
    queue.planCommand(new CountingCmd(&log, "a", 4));
    queue.planCommand(new CountingCmd(&log, "b", 1));
    // executeFirst answers false only when nothing ran, so this loop drains both commands.
    while (queue.executeFirst()) {
    }
    const std::vector<std::string> expected = {
        "a 0", "a 1", "a 2", "a 3", "a deleted", "b 0", "b deleted"};
    EXPECT_EQ(expected, log);
    EXPECT_TRUE(queue.isEmpty());
}

TEST(CommandQueue, RemoveAllResetsTheCountOfTheNextHead)
{
    std::vector<std::string> log;
    CommandQueue queue;
    queue.planCommand(new CountingCmd(&log, "a", 5));
    queue.executeFirst();
    queue.executeFirst();
    // a had reached count 1; b must still start from 0, not 2.
    queue.removeAll();
    queue.planCommand(new CountingCmd(&log, "b", 5));
    queue.executeFirst();
    const std::vector<std::string> expected = {"a 0", "a 1", "a deleted", "b 0"};
    EXPECT_EQ(expected, log);
}

TEST(CommandQueue, CommandThatEmptiesThePlanWhileRunningIsDeletedAfterItsRun)
{
    std::vector<std::string> log;
    CommandQueue queue;
    // a empties the queue during its first run: b is deleted at once, but a only after its own
    // finish() returns, so its deletion is logged last.
    queue.planCommand(new CountingCmd(&log, "a", 3, [&queue]() { queue.removeAll(); }));
    queue.planCommand(new CountingCmd(&log, "b", 1));
    EXPECT_TRUE(queue.executeFirst());
    EXPECT_TRUE(queue.isEmpty());
    const std::vector<std::string> expected = {"a 0", "b deleted", "a deleted"};
    EXPECT_EQ(expected, log);

    // The queue keeps working afterwards, and c starts at count 0.
    queue.planCommand(new CountingCmd(&log, "c", 1));
    queue.executeFirst();
    EXPECT_EQ("c 0", log[3]);
}

}

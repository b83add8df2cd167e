/*
 * Tests the key binding page, which each test starts as the only state. A row is picked with the
 * arrow keys, Return starts capturing, and the next key is either bound and stored in the user's
 * options file at once or refused with a message while capturing goes on. Delete restores an
 * action's default key unless another action holds it, and the selection never leaves the action
 * list.
 */
#include "menu/MenuFixture.h"

#include "menu/MenuKeys.h"
#include "gengine/KeyMap.h"
#include "gengine/KeyStroke.h"
#include "gengine/OptionAgent.h"
#include "gengine/Path.h"
#include "gengine/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// Reads the whole user options.lua as written; a file that is not there gives an empty string.
std::string readUserConfig()
{
    std::ifstream in(Path::dataUserPath("script/options.lua").getNative(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}

class MenuKeysTest : public MenuFixture {
    protected:
        MenuKeys *m_page = nullptr;

        void SetUp() override
        {
            MenuFixture::SetUp();
            m_page = new MenuKeys();
            push(m_page);
        }
        /** Picks the row of the action with the keyboard. */
        void pick(const std::string &action)
        {
            // Forty Ups put the selection on row 0 from any row within forty of it, then target
            // Downs walk down to the action's index. For example, an index of 2 takes two Downs.
            const int target = KeyMap::actionIndex(action);
            ASSERT_GE(target, 0);
            pressKey(SDLK_DOWN);
            for (int i = 0; i < 40; ++i) {
                pressKey(SDLK_UP);
            }
            for (int i = 0; i < target; ++i) {
                pressKey(SDLK_DOWN);
            }
            ASSERT_EQ(action, m_page->selectedAction());
        }
};

TEST_F(MenuKeysTest, AFreeKeyIsBoundAndStoredAtOnce)
{
    pick("small_up");
    pressKey(SDLK_RETURN);
    EXPECT_TRUE(m_page->isCapturing());
    pressKey(SDLK_u);
    EXPECT_FALSE(m_page->isCapturing());
    EXPECT_EQ(SDLK_u, KeyMap::current().firstKey("small_up"));
    // The message is the action's label, then the key's name.
    EXPECT_EQ("Small up: U", m_page->getMessage());
    EXPECT_TRUE(testsupport::contains(readUserConfig(), "key_small_up")) << readUserConfig();
    EXPECT_EQ(1, m_manager->size()) << "the page stays for the next key";
}

TEST_F(MenuKeysTest, AKeyInUseOrReservedIsRefusedWithAMessage)
{
    struct Case {
            int sym;
            int mod;
            const char *message;
    };
    const Case cases[] = {
        {SDLK_DOWN, KMOD_NONE, "Down is taken: Fish down"},
        {SDLK_w, KMOD_NONE, "W is taken: ???"},
        {SDLK_TAB, KMOD_NONE, "Tab cannot be used"},
        {SDLK_q, KMOD_LCTRL, "Q cannot be used"},
    };
    pick("up");
    for (const Case &c : cases) {
        pressKey(SDLK_RETURN);
        pressKey(c.sym, c.mod);
        EXPECT_EQ(c.message, m_page->getMessage()) << c.message;
        EXPECT_TRUE(m_page->isCapturing()) << "still waiting for a key that is free";
        EXPECT_EQ(SDLK_UP, KeyMap::current().firstKey("up")) << c.message;
        pressKey(SDLK_ESCAPE);
        EXPECT_FALSE(m_page->isCapturing());
    }
    // No refused key reaches the options, so key_up stays unset.
    EXPECT_EQ("", OptionAgent::instance()->getParam("key_up"));
    EXPECT_EQ(1, m_manager->size()) << "Escape only cancelled the wait";
    pressKey(SDLK_ESCAPE);
    EXPECT_TRUE(m_manager->isEmpty());
}

TEST_F(MenuKeysTest, DeleteGivesTheDefaultBackUnlessAnotherActionHoldsIt)
{
    // The kp8 override is dropped and the default Up comes back.
    OptionAgent::instance()->setParam("key_up", "kp8");
    pick("up");
    pressKey(SDLK_DELETE);
    EXPECT_EQ(SDLK_UP, KeyMap::current().firstKey("up"));

    OptionAgent::instance()->setParam("key_up", "kp8");
    // Now "down" holds Up, so Delete is refused, kp8 stays and the taken message names the holder.
    OptionAgent::instance()->setParam("key_down", "up");
    pressKey(SDLK_DELETE);
    EXPECT_EQ(SDLK_KP8, KeyMap::current().firstKey("up"));
    EXPECT_EQ("Up is taken: Fish down", m_page->getMessage());
}

TEST_F(MenuKeysTest, TheSelectionStaysWithinTheList)
{
    const int count = static_cast<int>(KeyMap::actions().size());
    // Three presses past the end still leave the last row. PageUp then moves five rows, count - 1
    // - 5 = count - 6, and ten more clamp at 0.
    for (int i = 0; i < count + 3; ++i) {
        pressKey(SDLK_DOWN);
    }
    EXPECT_EQ(count - 1, m_page->getSelected());
    pressKey(SDLK_PAGEUP);
    EXPECT_EQ(count - 6, m_page->getSelected());
    for (int i = 0; i < 10; ++i) {
        pressKey(SDLK_PAGEUP);
    }
    EXPECT_EQ(0, m_page->getSelected());
}

/*
 * Tests the help state. Its label text becomes a paragraph with one widget per line, centred on
 * the 320x240 screen and in the player's language, with {action} placeholders replaced by the keys
 * bound now. Any key or mouse button pops it, except F6, which keeps its meaning of toggling
 * subtitles. Each width is checked against a label drawn in the menu font at size 14, so a change
 * of font or size in the help shows up here.
 */
#include "menu/MenuFixture.h"

#include "menu/MenuHelp.h"
#include "widget/WiLabel.h"
#include "widget/WiPara.h"
#include "effect/Font.h"
#include "gengine/OptionAgent.h"
#include "gengine/Path.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class MenuHelpTest : public MenuFixture {
    protected:
        // Builds a fresh font and label for each call; the width is the only thing kept.
        int labelWidth(const std::string &text) const
        {
            Font font(Path::dataReadPath("font/font_menu.ttf"), 14);
            return WiLabel(text, font, fixture::rgba(255, 255, 255)).getW();
        }
};

TEST_F(MenuHelpTest, HelpLabelIsAParagraphCentredOnTheScreen)
{
    MenuHelp *help = new MenuHelp();
    push(help);
    const WiPara *para = help->getPara();
    // The fixture's English help has four lines. The empty second line is measured as a single
    // space, and widget 3 holds "F10 menu".
    ASSERT_EQ(4, para->countWidgets());
    EXPECT_EQ(labelWidth(" "), para->getWidget(1)->getW());
    EXPECT_EQ(labelWidth("F10 menu"), para->getWidget(3)->getW());
    // Centring is integer halving: a paragraph 100 wide gives x = (320 - 100) / 2 = 110.
    EXPECT_EQ(V2((320 - para->getW()) / 2, (240 - para->getH()) / 2), para->getShift());
    EXPECT_TRUE(help->allowBg());
}

TEST_F(MenuHelpTest, HelpComesInThePlayersLanguage)
{
    OptionAgent::instance()->setParam("lang", "cs");
    MenuHelp help;
    // The Czech help label has no newline, so the paragraph is one widget as wide as the whole
    // paragraph.
    ASSERT_EQ(1, help.getPara()->countWidgets());
    EXPECT_EQ(labelWidth("Kl\xc3\xa1vesy"), help.getPara()->getW());
}

TEST_F(MenuHelpTest, AnyKeyOrClickClosesTheHelp)
{
    const std::function<void()> actions[] = {
        [this]() { pressKey(SDLK_a); },
        [this]() { pressKey(SDLK_RETURN); },
        [this]() { pressKey(SDLK_F1); },
        [this]() { pressKey(SDLK_F10); },
        [this]() { pressKey(SDLK_ESCAPE); },
        [this]() { click(V2(5, 5), SDL_BUTTON_RIGHT); },
        [this]() { click(V2(300, 200)); },
    };
    int index = 0;
    for (const std::function<void()> &action : actions) {
        // Each action gets a new help state on an otherwise empty stack; the streamed index names
        // the action that failed to close it.
        push(new MenuHelp());
        action();
        EXPECT_TRUE(m_manager->isEmpty()) << "action " << index;
        ++index;
    }
}

TEST_F(MenuHelpTest, SubtitleKeyKeepsItsMeaning)
{
    push(new MenuHelp());
    OptionAgent::instance()->setParam("subtitles", "1");
    pressKey(SDLK_F6);
    // The stack keeps its one state while subtitles go from "1" to "0".
    EXPECT_EQ(1, m_manager->size());
    EXPECT_EQ("0", OptionAgent::instance()->getParam("subtitles"));
}

TEST_F(MenuHelpTest, TheHelpShowsTheKeysInForceAndTheMapHasItsOwn)
{
    writeData("script/labels.lua",
        "label_text('help', 'en', '{undo}: undo\\n{switch}: switch')\n"
        "label_text('help_map', 'en', 'Ring: open\\n{options}: options')\n");
    // "z,u" is shown as "Z / U". switch has no parameter set here and comes out as "Space".
    OptionAgent::instance()->setParam("key_undo", "z,u");
    OptionAgent::instance()->setParam("key_options", "o");
    MenuHelp help;
    ASSERT_EQ(2, help.getPara()->countWidgets());
    EXPECT_EQ(labelWidth("Z / U: undo"), help.getPara()->getWidget(0)->getW());
    EXPECT_EQ(labelWidth("Space: switch"), help.getPara()->getWidget(1)->getW());

    // The map's help reads the help_map label instead, with the same placeholder rules; the
    // unique_ptr deletes the unpushed state.
    std::unique_ptr<GameState> map(MenuHelp::createMapState());
    const WiPara *para = static_cast<MenuHelp *>(map.get())->getPara();
    ASSERT_EQ(2, para->countWidgets());
    EXPECT_EQ(labelWidth("Ring: open"), para->getWidget(0)->getW());
    EXPECT_EQ(labelWidth("O: options"), para->getWidget(1)->getW());
}

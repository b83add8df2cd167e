/*
 * Tests the options menu on the fixture's 320x240 screen: a column of ten rows, a status line that
 * shows the tip under the mouse, and clicks that set options at once and are saved to the user's
 * file. A language flag rebuilds the menu on the next update, and Back, F10 and Escape close it.
 * MenuScaleTest builds the menu at 640x480, where a window-size stepper joins the language row.
 * MenuOverlayTest opens the menus from a playing state through GameInput's makers. OverlayFitTest
 * checks the shipped texts on small room sizes with a whole, answering menu and help.
 */
#include "menu/MenuFixture.h"

#include "menu/MenuHelp.h"
#include "menu/MenuOptions.h"
#include "plan/CountingState.h"
#include "plan/GameInput.h"
#include "plan/GameState.h"
#include "widget/VBox.h"
#include "widget/WiBox.h"
#include "widget/WiPara.h"
#include "widget/WiStatusBar.h"
#include "gengine/Drawable.h"
#include "gengine/KeyStroke.h"
#include "gengine/MessagerAgent.h"
#include "gengine/OptionAgent.h"
#include "gengine/StringMsg.h"
#include "gengine/TestSupport.h"
#include "gengine/UnknownMsgException.h"
#include "gengine/VideoAgent.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

/** A playing state below the menus: counts its cycles and paints itself blue. */
class PlayState : public CountingState, public Drawable {
    public:
        // The input handler lets F10 and F1 reach GameInput's menu and help makers. CountingState
        // provides the updates counter that the overlay test reads.
        PlayState()
            : CountingState("state_play")
        {
            takeHandler(new GameInput(this));
            registerDrawable(this);
        }
        void drawOn(SDL_Surface *screen) override
        {
            // Fills the whole screen pure blue, so after the menu draws over it the corner pixel
            // shows how the veil changed that blue.
            SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 255));
        }
};

/** Menu rows by their place in the column (spaces lie between them). */
enum { ROW_SOUND = 0,
    // Places 1, 3, 5 and 7 are spacer rows; the one after music is 10 high and the one after
    // language 5. Subtitles and the bottom row have no spacer between them.
    ROW_MUSIC = 2,
    ROW_LANG = 4,
    ROW_SPEECH = 6,
    ROW_SUBTITLES = 8,
    ROW_BOTTOM = 9 };

}

class MenuOptionsTest : public MenuFixture {
    protected:
        MenuOptions *m_menu = nullptr;

        void SetUp() override
        {
            MenuFixture::SetUp();
            m_menu = new MenuOptions();
            push(m_menu);
        }
        IWidget *row(int index) const { return m_menu->getMenu()->getWidget(index); }
        IWidget *part(int rowIndex, int partIndex) const
        {
            // Every row that holds controls is a WiBox of parts, usually picture, gap, control.
            // The casts assume that layout.
            return static_cast<WiBox *>(row(rowIndex))->getWidget(partIndex);
        }
        /** A radio box of a choice: row, the choice's place in it, the box's place. */
        IWidget *box(int rowIndex, int choice, int index) const
        {
            // The choice part is itself a WiBox whose third widget holds the radio boxes, in
            // order, for example yes then no for subtitles.
            WiBox *chosen = static_cast<WiBox *>(part(rowIndex, choice));
            return static_cast<WiBox *>(chosen->getWidget(2))->getWidget(index);
        }
        /** The flag rows of the speech choice, beside reduced motion. */
        IWidget *speechFlags() const
        {
            // The speech row's first part is a WiBox of picture, gap and the flag boxes; reduced
            // motion is part 2 of the same row.
            return static_cast<WiBox *>(part(ROW_SPEECH, 0))->getWidget(2);
        }
        /** A point a little inside the widget's top-left corner. */
        static V2 inside(const IWidget *widget, int dx = 2, int dy = 2)
        {
            // Two pixels in keeps the point off a shared border with the neighbouring widget.
            return widget->getShift().plus(V2(dx, dy));
        }
        /** The status line after the mouse moved to loc and one cycle ran. */
        std::string statusAt(const V2 &loc)
        {
            moveMouse(loc);
            // The status label changes only in the menu's update, so one cycle must run between
            // moving the mouse and reading it.
            m_manager->updateGame();
            return m_menu->getStatusBar()->getLabel();
        }
        V2 expectedCentre() const
        {
            const VBox *menu = m_menu->getMenu();
            // Uses integer halving, the same as the menu's own placement, for example (320 - 298)
            // / 2 = 11.
            return V2((320 - menu->getW()) / 2, (240 - menu->getH()) / 2);
        }
};

TEST_F(MenuOptionsTest, ColumnOfRowsCentredOnTheScreen)
{
    const VBox *menu = m_menu->getMenu();
    ASSERT_EQ(10, menu->countWidgets());
    // Widest row: speech (picture 30, gap 10, two flags of 56), a gap of 10
    // and reduced motion (picture 30, gap 10, two boxes of 48).
    EXPECT_EQ(298, menu->getW());
    // A 298-wide column leaves x = (320 - 298) / 2 = 11.
    EXPECT_EQ(V2(11, (240 - menu->getH()) / 2), menu->getShift());
    EXPECT_LE(menu->getH(), 240);
    EXPECT_EQ(240, row(ROW_MUSIC)->getW());
    EXPECT_EQ(10, row(ROW_MUSIC + 1)->getH());
    EXPECT_EQ(5, row(ROW_LANG + 1)->getH());
    // The status line fills the music row's width beside the keys and back buttons.
    EXPECT_EQ(170, part(ROW_BOTTOM, 0)->getW());
    EXPECT_EQ(30, part(ROW_BOTTOM, 1)->getW());
    EXPECT_EQ(40, part(ROW_BOTTOM, 2)->getW());
}

TEST_F(MenuOptionsTest, StatusLineShowsTheTipUnderTheMouse)
{
    struct Case {
            int row;
            int part;
            const char *expected;
    };
    const Case cases[] = {
        {ROW_SOUND, 0, "Sound"},
        {ROW_MUSIC, 2, "Music"},
        {ROW_LANG, 0, "Language"},
        {ROW_SPEECH, 0, "Speech"},
        {ROW_SPEECH, 2, "Motion"},
        {ROW_SUBTITLES, 0, "Subtitles"},
        {ROW_SUBTITLES, 2, "Size"},
        {ROW_BOTTOM, 1, "Keys"},
        {ROW_BOTTOM, 2, "Back"},
        {ROW_BOTTOM, 0, ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.expected, statusAt(inside(part(c.row, c.part)))) << c.expected;
    }
    // A radio box adds its choice to the row's tip; the reduced motion boxes keep the plain tip.
    EXPECT_EQ("Speech - en", statusAt(inside(box(ROW_SPEECH, 0, 0))));
    EXPECT_EQ("Motion", statusAt(inside(box(ROW_SPEECH, 2, 1))));
    // Second flag of the language row.
    EXPECT_EQ("Language - cs", statusAt(inside(part(ROW_LANG, 2), 56 + 5, 5)));
    EXPECT_EQ("", statusAt(V2(0, 0)));
}

TEST_F(MenuOptionsTest, ClicksSetTheParametersAtOnce)
{
    // A slider's value is half the offset from its left edge, rounded down. With inside's extra 2
    // pixels, 37 gives 39 / 2 = 19 and 199 gives 201 / 2 = 100.
    click(inside(part(ROW_MUSIC, 2), 37, 5));
    EXPECT_EQ(19, OptionAgent::instance()->getInt("volume_music", -1));
    click(inside(part(ROW_SOUND, 2), 199, 5));
    EXPECT_EQ(100, OptionAgent::instance()->getInt("volume_sound", -1));

    OptionAgent::instance()->setParam("subtitles", "1");
    IWidget *no = box(ROW_SUBTITLES, 0, 1);
    click(inside(no));
    EXPECT_EQ("0", OptionAgent::instance()->getParam("subtitles"));
    m_menu->getMenu()->drawOn(m_screen.get());
    // The chosen box is drawn with a green frame, so its top-left pixel is green and the other
    // box's is not.
    EXPECT_TRUE(sameRgb(fixture::rgba(0, 255, 0), pixel(no->getShift().getX(), no->getShift().getY())));
    IWidget *yes = box(ROW_SUBTITLES, 0, 0);
    EXPECT_FALSE(sameRgb(fixture::rgba(0, 255, 0), pixel(yes->getShift().getX(), yes->getShift().getY())));

    struct Case {
            int row;
            int choice;
            int index;
            const char *param;
            const char *value;
    };
    // The cases run in order, so each pair sets one value and then the other, proving that each
    // click takes effect rather than only the first.
    const Case cases[] = {
        {ROW_SUBTITLES, 2, 1, "subtitle_size", "large"},
        {ROW_SUBTITLES, 2, 0, "subtitle_size", "normal"},
        {ROW_SPEECH, 2, 0, "reduced_motion", "1"},
        {ROW_SPEECH, 2, 1, "reduced_motion", "0"},
    };
    for (const Case &c : cases) {
        click(inside(box(c.row, c.choice, c.index)));
        EXPECT_EQ(c.value, OptionAgent::instance()->getParam(c.param)) << c.param;
    }
}

TEST_F(MenuOptionsTest, KeysButtonOpensTheKeysPageAboveTheMenu)
{
    // The keys page is pushed above the menu. Escape pops it and, after one update, the menu is on
    // top again.
    click(inside(part(ROW_BOTTOM, 1)));
    ASSERT_EQ(2, m_manager->size());
    EXPECT_STREQ("state_keys", m_manager->top()->getName());
    pressKey(SDLK_ESCAPE);
    m_manager->updateGame();
    EXPECT_STREQ("state_options", m_manager->top()->getName());
}

TEST_F(MenuOptionsTest, EveryChoiceIsKeptForTheNextStart)
{
    // By the half-offset rule, 61 / 2 = 30 and 141 / 2 = 70: the values expected in the saved
    // file.
    click(inside(part(ROW_SOUND, 2), 59, 5));
    click(inside(part(ROW_MUSIC, 2), 139, 5));
    click(inside(speechFlags(), 56 + 5, 5));
    click(inside(box(ROW_SUBTITLES, 0, 1)));
    click(inside(part(ROW_LANG, 2), 56 + 5, 5));
    // Runs the update that applies the language change, then closes the menu; the file is read
    // only after both.
    m_manager->updateGame();
    pressKey(SDLK_ESCAPE);
    m_manager->updateGame();

    std::string config = userConfig();
    for (const char *line : {"setParam(\"volume_sound\", \"30\")", "setParam(\"volume_music\", \"70\")",
             "setParam(\"lang\", \"cs\")", "setParam(\"speech\", \"cs\")",
             "setParam(\"subtitles\", \"0\")"}) {
        EXPECT_NE(std::string::npos, config.find(line)) << line << "\n"
                                                        << config;
    }

    // The next start: other values in memory, then the user's file is read.
    OptionAgent *options = OptionAgent::instance();
    for (const char *name : {"volume_sound", "volume_music", "lang", "speech", "subtitles"}) {
        options->setParam(name, "");
    }
    // Pointing userdir away and back is expected to read the user's options file again, bringing
    // back the saved values over the emptied ones.
    options->setParam("userdir", m_dir + "/elsewhere");
    options->setParam("userdir", m_dir + "/user");
    EXPECT_EQ(30, options->getInt("volume_sound", -1));
    EXPECT_EQ(70, options->getInt("volume_music", -1));
    EXPECT_EQ("cs", options->getParam("lang"));
    EXPECT_EQ("cs", options->getParam("speech"));
    EXPECT_EQ("0", options->getParam("subtitles"));
}

TEST_F(MenuOptionsTest, TheFrameShowsTheLanguageAndSubtitlesInForceBeforeAnyChoice)
{
    struct Case {
            const char *lang;
            const char *speech;
            const char *subtitles;
            int langFlag;
            int speechFlag;
            int subtitlesPart;
    };
    // Flags: 0 en, 1 cs; subtitles: part 2 on, part 3 off. An absent value is null.
    const Case cases[] = {
        {"cs_CZ", nullptr, nullptr, 1, 1, 2},
        {"", nullptr, "off", 0, 0, 3},
        {"de_AT", "cs", "yes", 2, 1, 2},
        {"xx", "xx", "0", 0, 0, 3},
    };
    OptionAgent *options = OptionAgent::instance();
    // The table expects a region suffix to be ignored (cs_CZ gives cs), speech to follow the
    // language when it is unset, "off" and "0" to mean no subtitles, and an empty or unknown
    // language to fall back to en. de_AT maps to flag 2, so neither of the two checked flags is
    // framed.
    for (const Case &c : cases) {
        for (const char *name : {"lang", "speech", "subtitles"}) {
            options->setParam(name, "");
        }
        options->setParam("lang", c.lang);
        if (c.speech) {
            options->setParam("speech", c.speech);
        }
        if (c.subtitles) {
            options->setParam("subtitles", c.subtitles);
        }
        // The menu picks up the parameters set since its last cycle before it is drawn.
        m_manager->updateGame();
        clearScreen();
        m_menu->getMenu()->drawOn(m_screen.get());
        // A choice in force is framed in green, so the widget's top-left pixel tells whether it is
        // chosen.
        auto framed = [&](const V2 &corner) { return sameRgb(fixture::rgba(0, 255, 0), pixel(corner.getX(), corner.getY())); };
        for (int flag = 0; flag < 2; ++flag) {
            // Flag i starts 56 * i pixels from its row's start.
            V2 lang = part(ROW_LANG, 2)->getShift().plus(V2(56 * flag, 0));
            V2 speech = speechFlags()->getShift().plus(V2(56 * flag, 0));
            EXPECT_EQ(flag == c.langFlag, framed(lang)) << c.lang << " flag " << flag;
            EXPECT_EQ(flag == c.speechFlag, framed(speech)) << c.lang << " speech flag " << flag;
        }
        // Parts 2 and 3 of the table are the subtitles' yes and no boxes, 0 and 1.
        for (int partIndex = 2; partIndex <= 3; ++partIndex) {
            EXPECT_EQ(partIndex == c.subtitlesPart,
                framed(box(ROW_SUBTITLES, 0, partIndex - 2)->getShift()))
                << (c.subtitles ? c.subtitles : "absent") << " part " << partIndex;
        }
        // Reduced motion is off and the size normal until chosen.
        EXPECT_TRUE(framed(box(ROW_SPEECH, 2, 1)->getShift()));
        EXPECT_FALSE(framed(box(ROW_SPEECH, 2, 0)->getShift()));
        EXPECT_TRUE(framed(box(ROW_SUBTITLES, 2, 0)->getShift()));
        EXPECT_FALSE(framed(box(ROW_SUBTITLES, 2, 1)->getShift()));
    }
}

TEST_F(MenuOptionsTest, LanguageFlagRebuildsTheMenuInTheNextUpdate)
{
    V2 music = inside(part(ROW_MUSIC, 2));
    EXPECT_EQ("Music", statusAt(music));

    // The option changes at once, but the column and status keep the English labels until the next
    // update.
    click(inside(part(ROW_LANG, 2), 56 + 5, 5));
    EXPECT_EQ("cs", OptionAgent::instance()->getParam("lang"));
    EXPECT_EQ("Music", m_menu->getStatusBar()->getLabel());

    // The rebuild uses the Czech labels, keeps the mouse tip, re-centres the new column and pushes
    // no state.
    m_manager->updateGame();
    EXPECT_EQ("Hudba", m_menu->getStatusBar()->getLabel());
    EXPECT_EQ("Hudba", statusAt(inside(part(ROW_MUSIC, 2))));
    EXPECT_EQ(expectedCentre(), m_menu->getMenu()->getShift());
    EXPECT_EQ(1, m_manager->size());

    // A change of another parameter leaves the menu as it is.
    const VBox *before = m_menu->getMenu();
    // Only a language change rebuilds: the column pointer stays the same.
    OptionAgent::instance()->setParam("volume_music", "5");
    m_manager->updateGame();
    EXPECT_EQ(before, m_menu->getMenu());
}

TEST_F(MenuOptionsTest, BrokenLabelsOfTheNewLanguageKeepTheOldMenu)
{
    // A label_text call with no text makes loading the Czech labels fail. The log names that file,
    // and the English column stays in place.
    writeData("script/labels__cs.lua", "label_text('menu_music', 'cs')");
    const VBox *before = m_menu->getMenu();
    click(inside(part(ROW_LANG, 2), 56 + 5, 5));
    std::string log = testsupport::captureLog([this]() { m_manager->updateGame(); });
    EXPECT_TRUE(testsupport::contains(log, "labels__cs.lua")) << log;
    EXPECT_EQ(before, m_menu->getMenu());
    EXPECT_EQ("Music", statusAt(inside(part(ROW_MUSIC, 2))));
    EXPECT_EQ(1, m_manager->size());
}

TEST_F(MenuOptionsTest, OnlyALanguageChangeIsAccepted)
{
    // The menu accepts only param_changed for lang. Any other parameter or message name throws
    // UnknownMsgException.
    EXPECT_THROW(MessagerAgent::instance()->deliver(
                     new StringMsg("state_options", "param_changed", "volume_music")),
        UnknownMsgException);
    EXPECT_THROW(MessagerAgent::instance()->deliver(
                     new StringMsg("state_options", "lang", "cs")),
        UnknownMsgException);
    EXPECT_NO_THROW(MessagerAgent::instance()->deliver(
        new StringMsg("state_options", "param_changed", "lang")));
}

TEST_F(MenuOptionsTest, BackButtonF10AndEscapeCloseTheMenuButF1DoesNot)
{
    // F1 and a right click on Back keep the menu; only a left click on Back pops it.
    pressKey(SDLK_F1);
    EXPECT_EQ(1, m_manager->size());
    click(inside(part(ROW_BOTTOM, 2)), SDL_BUTTON_RIGHT);
    EXPECT_EQ(1, m_manager->size());
    click(inside(part(ROW_BOTTOM, 2)));
    EXPECT_TRUE(m_manager->isEmpty());

    for (int key : {SDLK_F10, SDLK_ESCAPE}) {
        push(new MenuOptions());
        pressKey(key);
        EXPECT_TRUE(m_manager->isEmpty()) << key;
    }
}

/** The options menu over the world map (640x480), where the scale row has room. */
class MenuScaleTest : public MenuOptionsTest {
    protected:
        void SetUp() override
        {
            // Calls MenuFixture::SetUp directly, skipping MenuOptionsTest::SetUp, so the only menu
            // is built after the screen is set to 640x480. m_screen is replaced to match, so
            // drawing and pixel reads cover the larger screen.
            MenuFixture::SetUp();
            OptionAgent::instance()->setParam("screen_width", "640");
            OptionAgent::instance()->setParam("screen_height", "480");
            m_screen = fixture::makeRgba(640, 480);
            m_menu = new MenuOptions();
            push(m_menu);
        }
        /** A left click at a logical point of the 640x480 screen. */
        void clickAt(const V2 &loc)
        {
            m_manager->top()->getInput()->mouseEvent(MouseStroke(SDL_BUTTON_LEFT, loc));
        }
        /** The buttons of the scale row beside the languages: smaller, value, larger. */
        IWidget *scalePart(int index) const
        {
            // At 640x480, part 2 of the language row is a WiBox whose third widget is the stepper:
            // smaller button, value, larger button.
            const WiBox *row = static_cast<const WiBox *>(part(ROW_LANG, 2));
            const WiBox *stepper = static_cast<const WiBox *>(row->getWidget(2));
            return stepper->getWidget(index);
        }
        static int scale() { return VideoAgent::instance()->getScale(); }
        /** The pixels of the scale's value as the menu draws them. */
        std::vector<Uint32> valuePixels()
        {
            clearScreen();
            m_menu->getMenu()->drawOn(m_screen.get());
            const IWidget *value = scalePart(1);
            std::vector<Uint32> pixels;
            for (int y = 0; y < value->getH(); ++y) {
                for (int x = 0; x < value->getW(); ++x) {
                    SDL_Color c = pixel(value->getShift().getX() + x, value->getShift().getY() + y);
                    // Packs each pixel as 0xRRGGBB, so two drawings of the value compare as plain
                    // vectors.
                    pixels.push_back(static_cast<Uint32>(c.r << 16 | c.g << 8 | c.b));
                }
            }
            return pixels;
        }
};

TEST_F(MenuScaleTest, TheScaleRowStandsBesideTheLanguagesAndExplainsItself)
{
    EXPECT_EQ(10, m_menu->getMenu()->countWidgets());
    EXPECT_LE(m_menu->getMenu()->getW(), 640);
    EXPECT_EQ("Language", statusAt(inside(static_cast<WiBox *>(part(ROW_LANG, 0))->getWidget(0))));
    for (int index : {0, 1, 2}) {
        EXPECT_EQ("Window size", statusAt(inside(scalePart(index)))) << index;
    }
}

TEST_F(MenuScaleTest, ButtonsAndKeysStepTheWindowAndTheValueFollows)
{
    ASSERT_EQ(1, scale());
    const std::vector<Uint32> one = valuePixels();
    // The larger button steps from 1 to 2 and the value is drawn differently. The smaller button
    // brings back the first drawing exactly, and a second press at 1 stays at 1.
    clickAt(inside(scalePart(2)));
    EXPECT_EQ(2, scale());
    EXPECT_EQ(640, VideoAgent::instance()->getDisplay()->w);
    EXPECT_NE(one, valuePixels());
    clickAt(inside(scalePart(0)));
    EXPECT_EQ(1, scale());
    EXPECT_EQ(one, valuePixels());
    clickAt(inside(scalePart(0)));
    EXPECT_EQ(1, scale());

    struct Case {
            int key;
            int scale;
    };
    // Each key steps by one: = and both pluses go up, both minuses go down, 1 to 2, 3, 4, then 3
    // and 2.
    const Case cases[] = {{SDLK_EQUALS, 2}, {SDLK_KP_PLUS, 3}, {SDLK_PLUS, 4}, {SDLK_MINUS, 3},
        {SDLK_KP_MINUS, 2}};
    for (const Case &c : cases) {
        pressKey(c.key);
        EXPECT_EQ(c.scale, scale()) << "key " << c.key;
    }
    // Kept for the next start, and the menu is still open.
    EXPECT_TRUE(testsupport::contains(userConfig(), "setParam(\"scale\", \"2\")")) << userConfig();
    // Scale keys are handled by the menu itself, so no state is pushed or popped.
    EXPECT_EQ(1, m_manager->size());
}

TEST_F(MenuOptionsTest, WithoutRoomForTheScaleRowTheKeysStillStepTheWindow)
{
    // 320x240 with six flags: the plain menu, as every other test here reads it.
    EXPECT_EQ(298, m_menu->getMenu()->getW());
    // At 320x240 the language row is 264 wide with no stepper, yet = and - still step the scale
    // and come back to where it was.
    EXPECT_EQ(264, row(ROW_LANG)->getW());
    const int before = VideoAgent::instance()->getScale();
    pressKey(SDLK_EQUALS);
    EXPECT_EQ(before + 1, VideoAgent::instance()->getScale());
    pressKey(SDLK_MINUS);
    EXPECT_EQ(before, VideoAgent::instance()->getScale());
}

TEST_F(MenuOptionsTest, ADataSetWithoutTheScalePicturesGetsTheMenuWithoutTheRow)
{
    OptionAgent::instance()->setParam("screen_width", "640");
    OptionAgent::instance()->setParam("screen_height", "480");
    // Without larger.png the menu logs the file and leaves out the stepper: the language row is
    // 264 wide, as at 320x240.
    ASSERT_EQ(0, std::remove(dataFile("images/menu/scale/larger.png").c_str()));
    MenuOptions *menu = nullptr;
    std::string log = testsupport::captureLog([&]() { menu = new MenuOptions(); });
    push(menu);
    EXPECT_TRUE(testsupport::contains(log, "larger.png")) << log;
    EXPECT_EQ(264, menu->getMenu()->getWidget(ROW_LANG)->getW());
}

class MenuOverlayTest : public MenuFixture {
    protected:
        void SetUp() override
        {
            MenuFixture::SetUp();
            // With these makers, F1 and F10 on a GameInput open the help and the options as new
            // states.
            GameInput::setHelpMaker(MenuHelp::createState);
            GameInput::setMenuMaker(MenuOptions::createState);
        }
        void TearDown() override
        {
            // Cleared so that later tests' GameInput opens no menus.
            GameInput::setHelpMaker(nullptr);
            GameInput::setMenuMaker(nullptr);
            MenuFixture::TearDown();
        }
};

TEST_F(MenuOverlayTest, MenuThatCannotBeBuiltLeavesThePlayingStateAlone)
{
    PlayState *play = new PlayState();
    push(play);
    // The picture is removed after the play state is pushed, so only building the options fails.
    // The log names the state and the file, and the play state stays alone on the stack.
    std::remove(dataFile("images/menu/back.png").c_str());
    std::string log = testsupport::captureLog([this]() { pressKey(SDLK_F10); });
    EXPECT_TRUE(testsupport::contains(log, "state is not available")) << log;
    EXPECT_TRUE(testsupport::contains(log, "back.png")) << log;
    EXPECT_EQ(play, m_manager->top());
    EXPECT_EQ(1, m_manager->size());
}

TEST_F(MenuOverlayTest, MenusOpenAboveAPlayingStateThatKeepsRunning)
{
    PlayState *play = new PlayState();
    push(play);
    pressKey(SDLK_F10);
    ASSERT_EQ(2, m_manager->size());
    EXPECT_STREQ("state_options", m_manager->top()->getName());
    // The menu does not pause the play state: it stays active in the background, and the first
    // update counts one cycle for it.
    EXPECT_TRUE(play->isActive());
    EXPECT_TRUE(play->isOnBg());
    m_manager->updateGame();
    EXPECT_EQ(1, play->updates);

    // The play state paints, then the light veil goes over it.
    SDL_Surface *screen = VideoAgent::instance()->getSurface();
    VideoAgent::instance()->drawOn(screen);
    SDL_Color corner = fixture::rgba(0, 0, 0);
    // The corner started pure blue. A red value above 90 with blue still larger means a light veil
    // is drawn over it.
    SDL_GetRGB(fixture::rawAt(screen, 0, 0), screen->format, &corner.r, &corner.g, &corner.b);
    EXPECT_GT(corner.r, 90);
    EXPECT_GT(corner.b, corner.r);

    // F10 on the menu closes it, leaving play on top; F1 then opens the help over play, which is
    // again in the background.
    pressKey(SDLK_F10);
    EXPECT_EQ(play, m_manager->top());
    pressKey(SDLK_F1);
    EXPECT_STREQ("state_help", m_manager->top()->getName());
    EXPECT_TRUE(play->isOnBg());
}

namespace {

std::string shippedFile(const std::string &name)
{
    // Reads the shipped data file from the source tree named by TIDEPOOL_SOURCE_DIR, so these
    // tests measure the real labels.
    std::ifstream in(std::string(std::getenv("TIDEPOOL_SOURCE_DIR")) + "/data/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/** The menus over rooms of every size, with the shipped texts and two flags as shipped. */
class OverlayFitTest : public MenuFixture {
    protected:
        void SetUp() override
        {
            // Overwrites the fixture's labels with the shipped ones and writes two 36-wide flags
            // per script, with the shipped picture sizes for subtitles and back.
            MenuFixture::SetUp();
            writeData("script/labels.lua", shippedFile("script/labels.lua"));
            writeFlags("script/select_lang.lua", 2, 36);
            writeFlags("script/select_speech.lua", 2, 36);
            writePicture("images/menu/subtitles/yes.png", 36, 24);
            writePicture("images/menu/subtitles/no.png", 36, 24);
            writePicture("images/menu/back.png", 64, 30);
        }
        static bool insideScreen(const IWidget *widget, int w, int h)
        {
            V2 at = widget->getShift();
            return at.getX() >= 0 && at.getY() >= 0
                && at.getX() + widget->getW() <= w && at.getY() + widget->getH() <= h;
        }
        /** The widget of the menu, where the menu puts it on the screen. */
        static bool insideScreen(const MenuOptions *menu, const IWidget *widget, int w, int h)
        {
            // The menu may draw its column shrunk, so both corners go through toScreen before they
            // are compared with the screen.
            V2 from = menu->toScreen(widget->getShift());
            V2 to = menu->toScreen(widget->getShift().plus(V2(widget->getW(), widget->getH())));
            return from.getX() >= 0 && from.getY() >= 0 && to.getX() <= w && to.getY() <= h;
        }
};

struct Screen {
        int w;
        int h;
        const char *lang;
};

// The smallest shipped room (12x9 cells), rooms of 16x12 and 20x15 cells, the display.
const Screen SCREENS[] = {
    {180, 135, "en"},
    {180, 135, "cs"},
    {240, 180, "en"},
    {240, 180, "cs"},
    {300, 225, "en"},
    {300, 225, "cs"},
    {320, 240, "cs"},
};

}

TEST_F(OverlayFitTest, TheOptionsMenuIsWholeAndItsBackButtonAnswersOnEveryRoomSize)
{
    for (const Screen &s : SCREENS) {
        OptionAgent *options = OptionAgent::instance();
        options->setParam("lang", s.lang);
        // Each size is set before the menu is built, so the menu lays itself out for that room.
        options->setParam("screen_width", s.w);
        options->setParam("screen_height", s.h);
        MenuOptions *menu = new MenuOptions();
        push(menu);
        const VBox *column = menu->getMenu();
        EXPECT_TRUE(insideScreen(menu, column, s.w, s.h)) << s.w << "x" << s.h << " " << s.lang
                                                          << ": menu " << column->getW() << "x" << column->getH() << " at scale " << menu->getScale();
        for (int i = 0; i < column->countWidgets(); ++i) {
            EXPECT_TRUE(insideScreen(menu, column->getWidget(i), s.w, s.h)) << s.w << " row " << i;
        }
        // Shrunk no further than text stays readable on the display.
        EXPECT_LE(0.7, menu->getScale()) << s.w << "x" << s.h;
        // The back button is the last part of the bottom row, or of the
        // subtitles row in the compact menu.
        const WiBox *bottom = static_cast<const WiBox *>(column->getWidget(ROW_BOTTOM));
        const WiBox *subtitles = static_cast<const WiBox *>(column->getWidget(ROW_SUBTITLES));
        const IWidget *back = bottom->countWidgets() > 1 ? bottom->getWidget(bottom->countWidgets() - 1)
                                                         : subtitles->getWidget(subtitles->countWidgets() - 1);
        EXPECT_TRUE(insideScreen(menu, back, s.w, s.h));
        // The click goes to the screen point of Back's centre; an empty stack proves the scaled
        // hit test reached the button and leaves the stack empty for the next size.
        click(menu->toScreen(back->getShift().plus(V2(back->getW() / 2, back->getH() / 2))));
        EXPECT_EQ(0, m_manager->size()) << s.w << " " << s.lang << ": the back button did not answer";
    }
}

TEST_F(OverlayFitTest, EveryLineOfTheHelpIsOnScreenOnEveryRoomSize)
{
    for (const Screen &s : SCREENS) {
        OptionAgent *options = OptionAgent::instance();
        options->setParam("lang", s.lang);
        options->setParam("screen_width", s.w);
        options->setParam("screen_height", s.h);
        MenuHelp *help = new MenuHelp();
        push(help);
        const WiPara *para = help->getPara();
        EXPECT_TRUE(insideScreen(para, s.w, s.h)) << s.w << "x" << s.h << " " << s.lang
                                                  << ": help " << para->getW() << "x" << para->getH();
        // A first line more than 8 pixels high counts as readable.
        EXPECT_LT(8, para->getWidget(0)->getH()) << "readable";
        // The room must not show through between lines that fill the screen.
        if (s.w <= 240) {
            // At 240 pixels wide or less the help uses the dense veil.
            EXPECT_EQ(MenuHelp::DENSE_VEIL, help->getVeilAlpha()) << s.w;
        }
        // Escape pops the help so that the next size starts with an empty stack.
        pressKey(SDLK_ESCAPE);
        EXPECT_EQ(0, m_manager->size());
    }
}

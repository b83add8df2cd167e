/*
 * Tests the demo, poster and scrolling-credits states by pushing each above a CountingState on a
 * StateManager and driving them with updateGame. The fixture starts a 300x150 video mode, so a
 * test can see whether a state changes the screen size. It writes one-colour pictures and a Lua
 * demo script into m_dir before pushing. The checks cover how the screen and subtitle limit change
 * and come back, which pixels a demo keeps, which input ends a state, and where the credits sit on
 * each update.
 */
#include "plan/AgentFixture.h"
#include "plan/CountingState.h"

#include "menu/DemoMode.h"
#include "menu/PosterScroller.h"
#include "menu/PosterState.h"
#include "plan/GameState.h"
#include "plan/StateInput.h"
#include "plan/StateManager.h"
#include "plan/SubTitleAgent.h"
#include "effect/Picture.h"
#include "effect/PixelTool.h"
#include "gengine/BaseException.h"
#include "gengine/KeyStroke.h"
#include "gengine/MouseStroke.h"
#include "gengine/OptionAgent.h"
#include "gengine/Path.h"
#include "gengine/VideoAgent.h"

#include "SDL.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {

class DemoModeTest : public AgentFixture {
    protected:
        // TearDown deletes only the manager; the states pushed onto it, m_base included, are not
        // deleted here.
        StateManager *m_manager = nullptr;
        /** The state under the demos. */
        CountingState *m_base = nullptr;

        void SetUp() override
        {
            AgentFixture::SetUp();
            // A small 300x150 start size, so a demo picture that resizes the screen shows up as a
            // different size.
            OptionAgent::instance()->setParam("screen_width", 300);
            OptionAgent::instance()->setParam("screen_height", 150);
            VideoAgent::instance()->initVideoMode();
            m_manager = new StateManager();
            m_base = new CountingState("state_base");
            // The counting state is the bottom of the stack, with nothing under it.
            m_manager->pushState(nullptr, m_base);
        }
        void TearDown() override
        {
            delete m_manager;
            AgentFixture::TearDown();
        }

        /** A one-colour picture file (pictures are recognised by content, so BMP serves). */
        void writePicture(const std::string &name, int w, int h, Uint8 r, Uint8 g, Uint8 b)
        {
            std::filesystem::create_directories(m_dir + "/images");
            // The masks give a 32-bit pixel with no alpha, so SDL_MapRGB stores exactly the colour
            // asked for and PixelTool reads it back unchanged.
            SDL_Surface *surface = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32,
                0xff0000, 0xff00, 0xff, 0);
            // In a void helper, a failed ASSERT returns only from this helper, not from the test
            // that called it.
            ASSERT_NE(nullptr, surface);
            SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, r, g, b));
            ASSERT_EQ(0, SDL_SaveBMP(surface, (m_dir + "/images/" + name).c_str()));
            SDL_FreeSurface(surface);
        }
        Path writeScript(const std::string &code)
        {
            std::filesystem::create_directories(m_dir + "/script");
            // The temporary stream is flushed and closed at the end of this statement, so the
            // script is complete before the demo reads it.
            std::ofstream(m_dir + "/script/demo.lua") << code;
            return Path::dataReadPath("script/demo.lua");
        }
        DemoMode *pushDemo(const std::string &code)
        {
            DemoMode *demo = new DemoMode(writeScript(code));
            m_manager->pushState(m_base, demo);
            return demo;
        }
        bool onTop(const char *name) const
        {
            // top() is checked first because the stack can be empty.
            return m_manager->top() && std::string(m_manager->top()->getName()) == name;
        }
        int screenW() const { return OptionAgent::instance()->getInt("screen_width", 0); }
        int screenH() const { return OptionAgent::instance()->getInt("screen_height", 0); }
};

// Two planned steps, each showing one picture; the demo lasts as long as its plan.
const char *TWO_PICTURES =
    "game_planAction(function(count) demo_display('images/big.png', 0, 0); return true end)\n"
    "game_planAction(function(count) demo_display('images/small.png', 1, 1); return count == 1 end)\n";

// A script that plans nothing leaves the demo with nothing to run, so the first update removes it.
TEST_F(DemoModeTest, DemoThatPlansNothingEndsInItsFirstUpdate)
{
    pushDemo("-- nothing planned\n");
    ASSERT_TRUE(onTop("state_demo"));
    m_manager->updateGame();
    EXPECT_TRUE(onTop("state_base"));
}

// The first update shows the 640x480 picture, which sets the screen to 640x480 and the subtitle
// limit to 960, twice its height. The small step returns true only on its second call (count ==
// 1), so the demo is still on top after the second update and gone after the third. The old
// subtitle limit is back at that point.
TEST_F(DemoModeTest, FirstPictureSetsScreenAndSubtitleLimitUntilTheDemoEnds)
{
    writePicture("big.png", 640, 480, 255, 0, 0);
    writePicture("small.png", 20, 10, 0, 0, 255);
    int oldLimit = SubTitleAgent::instance()->getLimitY();
    pushDemo(TWO_PICTURES);

    m_manager->updateGame();
    EXPECT_EQ(640, screenW());
    EXPECT_EQ(480, screenH());
    EXPECT_EQ(960, SubTitleAgent::instance()->getLimitY());
    ASSERT_NE(nullptr, VideoAgent::instance()->getSurface());
    EXPECT_EQ(480, VideoAgent::instance()->getSurface()->h);
    VideoAgent::instance()->update();

    m_manager->updateGame();
    EXPECT_EQ(640, screenW()) << "later pictures keep the screen";
    EXPECT_EQ(480, screenH());
    EXPECT_TRUE(onTop("state_demo"));
    m_manager->updateGame();
    EXPECT_TRUE(onTop("state_base")) << "the plan is done";
    EXPECT_EQ(oldLimit, SubTitleAgent::instance()->getLimitY());
}

// The red 4x4 picture is drawn at (0, 0), then the blue 2x2 one at (1, 1), covering (1, 1) to (2,
// 2). The screen is cleared to black before the second drawOn, so red at (0, 0) and (3, 3) shows
// the demo keeps everything drawn so far, not just the last picture.
TEST_F(DemoModeTest, SmallerPictureLeavesWhatEarlierPicturesDrew)
{
    writePicture("big.png", 4, 4, 255, 0, 0);
    writePicture("small.png", 2, 2, 0, 0, 255);
    DemoMode *demo = pushDemo(TWO_PICTURES);
    m_manager->updateGame();
    SDL_Surface *screen = VideoAgent::instance()->getSurface();
    ASSERT_EQ(4, screen->w);
    demo->drawOn(screen);
    m_manager->updateGame();
    SDL_FillRect(screen, nullptr, 0);
    demo->drawOn(screen);

    EXPECT_EQ(255, PixelTool::getColor(screen, 0, 0).r) << "outside the small picture";
    EXPECT_EQ(255, PixelTool::getColor(screen, 3, 3).r);
    EXPECT_EQ(255, PixelTool::getColor(screen, 1, 1).b) << "the small picture at (1, 1)";
    EXPECT_EQ(0, PixelTool::getColor(screen, 1, 1).r);
    EXPECT_EQ(255, PixelTool::getColor(screen, 2, 2).b);
}

TEST_F(DemoModeTest, BrokenDemoScriptIsAScriptError)
{
    // The error comes from pushDemo itself, before any update runs.
    EXPECT_THROW(pushDemo("this is not lua"), ScriptException);
}

TEST_F(DemoModeTest, MissingPictureOrBadArgumentIsAScriptError)
{
    writePicture("big.png", 4, 4, 255, 0, 0);
    DemoMode *demo = pushDemo(
        "game_planAction(function(count) demo_display('images/big.png', 0, 0); return true end)\n"
        "game_planAction(function(count) demo_display('images/missing.png', 0, 0); return true end)\n");
    m_manager->updateGame();
    // The second step's missing picture raises the error out of updateGame. The demo stays on the
    // stack, so it is popped by hand before the next case.
    EXPECT_THROW(m_manager->updateGame(), ScriptException);
    SDL_Surface *screen = VideoAgent::instance()->getSurface();
    SDL_FillRect(screen, nullptr, 0);
    demo->drawOn(screen);
    EXPECT_EQ(255, PixelTool::getColor(screen, 3, 3).r) << "the shown picture stays";
    m_manager->popState(demo);

    // A non-number coordinate is also a script error.
    pushDemo("game_planAction(function(count) demo_display('images/big.png', 'x', 0); return true end)\n");
    EXPECT_THROW(m_manager->updateGame(), ScriptException);
}

// The second step returns false, so it keeps running. The test only checks that drawing after the
// huge coordinates works and that the demo is still on top.
TEST_F(DemoModeTest, HugeCoordinatesAreKeptInsideAnInt)
{
    writePicture("big.png", 4, 4, 255, 0, 0);
    DemoMode *demo = pushDemo(
        "game_planAction(function(count) demo_display('images/big.png', 0, 0); return true end)\n"
        "game_planAction(function(count) demo_display('images/big.png', 1e15, -1e15); return false end)\n");
    m_manager->updateGame();
    m_manager->updateGame();
    demo->drawOn(VideoAgent::instance()->getSurface());
    EXPECT_TRUE(onTop("state_demo"));
}

TEST_F(DemoModeTest, SpaceEscapeOrClickEndTheDemoButF1DoesNot)
{
    // Each case pushes a demo whose one step never finishes, so only the input can end it.
    struct Case {
            const char *what;
            int sym;
            bool click;
            bool ends;
    } cases[] = {
        {"F1", SDLK_F1, false, false},
        {"letter", SDLK_a, false, false},
        {"space", SDLK_SPACE, false, true},
        {"Escape", SDLK_ESCAPE, false, true},
        {"click", 0, true, true},
    };
    for (const Case &c : cases) {
        pushDemo("game_planAction(function(count) return false end)\n");
        m_manager->updateGame();
        if (c.click) {
            SDL_MouseButtonEvent event = {};
            event.type = SDL_MOUSEBUTTONDOWN;
            // A right-button press is enough to count as a click.
            event.button = SDL_BUTTON_RIGHT;
            m_manager->top()->getInput()->mouseEvent(MouseStroke(event));
        } else {
            m_manager->top()->getInput()->keyEvent(KeyStroke(c.sym, KMOD_NONE));
        }
        m_manager->updateGame();
        EXPECT_EQ(!c.ends, onTop("state_demo")) << c.what;
        // A demo that should have stayed is closed with Escape, so the next case starts again from
        // the base state.
        if (onTop("state_demo")) {
            m_manager->top()->getInput()->keyEvent(KeyStroke(SDLK_ESCAPE, KMOD_NONE));
            m_manager->updateGame();
        }
        ASSERT_TRUE(onTop("state_base")) << c.what;
    }
}

// A poster sets the screen size as soon as it is pushed, before any update. F1 does not close it,
// but the space after it does. A missing picture throws from the constructor.
TEST_F(DemoModeTest, PosterSetsTheScreenToItsPicture)
{
    writePicture("poster.png", 40, 30, 0, 255, 0);
    m_manager->pushState(m_base, new PosterState(Path::dataReadPath("images/poster.png")));
    EXPECT_EQ(40, screenW());
    EXPECT_EQ(30, screenH());
    m_manager->updateGame();
    EXPECT_EQ(0, m_base->updates) << "a poster pauses the state below";
    m_manager->top()->getInput()->keyEvent(KeyStroke(SDLK_F1, KMOD_NONE));
    m_manager->top()->getInput()->keyEvent(KeyStroke(SDLK_SPACE, KMOD_NONE));
    m_manager->updateGame();
    EXPECT_TRUE(onTop("state_base"));

    EXPECT_THROW(PosterState(Path::dataReadPath("images/missing.png")), BaseException);
}

// The 1000-high picture starts at the screen bottom (480) and rises 4 pixels each update, so the
// first recorded y is 476. It stops when its bottom edge reaches 160, at y = 160 - 1000 = -840.
// That takes (476 + 840) / 4 = 329 steps, reached at ys[329]. It then waits at -840 until the
// 370th update removes it. The base is updated all 370 times, unlike under a poster.
TEST_F(DemoModeTest, CreditsClimbStopAThirdFromTheTopAndEndAfterTheirHeight)
{
    writePicture("credits.png", 8, 1000, 255, 255, 255);
    OptionAgent::instance()->setParam("screen_width", 640);
    OptionAgent::instance()->setParam("screen_height", 480);
    VideoAgent::instance()->initVideoMode();
    PosterScroller *credits = new PosterScroller(Path::dataReadPath("images/credits.png"));
    m_manager->pushState(m_base, credits);
    EXPECT_EQ(480, screenH()) << "the screen size stays";

    std::vector<int> ys;
    int updates = 0;
    while (onTop("state_poster") && updates < 1000) {
        m_manager->updateGame();
        ++updates;
        if (onTop("state_poster")) {
            ys.push_back(credits->getPoster()->getLoc().getY());
        }
    }
    EXPECT_EQ(370, updates);
    EXPECT_EQ(370, m_base->updates) << "the map below keeps running";
    ASSERT_EQ(369u, ys.size());
    EXPECT_EQ(476, ys[0]);
    EXPECT_EQ(472, ys[1]);
    EXPECT_EQ(-840, ys.back());
    EXPECT_EQ(-840, ys[329]) << "bottom edge at 160, a third of 480";
    EXPECT_EQ(-836, ys[328]);
}

// A screen height of INT_MIN must not stop the credits from ending; here they are gone after the
// second update.
TEST_F(DemoModeTest, CreditsSurviveAnAbsurdScreenHeight)
{
    writePicture("credits.png", 2, 10, 255, 255, 255);
    OptionAgent::instance()->setParam("screen_height", "-2147483648");
    m_manager->pushState(m_base, new PosterScroller(Path::dataReadPath("images/credits.png")));
    int updates = 0;
    while (onTop("state_poster") && updates < 100) {
        m_manager->updateGame();
        ++updates;
    }
    EXPECT_EQ(2, updates);
}

}

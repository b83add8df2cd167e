/*
 * Checks VideoAgent's two surfaces under SDL. Drawables paint a logical surface of screen_width by
 * screen_height in order. Each frame is then stretched onto a display whose size is a whole
 * multiple of 320x240. DisplayScale holds the logical-to-display ratio, and MouseStroke uses it to
 * map clicks back to logical pixels. The fixture builds a fresh EngineCore with an icon file, sets
 * parameters, then adds and inits the agent. Tests change parameters, call initVideoMode or
 * stepScale, send 30video messages or run pack updates. They then read display pixels to check
 * scaling, partial repaint, full-screen toggling and the fallback size.
 */
#include "gengine/VideoAgent.h"

#include "gengine/DisplayScale.h"
#include "gengine/MouseStroke.h"
#include "gengine/SDLException.h"
#include "gengine/SimpleMsg.h"
#include "gengine/StringMsg.h"
#include "gengine/UnknownMsgException.h"

#include "TestSupport.h"

#include <cstring>
#include <memory>

namespace {

using testsupport::EngineCore;

/** Fills one rectangle of the logical surface with one colour. */
class Filler : public Drawable {
    private:
        SDL_Rect m_rect;
        Uint8 m_r, m_g, m_b;
    public:
        Filler(Sint16 x, Sint16 y, Uint16 w, Uint16 h, Uint8 r, Uint8 g, Uint8 b)
            : m_r(r), m_g(g), m_b(b)
        {
            m_rect.x = x;
            m_rect.y = y;
            m_rect.w = w;
            m_rect.h = h;
        }
        void drawOn(SDL_Surface *screen) override
        {
            // SDL_FillRect can clip the rectangle it is given in place, so a copy keeps m_rect
            // whole for later frames.
            SDL_Rect rect = m_rect;
            SDL_FillRect(screen, &rect, SDL_MapRGB(screen->format, m_r, m_g, m_b));
        }
};

void writeIcon(const std::string &file)
{
    // Pictures are recognised by their content, so a BMP serves as icon.png.
    SDL_Surface *icon = SDL_CreateRGBSurface(SDL_SWSURFACE, 2, 2, 32, 0, 0, 0, 0);
    // A failing ASSERT returns only from this helper; the test is still marked failed, but the
    // caller goes on.
    ASSERT_NE(nullptr, icon);
    ASSERT_EQ(0, SDL_SaveBMP(icon, file.c_str()));
    SDL_FreeSurface(icon);
}

// Reads one raw pixel from a 16 or 32 bit surface while it is locked. The row start is y times
// pitch, because pitch can exceed width times bytes per pixel. Any other depth fails the test and
// gives 0.
Uint32 pixelAt(SDL_Surface *surface, int x, int y)
{
    SDL_LockSurface(surface);
    const Uint8 *row = static_cast<const Uint8 *>(surface->pixels) + y * surface->pitch;
    Uint32 pixel = 0;
    switch (surface->format->BytesPerPixel) {
        case 2: pixel = reinterpret_cast<const Uint16 *>(row)[x]; break;
        case 4: pixel = reinterpret_cast<const Uint32 *>(row)[x]; break;
        default: ADD_FAILURE() << "unexpected depth";
    }
    SDL_UnlockSurface(surface);
    return pixel;
}

class VideoAgentTest : public testing::Test {
    protected:
        // Held by unique_ptr so a test can destroy the whole core and call start again, as the
        // scale and full-screen tests do.
        std::unique_ptr<EngineCore> core;
        VideoAgent *video = nullptr;

        /** Starts the video agent after the given parameters are set. */
        void start(const std::vector<std::pair<std::string, std::string>> &params = {})
        {
            core.reset(new EngineCore());
            core->dir.write("system/images/icon.png", "");
            writeIcon(core->dir.file("system/images/icon.png"));
            for (const auto &param : params) {
                // Parameters are set before init so the agent sees them when it first opens the
                // video mode.
                EngineCore::options()->setParam(param.first, param.second);
            }
            core->pack().addAgent(new VideoAgent());
            core->pack().init();
            video = VideoAgent::instance();
        }
        void TearDown() override { core.reset(); }
};

TEST_F(VideoAgentTest, OpensTheFixedDisplayAndALogicalSurfaceInItsFormat)
{
    start();
    SDL_Surface *display = video->getDisplay();
    SDL_Surface *screen = video->getSurface();
    ASSERT_NE(nullptr, display);
    ASSERT_NE(nullptr, screen);
    EXPECT_NE(display, screen);
    EXPECT_EQ(320, display->w);
    EXPECT_EQ(240, display->h);
    EXPECT_EQ(16, display->format->BitsPerPixel);
    EXPECT_EQ(800, screen->w);
    EXPECT_EQ(480, screen->h);
    EXPECT_EQ(display->format->BitsPerPixel, screen->format->BitsPerPixel);
    EXPECT_EQ(display->format->Rmask, screen->format->Rmask);
    EXPECT_EQ(display->format->Gmask, screen->format->Gmask);
    EXPECT_EQ(display->format->Bmask, screen->format->Bmask);
    EXPECT_EQ(0u, screen->format->Amask);
    // The ratio is logical over display size: 800/320 = 2.5 and 480/240 = 2.0.
    EXPECT_FLOAT_EQ(2.5f, DisplayScale::getX());
    EXPECT_FLOAT_EQ(2.0f, DisplayScale::getY());
}

TEST_F(VideoAgentTest, SameSizeKeepsTheSurfaceAndANewSizeRescalesTheMouse)
{
    start();
    SDL_Surface *first = video->getSurface();
    EngineCore::options()->setParam("caption", "Another");
    video->initVideoMode();
    // Only the caption changed, so the logical surface is kept and the pointer is unchanged.
    EXPECT_EQ(first, video->getSurface());

    EngineCore::options()->setParam("screen_width", 640);
    EngineCore::options()->setParam("screen_height", 480);
    video->initVideoMode();
    ASSERT_EQ(640, video->getSurface()->w);
    EXPECT_FLOAT_EQ(2.0f, DisplayScale::getX());
    EXPECT_FLOAT_EQ(2.0f, DisplayScale::getY());

    SDL_MouseButtonEvent click;
    std::memset(&click, 0, sizeof(click));
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button = SDL_BUTTON_LEFT;
    click.x = 160;
    click.y = 120;
    // A display click at 160,120 times the ratio 2 lands on logical 320,240.
    EXPECT_EQ(V2(320, 240), MouseStroke(click).getLoc());
}

TEST_F(VideoAgentTest, FramePaintsDrawablesInOrderAndStretchesThemOntoTheDisplay)
{
    start({{"screen_width", "640"}, {"screen_height", "480"}});
    Filler red(0, 0, 640, 480, 255, 0, 0);
    Filler blue(320, 0, 320, 480, 0, 0, 255);
    video->acceptDrawer(&red);
    video->acceptDrawer(&blue);
    // One update paints the 640x480 logical frame and stretches it onto the 320x240 display.
    // Display 10,10 is logical 20,20, which is only red. Display 300,230 is logical 600,460,
    // inside blue.
    core->pack().update();

    SDL_Surface *display = video->getDisplay();
    EXPECT_EQ(SDL_MapRGB(display->format, 255, 0, 0), pixelAt(display, 10, 10));
    EXPECT_EQ(SDL_MapRGB(display->format, 0, 0, 255), pixelAt(display, 300, 230));

    video->removeDrawer(&blue);
    // The second removal of the same drawable must be harmless.
    video->removeDrawer(&blue);
    core->pack().update();
    EXPECT_EQ(SDL_MapRGB(display->format, 255, 0, 0), pixelAt(display, 300, 230));
    video->removeDrawer(&red);
}

TEST_F(VideoAgentTest, ScaleMakesTheWindowAWholeMultipleOfTheBase)
{
    // The dummy driver knows no desktop, so an unusable scale falls back to 1.
    const std::pair<const char *, int> cases[] = {
        {"1", 1},
        {"3", 3},
        {"8", 8},
        {"0", 1},
        {"9", 1},
        {"-2", 1},
        {"abc", 1},
        {"", 1},
    };
    for (const auto &c : cases) {
        start({{"scale", c.first}});
        EXPECT_EQ(320 * c.second, video->getDisplay()->w) << "scale=" << c.first;
        EXPECT_EQ(240 * c.second, video->getDisplay()->h) << "scale=" << c.first;
        EXPECT_EQ(800, video->getSurface()->w) << "scale=" << c.first;
        core.reset();
    }
}

TEST_F(VideoAgentTest, ClicksMapToLogicalPixelsAtAnyScale)
{
    start({{"scale", "3"}, {"screen_width", "640"}, {"screen_height", "480"}});
    // 640 logical pixels over a 960-wide display gives 2/3.
    EXPECT_FLOAT_EQ(640.0f / 960, DisplayScale::getX());
    SDL_MouseButtonEvent click;
    std::memset(&click, 0, sizeof(click));
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button = SDL_BUTTON_LEFT;
    // Each row holds display x and y, then the expected logical x and y. For example, 2,2 times
    // 2/3 is 1.33, which truncates to 1,1, and the last display pixel 959,719 maps to the last
    // logical pixel 639,479.
    const int points[][4] = {{0, 0, 0, 0}, {480, 360, 320, 240}, {959, 719, 639, 479}, {2, 2, 1, 1}};
    for (const auto &p : points) {
        click.x = static_cast<Uint16>(p[0]);
        click.y = static_cast<Uint16>(p[1]);
        EXPECT_EQ(V2(p[2], p[3]), MouseStroke(click).getLoc()) << p[0] << "," << p[1];
    }
}

TEST_F(VideoAgentTest, ANewScaleReopensTheWindowAndKeepsTheLogicalSize)
{
    start({{"scale", "2"}});
    // Setting the parameter alone reopens the window at scale 3 without a call to initVideoMode.
    EngineCore::options()->setParam("scale", "3");
    EXPECT_EQ(960, video->getDisplay()->w);
    EXPECT_EQ(720, video->getDisplay()->h);
    EXPECT_EQ(800, video->getSurface()->w);
    EXPECT_EQ(480, video->getSurface()->h);
    EXPECT_FLOAT_EQ(800.0f / 960, DisplayScale::getX());

    Filler red(0, 0, 800, 480, 255, 0, 0);
    video->acceptDrawer(&red);
    core->pack().update();
    // The bottom-right display pixel is red, so the stretch covers the whole reopened window.
    EXPECT_EQ(SDL_MapRGB(video->getDisplay()->format, 255, 0, 0), pixelAt(video->getDisplay(), 959, 719));
    video->removeDrawer(&red);
}

TEST_F(VideoAgentTest, StepsOfTheScaleStayWithinOneAndTheLargestAndAreKept)
{
    // The dummy driver knows no desktop: every scale up to the largest is allowed.
    start({{"scale", "2"}});
    ASSERT_EQ(DisplayScale::MAX_SCALE, video->getLargestScale());
    EXPECT_EQ(3, video->stepScale(1));
    EXPECT_EQ(960, video->getDisplay()->w);
    EXPECT_EQ(800, video->getSurface()->w);
    // A step stores the new scale in the user's options file.
    EXPECT_TRUE(testsupport::contains(core->dir.read("user/script/options.lua"), "\"scale\", \"3\""));
    // A step is one scale whatever is asked.
    EXPECT_EQ(2, video->stepScale(-5));
    EXPECT_EQ(1, video->stepScale(-1));
    // Already at 1, a further step down stays at 1 and keeps the 320-wide display.
    EXPECT_EQ(1, video->stepScale(-1));
    EXPECT_EQ(320, video->getDisplay()->w);
    EXPECT_EQ("1", EngineCore::options()->getParam("scale"));
    EngineCore::options()->setParam("scale", std::to_string(DisplayScale::MAX_SCALE));
    // At MAX_SCALE a step up stays put, and a step down lowers the scale by exactly one.
    EXPECT_EQ(DisplayScale::MAX_SCALE, video->stepScale(1));
    EXPECT_EQ(DisplayScale::MAX_SCALE - 1, video->stepScale(-1));
}

TEST_F(VideoAgentTest, AScaleChosenInFullScreenWaitsForTheWindow)
{
    start({{"scale", "2"}, {"fullscreen", "1"}});
    const int fullWidth = video->getDisplay()->w;
    // In full screen the step is stored and returned, but the display keeps its full-screen size
    // until the switch back to a window applies scale 3.
    EXPECT_EQ(3, video->stepScale(1));
    EXPECT_EQ(fullWidth, video->getDisplay()->w);
    EXPECT_TRUE(video->isFullScreen());
    SimpleMsg("30video", "fullscreen").send();
    EXPECT_FALSE(video->isFullScreen());
    EXPECT_EQ(960, video->getDisplay()->w);
    EXPECT_EQ(3, video->getScale());
}

TEST_F(VideoAgentTest, AnIdleFrameWritesNothingAndAChangeOnlyTheRowsItTouched)
{
    // Scale 2 with a 320x240 logical surface doubles every row, so blue at logical rows 100 to 109
    // covers display rows 200 to 219.
    start({{"scale", "2"}, {"screen_width", "320"}, {"screen_height", "240"}});
    Filler red(0, 0, 320, 240, 255, 0, 0);
    Filler blue(0, 100, 320, 10, 0, 0, 255);
    video->acceptDrawer(&red);
    core->pack().update();
    SDL_Surface *display = video->getDisplay();
    const Uint32 redPixel = SDL_MapRGB(display->format, 255, 0, 0);
    const Uint32 bluePixel = SDL_MapRGB(display->format, 0, 0, 255);
    ASSERT_EQ(redPixel, pixelAt(display, 5, 5));

    // Marks on rows the next frames do not change must survive them.
    SDL_Rect mark = {0, 0, 1, 1};
    // A mark drawn straight on the display shows whether a later frame rewrote row 0.
    SDL_FillRect(display, &mark, 0);
    core->pack().update();
    // Nothing changed, so the frame writes nothing and the mark survives.
    EXPECT_EQ(0u, pixelAt(display, 0, 0));

    video->acceptDrawer(&blue);
    core->pack().update();
    // Only the rows blue touched are rewritten, so row 0 keeps its mark.
    EXPECT_EQ(0u, pixelAt(display, 0, 0));
    EXPECT_EQ(bluePixel, pixelAt(display, 10, 200));
    EXPECT_EQ(bluePixel, pixelAt(display, 639, 219));
    // Display row 220 is logical row 110, the first row below blue.
    EXPECT_EQ(redPixel, pixelAt(display, 10, 220));
    video->removeDrawer(&blue);
    video->removeDrawer(&red);
}

TEST_F(VideoAgentTest, WindowUnlessFullScreenIsAskedFor)
{
    start();
    EXPECT_FALSE(video->isFullScreen());
    EXPECT_EQ(0u, video->getDisplay()->flags & SDL_FULLSCREEN);
    core.reset();

    start({{"fullscreen", "1"}});
    EXPECT_TRUE(video->isFullScreen());
    EXPECT_NE(0u, video->getDisplay()->flags & SDL_FULLSCREEN);
}

TEST_F(VideoAgentTest, FullScreenMessageTogglesTheStoredParameterAndTheDisplayFollows)
{
    start();
    const int width = video->getSurface()->w;
    SimpleMsg toggle("30video", "fullscreen");
    // The toggle stores fullscreen as 1 in options.lua and reopens in full screen, while the
    // logical width stays the same.
    toggle.send();
    EXPECT_TRUE(EngineCore::options()->getBool("fullscreen", false));
    EXPECT_TRUE(video->isFullScreen());
    EXPECT_NE(0u, video->getDisplay()->flags & SDL_FULLSCREEN);
    EXPECT_TRUE(testsupport::contains(core->dir.read("user/script/options.lua"), "\"fullscreen\", \"1\""));
    EXPECT_EQ(width, video->getSurface()->w);

    toggle.send();
    EXPECT_FALSE(EngineCore::options()->getBool("fullscreen", true));
    EXPECT_FALSE(video->isFullScreen());
    EXPECT_EQ(0u, video->getDisplay()->flags & SDL_FULLSCREEN);
    EXPECT_TRUE(testsupport::contains(core->dir.read("user/script/options.lua"), "\"fullscreen\", \"0\""));
}

TEST_F(VideoAgentTest, OtherMessagesAreRejected)
{
    start();
    // Only the fullscreen message is handled; a param_changed, volume or dostring message throws.
    EXPECT_THROW(StringMsg("30video", "param_changed", "sound").send(), UnknownMsgException);
    EXPECT_THROW(SimpleMsg("30video", "volume").send(), UnknownMsgException);
    EXPECT_THROW(StringMsg("30video", "dostring", "fullscreen").send(), UnknownMsgException);
}

TEST_F(VideoAgentTest, UnusableScreenSizeWarnsAndTheDefaultSizeIsUsed)
{
    start();
    // Zero, negative and too-tall sizes, and the most negative int, must each fall back to 800x480
    // with a warning quoting the rejected text.
    const char *sizes[][2] = {{"0", "480"}, {"-640", "480"}, {"640", "100000"},
        {"-2147483648", "-2147483648"}};
    for (const auto &size : sizes) {
        // Applying 320x240 first makes the fallback below a real change from the current surface,
        // not a leftover from the previous case.
        EngineCore::options()->setParam("screen_width", "320");
        EngineCore::options()->setParam("screen_height", "240");
        video->initVideoMode();
        EngineCore::options()->setParam("screen_width", size[0]);
        EngineCore::options()->setParam("screen_height", size[1]);
        std::string log = testsupport::captureLog([&]() { video->initVideoMode(); }, LOG_LEVEL_WARNING);
        EXPECT_TRUE(testsupport::contains(log, std::string("WARNING bad screen size, the default is used; width='") + size[0] + "'; height='" + size[1] + "'; default='800x480'"))
            << log;
        EXPECT_EQ(800, video->getSurface()->w) << size[0] << "x" << size[1];
        EXPECT_EQ(480, video->getSurface()->h);
    }
}

// No icon is written here, so init must throw an ImgException whose message names the full icon
// path.
TEST(VideoAgentIcon, MissingIconStopsTheStartWithTheFileNamed)
{
    EngineCore core;
    core.pack().addAgent(new VideoAgent());
    try {
        core.pack().init();
        FAIL() << "started without an icon";
    } catch (const ImgException &e) {
        EXPECT_TRUE(testsupport::contains(e.what(),
            "Load; file='" + core.dir.file("system/images/icon.png") + "'; IMG="))
            << e.what();
    }
}

}

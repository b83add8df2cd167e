/*
 * Tests how InputAgent turns SDL events into key and mouse events for an InputHandler and into
 * messages for the application. Each push helper fills a zeroed SDL_Event and puts it on SDL's
 * queue. frame advances the ManualClock and updates the pack, after which the handler has seen the
 * queued events. ProbeHandler records key presses, releases and mouse events, and AppRecorder
 * records the application's messages. The manual clock places joystick repeats to the microsecond.
 * PadParamsTest adds script and option agents so the pad mapping can follow player parameters.
 */
#include "gengine/InputAgent.h"

#include "gengine/AgentPack.h"
#include "gengine/DisplayScale.h"
#include "gengine/InputHandler.h"
#include "gengine/KeyBinder.h"
#include "gengine/KeyStroke.h"
#include "gengine/MessagerAgent.h"
#include "gengine/MouseStroke.h"
#include "gengine/SimpleMsg.h"

#include "gengine/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Recorder = testsupport::AppRecorder;

// One recorded key event: press or release, key symbol and unicode value.
struct KeySeen {
        bool down;
        int sym;
        int unicode;
        bool operator==(const KeySeen &other) const
        {
            return down == other.down && sym == other.sym && unicode == other.unicode;
        }
};

class ProbeHandler : public InputHandler {
    public:
        std::vector<KeySeen> keys;
        std::vector<std::string> clicks;
        void keyEvent(const KeyStroke &stroke) override
        {
            keys.push_back(KeySeen{true, stroke.getKey(), stroke.getUnicode()});
        }
        void keyUpEvent(const KeyStroke &stroke) override
        {
            keys.push_back(KeySeen{false, stroke.getKey(), stroke.getUnicode()});
        }
        void mouseEvent(const MouseStroke &stroke) override { clicks.push_back(stroke.toString()); }
        // Counts presses only, so repeats show up as extra presses with no release between them.
        int presses() const
        {
            int count = 0;
            for (const KeySeen &seen : keys) {
                count += seen.down ? 1 : 0;
            }
            return count;
        }
};

class ManualClock : public Clock {
    public:
        // Starts at one second, and only frame adds to it, so the agent sees time pass only
        // between frames.
        Sint64 now = 1000000;
        Sint64 getMicros() const override { return now; }
};

void pushJoyButton(Uint8 button, bool down)
{
    SDL_Event event;
    // Zeroing leaves every field the helper does not set at zero, such as the joystick index.
    std::memset(&event, 0, sizeof(event));
    event.type = down ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
    event.jbutton.type = event.type;
    event.jbutton.which = 0;
    event.jbutton.button = button;
    event.jbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    // An ASSERT in a void helper ends only the helper; the test goes on.
    ASSERT_EQ(0, SDL_PushEvent(&event));
}

void pushHat(Uint8 which, Uint8 hat, Uint8 value)
{
    SDL_Event event;
    std::memset(&event, 0, sizeof(event));
    event.type = SDL_JOYHATMOTION;
    event.jhat.type = event.type;
    event.jhat.which = which;
    event.jhat.hat = hat;
    event.jhat.value = value;
    ASSERT_EQ(0, SDL_PushEvent(&event));
}

void pushAxis(Uint8 which, Uint8 axis, Sint16 value)
{
    SDL_Event event;
    std::memset(&event, 0, sizeof(event));
    event.type = SDL_JOYAXISMOTION;
    event.jaxis.type = event.type;
    event.jaxis.which = which;
    event.jaxis.axis = axis;
    event.jaxis.value = value;
    ASSERT_EQ(0, SDL_PushEvent(&event));
}

void pushKey(SDLKey sym, int mod, Uint16 unicode)
{
    SDL_Event event;
    std::memset(&event, 0, sizeof(event));
    event.type = SDL_KEYDOWN;
    event.key.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = sym;
    event.key.keysym.mod = static_cast<SDLMod>(mod);
    event.key.keysym.unicode = unicode;
    ASSERT_EQ(0, SDL_PushEvent(&event));
}

void pushMouse(Uint8 type, Uint8 button, Uint16 x, Uint16 y)
{
    SDL_Event event;
    std::memset(&event, 0, sizeof(event));
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.type = type;
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.button.type = type;
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
    }
    ASSERT_EQ(0, SDL_PushEvent(&event));
}

class InputAgentTest : public testing::Test {
    protected:
        AgentPack pack;
        Recorder app;
        ProbeHandler handler;
        ManualClock clock;
        InputAgent *input = nullptr;

        void SetUp() override
        {
            // SDL must be initialized before events can be pushed on its queue.
            ASSERT_EQ(0, SDL_Init(SDL_INIT_VIDEO));
            pack.addAgent(new InputAgent());
            pack.init();
            input = InputAgent::instance();
            // The agent's repeat timing then follows clock.now.
            input->setClock(&clock);
            MessagerAgent::instance()->addListener(&app);
            // DisplayScale state is shared between tests, so the default mapping is restored
            // first.
            DisplayScale::update(DisplayScale::DISPLAY_WIDTH, DisplayScale::DISPLAY_HEIGHT);
        }
        void TearDown() override
        {
            pack.shutdown();
            SDL_Quit();
        }
        /** One frame that ends at the clock's time plus the step. */
        void frame(Sint64 stepMicros = 0)
        {
            clock.now += stepMicros;
            pack.update();
        }
};

TEST_F(InputAgentTest, JoystickButtonsBecomeKeysByTheTable)
{
    input->installHandler(&handler);
    struct Case {
            Uint8 button;
            int sym;
            int unicode;
    };
    // Buttons map through a fixed table. Buttons without an entry, such as 1, 3, 18 and 255, still
    // arrive as a press and release of SDLK_UNKNOWN. Only ESCAPE, RETURN, SPACE, BACKSPACE, minus
    // and plus carry a unicode value.
    const Case cases[] = {
        {0, SDLK_UP, 0},
        {2, SDLK_LEFT, 0},
        {4, SDLK_DOWN, 0},
        {6, SDLK_RIGHT, 0},
        {8, SDLK_F10, 0},
        {9, SDLK_ESCAPE, 27},
        {10, SDLK_F2, 0},
        {11, SDLK_F3, 0},
        {12, SDLK_RETURN, 13},
        {13, SDLK_F5, 0},
        {14, SDLK_SPACE, 32},
        {15, SDLK_BACKSPACE, 8},
        {1, SDLK_UNKNOWN, 0},
        {3, SDLK_UNKNOWN, 0},
        {16, SDLK_MINUS, '-'},
        {17, SDLK_PLUS, '+'},
        {18, SDLK_UNKNOWN, 0},
        {255, SDLK_UNKNOWN, 0},
    };
    for (const Case &c : cases) {
        handler.keys.clear();
        pushJoyButton(c.button, true);
        pushJoyButton(c.button, false);
        frame();
        const std::vector<KeySeen> expected = {{true, c.sym, c.unicode}, {false, c.sym, c.unicode}};
        EXPECT_EQ(expected, handler.keys) << "button " << int(c.button);
    }
}

TEST_F(InputAgentTest, JoystickPressReachesTheBinderBeforeTheHandler)
{
    // The bound stroke sends its message to the application, and the same press still reaches the
    // handler.
    input->getKeyBinder()->addStroke(KeyStroke(SDLK_RETURN, KMOD_NONE), new SimpleMsg("App", "enter"));
    input->installHandler(&handler);
    pushJoyButton(12, true);
    frame();
    EXPECT_EQ(std::vector<std::string>{"enter"}, app.got);
    EXPECT_EQ((std::vector<KeySeen>{{true, SDLK_RETURN, 13}}), handler.keys);
}

TEST_F(InputAgentTest, HeldButtonRepeatsOncePerFrameAtLeast150msApart)
{
    input->installHandler(&handler);
    pushJoyButton(0, true);
    frame();
    ASSERT_EQ(1, handler.presses());

    // One second of frames 40 ms apart: repeats at 160, 320, ... 960 ms.
    std::vector<Sint64> repeatTimes;
    const Sint64 start = clock.now;
    for (int i = 0; i < 25; ++i) {
        const int before = handler.presses();
        frame(40000);
        const int repeats = handler.presses() - before;
        ASSERT_LE(repeats, 1) << "more than one repeat in one frame";
        if (repeats == 1) {
            repeatTimes.push_back(clock.now - start);
        }
    }
    // Each repeat restarts the wait, which must exceed 150 ms and is checked once per frame. With
    // 40 ms frames the fourth frame after each press or repeat is the first past it, and no frame
    // yields two repeats.
    EXPECT_EQ((std::vector<Sint64>{160000, 320000, 480000, 640000, 800000, 960000}), repeatTimes);

    pushJoyButton(0, false);
    // After the release no more presses come, however long the frames, and the last event is the
    // release.
    frame(400000);
    const int afterRelease = handler.presses();
    frame(400000);
    EXPECT_EQ(afterRelease, handler.presses());
    EXPECT_FALSE(handler.keys.back().down);
}

TEST_F(InputAgentTest, RepeatNeedsMoreThan150msAndFollowsTheNewestButton)
{
    input->installHandler(&handler);
    pushJoyButton(0, true);
    frame();
    // Exactly 150 ms is not enough; one microsecond more gives the repeat.
    frame(150000);
    EXPECT_EQ(1, handler.presses());
    frame(1);
    EXPECT_EQ(2, handler.presses());

    // A newer press replaces the remembered one and restarts the wait.
    pushJoyButton(6, true);
    frame(100000);
    frame(100000);
    // Button 6's press is handled in the first 100 ms frame. Two hundred ms after UP's repeat
    // nothing has repeated, and the 60 ms frame, 160 ms after the new press, repeats RIGHT rather
    // than UP.
    EXPECT_EQ(3, handler.presses());
    frame(60000);
    ASSERT_EQ(4, handler.presses());
    EXPECT_EQ(SDLK_RIGHT, handler.keys.back().sym);
}

TEST_F(InputAgentTest, KeysReachTheBinderWithoutAHandler)
{
    input->getKeyBinder()->addStroke(KeyStroke(SDLK_F11, KMOD_NONE), new SimpleMsg("App", "fullscreen"));
    // The binding has no modifiers and still fires with left shift held; the unbound "a" sends
    // nothing.
    pushKey(SDLK_F11, KMOD_LSHIFT, 0);
    pushKey(SDLK_a, KMOD_NONE, 'a');
    frame();
    EXPECT_EQ(std::vector<std::string>{"fullscreen"}, app.got);
    EXPECT_TRUE(handler.keys.empty());
}

TEST_F(InputAgentTest, CloseRequestSendsQuitToTheApplication)
{
    input->installHandler(&handler);
    SDL_Event event;
    std::memset(&event, 0, sizeof(event));
    event.type = SDL_QUIT;
    ASSERT_EQ(0, SDL_PushEvent(&event));
    frame();
    EXPECT_EQ(std::vector<std::string>{"quit"}, app.got);
}

TEST_F(InputAgentTest, MousePressesArriveInLogicalPixelsAfterAModeChange)
{
    input->installHandler(&handler);
    DisplayScale::update(640, 480);
    // Queued at 640x480 but handled at 800x480, a factor of 2.5 across and 2 down. 160,120 becomes
    // 400,240 and 319,239 becomes 797,478, the fraction dropped. The release and the motion leave
    // no entry in clicks.
    pushMouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 160, 120);
    pushMouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 160, 120);
    pushMouse(SDL_MOUSEMOTION, 0, 10, 10);
    DisplayScale::update(800, 480);
    frame();
    pushMouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 319, 239);
    frame();
    // The factor applies when the event is handled, after the last mode change.
    EXPECT_EQ((std::vector<std::string>{"button=1 loc=[400,240]", "button=3 loc=[797,478]"}),
        handler.clicks);
}

TEST_F(InputAgentTest, InstallingHandsOverKeysAndDetachingClearsThem)
{
    // Writing into SDL's key state array fakes a held key; the test restores it at the end.
    Uint8 *keys = SDL_GetKeyState(nullptr);
    keys[SDLK_LEFT] = 1;
    ProbeHandler other;
    // Installing copies the held keys into the new handler; SDLK_LAST is past every real key and
    // reads as not pressed.
    input->installHandler(&handler);
    EXPECT_TRUE(handler.isPressed(SDLK_LEFT));
    EXPECT_FALSE(handler.isPressed(SDLK_LAST));

    // Replacing a handler clears the old one's keys, pointer location and buttons, and the new
    // handler gets the current pointer location.
    input->installHandler(&other);
    EXPECT_FALSE(handler.isPressed(SDLK_LEFT));
    EXPECT_EQ("input; mouse='[-1,-1]'; buttons=0", handler.toString());
    EXPECT_TRUE(other.isPressed(SDLK_LEFT));
    EXPECT_NE(-1, other.getMouseLoc().getX());

    // Detaching with null clears the last handler too.
    input->installHandler(nullptr);
    EXPECT_FALSE(other.isPressed(SDLK_LEFT));
    keys[SDLK_LEFT] = 0;
}

TEST_F(InputAgentTest, HatAndStickHoldTheArrowKeysAndPressThemOnce)
{
    input->installHandler(&handler);
    struct Case {
            const char *what;
            void (*push)();
            std::vector<SDLKey> held;
    };
    // Each case pushes one event. The hat and the first two axes of joystick 0 hold arrow keys,
    // and a lean of 9000 is too small to count. Axis 2, joystick 1 and hat 1 hold nothing.
    const Case cases[] = {
        {"hat up", []() { pushHat(0, 0, SDL_HAT_UP); }, {SDLK_UP}},
        {"hat down and left", []() { pushHat(0, 0, SDL_HAT_LEFTDOWN); }, {SDLK_DOWN, SDLK_LEFT}},
        {"stick right", []() { pushAxis(0, 0, 30000); }, {SDLK_RIGHT}},
        {"stick up", []() { pushAxis(0, 1, -20000); }, {SDLK_UP}},
        {"stick barely leaning", []() { pushAxis(0, 0, 9000); }, {}},
        {"second stick", []() { pushAxis(0, 2, 30000); }, {}},
        {"another joystick", []() { pushHat(1, 0, SDL_HAT_UP); }, {}},
        {"another hat", []() { pushHat(0, 1, SDL_HAT_UP); }, {}},
    };
    const SDLKey arrows[] = {SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT};
    for (const Case &c : cases) {
        handler.keys.clear();
        c.push();
        frame();
        // The second frame, 500 ms later, would show a repeat if held directions repeated like
        // buttons.
        frame(500000);
        std::vector<KeySeen> pressed;
        for (SDLKey key : c.held) {
            pressed.push_back(KeySeen{true, key, 0});
        }
        EXPECT_EQ(pressed, handler.keys) << c.what << ": one press each, no repeat";
        for (SDLKey key : arrows) {
            const bool held = std::find(c.held.begin(), c.held.end(), key) != c.held.end();
            EXPECT_EQ(held, handler.isPressed(key)) << c.what << " key " << key;
        }
        // Centred again: every held key is let go.
        handler.keys.clear();
        // Centring the hat and both axes ends each case with nothing held, so the next case starts
        // clean.
        pushHat(0, 0, SDL_HAT_CENTERED);
        pushAxis(0, 0, 0);
        pushAxis(0, 1, 0);
        frame();
        EXPECT_EQ(c.held.size(), handler.keys.size()) << c.what;
        for (const KeySeen &seen : handler.keys) {
            EXPECT_FALSE(seen.down) << c.what;
        }
        for (SDLKey key : arrows) {
            EXPECT_FALSE(handler.isPressed(key)) << c.what;
        }
    }
}

TEST_F(InputAgentTest, HatAndStickTogetherReleaseADirectionOnlyWhenBothLetGo)
{
    input->installHandler(&handler);
    // Hat and stick both hold UP, yet only one press is delivered.
    pushHat(0, 0, SDL_HAT_UP);
    pushAxis(0, 1, -30000);
    frame();
    EXPECT_EQ(1, handler.presses());
    pushHat(0, 0, SDL_HAT_CENTERED);
    frame();
    EXPECT_TRUE(handler.isPressed(SDLK_UP)) << "the stick still leans up";
    pushAxis(0, 1, 0);
    frame();
    EXPECT_FALSE(handler.isPressed(SDLK_UP));
}

class PadParamsTest : public InputAgentTest {
    protected:
        testsupport::TempDir dir;
        void SetUp() override
        {
            // Added before the base SetUp calls init, so these agents are initialized with the
            // input agent and OptionAgent::instance is usable.
            pack.addAgent(new ScriptAgent());
            pack.addAgent(new OptionAgent());
            InputAgentTest::SetUp();
            // Points the user directory into the test's temporary directory.
            OptionAgent::instance()->setParam("userdir", dir.file("user"));
        }
};

TEST_F(PadParamsTest, PadButtonsAndDirectionsFollowThePlayersParameters)
{
    OptionAgent *options = OptionAgent::instance();
    options->setParam("joy_undo", "5");
    options->setParam("joy_switch", "12");
    options->setParam("key_undo", "z");
    options->setParam("key_switch", "x");
    options->setParam("key_up", "kp8");
    input->installHandler(&handler);
    struct Case {
            Uint8 button;
            int sym;
    };
    // Button 5 takes key_undo and 12 takes key_switch. Buttons 16 and 14, minus and space in the
    // default table, now give SDLK_UNKNOWN. Button 0 and the hat follow key_up and give KP8
    // instead of UP.
    const Case cases[] = {
        {5, SDLK_z},
        {16, SDLK_UNKNOWN},
        {12, SDLK_x},
        {14, SDLK_UNKNOWN},
        {0, SDLK_KP8},
    };
    for (const Case &c : cases) {
        handler.keys.clear();
        pushJoyButton(c.button, true);
        pushJoyButton(c.button, false);
        frame();
        ASSERT_EQ(2u, handler.keys.size()) << "button " << int(c.button);
        EXPECT_EQ(c.sym, handler.keys[0].sym) << "button " << int(c.button);
    }
    handler.keys.clear();
    pushHat(0, 0, SDL_HAT_UP);
    frame();
    EXPECT_EQ((std::vector<KeySeen>{{true, SDLK_KP8, 0}}), handler.keys);
    EXPECT_TRUE(handler.isPressed(SDLK_KP8));
    EXPECT_FALSE(handler.isPressed(SDLK_UP));
}

}

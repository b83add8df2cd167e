/*
 * Tests the debug console that backquote opens over a running scene. Typed lines run as script in
 * the global state, and only lines that succeed enter a history that Up recalls. The console draws
 * its prompt as green text. The fixture sets a small screen and installs makeConsole as the maker
 * the state input calls on backquote. It then pushes a CountingState as the scene. Strokes are
 * built as SDL key events with a separate unicode value, so tests can send text, modifiers and
 * characters outside ASCII. TearDown removes the maker again, so later tests see none.
 */
#include "plan/AgentFixture.h"
#include "plan/CountingState.h"

#include "plan/ConsoleInput.h"
#include "plan/GameState.h"
#include "plan/KeyConsole.h"
#include "plan/StateInput.h"
#include "plan/StateManager.h"
#include "effect/PixelTool.h"
#include "gengine/KeyStroke.h"
#include "gengine/OptionAgent.h"
#include "gengine/TestSupport.h"
#include "gengine/VideoAgent.h"

#include "SDL.h"

#include <cctype>
#include <filesystem>
#include <string>

namespace {

using testsupport::captureLog;
using testsupport::contains;

GameState *makeConsole()
{
    return new KeyConsole();
}

class KeyConsoleTest : public AgentFixture {
    protected:
        StateManager *m_manager = nullptr;
        /** The screen the console opens over. */
        CountingState *m_scene = nullptr;

        void SetUp() override
        {
            AgentFixture::SetUp();
            // The console loads its font from the temporary data directory, so a system monospace
            // font is linked in there before any console is made.
            std::filesystem::create_symlink("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
                m_dir + "/font/font_console.ttf");
            // The video mode takes these sizes; the first drawing test scans this 200 by 60
            // screen.
            OptionAgent::instance()->setParam("screen_width", 200);
            OptionAgent::instance()->setParam("screen_height", 60);
            VideoAgent::instance()->initVideoMode();
            StateInput::setConsoleMaker(makeConsole);
            m_manager = new StateManager();
            m_scene = new CountingState("state_scene");
            m_manager->pushState(nullptr, m_scene);
        }
        void TearDown() override
        {
            // The manager and its states go first, while the agents they talk to are still up; the
            // static maker is cleared so it does not leak into other tests.
            delete m_manager;
            StateInput::setConsoleMaker(nullptr);
            AgentFixture::TearDown();
        }

        /** Opens the console with backquote over the scene. */
        KeyConsole *open()
        {
            press(SDLK_BACKQUOTE);
            // An update cycle follows the key, so any change the key made to the stack has taken
            // effect before the top is read.
            m_manager->updateGame();
            return console();
        }
        /** The console on top, or null. */
        KeyConsole *console() const
        {
            GameState *top = m_manager->top();
            // The console is recognised by its state name, so any other state on top gives null.
            return top && std::string(top->getName()) == "state_console"
                ? static_cast<KeyConsole *>(top)
                : nullptr;
        }
        void stroke(int sym, int mod, Uint16 unicode)
        {
            // Every field the input reads is set by hand; scancode is zeroed as no test depends on
            // it.
            SDL_keysym keysym;
            keysym.scancode = 0;
            keysym.sym = static_cast<SDLKey>(sym);
            keysym.mod = static_cast<SDLMod>(mod);
            keysym.unicode = unicode;
            m_manager->top()->getInput()->keyEvent(KeyStroke(keysym));
        }
        void press(int sym, int mod = KMOD_NONE) { stroke(sym, mod, 0); }
        /** Types ASCII text as the keyboard would: lower-case symbols, Shift for capitals. */
        void type(const std::string &text)
        {
            for (char c : text) {
                // 'A' is sent as sym 'a' with left Shift and unicode 65; lower-case letters,
                // digits and punctuation go unshifted with their own code.
                int mod = std::isupper(static_cast<unsigned char>(c)) ? KMOD_LSHIFT : KMOD_NONE;
                stroke(std::tolower(static_cast<unsigned char>(c)), mod,
                    static_cast<Uint16>(static_cast<unsigned char>(c)));
            }
        }
        std::string line() const { return console()->getInputText(); }
};

TEST_F(KeyConsoleTest, ReturnOnAnEmptyLineClosesTheConsole)
{
    ASSERT_NE(nullptr, open());
    std::string log = captureLog([&]() {
        // Return on an empty line must close the console without logging any warning.
        press(SDLK_RETURN);
        m_manager->updateGame();
    },
        LOG_LEVEL_WARNING);
    EXPECT_EQ(nullptr, console());
    EXPECT_EQ("", log);
}

TEST_F(KeyConsoleTest, LineRunsInTheGlobalStateAndUpRecallsIt)
{
    open();
    // The probe parameter shows the line ran as script able to call setParam.
    type("setParam('probe', 'Abc')");
    EXPECT_EQ("setParam('probe', 'Abc')", line());
    press(SDLK_RETURN);
    EXPECT_EQ("Abc", OptionAgent::instance()->getParam("probe"));
    EXPECT_EQ("", line());
    type("junk");
    press(SDLK_UP);
    EXPECT_EQ("setParam('probe', 'Abc')", line()) << "Up replaces what was typed";
    // Shift+Up gives the same line, so Shift does not change the recall.
    press(SDLK_UP, KMOD_LSHIFT);
    EXPECT_EQ("setParam('probe', 'Abc')", line());
    ASSERT_NE(nullptr, console());
    m_manager->updateGame();
    // One update from open() and this one, both with the console on top, so the scene was not
    // paused under it.
    EXPECT_EQ(2, m_scene->updates) << "the scene keeps running below";
}

TEST_F(KeyConsoleTest, FailingLineIsLoggedAndStaysOnThePrompt)
{
    open();
    type("nosuch()");
    // A script error is logged as a warning naming the console source, and the failing line stays
    // in the prompt for editing.
    std::string log = captureLog([&]() { press(SDLK_RETURN); }, LOG_LEVEL_WARNING);
    EXPECT_TRUE(contains(log, "src/plan/KeyConsole")) << log;
    EXPECT_TRUE(contains(log, "WARNING")) << log;
    EXPECT_EQ("nosuch()", line());
    press(SDLK_UP);
    // With an empty history, Up clears the prompt.
    EXPECT_EQ("", line()) << "nothing has succeeded yet";

    type("x = 1");
    press(SDLK_RETURN);
    type("sendMsg('nobody', 'hello')");
    // A message to an unknown target also fails with a warning, so that line stays out of the
    // history and Up still recalls x = 1.
    log = captureLog([&]() { press(SDLK_RETURN); }, LOG_LEVEL_WARNING);
    EXPECT_TRUE(contains(log, "WARNING")) << log;
    EXPECT_EQ("sendMsg('nobody', 'hello')", line());
    press(SDLK_UP);
    EXPECT_EQ("x = 1", line()) << "the history keeps the last line that succeeded";
}

TEST_F(KeyConsoleTest, EditingKeys)
{
    open();
    press(SDLK_BACKSPACE);
    EXPECT_EQ("", line());
    type("ab");
    press(SDLK_BACKSPACE);
    EXPECT_EQ("a", line());
    stroke(SDLK_u, KMOD_NONE, 'u');
    EXPECT_EQ("au", line());
    // Ctrl+U with either Ctrl key clears the whole line, while plain u with unicode 'u' is typed.
    stroke(SDLK_u, KMOD_LCTRL, 0x15);
    EXPECT_EQ("", line());
    type("xy");
    stroke(SDLK_u, KMOD_RCTRL, 0x15);
    EXPECT_EQ("", line());
    // Alt is not treated as a command modifier: x is typed.
    stroke(SDLK_x, KMOD_LALT, 'x');
    EXPECT_EQ("x", line()) << "Alt strokes are typed by their character";
    // Tab, keypad Enter, Left and F3 all leave the line as it was.
    stroke(SDLK_TAB, KMOD_NONE, '\t');
    stroke(SDLK_KP_ENTER, KMOD_NONE, '\r');
    press(SDLK_LEFT);
    press(SDLK_F3);
    EXPECT_EQ("x", line());
}

TEST_F(KeyConsoleTest, CharactersOutsideAsciiAreTypedAsUtf8)
{
    open();
    type("caf");
    // With sym 0 the character comes from the unicode value alone and is stored as UTF-8.
    stroke(0, KMOD_NONE, 0xE9);
    EXPECT_EQ("caf\xC3\xA9", line()) << "not the low seven bits ('i')";
    stroke(0, KMOD_NONE, 0x20AC);
    EXPECT_EQ("caf\xC3\xA9\xE2\x82\xAC", line());
    press(SDLK_BACKSPACE);
    // Backspace removes a whole multi-byte sequence, not a single byte.
    EXPECT_EQ("caf\xC3\xA9", line()) << "Backspace takes a whole character";
    press(SDLK_BACKSPACE);
    EXPECT_EQ("caf", line());

    // DEL, C1 controls, both ends of the surrogate range and a C0 control must not reach the line.
    for (Uint16 control : {0x7F, 0x85, 0x9F, 0xD800, 0xDFFF, 0x01}) {
        stroke(0, KMOD_NONE, control);
    }
    EXPECT_EQ("caf", line()) << "control characters and lone surrogates are ignored";

    struct Case {
            Uint16 unicode;
            const char *bytes;
    } cases[] = {
        {' ', " "},
        {'~', "~"},
        {0xA0, "\xC2\xA0"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0xFFFD, "\xEF\xBF\xBD"},
        {0xFFFF, "\xEF\xBF\xBF"},
    };
    // Space and tilde bound printable ASCII, 0xA0 follows the C1 controls, 0x7FF and 0x800 are the
    // last two-byte and first three-byte code points, and 0xFFFF is the largest value a Uint16
    // holds.
    for (const Case &c : cases) {
        EXPECT_EQ(c.bytes, ConsoleInput::typedText(c.unicode)) << c.unicode;
    }
}

TEST_F(KeyConsoleTest, BackspaceCopesWithBrokenUtf8)
{
    struct Case {
            const char *text;
            const char *left;
    } cases[] = {
        {"", ""},
        {"a", ""},
        {"a\xC3\xA9", "a"},
        {"\xF0\x9F\x90\x9F", ""},
        {"a\x80", "a"},
        {"\xC3", ""},
        {"\x80\x80\x80\x80\x80", "\x80\x80\x80\x80"},
        {"\xE2\x82", "\xE2"},
    };
    // A complete sequence, up to four bytes, goes as one; otherwise only the last byte goes, as
    // with a stray continuation byte, a lone lead byte or a cut-off sequence, and an empty string
    // stays empty.
    for (const Case &c : cases) {
        EXPECT_EQ(c.left, ConsoleInput::withoutLastChar(c.text)) << c.text;
    }
}

TEST_F(KeyConsoleTest, BackquoteAndEscapeCloseAndAReopenedConsoleStartsEmpty)
{
    open();
    type("x = 2");
    press(SDLK_RETURN);
    type("half");
    OptionAgent::instance()->setParam("subtitles", "1");
    press(SDLK_F6);
    // F6 toggles subtitles in plain states but is not handled while the console is on top.
    EXPECT_TRUE(OptionAgent::instance()->getBool("subtitles", false)) << "F6 does nothing here";
    // Shift+Backquote closes the console too, discarding the half-typed line.
    press(SDLK_BACKQUOTE, KMOD_LSHIFT);
    m_manager->updateGame();
    EXPECT_EQ(nullptr, console());

    open();
    EXPECT_EQ("", line());
    press(SDLK_UP);
    EXPECT_EQ("", line()) << "a new console has no history";
    press(SDLK_ESCAPE);
    m_manager->updateGame();
    EXPECT_EQ(nullptr, console());
    EXPECT_EQ(m_scene, m_manager->top());
}

TEST_F(KeyConsoleTest, PromptIsDrawnInGreenNearTheTopLeftCorner)
{
    open();
    type("xyz");
    SDL_Surface *screen = VideoAgent::instance()->getSurface();
    // A black background, so only the console's own pixels can pass the green test.
    SDL_FillRect(screen, nullptr, 0);
    console()->drawOn(screen);
    int green = 0;
    int elsewhere = 0;
    for (int y = 0; y < screen->h; ++y) {
        for (int x = 0; x < screen->w; ++x) {
            SDL_Color color = PixelTool::getColor(screen, x, y);
            // The screen may have fewer bits per colour than the text.
            if (color.r < 16 && color.g > 180 && color.g < 220 && color.b < 16) {
                // Green in the first ten rows or columns counts as misplaced, since the prompt
                // must start at least ten pixels in.
                if (x >= 10 && y >= 10) {
                    ++green;
                } else {
                    ++elsewhere;
                }
            }
        }
    }
    EXPECT_GT(green, 20);
    EXPECT_EQ(0, elsewhere);
}

TEST_F(KeyConsoleTest, ALongLineOnANarrowRoomKeepsItsEndInView)
{
    open();
    // 63 characters, more than the room on this surface, so the console has to shift the text to
    // keep END visible.
    console()->setInputText(std::string(60, 'm') + "END");
    // A 240 by 180, 32-bit surface with explicit masks, separate from the 200 by 60 screen.
    SDL_Surface *screen = SDL_CreateRGBSurface(SDL_SWSURFACE, 240, 180, 32, 0xff0000, 0x00ff00, 0x0000ff, 0);
    SDL_FillRect(screen, nullptr, 0);
    console()->drawOn(screen);
    // The end of the line lies at the right edge of the line's room: text
    // pixels in the last columns before the margin, none in the margin.
    int nearEnd = 0;
    int inMargin = 0;
    for (int y = 0; y < screen->h; ++y) {
        for (int x = 200; x < screen->w; ++x) {
            SDL_Color color = PixelTool::getColor(screen, x, y);
            // Only columns from x 200 on are scanned: 230 to 239 form the margin, and 200 to 229
            // must hold the end of the text.
            if (color.g > 150) {
                (x < screen->w - 10 ? nearEnd : inMargin) += 1;
            }
        }
    }
    SDL_FreeSurface(screen);
    EXPECT_GT(nearEnd, 20);
    EXPECT_EQ(0, inMargin);
}

}

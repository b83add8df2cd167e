/*
 * Builds a small menu data set for each test on top of the widget fixture: a 320x240 screen with
 * English as the player's language, a labels script in English with three Czech lines, a language
 * script of six flags and a speech script of two, and small pictures for every menu row and
 * button. SetUp writes every file before it creates the state stack, and TearDown deletes the
 * stack before the widget fixture tears down. The input helpers always go to the top state's input
 * handler, so a test must push a state before it presses or clicks.
 */
#include "menu/MenuFixture.h"

#include "plan/GameState.h"
#include "plan/StateInput.h"
#include "gengine/KeyStroke.h"
#include "gengine/OptionAgent.h"

namespace {

// writeFlags takes the first count codes in this order, so count must not exceed eight; flag 0 is
// always en and flag 1 always cs, which the menu tests rely on.
const char *const FLAGS[] = {"en", "cs", "de", "fr", "nl", "sv", "it", "pl"};

// Each line gives label_text a key, a language and a text; %1 and %2 are filled in by the pages.
// The doubled backslashes reach Lua as \n, so the English help becomes four lines: "Keys:", an
// empty line, "F1 help" and "F10 menu".
const char *const LABELS =
    "label_text('menu_sound', 'en', 'Sound')\n"
    "label_text('menu_music', 'en', 'Music')\n"
    "label_text('menu_lang', 'en', 'Language')\n"
    "label_text('menu_speech', 'en', 'Speech')\n"
    "label_text('menu_subtitles', 'en', 'Subtitles')\n"
    "label_text('menu_back', 'en', 'Back')\n"
    "label_text('menu_subtitle_size', 'en', 'Size')\n"
    "label_text('menu_motion', 'en', 'Motion')\n"
    "label_text('menu_keys', 'en', 'Keys')\n"
    "label_text('menu_scale', 'en', 'Window size')\n"
    "label_text('keys_title', 'en', 'Keys')\n"
    "label_text('keys_usage', 'en', 'Return: change')\n"
    "label_text('keys_press', 'en', 'Press a key: %1')\n"
    "label_text('keys_taken', 'en', '%1 is taken: %2')\n"
    "label_text('keys_reserved', 'en', '%1 cannot be used')\n"
    "label_text('keys_up', 'en', 'Fish up')\n"
    "label_text('keys_down', 'en', 'Fish down')\n"
    "label_text('keys_small_up', 'en', 'Small up')\n"
    "label_text('help', 'en', 'Keys:\\n\\nF1 help\\nF10 menu\\n')\n"
    "label_text('steps', 'en', '%1 steps, best %2')\n"
    "label_text('menu_music', 'cs', 'Hudba')\n"
    "label_text('menu_back', 'cs', 'Zp\\196\\155t')\n"
    "label_text('help', 'cs', 'Kl\\195\\161vesy')\n";

}

void MenuFixture::SetUp()
{
    WidgetFixture::SetUp();
    OptionAgent *options = OptionAgent::instance();
    options->setParam("lang", "en");
    options->setParam("screen_width", "320");
    options->setParam("screen_height", "240");

    writeData("script/labels.lua", LABELS);
    writeFlags("script/select_lang.lua", 6, 48);
    writeFlags("script/select_speech.lua", 2, 48);
    for (const char *row : {"volume_sound", "volume_music", "lang", "speech", "subtitle",
             "subtitle_size", "motion", "keys", "scale"}) {
        writePicture(std::string("images/menu/") + row + ".png", 30, 30);
    }
    writePicture("images/menu/subtitles/yes.png", 40, 20);
    writePicture("images/menu/subtitles/no.png", 40, 20);
    writePicture("images/menu/subtitle_size/normal.png", 40, 20);
    writePicture("images/menu/subtitle_size/large.png", 40, 20);
    writePicture("images/menu/back.png", 40, 30);
    writePicture("images/menu/scale/smaller.png", 24, 24);
    writePicture("images/menu/scale/larger.png", 24, 24);
    // The stack owns every state pushed on it, so TearDown deleting it also deletes whatever a
    // test left on top.
    m_manager = new StateManager();
}

void MenuFixture::TearDown()
{
    delete m_manager;
    m_manager = nullptr;
    WidgetFixture::TearDown();
}

// For each flag, writes a w x 20 picture under images/flags and a select_addFlag line naming the
// code and that picture. For example, count 2 and w 48 give en.png and cs.png, both 48x20, and a
// script of two lines.
void MenuFixture::writeFlags(const std::string &script, int count, int w)
{
    std::string text;
    for (int i = 0; i < count; ++i) {
        std::string picture = std::string("images/flags/") + FLAGS[i] + ".png";
        writePicture(picture, w, 20);
        text += std::string("select_addFlag('") + FLAGS[i] + "', '" + picture + "')\n";
    }
    writeData(script, text);
}

void MenuFixture::pressKey(int sym, int mod)
{
    // Needs a non-empty stack, because top() is dereferenced without a check.
    m_manager->top()->getInput()->keyEvent(KeyStroke(sym, mod));
}

void MenuFixture::click(const V2 &loc, Uint8 button)
{
    m_manager->top()->getInput()->mouseEvent(stroke(loc, button));
}

void MenuFixture::moveMouse(const V2 &loc)
{
    m_manager->top()->getInput()->mouseState(loc, 0);
}

/*
 * Tests the choice of a dialog line by language, subtitle formatting and how long actors talk in a
 * DialogStack. The fixture stages a pack of script, option, silent sound and timer agents. It sets
 * the directory and sound parameters while init is stopped before "30video", then initializes the
 * rest. Time moves only when tick calls the timer's update, one cycle per call, so talk lengths
 * are counted in ticks. ResDialogPack picks a Dialog for the shown line and for the spoken one,
 * and DialogStack plays lines for numbered actors.
 */
#include "gengine/DialogStack.h"

#include "gengine/AgentPack.h"
#include "gengine/Dialog.h"
#include "gengine/DummySoundAgent.h"
#include "gengine/OptionAgent.h"
#include "gengine/ResDialogPack.h"
#include "gengine/ScriptAgent.h"
#include "gengine/TimerAgent.h"

#include "gengine/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using testsupport::StillClock;

/** Parameters, a silent sound agent and a timer that ticks when told. */
class DialogTest : public testing::Test {
    protected:
        std::string m_dir;
        AgentPack *m_pack = nullptr;

        void SetUp() override
        {
            // mkdtemp replaces the trailing X characters in place, so pattern then names the
            // created directory.
            char pattern[] = "/tmp/tidepool_dialog_XXXXXX";
            ASSERT_NE(nullptr, mkdtemp(pattern));
            m_dir = pattern;
            m_pack = new AgentPack();
            m_pack->addAgent(new ScriptAgent());
            m_pack->addAgent(new OptionAgent());
            m_pack->addAgent(new DummySoundAgent());
            m_pack->addAgent(new TimerAgent(new StillClock()));
            // The directory and sound parameters must be set before the remaining agents
            // initialize.
            m_pack->init("30video");
            options()->setParam("systemdir", m_dir);
            options()->setParam("userdir", m_dir + "/user");
            options()->setParam("sound", "0");
            m_pack->init();
        }
        void TearDown() override
        {
            m_pack->shutdown();
            delete m_pack;
            std::error_code ignored;
            std::filesystem::remove_all(m_dir, ignored);
        }
        OptionAgent *options() { return OptionAgent::instance(); }
        void tick(int cycles = 1)
        {
            for (int i = 0; i < cycles; ++i) {
                TimerAgent::instance()->update();
            }
        }
};

std::string langOf(const Dialog *dialog)
{
    // Null becomes "(none)" so a missing line compares as text in the tables.
    return dialog ? dialog->getLang() : "(none)";
}

TEST_F(DialogTest, LanguageOfTheLineShownAndOfTheLineSpoken)
{
    struct Case {
            const char *lang;
            const char *speech;
            const char *shown;
            const char *spoken;
    };
    // Cases run in order and "speech" is never cleared once set, so the first five cases test
    // "lang" alone. Missing languages fall back to en: lang "de" shows en, and speech "fr", whose
    // line has an empty sound file, is spoken as en.
    const Case cases[] = {
        {"de", "", "en", "en"},
        {"cs_CZ", "", "cs", "cs"},
        {"cs", "", "cs", "cs"},
        {"en_GB", "", "en", "en"},
        {"c", "", "en", "en"},
        {"de", "cs", "en", "cs"},
        {"cs", "fr", "cs", "en"},
        {"cs_CZ", "sk", "cs", "en"},
    };
    ResDialogPack pack;
    pack.addRes("hi", new Dialog("en", "hi_en.ogg", "Hello"));
    pack.addRes("hi", new Dialog("cs", "hi_cs.ogg", "Ahoj"));
    pack.addRes("hi", new Dialog("fr", "", "Salut"));
    for (const Case &c : cases) {
        options()->setParam("lang", c.lang);
        if (c.speech[0]) {
            // Until "speech" is set the spoken line follows "lang".
            options()->setParam("speech", c.speech);
        }
        EXPECT_EQ(c.shown, langOf(pack.findDialogHard("hi"))) << c.lang << "/" << c.speech;
        EXPECT_EQ(c.spoken, langOf(pack.findSpeech("hi"))) << c.lang << "/" << c.speech;
    }
    EXPECT_EQ(nullptr, pack.findDialogHard("bye"));
    EXPECT_EQ(nullptr, pack.findSpeech("bye"));
    pack.removeAll();
}

TEST_F(DialogTest, LanguageMatchPrefersTheLongestPrefixAndTheFirstOfEqualOnes)
{
    ResDialogPack pack;
    pack.addRes("hi", new Dialog("pt", "", "first"));
    pack.addRes("hi", new Dialog("pt_PT", "", "portugal"));
    pack.addRes("hi", new Dialog("pt_BR", "", "brazil"));
    pack.addRes("hi", new Dialog("pt", "", "second"));
    struct Case {
            const char *lang;
            const char *text;
    };
    // The match counts the common prefix: "pt_AO" shares "pt_" with pt_PT and pt_BR, three
    // characters against two for plain pt, and pt_PT is the earlier of the two. "pt" ties at two
    // characters with every line, so the first one added wins.
    const Case cases[] = {
        {"pt_BR", "brazil"},
        {"pt_PT", "portugal"},
        {"pt", "first"},
        {"pt_AO", "portugal"},
    };
    for (const Case &c : cases) {
        options()->setParam("lang", c.lang);
        EXPECT_EQ(c.text, pack.findDialogHard("hi")->getRawSubtitle()) << c.lang;
    }
    pack.removeAll();
}

TEST_F(DialogTest, SubtitleMarkersAndMinimumTime)
{
    Dialog greet("en", "", "Hello %1, %2 and %1");
    // Markers number the arguments from one, so the first argument, "greet", is never substituted.
    // With no further arguments the markers stay as written.
    EXPECT_EQ("Hello world, sea and world", greet.getSubtitle({"greet", "world", "sea"}));
    EXPECT_EQ("Hello %1, %2 and %1", greet.getSubtitle({"greet"}));
    // %1 goes first, so it also takes the front of %10.
    Dialog many("en", "", "%10");
    EXPECT_EQ("a0", many.getSubtitle({"n", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}));

    // An empty subtitle has no minimum time; the 500-character line expects 180.
    EXPECT_EQ(0, Dialog("en", "", "").getMinTime());
    EXPECT_EQ(5, Dialog("cs", "", "\xc5\xbel\xc5\xa5\xc3\xa1k").getMinTime());
    EXPECT_EQ(180, Dialog("en", "", std::string(500, 'x')).getMinTime());
}

TEST_F(DialogTest, SilentLinesTalkForTheirMinimumTimeTimesTheirPlays)
{
    DialogStack stack;
    stack.addDialog("hi", new Dialog("en", "", "0123456789"));
    stack.addDialog("hi", new Dialog("cs", "", "abc"));
    options()->setParam("lang", "de");
    options()->setParam("speech", "cs");
    // The speech comes from cs, its length from the en subtitle.
    stack.actorTalk(3, "hi", 75, 1, true);
    EXPECT_TRUE(stack.isTalking(3));
    EXPECT_FALSE(stack.isTalking(4));
    EXPECT_TRUE(stack.isDialog());
    // The talk lasts exactly twenty ticks: it is still going after 19, and removeFirstNotTalking
    // leaves a talking line in place.
    tick(19);
    EXPECT_TRUE(stack.isTalking(3));
    stack.removeFirstNotTalking();
    EXPECT_TRUE(stack.isDialog());
    tick();
    // The twentieth tick ends it and the dialog flag drops with it. Removing afterwards on an
    // empty stack changes nothing.
    EXPECT_FALSE(stack.isTalking(3));
    EXPECT_FALSE(stack.isDialog());
    stack.removeFirstNotTalking();
    EXPECT_FALSE(stack.isDialog());
}

TEST_F(DialogTest, EndlessTalksStayUntilKilled)
{
    DialogStack stack;
    stack.addDialog("song", new Dialog("en", "", "la"));
    stack.addDialog("hi", new Dialog("en", "", "hello"));
    // A count of -1 never ends on its own: after 1000 ticks actor 1 still talks, and so does actor
    // 2, which also started the endless song.
    stack.actorTalk(1, "song", 75, -1, false);
    stack.actorTalk(2, "hi", 75, 0, false);
    stack.actorTalk(2, "song", 75, -1, false);
    tick(1000);
    EXPECT_TRUE(stack.isTalking(1));
    for (int i = 0; i < 5; ++i) {
        stack.removeFirstNotTalking();
    }
    EXPECT_TRUE(stack.isTalking(1));
    EXPECT_TRUE(stack.isTalking(2));

    // killSound stops actor 2 only; killTalks then stops the rest.
    stack.killSound(2);
    EXPECT_FALSE(stack.isTalking(2));
    EXPECT_TRUE(stack.isTalking(1));
    stack.killTalks();
    EXPECT_FALSE(stack.isTalking(1));
}

TEST_F(DialogTest, KillingTheActiveLineEndsTheDialog)
{
    DialogStack stack;
    stack.addDialog("a", new Dialog("en", "", "a"));
    stack.addDialog("long", new Dialog("en", "", "a long line"));
    stack.actorTalk(1, "a", 75, 0, false);
    // The line started with true keeps isDialog set while it plays, and removeFirstNotTalking
    // after two ticks does not end it.
    stack.actorTalk(2, "long", 75, 0, true);
    tick(2);
    stack.removeFirstNotTalking();
    EXPECT_TRUE(stack.isDialog());
    // Killing the dialog line's actor ends the dialog at once, without waiting for a removal.
    stack.killSound(2);
    EXPECT_FALSE(stack.isDialog());
    stack.actorTalk(1, "long", 75, 0, true);
    EXPECT_TRUE(stack.isDialog());
    // removeAll also drops the definitions added with addDialog, so the same talk afterwards finds
    // nothing to say.
    stack.removeAll();
    EXPECT_FALSE(stack.isDialog());
    stack.actorTalk(1, "long", 75, 0, true);
    EXPECT_FALSE(stack.isTalking(1)) << "the definitions are gone";
}

TEST_F(DialogTest, UnknownDialogSpeaksNothing)
{
    DialogStack stack;
    stack.addDialog("hi", new Dialog("cs", "", "ahoj"));
    options()->setParam("lang", "de");
    // With lang "de" and only a cs line there is nothing to show, and the empty and unknown names
    // find nothing either. None of the three starts a talk or a dialog.
    stack.actorTalk(1, "hi", 75, 0, true);
    stack.actorTalk(1, "", 75, 0, true);
    stack.actorTalk(1, "@@", 75, 0, true);
    EXPECT_FALSE(stack.isTalking(1));
    EXPECT_FALSE(stack.isDialog());
}

}

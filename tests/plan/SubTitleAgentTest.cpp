/*
 * Exercises the subtitle agent through its singleton. The fixture sets the screen size in the
 * option agent and registers a white font. Each test then queues text with newSubtitle, advances
 * it with update, and reads heights, timers and content back through getTitle and countTitles. The
 * expectations pin the motion numbers: a normal line enters at height 20, climbs 2 per update to
 * 46, and pushes each earlier line up by 26; lines expire oldest first once their minimum time is
 * spent. Options changed between calls (width, size, the subtitles switch) show up in the next
 * newSubtitle or drawOn, and cutLine is checked on its own as a static function.
 */
#include "plan/AgentFixture.h"

#include "plan/SubTitleAgent.h"
#include "plan/Title.h"
#include "gengine/BaseException.h"
#include "gengine/OptionAgent.h"

#include "SDL.h"

#include <string>

namespace {

// Screen height shared by the fixture and by the final-position expectations, which are written as
// SCREEN_H minus the height a line settles at.
const int SCREEN_H = 480;

class SubTitleAgentTest : public AgentFixture {
    protected:
        // The agent is the singleton instance, fetched in SetUp after the screen options are set.
        SubTitleAgent *m_agent = nullptr;

        // Runs before every test. The screen size is set before any line is queued because
        // newSubtitle breaks text to the current width. Every test that queues "white" relies on
        // the font added here.
        void SetUp() override
        {
            AgentFixture::SetUp();
            OptionAgent::instance()->setParam("screen_width", 800);
            OptionAgent::instance()->setParam("screen_height", SCREEN_H);
            m_agent = SubTitleAgent::instance();
            SDL_Color white = {255, 255, 255, 255};
            m_agent->addFont("white", white);
        }
        void update(int times = 1)
        {
            for (int i = 0; i < times; ++i) {
                m_agent->update();
            }
        }
        /** Whether drawing the lines changes any pixel of a black surface. */
        bool drawsSomething()
        {
            // A 32-bit surface with no alpha mask, cleared to zero, so any pixel drawOn writes
            // shows as a non-zero word.
            SDL_Surface *screen = SDL_CreateRGBSurface(SDL_SWSURFACE, 800, SCREEN_H, 32,
                0xff0000, 0xff00, 0xff, 0);
            SDL_FillRect(screen, nullptr, 0);
            m_agent->drawOn(screen);
            bool changed = false;
            SDL_LockSurface(screen);
            const Uint32 *pixels = static_cast<const Uint32 *>(screen->pixels);
            // pitch / 4 gives the 32-bit words in one row, including any padding. The loop stops
            // at the first non-zero word.
            for (int i = 0; i < screen->pitch / 4 * screen->h && !changed; ++i) {
                changed = pixels[i] != 0;
            }
            SDL_UnlockSurface(screen);
            SDL_FreeSurface(screen);
            return changed;
        }
};

TEST_F(SubTitleAgentTest, FirstLineRisesTwoPixelsAnUpdateTo46)
{
    m_agent->newSubtitle("0123456789", "white");
    ASSERT_EQ(1, m_agent->countTitles());
    const Title *title = m_agent->getTitle(0);
    // A new line starts at height 20, with a minimum time of 40 updates for this ten-character
    // text.
    EXPECT_EQ(20, title->getY());
    EXPECT_EQ(40, title->getMinTime());
    for (int update = 1; update <= 15; ++update) {
        m_agent->update();
        // The line rises 2 per update: update 13 reaches 20 + 26 = 46, and the min holds it there
        // for updates 14 and 15.
        EXPECT_EQ(std::min(20 + 2 * update, 46), title->getY()) << "update " << update;
    }
}

TEST_F(SubTitleAgentTest, SecondLineStartsBelowTheEdgeWithABonusAndPushesTheFirst)
{
    m_agent->newSubtitle("0123456789", "white");
    m_agent->newSubtitle("abcdefghij", "white");
    ASSERT_EQ(2, m_agent->countTitles());
    const Title *first = m_agent->getTitle(0);
    const Title *second = m_agent->getTitle(1);
    // The second line enters 26 below the first one's start, at -6. Its minimum time is the first
    // line's 40 plus 13.
    EXPECT_EQ(-6, second->getY());
    EXPECT_EQ(40 + 13, second->getMinTime());
    // The pushed line's target is 72 and the newest one's is 46, one spacing of 26 apart;
    // getFinalY is SCREEN_H minus that height.
    EXPECT_EQ(SCREEN_H - 72, first->getFinalY());
    EXPECT_EQ(SCREEN_H - 46, second->getFinalY());
    // 26 updates at 2 each carry the first line from 20 to 72 and the second from -6 to 46.
    update(26);
    EXPECT_EQ(72, first->getY());
    EXPECT_EQ(46, second->getY());

    // A third line once the second has risen starts at the bottom again.
    m_agent->newSubtitle("third", "white");
    EXPECT_EQ(20, m_agent->getTitle(2)->getY());
    // The first line's target moves up another 26, from 72 to 98.
    EXPECT_EQ(SCREEN_H - 98, first->getFinalY());
}

TEST_F(SubTitleAgentTest, OldestLineLeavesWhenItsTimeIsOver)
{
    struct Case {
            std::string text;
            int lastUpdate;
    };
    // Each line is still present after lastUpdate - 1 updates and gone after lastUpdate. The
    // ten-character text has a minimum time of 40, so it leaves on update 41; the thirty-character
    // text lasts 20 updates longer.
    const Case cases[] = {
        {"0123456789", 41},
        {std::string(30, 'x'), 61},
        {"\xc5\xbe\xc5\xbe\xc5\xbe", 41},
    };
    // The cases reuse the agent in turn; each starts with no lines because the previous case's
    // line was removed.
    for (const Case &c : cases) {
        m_agent->newSubtitle(c.text, "white");
        update(c.lastUpdate - 1);
        EXPECT_EQ(1, m_agent->countTitles()) << c.text;
        update();
        EXPECT_EQ(0, m_agent->countTitles()) << c.text;
    }
}

TEST_F(SubTitleAgentTest, NewerLineThatIsGoneWaitsForTheOlderOne)
{
    m_agent->newSubtitle(std::string(30, 'x'), "white");
    m_agent->newSubtitle("short", "white");
    // The short line's time, 53, is far below the long line's, so by update 60 it is marked gone
    // but is still counted.
    EXPECT_EQ(53, m_agent->getTitle(1)->getMinTime());
    update(60);
    EXPECT_EQ(2, m_agent->countTitles());
    EXPECT_TRUE(m_agent->getTitle(1)->isGone());
    // Update 61 removes only the older, long line; the newer gone line leaves one update later, so
    // removal here follows queue order, one line per update.
    update();
    EXPECT_EQ(1, m_agent->countTitles());
    update();
    EXPECT_EQ(0, m_agent->countTitles());
}

TEST_F(SubTitleAgentTest, HiddenLinesStillRiseAndExpire)
{
    m_agent->newSubtitle("Hello", "white");
    EXPECT_TRUE(drawsSomething());
    // Turning the subtitles option off only stops drawOn. update still runs the timers, so the
    // line expires after the same 41 updates.
    OptionAgent::instance()->setParam("subtitles", "0");
    EXPECT_FALSE(drawsSomething());
    update(41);
    EXPECT_EQ(0, m_agent->countTitles());
}

TEST_F(SubTitleAgentTest, LongTextIsBrokenIntoLinesThatFit)
{
    // A 240-pixel screen forces the sentence onto several lines; the width must be set before
    // newSubtitle, which breaks the text at that moment.
    OptionAgent::instance()->setParam("screen_width", 240);
    const std::string text = "The fish swim through a narrow cave full of old pipes";
    m_agent->newSubtitle(text, "white");
    ASSERT_GT(m_agent->countTitles(), 1);
    std::string joined;
    for (int i = 0; i < m_agent->countTitles(); ++i) {
        const Title *line = m_agent->getTitle(i);
        joined += line->getContent();
        EXPECT_GE(line->getX(), 20) << line->getContent();
        EXPECT_NE(' ', line->getContent().back()) << line->getContent();
    }
    // The joined lines equal the text and no line ends in a space, so each break space is kept at
    // the start of the following line.
    EXPECT_EQ(text, joined);
}

TEST_F(SubTitleAgentTest, LargeLinesKeepLargerDistances)
{
    OptionAgent::instance()->setParam("subtitle_size", "large");
    m_agent->newSubtitle("0123456789", "white");
    const Title *first = m_agent->getTitle(0);
    // Large lines start at 28 and settle at 64, where normal ones use 20 and 46.
    EXPECT_EQ(28, first->getY());
    update(18);
    EXPECT_EQ(64, first->getY());
    m_agent->newSubtitle("abc", "white");
    update(18);
    // From 64 the first line rises 36 more in 18 updates, one large spacing, against 26 for normal
    // lines.
    EXPECT_EQ(100, first->getY()) << "pushed up by one large line";

    // The same text needs more lines in the large font.
    const std::string text = "The fish swim through a narrow cave full of old pipes and shells";
    OptionAgent::instance()->setParam("screen_width", 320);
    // killTalks empties the queue so each count below covers this text alone.
    m_agent->killTalks();
    m_agent->newSubtitle(text, "white");
    const int large = m_agent->countTitles();
    OptionAgent::instance()->setParam("subtitle_size", "normal");
    m_agent->killTalks();
    m_agent->newSubtitle(text, "white");
    EXPECT_LT(m_agent->countTitles(), large);
}

TEST_F(SubTitleAgentTest, AMarkerStartsEveryTextOfItsColour)
{
    const SDL_Color orange = {255, 197, 102, 255};
    // The third argument is a marker put in front of every text queued in this colour; texts in
    // other colours get none.
    m_agent->addFont("small", orange, "\xe2\x97\x8b ");
    m_agent->newSubtitle("Look!", "small");
    m_agent->newSubtitle("Where?", "white");
    ASSERT_EQ(2, m_agent->countTitles());
    EXPECT_EQ("\xe2\x97\x8b Look!", m_agent->getTitle(0)->getContent());
    EXPECT_EQ("Where?", m_agent->getTitle(1)->getContent());

    // removeAll drops the registered fonts as well as the lines, so the colour is registered again
    // here, this time without a marker.
    m_agent->removeAll();
    m_agent->addFont("small", orange);
    m_agent->newSubtitle("Look!", "small");
    EXPECT_EQ("Look!", m_agent->getTitle(0)->getContent()) << "the colour came back without it";
}

TEST_F(SubTitleAgentTest, NarrowScreenShowsNothing)
{
    OptionAgent::instance()->setParam("screen_width", 40);
    m_agent->newSubtitle("Hello there", "white");
    // At 40 pixels wide, newSubtitle queues no line rather than throwing.
    EXPECT_EQ(0, m_agent->countTitles());
}

TEST_F(SubTitleAgentTest, UnknownColourIsRefusedAndKillTalksClears)
{
    // An unregistered colour name throws ResourceException.
    EXPECT_THROW(m_agent->newSubtitle("Hello", "purple"), ResourceException);
    m_agent->newSubtitle("Hello", "white");
    m_agent->newSubtitle("again", "white");
    // killTalks clears the lines but keeps the fonts; white becomes unknown only after removeAll.
    m_agent->killTalks();
    EXPECT_EQ(0, m_agent->countTitles());
    m_agent->removeAll();
    EXPECT_THROW(m_agent->newSubtitle("Hello", "white"), ResourceException);
}

// cutLine shortens a line in place to the part before its last space. It moves further back when
// that would leave a one-letter word at the end, so "go a way" becomes "go". With no earlier
// space, as in "a bc", the one-letter word stays.
TEST(SubTitleCutLine, BreaksAtTheLastSpaceNotAfterAOneLetterWord)
{
    struct Case {
            const char *line;
            const char *cut;
    };
    const Case cases[] = {
        {"one two three", "one two"},
        {"go a way", "go"},
        {"we go a b", "we go"},
        {"ab c d", "ab"},
        {"a bc", "a"},
    };
    for (const Case &c : cases) {
        std::string line = c.line;
        SubTitleAgent::cutLine(line);
        EXPECT_EQ(c.cut, line) << c.line;
    }
}

TEST(SubTitleCutLine, UnbreakableWordLosesWholeCharactersFromItsEnd)
{
    struct Case {
            const char *line;
            const char *cut;
    };
    // The cases fit a cut of four bytes from the end, moved back to the start of a UTF-8
    // character. For "a" followed by two three-byte sequences, 7 - 4 = 3 falls inside the first
    // sequence, so only "a" remains. A space at the very start is not taken as a break point.
    const Case cases[] = {
        {"abcdefgh", "abcd"},
        {"abcd", ""},
        {" abcdef", " ab"},
        {"\xc5\xbe\xc5\xbe\xc5\xbe\xc5\xbe\xc5\xbe", "\xc5\xbe\xc5\xbe\xc5\xbe"},
        {"a\xe2\x82\xac\xe2\x82\xac", "a"},
        {"x\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac", "x\xe2\x82\xac"},
        {"\xf0\x9f\x90\x9f\xf0\x9f\x90\x9f", "\xf0\x9f\x90\x9f"},
    };
    for (const Case &c : cases) {
        std::string line = c.line;
        SubTitleAgent::cutLine(line);
        EXPECT_EQ(c.cut, line) << c.line;
    }
}

}

/** Subtitles over rooms of every size: each line lies wholly on the screen. */
TEST_F(SubTitleAgentTest, NoLineRunsOffTheScreenAtAnyRoomSizeOrTextSize)
{
    struct Case {
            int w;
            int h;
            const char *size;
    };
    // Room sizes paired with both text sizes, down to 240 by 180, where large text has the least
    // room.
    const Case cases[] = {
        {240, 180, "normal"},
        {240, 180, "large"},
        {320, 240, "large"},
        {300, 225, "large"},
        {600, 450, "large"},
        {640, 480, "normal"},
    };
    const std::string text = "Pozor! Tahle nejdelšíslovovšechmoří a dlouhá věta se musí vejít "
                             "na obrazovku každé místnosti.";
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " " + c.size);
        m_agent->killTalks();
        OptionAgent::instance()->setParam("screen_width", c.w);
        OptionAgent::instance()->setParam("screen_height", c.h);
        OptionAgent::instance()->setParam("subtitle_size", c.size);
        SubTitleAgent *agent = m_agent;
        const SDL_Color white = {255, 255, 255, 255};
        // The font name is built from the width and size, so each case registers its own font with
        // the marker.
        agent->addFont("small" + std::to_string(c.w) + c.size, white, "\xe2\x97\x8b ");
        agent->newSubtitle(text, "small" + std::to_string(c.w) + c.size);
        ASSERT_GT(agent->countTitles(), 0);
        // Samples every 8 updates, up to 80 in all, and stops once every line has expired.
        for (int step = 0; step < 10 && agent->countTitles() > 0; ++step) {
            for (int i = 0; i < 8; ++i) {
                agent->update();
            }
            SDL_Surface *screen = SDL_CreateRGBSurface(SDL_SWSURFACE, c.w, c.h, 32,
                0xff0000, 0xff00, 0xff, 0);
            // The fill uses the same value held in sea, so an untouched pixel compares equal to
            // it.
            SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 90));
            const Uint32 sea = SDL_MapRGB(screen->format, 0, 0, 90);
            agent->drawOn(screen);
            SDL_LockSurface(screen);
            const Uint32 *pixels = static_cast<const Uint32 *>(screen->pixels);
            // Rows are addressed by pitch in 32-bit words, because pitch can exceed width * 4.
            const int stride = screen->pitch / 4;
            int touched = 0;
            for (int y = 0; y < c.h; ++y) {
                // The left and right columns are checked on every sample, even while lines are
                // still rising from below.
                for (int x : {0, c.w - 1}) {
                    touched += pixels[y * stride + x] != sea ? 1 : 0;
                }
            }
            // Lines enter from below the edge; once the newest has risen to
            // its place, nothing may reach the top or the bottom row.
            const int settled = std::string(c.size) == "large" ? 64 : 46;
            // The newest line has the last index; 46 and 64 are the resting heights seen in the
            // earlier tests.
            if (agent->getTitle(agent->countTitles() - 1)->getY() >= settled) {
                for (int x = 0; x < c.w; ++x) {
                    touched += pixels[(c.h - 1) * stride + x] != sea ? 1 : 0;
                    touched += pixels[x] != sea ? 1 : 0;
                }
            }
            SDL_UnlockSurface(screen);
            SDL_FreeSurface(screen);
            EXPECT_EQ(0, touched) << "a line reaches the edge after " << (step + 1) * 8 << " updates";
        }
    }
}

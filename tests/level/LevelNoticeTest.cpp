// What the level tells the player over the room: its name and description on
// entry, a fish that died, with how to go on, in the player's language and
// inside every room size.

#include "LevelEnv.h"

#include "level/Cube.h"
#include "level/Level.h"
#include "level/LevelNotice.h"
#include "level/Room.h"

#include "gengine/OptionAgent.h"
#include "gengine/TestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// The big fish pushes the heavy item left, off its wall and onto the small fish.
const char *const DROP_ROOM = R"(
file_include("script/level_lib.lua")
lib.createRoom{
    map = {
        "#######",
        "#.....#",
        "#..bB.#",
        "#.s####",
        "#######",
    },
    legend = {
        ["#"] = {kind = "item_fixed"},
        b = {kind = "item_heavy"},
        s = {kind = "fish_small", name = "small"},
        B = {kind = "fish_big"},
    },
}
)";

// Reads a data file from the source tree named by TIDEPOOL_SOURCE_DIR; a missing file gives an
// empty string.
std::string sourceFile(const std::string &name)
{
    std::ifstream in(std::string(std::getenv("TIDEPOOL_SOURCE_DIR")) + "/data/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class LevelNoticeTest : public LevelEnv {
    protected:
        // The shipped labels and menu font are copied in so that the texts and their drawn size
        // match the real game.
        void SetUp() override
        {
            LevelEnv::SetUp();
            writeData("script/labels.lua", sourceFile("script/labels.lua"));
            writeData("font/font_menu.ttf", sourceFile("font/font_menu.ttf"));
        }
        /** Starts the room and lets the big fish drop the heavy item on the small one. */
        void killSmallFish()
        {
            // In this room model 3 is the small fish, which the assertions rely on.
            startLevel("drop", DROP_ROOM);
            cycles(3);
            ASSERT_TRUE(m_level->action_move('L'));
            // Twelve cycles give the pushed item time to fall onto the small fish.
            cycles(12);
            ASSERT_FALSE(room()->getModel(3)->isAlive());
        }
        std::string deathText() const { return m_level->getDeathNotice()->getText(); }
};

TEST_F(LevelNoticeTest, ADeadFishIsToldInThePlayersLanguageUntilUndoBringsItBack)
{
    struct Case {
            const char *lang;
            const char *first;
    };
    // Each case pairs a language with the first sentence its notice must start with.
    const Case cases[] = {
        {"en", "A fish has died."},
        {"cs", "Ryba zahynula."},
        {"de", "Ein Fisch ist gestorben."},
    };
    for (const Case &c : cases) {
        OptionAgent::instance()->setParam("lang", c.lang);
        killSmallFish();
        // find returning 0 means the notice starts with that sentence; it must also name the
        // Backspace key that restarts.
        EXPECT_EQ(0u, deathText().find(c.first)) << deathText();
        EXPECT_NE(std::string::npos, deathText().find("Backspace")) << deathText();
        // It stays while the player does nothing; the big fish can still swim.
        cycles(30);
        EXPECT_EQ(0u, deathText().find(c.first));

        // While the undo is under way the notice is hidden; after finishUndo the fish lives again
        // and the notice stays empty.
        m_level->action_undo(1);
        cycle();
        EXPECT_EQ("", deathText()) << "hidden while undoing";
        m_level->finishUndo();
        cycle();
        EXPECT_TRUE(room()->getModel(3)->isAlive());
        EXPECT_EQ("", deathText());
        m_level->quitState();
        cycle();
    }
}

TEST_F(LevelNoticeTest, RestartEndsTheNoticeAndALivingRoomHasNone)
{
    startLevel("drop", DROP_ROOM);
    // Twenty cycles without a move: nothing dies, so no notice is shown.
    cycles(20);
    EXPECT_EQ("", deathText());
    m_level->quitState();
    cycle();

    killSmallFish();
    ASSERT_NE("", deathText());
    // A restart removes the notice.
    m_level->action_restart(1);
    cycle();
    EXPECT_EQ("", deathText());
}

/** The bounding box of the white (text) pixels. */
SDL_Rect drawnBox(SDL_Surface *surface)
{
    // Locked so that the pixels may be read directly.
    SDL_LockSurface(surface);
    const Uint32 *pixels = static_cast<const Uint32 *>(surface->pixels);
    // The pitch is in bytes; dividing by 4 gives the row stride in 32-bit pixels, which the
    // surfaces here use.
    int pitch = surface->pitch / 4;
    // Minimums start past the surface and maximums at -1, so a surface without white pixels gives
    // an empty box.
    int minX = surface->w, minY = surface->h, maxX = -1, maxY = -1;
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            Uint8 r, g, b;
            SDL_GetRGB(pixels[y * pitch + x], surface->format, &r, &g, &b);
            // Only near-white pixels count; the tests fill the background with dark blue, which
            // never passes.
            if (r > 0xe0 && g > 0xe0 && b > 0xe0) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    SDL_UnlockSurface(surface);
    SDL_Rect box;
    box.x = static_cast<Sint16>(minX);
    box.y = static_cast<Sint16>(minY);
    // Width and height are 0 when no pixel matched. For white pixels from x=3 to x=10, the width
    // is 10-3+1=8.
    box.w = static_cast<Uint16>(maxX < 0 ? 0 : maxX - minX + 1);
    box.h = static_cast<Uint16>(maxY < 0 ? 0 : maxY - minY + 1);
    return box;
}

// 240x180 to 320x240 are room sizes in pixels; a two-pixel margin left and right and one pixel top
// and bottom must stay clear.
TEST_F(LevelNoticeTest, EveryLineOfTheNoticeLiesInsideEveryRoomSize)
{
    struct Case {
            const char *lang;
            int w;
            int h;
    };
    // From the smallest shipped room, 16x12 cells, to 20x15 cells and the display size.
    const Case cases[] = {
        {"en", 240, 180},
        {"cs", 240, 180},
        {"de", 240, 180},
        {"en", 300, 225},
        {"cs", 320, 240},
    };
    for (const Case &c : cases) {
        OptionAgent::instance()->setParam("lang", c.lang);
        // Each size is checked with the notice at the top and at the bottom.
        for (LevelNotice::ePlace place : {LevelNotice::PLACE_TOP, LevelNotice::PLACE_BOTTOM}) {
            LevelNotice notice(place);
            notice.show(LevelNotice::playerText("level_fish_dead"), -1);
            // These masks give a 32-bit 0x00RRGGBB layout without alpha, which drawnBox reads
            // through SDL_GetRGB.
            SDL_Surface *screen = SDL_CreateRGBSurface(SDL_SWSURFACE, c.w, c.h, 32,
                0xff0000, 0x00ff00, 0x0000ff, 0);
            SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 90));
            notice.drawOn(screen);
            SDL_Rect box = drawnBox(screen);
            SDL_FreeSurface(screen);
            // Some text must be drawn, so an empty notice cannot pass the margin checks.
            EXPECT_LT(0, box.w) << c.lang << " " << c.w;
            EXPECT_LE(2, box.x) << c.lang << " " << c.w;
            EXPECT_LE(box.x + box.w, c.w - 2) << c.lang << " " << c.w;
            EXPECT_LE(1, box.y) << c.lang << " " << c.w;
            EXPECT_LE(box.y + box.h, c.h - 1) << c.lang << " " << c.w;
        }
    }
}

TEST_F(LevelNoticeTest, TheNameAndDescriptionGreetOnEntryOnlyAndForAFewSeconds)
{
    startLevel("drop", DROP_ROOM);
    cycle();
    // On entry the notice holds the level's name and description, joined by a newline.
    EXPECT_EQ("Test room\ntests", m_level->getNotice()->getText());

    SDL_Surface *screen = SDL_CreateRGBSurface(SDL_SWSURFACE, 240, 180, 32, 0xff0000, 0x00ff00, 0x0000ff, 0);
    int frames = 0;
    // Counts draws until the notice goes away; the limit of 1000 keeps the loop finite if it never
    // does.
    while (m_level->getNotice()->isShown() && frames < 1000) {
        const_cast<LevelNotice *>(m_level->getNotice())->drawOn(screen);
        ++frames;
    }
    SDL_FreeSurface(screen);
    // Shown for 30 to 100 draws.
    EXPECT_LE(30, frames) << "long enough to read";
    EXPECT_GE(100, frames) << "gone after a few seconds";
    // A restart is no new entry.
    m_level->action_restart(1);
    cycle();
    // The restarted level shows no entry notice.
    EXPECT_EQ("", m_level->getNotice()->getText());
}

TEST_F(LevelNoticeTest, LongTextsBreakAtSpacesIntoShortLines)
{
    struct Case {
            const char *text;
            std::size_t width;
            const char *lines;
    };
    // Words are greedily packed. In "Only the small", adding " fish" would reach 19 characters
    // against 16, so it breaks there. "Übermäßig große" is 15 characters but more bytes, and it
    // fits at width 15, so width counts characters. A word longer than the width stays whole on
    // its own line. Runs of spaces collapse, and leading and trailing spaces drop; an existing
    // newline is kept.
    const Case cases[] = {
        {"Only the small fish fits through here", 16, "Only the small\nfish fits\nthrough here"},
        {"Name\nA short one", 30, "Name\nA short one"},
        {"Übermäßig große Überraschungen", 15, "Übermäßig große\nÜberraschungen"},
        {"averyveryverylongword and more", 8, "averyveryverylongword\nand more"},
        {"  spaced   out  ", 30, "spaced out"},
        {"", 10, ""},
    };
    for (const Case &c : cases) {
        // The text is streamed so that the failing case is named.
        EXPECT_EQ(c.lines, LevelNotice::wrapWords(c.text, c.width)) << c.text;
    }
}

TEST_F(LevelNoticeTest, ATimedNoticeEndsAfterItsFramesAndEmptyTextShowsNothing)
{
    LevelNotice notice(LevelNotice::PLACE_TOP);
    // Two frames: the text is still there after the first draw and gone after the second.
    notice.show("saved", 2);
    SDL_Surface *screen = SDL_CreateRGBSurface(SDL_SWSURFACE, 60, 40, 32, 0xff0000, 0x00ff00, 0x0000ff, 0);
    notice.drawOn(screen);
    EXPECT_EQ("saved", notice.getText());
    notice.drawOn(screen);
    EXPECT_EQ("", notice.getText());
    // Empty text means no notice is shown at all.
    notice.show("", -1);
    EXPECT_FALSE(notice.isShown());
    SDL_FreeSurface(screen);
}

}

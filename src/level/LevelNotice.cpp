/*
 * Holds one text and a laid-out paragraph that is cached for the screen size it was laid out for.
 * show and hide change the text; drawOn lays it out only when needed, counts down the frames and
 * draws a dark band with the text on it. After a layout failure, m_broken stops any retry until a
 * different text is shown. The static helpers build texts: a label with the player's keys put in,
 * and word-wrapped lines.
 */
#include "level/LevelNotice.h"

#include "widget/WiPara.h"
#include "effect/SurfaceTool.h"
#include "gengine/BaseException.h"
#include "gengine/Labels.h"
#include "gengine/KeyMap.h"
#include "gengine/Log.h"
#include "gengine/Path.h"
#include "gengine/TextTool.h"

namespace {

// Room for the band around the text, and the size range that stays
// readable on the smallest rooms.
const int MARGIN = 4;
const int LARGEST_FONT = 14;
// The fitting call tries sizes between LARGEST_FONT and SMALLEST_FONT so that every line fits the
// box.
const int SMALLEST_FONT = 8;

}

LevelNotice::LevelNotice(ePlace place)
    : m_place(place), m_time(0), m_laidW(-1), m_laidH(-1), m_broken(false)
{
}

LevelNotice::~LevelNotice()
{
}

void LevelNotice::show(const std::string &text, int frames)
{
    // Only a different text drops the layout and the broken flag; showing the same text again with
    // a new frame count keeps the cached paragraph.
    if (text != m_text) {
        m_para.reset();
        m_broken = false;
    }
    m_text = text;
    // A negative count never reaches zero, because drawOn counts down only positive values; a
    // count of 0 hides the text at once.
    m_time = frames;
}

void LevelNotice::hide()
{
    m_text.clear();
    m_time = 0;
    m_para.reset();
}

bool LevelNotice::layOut(int screenW, int screenH)
{
    // The layout is reused only while the screen size matches the one it was made for.
    if (m_para && m_laidW == screenW && m_laidH == screenH) {
        return true;
    }
    if (m_broken) {
        return false;
    }
    const SDL_Color white = {255, 255, 255, 255};
    try {
        m_para = WiPara::fitting(m_text, Path::dataReadPath("font/font_menu.ttf"),
            LARGEST_FONT, SMALLEST_FONT, screenW - 2 * MARGIN, screenH - 2 * MARGIN, white);
    } catch (const BaseException &e) {
        // Without its font the notice cannot be drawn; say so once, the game goes on.
        LOG_WARNING(e.info());
        m_broken = true;
        m_para.reset();
        return false;
    }
    m_para->setCentered(true);
    m_laidW = screenW;
    m_laidH = screenH;
    // For example, on a 480 high screen a paragraph 40 high at the bottom gets y = 480 - 4 - 40 =
    // 436.
    int y = m_place == PLACE_TOP ? MARGIN : screenH - MARGIN - m_para->getH();
    m_para->setShift(V2((screenW - m_para->getW()) / 2, y));
    return true;
}

void LevelNotice::drawOn(SDL_Surface *screen)
{
    if (!isShown() || !layOut(screen->w, screen->h)) {
        return;
    }
    if (m_time > 0) {
        // The frame that brings the count to zero is still drawn; the text is hidden from the next
        // frame on.
        --m_time;
    }
    V2 at = m_para->getShift();
    SDL_Rect band;
    band.x = 0;
    // The band spans the full width and reaches half a margin above and below the text.
    band.y = static_cast<Sint16>(at.getY() - MARGIN / 2);
    band.w = static_cast<Uint16>(screen->w);
    band.h = static_cast<Uint16>(m_para->getH() + MARGIN);
    const SDL_Color dark = {0, 0, 0, 160};
    SurfaceTool::alphaFill(screen, &band, dark);
    m_para->drawOn(screen);
}

std::string LevelNotice::playerText(const std::string &name)
{
    try {
        Labels labels(Path::dataReadPath("script/labels.lua"));
        // The label passes through the current key map's withKeys before it is returned.
        return KeyMap::current().withKeys(labels.getLabel(name));
    } catch (const BaseException &e) {
        LOG_WARNING(e.info());
        return "";
    }
}

std::string LevelNotice::wrapWords(const std::string &text, std::size_t width)
{
    std::string result;
    // Lengths are counted in UTF-8 characters, and repeated spaces are dropped. For example, "a bb
    // ccc" at width 4 gives "a bb\nccc", because "a bb" plus " ccc" would need 8 characters.
    for (const std::string &paragraph : TextTool::split(text, '\n')) {
        if (!result.empty()) {
            result += '\n';
        }
        std::string line;
        for (const std::string &word : TextTool::split(paragraph, ' ')) {
            if (word.empty()) {
                continue;
            }
            if (!line.empty() && TextTool::utf8Length(line) + 1 + TextTool::utf8Length(word) > width) {
                result += line + '\n';
                line.clear();
            }
            line += (line.empty() ? "" : " ") + word;
        }
        result += line;
    }
    return result;
}

/*
 * Turns texts into subtitle lines and moves them up the screen. newSubtitle puts the colour's
 * marker first, nextLine and cutLine take the widest leading part that fits, and newShortSubtitle
 * makes it a Title below the newest line while raising the older lines' targets. ownUpdate moves
 * every line and drops at most the oldest. Fonts and colours exist between ownInit and
 * ownShutdown.
 */
#include "plan/SubTitleAgent.h"

#include "plan/Title.h"
#include "effect/Font.h"
#include "gengine/ResColorPack.h"
#include "gengine/AgentPack.h"
#include "gengine/OptionAgent.h"
#include "gengine/Path.h"
#include "gengine/Log.h"

namespace {

const int TITLE_LIMIT_Y = 150;
const int TITLE_START_Y = 20;
const int TITLE_FINAL_HEIGHT = 46;
const int TITLE_SPACE = 26;
const int FONT_SIZE = 20;
// Large lines: the font and every distance grow by 7/5.
const int LARGE_FONT_SIZE = 28;
const int LARGE_START_Y = 28;
const int LARGE_FINAL_HEIGHT = 64;
const int LARGE_SPACE = 36;
const int TITLE_RATE = 2;
const int SCREEN_MARGIN = 40;
const std::string::size_type UNBREAKABLE_CUT = 4;

bool isContinuation(char c)
{
    // UTF-8 continuation bytes have the high bits 10; a cut must not land on one.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}

SubTitleAgent::SubTitleAgent()
    : m_font(nullptr), m_largeFont(nullptr), m_colors(nullptr), m_limitY(TITLE_LIMIT_Y)
{
}

SubTitleAgent::~SubTitleAgent()
{
    // Normally emptied by the shutdown; an agent that was never shut down
    // still frees what it holds.
    for (Title *title : m_titles) {
        delete title;
    }
    if (m_colors) {
        m_colors->removeAll();
        delete m_colors;
    }
    delete m_font;
    delete m_largeFont;
}

SubTitleAgent *SubTitleAgent::instance()
{
    return AgentPack::getAgentAs<SubTitleAgent>("70subtitle");
}

void SubTitleAgent::ownInit()
{
    m_limitY = TITLE_LIMIT_Y;
    m_colors = new ResColorPack();
    m_font = new Font(Path::dataReadPath("font/font_subtitle.ttf"), FONT_SIZE);
    m_largeFont = new Font(Path::dataReadPath("font/font_subtitle.ttf"), LARGE_FONT_SIZE);
}

bool SubTitleAgent::isLarge() const
{
    return OptionAgent::instance()->getParam("subtitle_size", "normal") == "large";
}

SubTitleAgent::Metrics SubTitleAgent::metrics() const
{
    if (isLarge()) {
        return Metrics{LARGE_START_Y, LARGE_FINAL_HEIGHT, LARGE_SPACE};
    }
    return Metrics{TITLE_START_Y, TITLE_FINAL_HEIGHT, TITLE_SPACE};
}

const Font *SubTitleAgent::currentFont() const
{
    return isLarge() ? m_largeFont : m_font;
}

void SubTitleAgent::ownUpdate()
{
    if (m_titles.empty()) {
        return;
    }
    shiftTitles(TITLE_RATE);
    if (m_titles.front()->isGone()) {
        delete m_titles.front();
        m_titles.pop_front();
    }
}

void SubTitleAgent::ownShutdown()
{
    // removeAll still uses the colour pack, so it runs before the pack is deleted.
    removeAll();
    delete m_colors;
    m_colors = nullptr;
    delete m_font;
    m_font = nullptr;
    delete m_largeFont;
    m_largeFont = nullptr;
}

void SubTitleAgent::drawOn(SDL_Surface *screen)
{
    // Hidden lines still move and expire in ownUpdate; only the drawing stops.
    if (!OptionAgent::instance()->getBool("subtitles", true)) {
        return;
    }
    for (Title *title : m_titles) {
        title->drawOn(screen);
    }
}

void SubTitleAgent::addFont(const std::string &name, const SDL_Color &color,
    const std::string &marker)
{
    m_colors->addRes(name, new SDL_Color(color));
    if (marker.empty()) {
        m_markers.erase(name);
    } else {
        m_markers[name] = marker;
    }
}

void SubTitleAgent::newSubtitle(const std::string &text, const std::string &colorName)
{
    const SDL_Color color = *m_colors->getRes(colorName);
    std::map<std::string, std::string>::const_iterator marker = m_markers.find(colorName);
    std::string rest = marker == m_markers.end() ? text : marker->second + text;
    // Each pass shows one line and returns the text after it; an empty return ends the loop.
    while (!rest.empty()) {
        rest = nextLine(rest, color);
    }
}

std::string SubTitleAgent::nextLine(const std::string &text, const SDL_Color &color)
{
    std::string line = text;
    // The line is cut from the end until its width fits; after a cut at a space, the rest handed
    // back starts with that space.
    int limit = OptionAgent::instance()->getInt("screen_width", 0) - SCREEN_MARGIN;
    const Font *font = currentFont();
    while (!line.empty() && font->calcTextWidth(line) > limit) {
        cutLine(line);
    }
    if (line.empty()) {
        return std::string();
    }
    newShortSubtitle(line, color);
    return text.substr(line.size());
}

void SubTitleAgent::cutLine(std::string &line)
{
    for (std::string::size_type i = line.size(); i-- > 0;) {
        if (line[i] != ' ') {
            continue;
        }
        // Example: in "go to a shop" the space before "shop" follows "a" and is skipped, so the
        // line becomes "go to". A space at index 0 counts as no space.
        if (i > 1 && line[i - 2] == ' ') {
            // Never leave a one-letter word at the end of a line.
            continue;
        }
        if (i >= 1) {
            line.erase(i);
            return;
        }
        break;
    }
    LOG_WARNING(InfoText("unbreakable string").addValue("string", line));
    // Example: 10 ASCII bytes keep 6, and the cut moves left past continuation bytes so no
    // character is split. Four bytes or fewer become empty, which ends the caller's cutting.
    if (line.size() > UNBREAKABLE_CUT) {
        std::string::size_type cut = line.size() - UNBREAKABLE_CUT;
        while (cut > 0 && isContinuation(line[cut])) {
            --cut;
        }
        line.erase(cut);
    } else {
        line.clear();
    }
}

int SubTitleAgent::lowestY() const
{
    const Metrics size = metrics();
    if (m_titles.empty()) {
        return size.startY;
    }
    // A new line starts space pixels below the newest one while that one is still low. Example,
    // normal size: newest at height 30 gives min(30 - 26, 20) = 4.
    return std::min(m_titles.back()->getY() - size.space, size.startY);
}

void SubTitleAgent::newShortSubtitle(const std::string &text, const SDL_Color &color)
{
    const Metrics size = metrics();
    int startY = lowestY();
    // Lines that start lower or face a higher limit stay longer: limit 150 and start 20 give a
    // bonus of 0; start 4 gives 8.
    int bonusTime = (m_limitY - 130 - startY) / 2;
    Title *title = new Title(startY, size.finalHeight, bonusTime, m_limitY, text,
        currentFont(), color);
    // Only the older lines are raised; the new one is added after the shift and keeps its own
    // target.
    shiftFinalAll(size.space);
    m_titles.push_back(title);
}

void SubTitleAgent::killTalks()
{
    for (Title *title : m_titles) {
        delete title;
    }
    m_titles.clear();
}

void SubTitleAgent::removeAll()
{
    killTalks();
    if (m_colors) {
        m_colors->removeAll();
    }
    m_markers.clear();
}

void SubTitleAgent::shiftTitles(int rate)
{
    for (Title *title : m_titles) {
        title->shift(rate);
    }
}

void SubTitleAgent::shiftFinalAll(int rate)
{
    for (Title *title : m_titles) {
        title->shiftFinal(rate);
    }
}

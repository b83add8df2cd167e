/*
 * Draws the hint overlay for one frame. A running search shows three pulsing dots. An answer
 * frames the fish that performs the next symbol and puts a triangle on the side it should move to.
 * The hint's text follows in both cases, centred near the top of the screen. The font is loaded on
 * first need and never again after a failure. The rendered text is kept as a surface and rendered
 * again only when the text changes. Screen positions are computed in long long and clamped, since
 * SDL_gfx takes Sint16 coordinates.
 */
#include "level/HintDecor.h"

#include "level/Controls.h"
#include "level/Cube.h"
#include "level/Dir.h"
#include "level/LevelHint.h"
#include "level/Room.h"
#include "level/Shape.h"
#include "level/Unit.h"
#include "level/View.h"

#include "effect/Font.h"
#include "gengine/Log.h"
#include "gengine/Path.h"

#include "SDL_gfxPrimitives.h"

#include <algorithm>

namespace {

const Uint32 MARK_COLOUR = 0xFFE040FF;

// Clamping keeps a far off-screen coordinate from wrapping around in the Sint16 cast and landing
// on screen; for example, 40000 becomes 32000.
Sint16 clip16(long long value)
{
    return static_cast<Sint16>(std::max(-32000LL, std::min(32000LL, value)));
}

}

HintDecor::HintDecor(const LevelHint *hint, const Room *room)
    : m_hint(hint), m_room(room), m_font(), m_fontFailed(false), m_lastText(), m_textSurface(nullptr)
{
}

HintDecor::~HintDecor()
{
    if (m_textSurface) {
        SDL_FreeSurface(m_textSurface);
    }
}

Font *HintDecor::font()
{
    // Loaded on first use, so a room that never shows a hint needs no font.
    if (!m_font && !m_fontFailed) {
        try {
            m_font.reset(new Font(Path::dataReadPath("font/font_console.ttf"), 16));
        } catch (const std::exception &e) {
            // The failure is remembered, so later frames do not try again; font() then returns
            // null and drawText draws nothing.
            m_fontFailed = true;
            LOG_WARNING(InfoText(e.what()));
        }
    }
    return m_font.get();
}

const Cube *HintDecor::fishOf(const Room *room, char symbol, int *dir)
{
    const Controls *controls = room->getControls();
    // A symbol of 0 ends the loop at once, so an answer with no next symbol marks no fish. The
    // first unit that has the symbol wins.
    for (int i = 0; symbol && i < controls->getUnitCount(); ++i) {
        const Unit *unit = controls->getUnit(i);
        if (!unit->hasSymbol(symbol)) {
            continue;
        }
        // Any symbol that is not the unit's up, down or left symbol is taken as right.
        const ControlSym &symbols = unit->getSymbols();
        *dir = symbol == symbols.getUp()  ? Dir::DIR_UP
            : symbol == symbols.getDown() ? Dir::DIR_DOWN
            : symbol == symbols.getLeft() ? Dir::DIR_LEFT
                                          : Dir::DIR_RIGHT;
        return unit->getModel();
    }
    return nullptr;
}

void HintDecor::drawOnScreen(const View *view, SDL_Surface *screen)
{
    const LevelHint::eShow show = m_hint->getShow();
    if (show == LevelHint::SHOW_NOTHING) {
        return;
    }
    // The text is drawn in both modes, after the marks, so it lies on top of them.
    if (show == LevelHint::SHOW_SEARCHING) {
        drawIndicator(view, screen);
    } else {
        drawNextMove(view, screen);
    }
    drawText(m_hint->getText(), screen);
}

void HintDecor::drawIndicator(const View *view, SDL_Surface *screen)
{
    // Three dots in the top left corner, one brighter in turn: the game
    // goes on while the fish think.
    const int lit = (view->getRoomCycles() / 4) % 3;
    // Each dot stays lit for four room cycles: cycles 0 to 3 light dot 0, cycles 4 to 7 light dot
    // 1, cycles 8 to 11 light dot 2, and cycle 12 lights dot 0 again.
    for (int i = 0; i < 3; ++i) {
        const Uint32 colour = i == lit ? 0xFFFFFFF0 : 0xFFFFFF70;
        filledCircleColor(screen, static_cast<Sint16>(10 + i * 10), 10, 3, colour);
    }
}

void HintDecor::drawNextMove(const View *view, SDL_Surface *screen)
{
    int dir = Dir::DIR_NO;
    const Cube *fish = fishOf(m_room, m_hint->getAnswer().next, &dir);
    // With no fish for the symbol, or a lost fish, nothing is marked; the text is still drawn.
    if (!fish || fish->isLost()) {
        return;
    }
    const V2 pos = view->getScreenPos(fish);
    const long long x1 = pos.getX();
    const long long y1 = pos.getY();
    // x2 and y2 are the last pixels of the shape; with a cell size of c, a fish two cells wide at
    // x1 = 100 ends at 99 + 2c.
    const long long x2 = x1 + static_cast<long long>(fish->getShape()->getW()) * View::CELL - 1;
    const long long y2 = y1 + static_cast<long long>(fish->getShape()->getH()) * View::CELL - 1;
    // Two rectangles one pixel apart form a frame two pixels thick, starting two pixels outside
    // the fish.
    for (int ring = 0; ring < 2; ++ring) {
        rectangleColor(screen, clip16(x1 - 2 - ring), clip16(y1 - 2 - ring),
            clip16(x2 + 2 + ring), clip16(y2 + 2 + ring), MARK_COLOUR);
    }
    // A triangle just outside the frame, pointing the way of the move.
    const long long cx = (x1 + x2) / 2;
    const long long cy = (y1 + y2) / 2;
    const long long size = 7;
    const V2 unit = Dir::dir2xy(static_cast<Dir::eDir>(dir));
    // The tip lies 6 + 2·size = 20 pixels beyond the fish's edge on the moving axis and is centred
    // on the other axis. Moving right with x2 = 131 gives tipX 151 and baseX 137, with base
    // corners at (137, cy ± 7). The outer frame ends at 134, so three pixels stay free.
    const long long tipX = unit.getX() > 0 ? x2 + 6 + 2 * size : unit.getX() < 0 ? x1 - 6 - 2 * size
                                                                                 : cx;
    const long long tipY = unit.getY() > 0 ? y2 + 6 + 2 * size : unit.getY() < 0 ? y1 - 6 - 2 * size
                                                                                 : cy;
    const long long baseX = tipX - unit.getX() * 2 * size;
    const long long baseY = tipY - unit.getY() * 2 * size;
    // The base runs across the direction of the move.
    const long long acrossX = unit.getY() * size;
    const long long acrossY = unit.getX() * size;
    filledTrigonColor(screen, clip16(tipX), clip16(tipY), clip16(baseX + acrossX), clip16(baseY + acrossY),
        clip16(baseX - acrossX), clip16(baseY - acrossY), MARK_COLOUR);
    // The outline is drawn after the fill, so it stays visible on top of it.
    trigonColor(screen, clip16(tipX), clip16(tipY), clip16(baseX + acrossX), clip16(baseY + acrossY),
        clip16(baseX - acrossX), clip16(baseY - acrossY), 0x202020FF);
}

void HintDecor::drawText(const std::string &text, SDL_Surface *screen)
{
    if (text.empty()) {
        return;
    }
    // The font is looked up only when a new surface is needed. An unchanged text reuses the cached
    // surface without rendering again.
    if (text != m_lastText || !m_textSurface) {
        Font *hintFont = font();
        if (!hintFont) {
            return;
        }
        // The old surface is freed before it is replaced, so only one is ever held.
        if (m_textSurface) {
            SDL_FreeSurface(m_textSurface);
            m_textSurface = nullptr;
        }
        const SDL_Color colour = {255, 224, 64, 255};
        m_textSurface = hintFont->renderTextOutlined(text, colour, 1);
        m_lastText = text;
    }
    SDL_Rect rect;
    // Centred, but never at a negative x: text 200 wide on a screen 640 wide starts at 220, and
    // text wider than the screen starts at 0.
    rect.x = static_cast<Sint16>(std::max(0, (screen->w - m_textSurface->w) / 2));
    // At the top, clear of the subtitles at the bottom.
    rect.y = 6;
    SDL_BlitSurface(m_textSurface, nullptr, screen, &rect);
}

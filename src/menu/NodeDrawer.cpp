/*
 * Loads the map's node pictures and menu font once, then draws onto whatever surface setScreen
 * last set, so a caller sets the screen before any draw call. A node is drawn as the far socket
 * with its state's picture laid over it, and an open node picks one of four pulse pictures from
 * the global timer's cycle count. Edges are built from five antialiased lines to look thicker.
 * Every coordinate passes through toSint16 before reaching SDL, whose rectangles and SDL_gfx calls
 * take 16-bit values.
 */
#include "menu/NodeDrawer.h"

#include "menu/LevelNode.h"

#include "effect/Font.h"
#include "gengine/Log.h"
#include "gengine/OptionAgent.h"
#include "gengine/Path.h"
#include "gengine/ResImagePack.h"
#include "gengine/TimerAgent.h"

#include "SDL_gfxPrimitives.h"

#include <algorithm>

namespace {

// Clamps rather than casts, so a far-off point sticks to the edge of the range instead of
// wrapping: 40000 becomes 32767 and -40000 becomes -32768.
Sint16 toSint16(int value)
{
    return static_cast<Sint16>(std::max(-32768, std::min(32767, value)));
}

// The index of the fullest pulse picture, the one openPhase holds for three of its ten cycles.
const int OPEN_STILL_PHASE = 3;

/** The pulse of an open node over ten cycles. */
int openPhase(int cycles)
{
    static const int phases[10] = {0, 1, 2, 3, 3, 3, 2, 1, 0, 0};
    // C++ keeps the sign of the dividend in %, so a negative count is lifted into 0..9: -3 gives
    // -3, then 7, then phase 1; 23 gives 3, then phase 3.
    int remainder = cycles % 10;
    if (remainder < 0) {
        remainder += 10;
    }
    return phases[remainder];
}

}

NodeDrawer::NodeDrawer()
    : m_pack(new ResImagePack(true)), m_font(nullptr), m_screen(nullptr)
{
    try {
        // Four pictures go under "open"; getRes("open", n) is asked for n from 0 to 3 only.
        m_pack->addImage("solved", Path::dataReadPath("images/menu/n0.png"));
        m_pack->addImage("open", Path::dataReadPath("images/menu/n1.png"));
        m_pack->addImage("open", Path::dataReadPath("images/menu/n2.png"));
        m_pack->addImage("open", Path::dataReadPath("images/menu/n3.png"));
        m_pack->addImage("open", Path::dataReadPath("images/menu/n4.png"));
        m_pack->addImage("far", Path::dataReadPath("images/menu/n_far.png"));
        // The font comes last, so when it throws only the pack must be undone; m_font stays null.
        m_font = new Font(Path::dataReadPath("font/font_menu.ttf"), 22);
    } catch (...) {
        // The cache counts every use: give back what was taken.
        m_pack->removeAll();
        // A throwing constructor runs no destructor, so the pack is freed here.
        delete m_pack;
        throw;
    }
}

NodeDrawer::~NodeDrawer()
{
    // Released as the constructor's failure path does, before the pack is deleted.
    m_pack->removeAll();
    delete m_pack;
    delete m_font;
}

void NodeDrawer::drawCentred(SDL_Surface *image, const V2 &loc)
{
    SDL_Rect rect;
    // A 20x10 picture at (100, 50) is blitted with its corner at (90, 45).
    rect.x = toSint16(loc.getX() - image->w / 2);
    rect.y = toSint16(loc.getY() - image->h / 2);
    SDL_BlitSurface(image, nullptr, m_screen, &rect);
}

void NodeDrawer::drawNode(const LevelNode *node)
{
    // The socket goes under every state, so a far node shows it alone and the others lay their
    // picture over it.
    drawCentred(m_pack->getRes("far", 0), node->getLoc());
    switch (node->getState()) {
        case LevelNode::STATE_OPEN:
            // With reduced motion the ring stays at its fullest instead of pulsing.
            drawCentred(m_pack->getRes("open", OptionAgent::readBool("reduced_motion", false) ? OPEN_STILL_PHASE : openPhase(TimerAgent::instance()->getCycles())),
                node->getLoc());
            break;
        case LevelNode::STATE_SOLVED:
            drawCentred(m_pack->getRes("solved", 0), node->getLoc());
            break;
        case LevelNode::STATE_FAR:
            break;
        default:
            // An unknown state is logged and keeps only the socket.
            LOG_WARNING(InfoText("don't know how to draw node")
                            .addValue("state", static_cast<int>(node->getState())));
            break;
    }
}

void NodeDrawer::drawEdge(const LevelNode *start, const LevelNode *end)
{
    // The centre line and four copies shifted one pixel along each diagonal thicken the edge.
    static const int shifts[5][2] = {{0, 0}, {-1, -1}, {1, 1}, {-1, 1}, {1, -1}};
    // Colours here are in the 0xRRGGBBAA form SDL_gfx's Color calls take.
    const Uint32 yellow = 0xffff00ff;
    V2 from = start->getLoc();
    V2 to = end->getLoc();
    for (const int *shift : shifts) {
        aalineColor(m_screen,
            toSint16(from.getX() + shift[0]), toSint16(from.getY() + shift[1]),
            toSint16(to.getX() + shift[0]), toSint16(to.getY() + shift[1]), yellow);
    }
}

void NodeDrawer::drawSelect(const V2 &loc)
{
    SDL_Surface *solved = m_pack->getRes("solved", 0);
    // One pixel past half the solved picture's larger side: a 21x17 picture gives 10 + 1 = 11.
    int radius = std::max(solved->w, solved->h) / 2 + 1;
    filledCircleColor(m_screen, toSint16(loc.getX()), toSint16(loc.getY()),
        toSint16(radius), 0xffc61880);
    // A square frame besides the glow: the selection must not be told by
    // colour alone, and no node is square.
    for (int side = radius + 1; side <= radius + 2; ++side) {
        rectangleColor(m_screen, toSint16(loc.getX() - side), toSint16(loc.getY() - side),
            toSint16(loc.getX() + side), toSint16(loc.getY() + side), 0xffffffff);
    }
}

void NodeDrawer::drawSelected(const std::string &levelName)
{
    const SDL_Color yellow = {255, 255, 0, 255};
    SDL_Surface *text = m_font->renderTextOutlined(levelName, yellow, 1);
    SDL_Rect rect;
    // Centred by the width the font measures, 50 pixels above the bottom edge.
    rect.x = toSint16((m_screen->w - m_font->calcTextWidth(levelName)) / 2);
    rect.y = toSint16(m_screen->h - 50);
    SDL_BlitSurface(text, nullptr, m_screen, &rect);
    // The rendered text is freed after each blit, so every call renders anew.
    SDL_FreeSurface(text);
}

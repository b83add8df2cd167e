#include "widget/WiStatusBar.h"

#include "effect/Font.h"
#include "effect/SurfaceTool.h"

#include <algorithm>

namespace {
const Uint8 BACKING_ALPHA = 150;
}

WiStatusBar::WiStatusBar(Font *font, const SDL_Color &color, int width)
    : m_font(font), m_color(color), m_width(std::max(0, width))
{
}

WiStatusBar::~WiStatusBar()
{
    delete m_font;
}

int WiStatusBar::getH() const
{
    return m_font->getHeight();
}

void WiStatusBar::drawOn(SDL_Surface *screen)
{
    if (m_label.empty()) {
        return;
    }
    SDL_Surface *text = m_font->renderTextOutlined(m_label, m_color, 1);
    SDL_Rect dest = getArea();
    // A dark backing under the outlined text: the line must read over a
    // light veil as well as over any picture beneath it.
    SDL_Rect backing = dest;
    backing.w = static_cast<Uint16>(std::min(text->w, static_cast<int>(dest.w)));
    backing.h = static_cast<Uint16>(std::min(text->h, static_cast<int>(dest.h)));
    const SDL_Color shade = {0, 0, 0, BACKING_ALPHA};
    SurfaceTool::alphaFill(screen, &backing, shade);
    SDL_BlitSurface(text, nullptr, screen, &dest);
    SDL_FreeSurface(text);
}

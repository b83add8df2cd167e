/*
 * Maps an integer parameter onto a bar of unitW pixels per unit, turning click offsets into values
 * and the current value into a bar width.
 */
#include "widget/Slider.h"

#include "effect/SurfaceTool.h"
#include "gengine/MouseStroke.h"
#include "gengine/OptionAgent.h"

#include <algorithm>
#include <climits>

Slider::Slider(const std::string &param, int min, int max, int unitW)
    : m_param(param), m_min(min), m_max(std::max(min, max)), m_unitW(std::max(1, unitW))
{
}

int Slider::getW() const
{
    // Example: min 0, max 100, unitW 2 give 200 pixels; long long keeps wide ranges from
    // overflowing.
    long long width = m_unitW * (static_cast<long long>(m_max) - m_min);
    return static_cast<int>(std::min<long long>(width, INT_MAX));
}

int Slider::valueAt(int offset) const
{
    // Each unitW pixel columns are one unit; halves round up. Counting from
    // min keeps clicks and the bar in step for any range.
    long long value = m_min + (static_cast<long long>(offset) + m_unitW / 2) / m_unitW;
    // Example: unitW 2, offset 5: (5 + 1) / 2 = 3, so min + 3.
    return static_cast<int>(std::max<long long>(m_min, std::min<long long>(m_max, value)));
}

void Slider::drawOn(SDL_Surface *screen)
{
    int value = OptionAgent::instance()->getInt(m_param, 0);
    value = std::max(m_min, std::min(m_max, value));

    SDL_Rect area = getArea();
    const SDL_Color veil = {0, 0, 0, 129};
    SurfaceTool::alphaFill(screen, &area, veil);

    SDL_Rect bar = area;
    // The bar is capped at the area's width, which getArea may have clamped.
    long long width = m_unitW * (static_cast<long long>(value) - m_min);
    bar.w = static_cast<Uint16>(std::min<long long>(width, area.w));
    bar.h = HEIGHT;
    if (bar.w > 0) {
        SDL_FillRect(screen, &bar, SDL_MapRGB(screen->format, 0, 255, 0));
    }
}

void Slider::ownMouseButton(const MouseStroke &stroke)
{
    if (stroke.isLeft()) {
        // The stroke's x is made relative to the slider's left edge.
        OptionAgent::instance()->storeParam(m_param,
            static_cast<long long>(valueAt(stroke.getLoc().getX() - m_shift.getX())));
    }
}

/*
 * Produces the zx stripes. updateEffect moves through a 500-step phase and eases the stripe height
 * toward a wide or narrow target. blit counts model rows into the current stripe and switches to
 * the pair's other colour when the count passes the height. The count and colour stay in the
 * members, so the next frame continues the roll.
 */
#include "effect/EffectZx.h"

#include "effect/PixelTool.h"
#include "effect/SurfaceLock.h"
#include "gengine/OptionAgent.h"
#include "gengine/Random.h"

const char *EffectZx::NAME = "zx";

namespace {

// Colour indices 1 to 4 index colors[5]; slot 0 is never used.
const int ZX1 = 1;
const int ZX2 = 2;
const int ZX3 = 3;
const int ZX4 = 4;
const int CYCLE = 500;
const int WIDE_LAST_PHASE = 51;
const double WIDE_STRIPE = 38.0;
const double NARROW_STRIPE = 3.4;

// Swaps within a pair; any value outside 1 to 3 is treated as 4, which gives 3.
int nextStripe(int zx)
{
    switch (zx) {
        case ZX1: return ZX2;
        case ZX2: return ZX1;
        case ZX3: return ZX4;
        default: return ZX3;
    }
}

} // namespace

EffectZx::EffectZx()
    : m_zx(ZX1), m_phase(0), m_countHeight(0.0), m_stripeHeight(WIDE_STRIPE)
{
}

void EffectZx::updateEffect()
{
    // Phase 499 wraps to 0, which takes the narrow branch: 0 and 53 to 499 are narrow easing, 1
    // resets to wide, 2 to 51 are wide easing, and 52 starts narrow.
    m_phase = (m_phase + 1) % CYCLE;
    if (m_phase == 1) {
        m_zx = ZX1;
        m_stripeHeight = WIDE_STRIPE;
    } else if (m_phase >= 2 && m_phase <= WIDE_LAST_PHASE) {
        // A weighted mean toward 38: with the random factor at 1.0, a height of 38 gives (3 * 38 +
        // 38) / 4 = 38, so the height jitters around the target.
        m_stripeHeight = (3 * m_stripeHeight * (0.97 + Random::randomReal(0.06)) + WIDE_STRIPE) / 4;
    } else if (m_phase == WIDE_LAST_PHASE + 1) {
        m_zx = ZX3;
        m_stripeHeight = NARROW_STRIPE;
    } else {
        m_stripeHeight = (3 * m_stripeHeight * (0.95 + Random::randomReal(0.1)) + NARROW_STRIPE) / 4;
    }
}

void EffectZx::blit(SDL_Surface *screen, SDL_Surface *surface, int x, int y)
{
    if (surface->w <= 0 || surface->h <= 0) {
        return;
    }
    SurfaceLock lock1(screen);
    SurfaceLock lock2(surface);

    const int right = surface->w - 1;
    const int bottom = surface->h - 1;
    Uint32 colors[5];
    colors[ZX1] = PixelTool::convertColor(screen->format, PixelTool::getColor(surface, 0, 0));
    colors[ZX2] = PixelTool::convertColor(screen->format, PixelTool::getColor(surface, 0, bottom));
    colors[ZX3] = PixelTool::convertColor(screen->format, PixelTool::getColor(surface, right, 0));
    colors[ZX4] = PixelTool::convertColor(screen->format, PixelTool::getColor(surface, right, bottom));
    // Pixels with this raw value are the model's background and are skipped below.
    const Uint32 colorKey = surface->format->colorkey;

    // With reduced motion the stripes stand still: each frame starts them
    // alike and they keep their plain heights. The rolling state goes on
    // untouched, so switching back shows the same effect as ever.
    const bool still = OptionAgent::readBool("reduced_motion", false);
    // Saved so a still frame can put the rolling state back afterwards.
    const int keptZx = m_zx;
    const double keptCount = m_countHeight;
    const double keptHeight = m_stripeHeight;
    if (still) {
        const bool wide = m_zx == ZX1 || m_zx == ZX2;
        m_zx = wide ? ZX1 : ZX3;
        m_countHeight = 0.0;
        m_stripeHeight = wide ? WIDE_STRIPE : NARROW_STRIPE;
    }
    for (int py = 0; py < surface->h; ++py) {
        m_countHeight += 1.0;
        // Example, height 3.4 from 0: at row 4 the count is 4 > 3.4 and becomes 0.6, then switches
        // come at rows 7 and 11, giving stripes of 3 or 4 rows.
        if (m_countHeight > m_stripeHeight) {
            m_countHeight -= m_stripeHeight;
            m_zx = nextStripe(m_zx);
        }
        // Keeps the index inside 1 to 4.
        Uint32 stripe = colors[(m_zx >= ZX1 && m_zx <= ZX3) ? m_zx : ZX4];
        // Rows are addressed by column, so padded pitches are walked correctly.
        for (int px = 0; px < surface->w; ++px) {
            if (PixelTool::getPixel(surface, px, py) != colorKey) {
                PixelTool::putPixel(screen, x + px, y + py, stripe);
            }
        }
    }
    // Undoes the reset so still frames leave no trace on the roll.
    if (still) {
        m_zx = keptZx;
        m_countHeight = keptCount;
        m_stripeHeight = keptHeight;
    }
}

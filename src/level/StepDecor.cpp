/*
 * Draws the counter's step count in the top right corner while the "show_steps" option is on. The
 * console font loads on first draw, and a failed load is remembered, so it is tried and logged
 * only once. The colour shows whether the counter reports a powerful fish.
 */
#include "level/StepDecor.h"

#include "level/StepCounter.h"

#include "effect/Font.h"
#include "gengine/Log.h"
#include "gengine/OptionAgent.h"
#include "gengine/Path.h"
#include "gengine/TextTool.h"

StepDecor::StepDecor(const StepCounter *counter)
    : m_fontFailed(false), m_counter(counter)
{
}

Font *StepDecor::font()
{
    // Loaded on first use, so a room without the display (tests, tools) needs no font.
    if (!m_font && !m_fontFailed) {
        // If loading throws, m_fontFailed stops every later attempt and font() keeps returning
        // null, so drawing is skipped for good.
        try {
            m_font.reset(new Font(Path::dataReadPath("font/font_console.ttf"), 20));
        } catch (const std::exception &e) {
            m_fontFailed = true;
            LOG_WARNING(InfoText(e.what()));
        }
    }
    return m_font.get();
}

StepDecor::~StepDecor()
{
}

void StepDecor::drawOnScreen(const View * /*view*/, SDL_Surface *screen)
{
    if (!OptionAgent::instance()->getBool("show_steps", false)) {
        return;
    }
    Font *steps = font();
    if (!steps) {
        return;
    }
    SDL_Color big = {162, 244, 255, 255};
    SDL_Color small = {255, 197, 102, 255};
    SDL_Surface *text = steps->renderTextOutlined(TextTool::toText(m_counter->getStepCount()),
        m_counter->isPowerful() ? big : small, 1);
    SDL_Rect rect;
    // Right-aligned: x is the screen width minus the text width, so a count of any length ends at
    // the right edge.
    rect.x = static_cast<Sint16>(screen->w - text->w);
    rect.y = 10;
    SDL_BlitSurface(text, nullptr, screen, &rect);
    // The text is rendered anew each frame, so its surface is freed here.
    SDL_FreeSurface(text);
}

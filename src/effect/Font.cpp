/*
 * Wraps SDL_ttf. init and shutdown bracket the library. A Font opens one face at one pixel size.
 * renderText makes a shaded surface, keys its background transparent and converts it to display
 * format. renderTextOutlined pads the text so the outline has room.
 */
#include "effect/Font.h"

#include "effect/Outline.h"
#include "gengine/Log.h"
#include "gengine/Path.h"
#include "gengine/SDLException.h"

void Font::init()
{
    if (TTF_Init() < 0) {
        throw TTFException(InfoText("Init"));
    }
}

void Font::shutdown()
{
    TTF_Quit();
}

Font::Font(const Path &file, int height)
    : m_ttfFont(TTF_OpenFont(file.getNative().c_str(), height))
{
    if (!m_ttfFont) {
        throw TTFException(InfoText("OpenFont").addValue("file", file.getNative()));
    }
    // Example: height 10 is hinted lightly, while 12 and above keep the default hinting.
    if (height < LIGHT_HINTING_BELOW) {
        // Full hinting snaps the small marks of a small font to the same
        // pixel rows: a colon becomes one bar. Light hinting keeps them apart.
        TTF_SetFontHinting(m_ttfFont, TTF_HINTING_LIGHT);
    }
    // Shaded rendering blends glyph edges from the text colour toward this near-black background,
    // so anti-aliased edges get dark fringes instead of light ones.
    m_bg.r = 10;
    m_bg.g = 10;
    m_bg.b = 10;
    m_bg.unused = 0;
}

Font::~Font()
{
    TTF_CloseFont(m_ttfFont);
}

int Font::getHeight() const
{
    return TTF_FontHeight(m_ttfFont);
}

int Font::calcTextWidth(const std::string &text) const
{
    int width = 0;
    TTF_SizeUTF8(m_ttfFont, text.c_str(), &width, nullptr);
    return width;
}

SDL_Surface *Font::renderText(const std::string &text, const SDL_Color &color) const
{
    std::string content = text;
    // A space keeps a surface coming back, so callers always get something they can free.
    if (content.empty()) {
        content = " ";
        LOG_WARNING(InfoText("empty text to render")
                        .addValue("r", color.r)
                        .addValue("g", color.g)
                        .addValue("b", color.b));
    }

    SDL_Surface *raw = TTF_RenderUTF8_Shaded(m_ttfFont, content.c_str(), color, m_bg);
    if (!raw) {
        throw TTFException(InfoText("RenderUTF8").addValue("text", content));
    }
    // Palette index 0 is the background; it becomes the transparent colour.
    if (SDL_SetColorKey(raw, SDL_SRCCOLORKEY, 0) < 0) {
        // Freed before the throw so the raw surface does not leak.
        SDL_FreeSurface(raw);
        throw SDLException(InfoText("SetColorKey"));
    }
    // The key set on raw is carried into the converted copy, which is returned, while raw is
    // freed.
    SDL_Surface *surface = SDL_DisplayFormat(raw);
    SDL_FreeSurface(raw);
    if (!surface) {
        throw SDLException(InfoText("DisplayFormat"));
    }
    return surface;
}

SDL_Surface *Font::renderTextOutlined(const std::string &text, const SDL_Color &color,
    int outlineWidth) const
{
    // The spaces widen the surface at both ends, because Outline's rings stop at the surface edge.
    SDL_Surface *surface = renderText(" " + text + " ", color);
    SDL_Color black;
    black.r = 0;
    black.g = 0;
    black.b = 0;
    black.unused = 255;
    Outline(black, outlineWidth).drawOnColorKey(surface);
    return surface;
}

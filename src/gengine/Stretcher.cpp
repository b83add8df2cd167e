/*
 * Turns the logical surface into display pixels through present(), which checks the depths, clips
 * the picture to the display and rebuilds its lookup tables when the layout changes. The tables
 * map each display column and row to a source column and row. findChangedRows compares each source
 * row with the copy kept from the last frame, and stretch writes only the display rows whose
 * source row changed, gathering them into bands. m_whole, set by the constructor, by invalidate()
 * and by a layout change, makes every row count as changed, fills the bars and reports the whole
 * display once.
 */
#include "gengine/Stretcher.h"

#include <algorithm>
#include <cstring>

namespace {

// Fills one display row by indexing the source row through the column table; Pixel must have the
// surfaces' bytes per pixel.
template <typename Pixel>
void stretchPixels(const Uint8 *from, Uint8 *to, const std::vector<int> &columns)
{
    const Pixel *source = reinterpret_cast<const Pixel *>(from);
    Pixel *target = reinterpret_cast<Pixel *>(to);
    const size_t count = columns.size();
    for (size_t x = 0; x < count; ++x) {
        target[x] = source[columns[x]];
    }
}

/** Locks a surface that needs it for the life of the guard. */
class Locked {
    private:
        SDL_Surface *m_surface;
        bool m_locked;
    public:
        // m_locked is true only when the surface needs locking and the lock succeeded, so the
        // destructor unlocks only what it locked.
        explicit Locked(SDL_Surface *surface)
            : m_surface(surface), m_locked(SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0) {}
        ~Locked()
        {
            if (m_locked) {
                SDL_UnlockSurface(m_surface);
            }
        }
        Locked(const Locked &) = delete;
        Locked &operator=(const Locked &) = delete;
};

}

// m_whole starts true so the first present() paints everything, whatever the layout.
Stretcher::Stretcher()
    : m_sourceW(0), m_sourceH(0), m_rowBytes(0), m_whole(true)
{
    m_picture.x = m_picture.y = 0;
    m_picture.w = m_picture.h = 0;
}

bool Stretcher::sameLayout(const SDL_Surface *source, const SDL_Rect &picture) const
{
    return source->w == m_sourceW && source->h == m_sourceH
        && picture.x == m_picture.x && picture.y == m_picture.y
        && picture.w == m_picture.w && picture.h == m_picture.h;
}

void Stretcher::prepare(const SDL_Surface *source, const SDL_Rect &picture)
{
    m_sourceW = source->w;
    m_sourceH = source->h;
    m_picture = picture;
    m_rowBytes = source->w * source->format->BytesPerPixel;
    // m_last holds rows packed at m_rowBytes, without the source's pitch padding; the zeros never
    // count, because present() sets m_whole after every prepare() and the next compare copies all
    // rows.
    m_last.assign(static_cast<size_t>(m_rowBytes) * source->h, 0);
    // Display pixel i shows the logical pixel that covers its left (top)
    // edge, so a whole ratio repeats every logical pixel equally often.
    m_columns.resize(picture.w);
    for (int x = 0; x < picture.w; ++x) {
        // Example: 320 source columns on 960 display columns give x*320/960, so display columns 0,
        // 1 and 2 read column 0 and column 3 reads 1; the product is taken in long so it does not
        // overflow int.
        m_columns[x] = static_cast<int>(static_cast<long>(x) * source->w / picture.w);
    }
    m_rows.resize(picture.h);
    for (int y = 0; y < picture.h; ++y) {
        m_rows[y] = static_cast<int>(static_cast<long>(y) * source->h / picture.h);
    }
    m_changed.assign(source->h, true);
}

void Stretcher::findChangedRows(const SDL_Surface *source)
{
    const Uint8 *pixels = static_cast<const Uint8 *>(source->pixels);
    for (int y = 0; y < m_sourceH; ++y) {
        const Uint8 *row = pixels + static_cast<size_t>(y) * source->pitch;
        Uint8 *kept = m_last.data() + static_cast<size_t>(y) * m_rowBytes;
        // With m_whole every row counts as changed and is copied; only m_rowBytes are compared, so
        // pitch padding never shows as a change.
        const bool changed = m_whole || std::memcmp(row, kept, m_rowBytes) != 0;
        if (changed) {
            std::memcpy(kept, row, m_rowBytes);
        }
        m_changed[y] = changed;
    }
}

void Stretcher::stretchRow(const Uint8 *from, Uint8 *to, int bytesPerPixel) const
{
    switch (bytesPerPixel) {
        case 2: stretchPixels<Uint16>(from, to, m_columns); break;
        case 4: stretchPixels<Uint32>(from, to, m_columns); break;
        // Other depths, such as 3 bytes, are copied pixel by pixel with memcpy.
        default:
            for (size_t x = 0; x < m_columns.size(); ++x) {
                std::memcpy(to + x * bytesPerPixel, from + m_columns[x] * bytesPerPixel,
                    bytesPerPixel);
            }
    }
}

void Stretcher::stretch(SDL_Surface *source, SDL_Surface *display)
{
    const int bytesPerPixel = display->format->BytesPerPixel;
    const size_t pictureBytes = static_cast<size_t>(m_picture.w) * bytesPerPixel;
    const Uint8 *from = static_cast<const Uint8 *>(source->pixels);
    Uint8 *to = static_cast<Uint8 *>(display->pixels) + static_cast<size_t>(m_picture.x) * bytesPerPixel;
    int bandStart = -1;
    // The loop runs one step past the last row so that a band still open at the bottom is closed
    // and recorded.
    for (int y = 0; y <= m_picture.h; ++y) {
        const bool write = y < m_picture.h && m_changed[m_rows[y]];
        if (write) {
            Uint8 *target = to + static_cast<size_t>(m_picture.y + y) * display->pitch;
            if (y > 0 && m_rows[y - 1] == m_rows[y]) {
                // The row above shows the same logical row and was written.
                std::memcpy(target, target - display->pitch, pictureBytes);
            } else {
                stretchRow(from + static_cast<size_t>(m_rows[y]) * source->pitch, target,
                    bytesPerPixel);
            }
            if (bandStart < 0) {
                bandStart = y;
            }
        } else if (bandStart >= 0) {
            // A run of written rows has ended and becomes one band in display coordinates;
            // example: rows 3 to 5 written and row 6 not give a band at picture.y + 3 of height 3.
            SDL_Rect band;
            band.x = m_picture.x;
            band.y = static_cast<Sint16>(m_picture.y + bandStart);
            band.w = m_picture.w;
            band.h = static_cast<Uint16>(y - bandStart);
            m_bands.push_back(band);
            bandStart = -1;
        }
    }
}

void Stretcher::fillBars(SDL_Surface *display) const
{
    // Only what the picture leaves free: in a window the picture is the
    // whole display, and a fill of it would be painted over at once.
    const int right = m_picture.x + m_picture.w;
    const int bottom = m_picture.y + m_picture.h;
    // The top and bottom bars span the full width while the side bars cover only the picture's
    // height, so no corner is filled twice; a bar of zero width or height is skipped below.
    const SDL_Rect bars[] = {
        {0, 0, static_cast<Uint16>(display->w), static_cast<Uint16>(m_picture.y)},
        {0, static_cast<Sint16>(bottom), static_cast<Uint16>(display->w),
            static_cast<Uint16>(display->h - bottom)},
        {0, m_picture.y, static_cast<Uint16>(m_picture.x), m_picture.h},
        {static_cast<Sint16>(right), m_picture.y, static_cast<Uint16>(display->w - right),
            m_picture.h},
    };
    for (const SDL_Rect &bar : bars) {
        if (bar.w > 0 && bar.h > 0) {
            SDL_Rect rect = bar;
            SDL_FillRect(display, &rect, 0);
        }
    }
}

const std::vector<SDL_Rect> &Stretcher::present(SDL_Surface *source, SDL_Surface *display,
    const SDL_Rect &picture)
{
    m_bands.clear();
    // stretch copies raw bytes, so surfaces of different depths are not drawn and the empty list
    // is returned.
    if (source->format->BytesPerPixel != display->format->BytesPerPixel) {
        return m_bands;
    }
    // A picture reaching past the display is shrunk to the part that lies
    // on it rather than written past its end.
    SDL_Rect inside = picture;
    // Example: a picture at x = -10 of width 820 on an 800-wide display becomes x = 0, width 800;
    // a picture starting past the right edge gets width 0.
    inside.x = static_cast<Sint16>(std::max<int>(0, std::min<int>(picture.x, display->w)));
    inside.y = static_cast<Sint16>(std::max<int>(0, std::min<int>(picture.y, display->h)));
    inside.w = static_cast<Uint16>(std::min<int>(picture.w, display->w - inside.x));
    inside.h = static_cast<Uint16>(std::min<int>(picture.h, display->h - inside.y));
    if (!sameLayout(source, inside)) {
        prepare(source, inside);
        m_whole = true;
    }
    // Bars are painted only in a frame that reports the whole display, so the caller sends them to
    // the screen at once.
    if (m_whole) {
        fillBars(display);
    }
    {
        // The locks last only while pixels are read and written; leaving the block unlocks the
        // display, then the source.
        Locked lockSource(source);
        Locked lockDisplay(display);
        findChangedRows(source);
        stretch(source, display);
    }
    // The per-row bands give way to one rectangle of the whole display, which covers the filled
    // bars too; m_whole is cleared only now, so the next frame compares rows again.
    if (m_whole) {
        m_bands.clear();
        SDL_Rect all;
        all.x = all.y = 0;
        all.w = static_cast<Uint16>(display->w);
        all.h = static_cast<Uint16>(display->h);
        m_bands.push_back(all);
        m_whole = false;
    }
    return m_bands;
}

#ifndef HEADER_WIPICTURE_H
#define HEADER_WIPICTURE_H

// A picture as a widget, as large as its surface, which it owns.

#include "widget/IWidget.h"

class Path;

class WiPicture : public IWidget {
    protected:
        SDL_Surface *m_surface;
    public:
        /** Loads the file; loading errors pass to the caller. */
        explicit WiPicture(const Path &file);
        /** Takes ownership of the surface. */
        explicit WiPicture(SDL_Surface *surface)
            : m_surface(surface) {}
        ~WiPicture() override;
        void drawOn(SDL_Surface *screen) override;
        int getW() const override { return m_surface->w; }
        int getH() const override { return m_surface->h; }
};

#endif

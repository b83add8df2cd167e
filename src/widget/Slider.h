#ifndef HEADER_SLIDER_H
#define HEADER_SLIDER_H

// A horizontal bar bound to an integer parameter between min and max, two
// pixels per unit (or as many as asked) and 30 pixels high. A left click stores the value under the
// mouse (kept for the next start); the green bar shows the parameter as it
// is now, read on every draw.

#include "widget/IWidget.h"

#include <string>

class Slider : public IWidget {
    private:
        std::string m_param;
        int m_min;
        int m_max;
        int m_unitW;
    protected:
        void ownMouseButton(const MouseStroke &stroke) override;
    public:
        static constexpr int HEIGHT = 30;

        /** max below min is taken as min; unitW (1 or more) pixels per unit. */
        Slider(const std::string &param, int min, int max, int unitW = 2);
        void drawOn(SDL_Surface *screen) override;
        int getW() const override;
        int getH() const override { return HEIGHT; }

        /** The value a click at the x offset from the left edge gives, within min..max. */
        int valueAt(int offset) const;
};

#endif

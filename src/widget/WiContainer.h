#ifndef HEADER_WICONTAINER_H
#define HEADER_WICONTAINER_H

// A widget around one other widget (owned), with an empty border of the same
// width on every side. The content always sits inset by the border.

#include "widget/IWidget.h"

class WiContainer : public IWidget {
    protected:
        IWidget *m_content;
        int m_border;

        void ownMouseButton(const MouseStroke &stroke) override;
    public:
        /** Takes ownership of content. */
        WiContainer(IWidget *content, int border);
        ~WiContainer() override;
        void drawOn(SDL_Surface *screen) override;
        int getW() const override;
        int getH() const override;
        void setShift(const V2 &shift) override;
};

#endif

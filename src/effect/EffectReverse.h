#ifndef HEADER_EFFECTREVERSE_H
#define HEADER_EFFECTREVERSE_H

// The model drawn as its own mirror image, left to right: model column px
// lands on screen column x + width - 1 - px. Only opaque pixels are copied.

#include "effect/ViewEffect.h"

class EffectReverse : public ViewEffect {
    public:
        static const char *NAME;
        const char *getName() const override { return NAME; }
        void blit(SDL_Surface *screen, SDL_Surface *surface, int x, int y) override;
};

#endif

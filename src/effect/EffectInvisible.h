#ifndef HEADER_EFFECTINVISIBLE_H
#define HEADER_EFFECTINVISIBLE_H

// A model that is there but not seen: it draws nothing, and says so.

#include "effect/ViewEffect.h"

class EffectInvisible : public ViewEffect {
    public:
        static const char *NAME;
        const char *getName() const override { return NAME; }
        bool isInvisible() const override { return true; }
        void blit(SDL_Surface *screen, SDL_Surface *surface, int x, int y) override;
};

#endif

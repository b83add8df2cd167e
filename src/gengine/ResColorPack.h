#ifndef HEADER_RESCOLORPACK_H
#define HEADER_RESCOLORPACK_H

// Named colours (of the subtitles); the pack owns them.

#include "gengine/ResourcePack.h"

#include "SDL.h"

class ResColorPack : public ResourcePack<SDL_Color *> {
    public:
        const char *getName() const override { return "color_pack"; }
        void unloadRes(SDL_Color *res) override { delete res; }
};

#endif

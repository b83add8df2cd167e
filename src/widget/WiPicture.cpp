/*
 * Shows a surface, loaded from a file or handed over, at the widget's area and frees it.
 */
#include "widget/WiPicture.h"

#include "gengine/ResImagePack.h"

WiPicture::WiPicture(const Path &file)
    : m_surface(ResImagePack::loadImage(file))
{
}

WiPicture::~WiPicture()
{
    SDL_FreeSurface(m_surface);
}

void WiPicture::drawOn(SDL_Surface *screen)
{
    SDL_Rect dest = getArea();
    SDL_BlitSurface(m_surface, nullptr, screen, &dest);
}

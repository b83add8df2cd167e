/*
 * Each exception copies the caller's info and adds the current SDL error text under its library's
 * tag before passing it to the base class.
 */
#include "gengine/SDLException.h"

#include "SDL.h"

namespace {
InfoText withError(const InfoText &info, const char *tag)
{
    // Copied so the caller's info stays unchanged.
    InfoText result(info);
    result.addValue(tag, SDL_GetError());
    return result;
}
}

SDLException::SDLException(const InfoText &info)
    : BaseException(withError(info, "SDL"))
{
}

TTFException::TTFException(const InfoText &info)
    : BaseException(withError(info, "TTF"))
{
}

MixException::MixException(const InfoText &info)
    : BaseException(withError(info, "Mix"))
{
}

ImgException::ImgException(const InfoText &info)
    : BaseException(withError(info, "IMG"))
{
}

/*
 * loadSound reads the file through an SDL_RWops and decodes it with the mixer. addSound stores
 * whatever comes back, null included, and unloadRes skips null entries.
 */
#include "gengine/ResSoundPack.h"

#include "gengine/Log.h"
#include "gengine/OptionAgent.h"
#include "gengine/Path.h"

void ResSoundPack::unloadRes(Mix_Chunk *res)
{
    if (res) {
        Mix_FreeChunk(res);
    }
}

void ResSoundPack::addSound(const std::string &name, const Path &file)
{
    addRes(name, loadSound(file));
}

Mix_Chunk *ResSoundPack::loadSound(const Path &file)
{
    if (!OptionAgent::instance()->getBool("sound", true)) {
        return nullptr;
    }
    Mix_Chunk *chunk = nullptr;
    SDL_RWops *source = SDL_RWFromFile(file.getNative().c_str(), "rb");
    if (source) {
        // The 1 makes the mixer close the source itself, also on failure.
        chunk = Mix_LoadWAV_RW(source, 1);
    }
    if (!chunk) {
        LOG_WARNING(InfoText("cannot load sound")
                        .addValue("path", file.getNative())
                        .addValue("MixError", SDL_GetError()));
    }
    return chunk;
}

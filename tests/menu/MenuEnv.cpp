/*
 * Prepares the files menu tests load and helpers to drive a world map. SetUp writes solid-colour
 * map and node pictures, a black mask with four coloured corners and a font link into the system
 * directory. writeSolved writes a level and its saved moves, and createMap or pushMap load a world
 * map script. pixelAt and moveMouse read the screen and set the pointer.
 */
#include "MenuEnv.h"

#include "menu/WorldMap.h"

#include "effect/SurfaceLock.h"
#include "gengine/InputHandler.h"
#include "gengine/Path.h"
#include "plan/StateInput.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

void MenuEnv::SetUp()
{
    LevelEnv::SetUp();
    std::filesystem::create_directories(systemDir() + "/images/menu");
    // The link points at a system font file, so that file must exist on the machine running the
    // tests.
    std::filesystem::create_symlink("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        systemDir() + "/font/font_menu.ttf");
    writePicture("images/menu/map.png", MAP_W, MAP_H, 0x000040);
    writePicture("images/menu/map_lower.png", MAP_W, MAP_H, 0x004000);
    writeMask("images/menu/map_mask.png", MAP_W, MAP_H);
    writePicture("images/menu/n0.png", 4, 4, 0x00ff00);
    writePicture("images/menu/n1.png", 4, 4, 0x0000ff);
    // The node pictures differ only by one step of blue, so pixelAt can tell which one was drawn.
    writePicture("images/menu/n2.png", 4, 4, 0x0000fe);
    writePicture("images/menu/n3.png", 4, 4, 0x0000fd);
    writePicture("images/menu/n4.png", 4, 4, 0x0000fc);
    writePicture("images/menu/n_far.png", 4, 4, 0xff0000);
}

void MenuEnv::writePicture(const std::string &file, int w, int h, Uint32 rgb) const
{
    // With these masks a 0xRRGGBB value passed to SDL_FillRect is stored as that colour.
    SDL_Surface *surface = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32,
        0xff0000, 0x00ff00, 0x0000ff, 0);
    ASSERT_NE(nullptr, surface);
    SDL_FillRect(surface, nullptr, rgb);
    std::string path = systemDir() + "/" + file;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    EXPECT_EQ(0, SDL_SaveBMP(surface, path.c_str()));
    SDL_FreeSurface(surface);
}

void MenuEnv::writeMask(const std::string &file, int w, int h) const
{
    SDL_Surface *surface = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32,
        0xff0000, 0x00ff00, 0x0000ff, 0);
    ASSERT_NE(nullptr, surface);
    SDL_FillRect(surface, nullptr, 0);
    // Each corner pixel gets its own red shade, 0x10 to 0x40, and the rest of the mask is black.
    const int corners[4][2] = {{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}};
    const Uint32 colours[4] = {0x100000, 0x200000, 0x300000, 0x400000};
    for (int i = 0; i < 4; ++i) {
        SDL_Rect rect = {static_cast<Sint16>(corners[i][0]), static_cast<Sint16>(corners[i][1]), 1, 1};
        SDL_FillRect(surface, &rect, colours[i]);
    }
    EXPECT_EQ(0, SDL_SaveBMP(surface, (systemDir() + "/" + file).c_str()));
    SDL_FreeSurface(surface);
}

void MenuEnv::writeSolved(const std::string &codename, const std::string &moves) const
{
    // A fish without a goal in open water: any short run of moves left and
    // right replays, and the room is solved once it rests.
    writeData("levels/" + codename + ".lua",
        "file_include('script/level_lib.lua')\n"
        "level_createRoom(273, 1, '')\n"
        "local fish = game_addModel('fish_small', 136, 0, 'X')\n"
        "model_setGoal(fish, 'goal_no')\n");
    std::string path = userDir() + "/solved/" + codename + ".lua";
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    out << "\nsaved_moves = '" << moves << "'\n";
}

WorldMap *MenuEnv::createMap(const std::string &script) const
{
    writeData("script/worldmap.lua", script);
    // The unique_ptr frees the map if initMap throws; otherwise ownership passes to the caller.
    std::unique_ptr<WorldMap> map(new WorldMap());
    map->initMap(Path::dataReadPath("script/worldmap.lua"));
    return map.release();
}

WorldMap *MenuEnv::pushMap(const std::string &script)
{
    WorldMap *map = createMap(script);
    m_bottom->pushState(map);
    // The dummy display puts the mouse in its middle; the tests move it themselves.
    moveMouse(-1, -1);
    cycle();
    return map;
}

Uint32 MenuEnv::pixelAt(SDL_Surface *surface, int x, int y)
{
    SurfaceLock lock(surface);
    Uint8 *row = static_cast<Uint8 *>(surface->pixels) + y * surface->pitch;
    Uint32 raw = 0;
    // Copying BytesPerPixel bytes avoids an unaligned 32-bit read. SDL_GetRGB then turns the pixel
    // into 0xRRGGBB, so it compares directly with the values given to writePicture; a pixel filled
    // with 0x0000fe gives 0x0000fe.
    std::memcpy(&raw, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(raw, surface->format, &r, &g, &b);
    return (static_cast<Uint32>(r) << 16) | (static_cast<Uint32>(g) << 8) | b;
}

void MenuEnv::moveMouse(int x, int y)
{
    // The zero is the button state, so no button is held.
    m_manager->top()->getInput()->mouseState(V2(x, y), 0);
}

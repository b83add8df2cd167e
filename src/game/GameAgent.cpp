/*
 * Agent that owns the game's state stack. ownInit creates the StateManager and installs the makers
 * that other classes use to build help, menu, demo and console states. It then pushes the world
 * map and binds the global keys. ownUpdate advances the states each frame, and ownShutdown adds
 * this run's seconds to "playtime" and frees the manager.
 */
#include "game/GameAgent.h"

#include "menu/DemoMode.h"
#include "menu/MenuHelp.h"
#include "menu/MenuOptions.h"
#include "menu/WorldMap.h"
#include "level/LevelStatus.h"
#include "plan/GameInput.h"
#include "plan/KeyConsole.h"
#include "plan/StateInput.h"
#include "plan/StateManager.h"
#include "gengine/InputAgent.h"
#include "gengine/KeyBinder.h"
#include "gengine/KeyStroke.h"
#include "gengine/OptionAgent.h"
#include "gengine/Path.h"
#include "gengine/SimpleMsg.h"

#include "SDL.h"

#include <climits>

GameAgent::~GameAgent()
{
    // After ownShutdown m_manager is null, so this delete only matters for an agent destroyed
    // without shutdown.
    delete m_manager;
}

void GameAgent::ownInit()
{
    m_manager = new StateManager();
    // From here, game input, level status and state input can create help, menu, demo and console
    // states on request.
    GameInput::setHelpMaker(MenuHelp::createState);
    GameInput::setMenuMaker(MenuOptions::createState);
    LevelStatus::setDemoMaker(DemoMode::makeDemo);
    StateInput::setConsoleMaker([]() -> GameState * { return new KeyConsole(); });
    pushFirstState();
    keyBinding();
}

void GameAgent::pushFirstState()
{
    Path worldmap = Path::dataReadPath(
        OptionAgent::instance()->getParam("worldmap", "script/worldmap.lua"));
    WorldMap *map = new WorldMap();
    try {
        map->initMap(worldmap);
    } catch (...) {
        // The manager does not own the map yet, so a failed initMap must free it here.
        delete map;
        throw;
    }
    m_manager->pushState(nullptr, map);
}

void GameAgent::keyBinding()
{
    KeyBinder *keyBinder = InputAgent::instance()->getKeyBinder();
    // Each stroke sends its message to the listener named in it, "30video" or "App".
    keyBinder->addStroke(KeyStroke(SDLK_F11, KMOD_NONE),
        new SimpleMsg("30video", "fullscreen"));
    keyBinder->addStroke(KeyStroke(SDLK_KP_PLUS, KMOD_RALT),
        new SimpleMsg("App", "inc_loglevel"));
    keyBinder->addStroke(KeyStroke(SDLK_KP_MINUS, KMOD_RALT),
        new SimpleMsg("App", "dec_loglevel"));
}

void GameAgent::ownUpdate()
{
    m_manager->updateGame();
}

void GameAgent::ownShutdown()
{
    OptionAgent *options = OptionAgent::instance();
    // The stored value is the player's file: keep the sum inside an int.
    long long playtime = static_cast<long long>(options->getInt("playtime", 0))
        + SDL_GetTicks() / 1000;
    if (playtime > INT_MAX) {
        playtime = INT_MAX;
    }
    options->storeParam("playtime", playtime);
    // Reset to null so getManager reports that no stack exists and the destructor does not free it
    // twice.
    delete m_manager;
    m_manager = nullptr;
}

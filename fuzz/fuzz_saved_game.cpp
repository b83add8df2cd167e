// A saved game loaded into a running level: the input is the player's saved
// game of a shipped level. The level is started, the game loaded as the load
// key does, and the level played on for some cycles. A saved game the level
// refuses is an answer; a crash, a sanitizer report or a hang is a fault.

#include "FuzzWorld.h"

#include "level/Level.h"

#include "gengine/BaseException.h"

#include <cstdint>
#include <string>

namespace {
const char *const CODENAME = "first_steps";
const int CYCLES = 8;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzWorld &world = FuzzWorld::instance();
    world.clearUserDir();
    world.writeUserFile(std::string("saves/") + CODENAME + ".lua",
        std::string(reinterpret_cast<const char *>(data), size));
    try {
        FuzzPlay play(CODENAME, FuzzWorld::dataDir() + "/levels/" + CODENAME + ".lua");
        play.cycles(2);
        play.level()->action_load();
        play.cycles(CYCLES);
    } catch (const BaseException &) {
        // A saved game the level refuses.
    }
    return 0;
}

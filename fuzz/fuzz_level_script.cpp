// A level script run through the level bridge as the game runs a level: the
// level file is the input; the level is started, played for some cycles with
// its script called every cycle, and removed. Script errors are answers; a
// crash, a sanitizer report, a hang or a leak is a fault.

#include "FuzzWorld.h"

#include "gengine/BaseException.h"

#include <cstdint>
#include <string>

namespace {
const int CYCLES = 12;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzWorld &world = FuzzWorld::instance();
    world.clearUserDir();
    world.writeUserFile("levels/fuzz_level.lua",
        std::string(reinterpret_cast<const char *>(data), size));
    try {
        FuzzPlay play("fuzz_level", world.userDir() + "/levels/fuzz_level.lua");
        play.cycles(CYCLES);
    } catch (const BaseException &) {
        // A script the level refuses.
    }
    return 0;
}

// The player's configuration file: the input is script/options.lua in the
// user directory. It is read as at start, then a parameter is stored as the
// game stores "playtime". Whatever the file held, the stored value reads back
// from the file the store wrote, and a file the store could not read is kept
// beside it; a crash, a sanitizer report or a hang is a fault.

#include "FuzzWorld.h"

#include "gengine/Environ.h"
#include "gengine/OptionAgent.h"
#include "gengine/ScriptAgent.h"
#include "gengine/Path.h"
#include "gengine/BaseException.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzWorld &world = FuzzWorld::instance();
    world.clearUserDir();
    const std::string config(reinterpret_cast<const char *>(data), size);
    world.writeUserFile("script/options.lua", config);
    OptionAgent *options = OptionAgent::instance();
    // Reading the user directory again runs its configuration file.
    options->setParam("userdir", world.userDir());
    options->storeParam("fuzz_stored", 4242);
    // The file the store wrote sets the value again when it is run.
    options->setParam("fuzz_stored", "0");
    try {
        ScriptAgent::instance()->doFile(Path::dataUserPath("script/options.lua"));
    } catch (const BaseException &) {
        abort();
    }
    if (options->getInt("fuzz_stored", 0) != 4242) {
        abort();
    }
    return 0;
}

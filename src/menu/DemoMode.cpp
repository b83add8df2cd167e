/*
 * Runs a demo script as a game state that shows pictures from Lua. The script is run when the
 * state starts and only plans; each update checks the plan and the state quits once satisfyPlan
 * reports it done. Calls to demo_display reach display, which swaps the current Picture, and
 * drawOn paints that into a kept buffer before copying it to the screen.
 */
#include "menu/DemoMode.h"

#include "menu/DemoInput.h"
#include "plan/SubTitleAgent.h"
#include "effect/Picture.h"
#include "effect/SurfaceTool.h"
#include "gengine/LuaGuard.h"
#include "gengine/OptionAgent.h"
#include "gengine/ScriptArgs.h"
#include "gengine/VideoAgent.h"

#include <climits>

namespace {

// Lua form: demo_display(picture, x, y). The leader of the Lua state is taken to be this DemoMode,
// and Lua gets no return values.
int script_demo_display(lua_State *L)
{
    ScriptText picture = checkText(L, 1);
    // A position far off the screen shows nothing, however far it is.
    int x = checkIntClamped(L, 2, INT_MIN, INT_MAX);
    int y = checkIntClamped(L, 3, INT_MIN, INT_MAX);
    DemoMode *demo = static_cast<DemoMode *>(getLeader(L));
    return luaGuard(L, [&]() {
        demo->display(picture.str(), V2(x, y));
        return 0;
    });
}

}

DemoMode::DemoMode(const Path &demoscript)
    : m_demoPath(demoscript), m_display(nullptr), m_buffer(nullptr),
      m_oldLimitY(SubTitleAgent::instance()->getLimitY())
{
    registerFunc("demo_display", script_demo_display);
    takeHandler(new DemoInput(this));
    // Registered before the subtitle agent, so the subtitles are drawn after the demo.
    registerDrawable(this);
    registerDrawable(SubTitleAgent::instance());
}

DemoMode::~DemoMode()
{
    // A stack that is torn down deletes its states without cleaning them.
    freeDisplay();
}

GameState *DemoMode::makeDemo(const Path &demoscript)
{
    return new DemoMode(demoscript);
}

void DemoMode::freeDisplay()
{
    if (m_buffer) {
        SDL_FreeSurface(m_buffer);
        m_buffer = nullptr;
    }
    delete m_display;
    m_display = nullptr;
}

void DemoMode::ownInitState()
{
    // Saved before the script can change the limit, so ownCleanState can put it back.
    m_oldLimitY = SubTitleAgent::instance()->getLimitY();
    doFile(m_demoPath);
}

void DemoMode::ownUpdateState()
{
    if (satisfyPlan()) {
        quitState();
    }
}

void DemoMode::ownCleanState()
{
    freeDisplay();
    SubTitleAgent::instance()->setLimitY(m_oldLimitY);
    interruptPlan();
}

void DemoMode::display(const std::string &picture, const V2 &loc)
{
    // Load first: a missing picture must not leave the demo without one.
    Picture *next = new Picture(Path::dataReadPath(picture), loc);
    delete m_display;
    m_display = next;

    // This runs only until the first draw creates the buffer. Each picture shown before then
    // resizes the screen to its own size and sets the subtitle limit to twice its height; later
    // pictures leave the size alone.
    if (!m_buffer) {
        OptionAgent *options = OptionAgent::instance();
        options->setParam("screen_width", next->getW());
        options->setParam("screen_height", next->getH());
        VideoAgent::instance()->initVideoMode();
        SubTitleAgent::instance()->setLimitY(2 * next->getH());
    }
}

void DemoMode::drawOn(SDL_Surface *screen)
{
    // The buffer is made on the first draw, with the screen in force then. It is kept between
    // frames and never cleared.
    if (!m_buffer) {
        m_buffer = SurfaceTool::createEmpty(screen, 0, 0);
    }
    if (m_display) {
        m_display->drawOn(m_buffer);
    }
    SDL_BlitSurface(m_buffer, nullptr, screen, nullptr);
}

/*
 * Builds a state showing the map with the level's name and solver line painted in, the rack with
 * three buttons, and a five-digit counter rolling up to the stored solution's length. The
 * constructor loads into guards and takes ownership only when nothing more can throw. Each update
 * polls the cursor to light the button under it; a click then hands the level on through the level
 * status's poster when there is one, replays the stored solution, or leaves. A "lang" change
 * repaints the background.
 */
#include "menu/Pedometer.h"

#include "menu/NodeDrawer.h"
#include "menu/PedoInput.h"
#include "menu/SolverDrawer.h"

#include "level/DescFinder.h"
#include "level/Level.h"
#include "level/LevelStatus.h"

#include "effect/LayeredPicture.h"
#include "gengine/BaseException.h"
#include "gengine/Log.h"
#include "gengine/Path.h"
#include "gengine/ResImagePack.h"
#include "gengine/StringMsg.h"
#include "gengine/UnknownMsgException.h"
#include "plan/StateInput.h"

#include <memory>

namespace {

// Lets unique_ptr free SDL surfaces, so a throw between loading and hand-off leaks none.
struct SurfaceFree {
        void operator()(SDL_Surface *surface) const { SDL_FreeSurface(surface); }
};
typedef std::unique_ptr<SDL_Surface, SurfaceFree> t_surfacePtr;

}

Pedometer::Pedometer(LevelStatus *status, Level *level)
    : m_levelStatus(status), m_level(nullptr), m_bg(nullptr), m_rack(nullptr),
      m_numbers(nullptr), m_maskRun(0), m_maskReplay(0), m_maskCancel(0),
      m_activeMask(LayeredPicture::MASK_NO), m_phase(0)
{
    // Its length is what the counter shows, and replay loads it.
    m_solution = m_levelStatus->readSolvedMoves();
    // Built into guards first: the destructor does not run when a load fails.
    struct Parts {
            std::unique_ptr<LayeredPicture> rack;
            t_surfacePtr numbers;
    } parts;
    parts.rack.reset(new LayeredPicture(
        Path::dataReadPath("images/menu/pedometer.png"), V2(193, 141),
        Path::dataReadPath("images/menu/pedometer_lower.png"),
        Path::dataReadPath("images/menu/pedometer_mask.png")));
    parts.numbers.reset(ResImagePack::loadImage(Path::dataReadPath("images/menu/numbers.png")));
    // Set only for prepareBg, which reads the level's name.
    m_level = level;
    try {
        prepareBg();
    } catch (...) {
        // A failed build leaves the level with the caller.
        m_level = nullptr;
        throw;
    }
    // Released only after the last step that can throw.
    m_rack = parts.rack.release();
    m_numbers = parts.numbers.release();
    // The mask under each of three rack points; watchCursor and runSelected compare against them.
    m_maskRun = m_rack->getMaskAt(V2(86, 100));
    m_maskReplay = m_rack->getMaskAt(V2(128, 100));
    m_maskCancel = m_rack->getMaskAt(V2(170, 100));

    takeHandler(new PedoInput(this));
    registerDrawable(m_bg);
    registerDrawable(m_rack);
    registerDrawable(this);
}

Pedometer::~Pedometer()
{
    removeWatchers();
    // Null once takeLevel has handed the level on, so a level the stack owns is not deleted here.
    delete m_level;
    delete m_bg;
    delete m_rack;
    if (m_numbers) {
        SDL_FreeSurface(m_numbers);
    }
}

void Pedometer::prepareBg()
{
    // Each call paints on a newly loaded map, so a repaint after a language change does not stack
    // old text.
    t_surfacePtr surface(ResImagePack::loadImage(Path::dataReadPath("images/menu/map.png")));
    {
        // The block ends the drawer, freeing its pictures and font, before the solver draws.
        NodeDrawer drawer;
        drawer.setScreen(surface.get());
        const DescFinder *desc = m_level->getDescFinder();
        drawer.drawSelected(desc ? desc->findLevelName(m_level->getCodename())
                                 : m_level->getCodename());
    }
    SolverDrawer solver(m_levelStatus);
    // Centred across and 150 pixels above the bottom: a 640-wide map and a 400-wide solver give x
    // 120.
    solver.setShift(V2((surface->w - solver.getW()) / 2, surface->h - 150));
    solver.drawOn(surface.get());

    // The first call makes the picture; later calls swap its surface.
    if (m_bg) {
        m_bg->changePicture(surface.release());
    } else {
        m_bg = new Picture(surface.release(), V2(0, 0));
    }
}

void Pedometer::ownInitState()
{
    // Without this watch the "lang" repaint in receiveString is never asked for.
    registerWatcher("lang");
    ownResumeState();
}

void Pedometer::ownUpdateState()
{
    watchCursor();
}

void Pedometer::receiveString(const StringMsg *msg)
{
    if (msg->getName() == "param_changed" && msg->getValue() == "lang") {
        prepareBg();
    } else {
        throw UnknownMsgException(*msg);
    }
}

void Pedometer::watchCursor()
{
    // Any other mask, the rack's own included, clears the highlight.
    m_activeMask = m_rack->getMaskAtWorld(getInput()->getMouseLoc());
    if (m_activeMask == m_maskRun || m_activeMask == m_maskReplay
        || m_activeMask == m_maskCancel) {
        m_rack->setActiveMask(m_activeMask);
    } else {
        m_rack->setNoActive();
    }
}

Level *Pedometer::takeLevel()
{
    Level *level = m_level;
    m_level = nullptr;
    return level;
}

void Pedometer::runSelected()
{
    // The MASK_NO test keeps a click on empty space from matching a button whose point read no
    // mask.
    if (m_activeMask != LayeredPicture::MASK_NO && m_activeMask == m_maskRun) {
        Level *level = takeLevel();
        GameState *poster = nullptr;
        try {
            poster = m_levelStatus->createPoster();
        } catch (...) {
            // The level has already been taken, so it is freed here when the poster fails.
            delete level;
            throw;
        }
        if (poster) {
            // With a poster the level waits as its next state; without one it starts at once.
            poster->setNextState(level);
            changeState(poster);
        } else {
            startLevel(level, false);
        }
    } else if (m_activeMask != LayeredPicture::MASK_NO && m_activeMask == m_maskReplay) {
        startLevel(takeLevel(), true);
    } else {
        // Cancel, and any click off the two buttons, leaves.
        quitState();
    }
}

void Pedometer::startLevel(Level *level, bool replay)
{
    // Copied first, so the log can still name the level if changeState fails.
    std::string codename = level->getCodename();
    try {
        changeState(level);
    } catch (const std::exception &e) {
        // The level has left the stack again and the world map below runs
        // on; its level status tells it to show the player the failure.
        const BaseException *known = dynamic_cast<const BaseException *>(&e);
        InfoText info = known ? known->info() : InfoText(e.what());
        LOG_ERROR(info.addValue("codename", codename));
        return;
    }
    // The replay is loaded only once the level has taken the pedometer's place.
    if (replay) {
        level->loadReplay(m_solution);
    }
}

void Pedometer::drawNumber(SDL_Surface *screen, int digit, int x)
{
    // The strip holds ten cells of height h, digit d in cell 9 - d, so 0 is lowest and 9 on top.
    int h = m_numbers->h / 10;
    int target = h * (9 - digit);
    // Every digit starts on 0's cell and rolls up eight pixels per phase until it meets its own:
    // with h 20 a 7 has target 40 and stops once the minimum falls to 36.
    int minimum = 9 * h - 8 * m_phase;
    // Once every digit has reached its cell the roll no longer matters;
    // stopping there keeps the counter from overflowing.
    if (minimum > -h) {
        // m_phase is shared, so all five places roll together, advancing five per drawOn; with h
        // 20 it stops at 25, where the minimum reaches -20.
        ++m_phase;
    }
    SDL_Rect src;
    src.x = 0;
    src.y = static_cast<Sint16>(target > minimum ? target : minimum);
    src.w = static_cast<Uint16>(m_numbers->w);
    src.h = static_cast<Uint16>(h);
    SDL_Rect dest;
    dest.x = static_cast<Sint16>(x);
    dest.y = 177;
    SDL_BlitSurface(m_numbers, &src, screen, &dest);
}

void Pedometer::drawOn(SDL_Surface *screen)
{
    std::string::size_type number = m_solution.size();
    int w = m_numbers->w;
    // Places run from right to left, each w wide from x 275: 123 shows 00123, and lengths above
    // 99999 keep only their last five digits.
    for (int place = 4; place >= 0; --place) {
        drawNumber(screen, static_cast<int>(number % 10), 275 + place * w);
        number /= 10;
    }
}

/*
 * The map state. It loads the layered background, whose corner masks act as four buttons, and a
 * tree of LevelNodes read through WorldBranch. Each update either starts the ending, when
 * noteLevelRun selected it after a run, or follows the cursor to select a node and light a corner.
 * runSelected starts the chosen node (solved ones through the Pedometer) or presses the lit
 * button. A shared LevelStatus carries the run's outcome back to ownResumeState. The screen size
 * is reset on every return to the map.
 */
#include "menu/WorldMap.h"

#include "menu/LevelDesc.h"
#include "menu/DemoMode.h"
#include "menu/LevelNode.h"
#include "menu/MenuOptions.h"
#include "menu/NodeDrawer.h"
#include "menu/Pedometer.h"
#include "menu/PosterScroller.h"
#include "menu/WorldBranch.h"
#include "menu/WorldInput.h"

#include "level/Level.h"
#include "level/LevelNotice.h"
#include "level/LevelStatus.h"

#include "effect/LayeredPicture.h"
#include "gengine/BaseException.h"
#include "gengine/Log.h"
#include "gengine/OptionAgent.h"
#include "gengine/Path.h"
#include "gengine/ResDialogPack.h"
#include "gengine/SoundAgent.h"
#include "gengine/VideoAgent.h"

#include <algorithm>
#include <memory>

namespace {

// How long the map shows that a level could not be started: five seconds.
const int NOTICE_FRAMES = 50;

}

WorldMap::WorldMap()
    : m_lastMouse(-1, -1), m_startNode(nullptr), m_ending(nullptr), m_selected(nullptr),
      m_drawer(nullptr), m_descPack(nullptr), m_levelStatus(nullptr), m_bg(nullptr),
      m_activeMask(LayeredPicture::MASK_NO), m_notice(nullptr)
{
    std::unique_ptr<LayeredPicture> bg(new LayeredPicture(
        Path::dataReadPath("images/menu/map.png"), V2(0, 0),
        Path::dataReadPath("images/menu/map_lower.png"),
        Path::dataReadPath("images/menu/map_mask.png")));
    int right = bg->getW() - 1;
    int bottom = bg->getH() - 1;
    // The buttons are told apart by the mask value at the picture's four corner pixels, so the
    // mask picture's corners must lie inside the button regions.
    m_maskIntro = bg->getMaskAt(V2(0, 0));
    m_maskExit = bg->getMaskAt(V2(right, 0));
    m_maskCredits = bg->getMaskAt(V2(0, bottom));
    m_maskOptions = bg->getMaskAt(V2(right, bottom));
    m_drawer = new NodeDrawer();
    // bg stays in its unique_ptr until the drawer is built, so a throw from a mask read or from
    // NodeDrawer still frees the picture.
    m_bg = bg.release();
    m_descPack = new ResDialogPack();
    m_levelStatus = new LevelStatus();
    m_notice = new LevelNotice(LevelNotice::PLACE_BOTTOM);

    takeHandler(new WorldInput(this));
    registerDrawable(m_bg);
    registerDrawable(this);
    registerDrawable(m_notice);
}

WorldMap::~WorldMap()
{
    delete m_startNode;
    delete m_ending;
    delete m_bg;
    m_descPack->removeAll();
    delete m_descPack;
    delete m_drawer;
    delete m_levelStatus;
    delete m_notice;
}

void WorldMap::initMap(const Path &file)
{
    WorldBranch branch;
    // Passing &m_ending lets parseMap free an old ending and install the new one. A script without
    // an ending leaves m_ending as it was.
    LevelNode *root = branch.parseMap(file, &m_ending, m_descPack);
    if (!root) {
        throw LogicException(InfoText("cannot create world map")
                                 .addValue("file", file.getNative()));
    }
    delete m_startNode;
    m_startNode = root;
    // The old selection pointed into the tree that was just deleted.
    m_selected = nullptr;
}

void WorldMap::ownInitState()
{
    // So that the first resume sets up the screen as after a level.
    m_levelStatus->setRunning();
    ownResumeState();
}

LevelNode *WorldMap::noteLevelRun()
{
    LevelNode *next = nullptr;
    // The check m_ending != m_selected keeps a solved ending from returning itself. When a leaf is
    // solved and the whole tree is solved, the ending is returned, and ownUpdateState starts it on
    // the next update.
    if (m_levelStatus->isComplete() && m_selected) {
        m_selected->setState(LevelNode::STATE_SOLVED);
        if (m_ending && m_ending != m_selected && m_selected->getChildren().empty()
            && m_startNode && m_startNode->areAllSolved()) {
            next = m_ending;
        }
    }
    // Cleared so that a later resume, after the intro, a poster or the options, does not count the
    // level again.
    m_levelStatus->clearRunning();
    return next;
}

void WorldMap::prepareScreen()
{
    OptionAgent *options = OptionAgent::instance();
    options->setParam("caption", findDesc("menu"));
    options->setParam("screen_width", m_bg->getW());
    options->setParam("screen_height", m_bg->getH());
    VideoAgent::instance()->initVideoMode();
}

void WorldMap::ownResumeState()
{
    LevelNode *next = nullptr;
    if (m_levelStatus->wasRunning()) {
        next = noteLevelRun();
    }
    if (m_levelStatus->startFailed()) {
        m_notice->show(LevelNotice::playerText("level_cannot_start"), NOTICE_FRAMES);
    }
    // Whatever ran above the map (a level, the intro, a poster, the
    // pedometer) may have set a screen size of its own.
    prepareScreen();
    // Any selection from before the run is dropped. watchCursor selects a node again only once the
    // mouse moves, because m_lastMouse is left unchanged.
    m_selected = next;
    SoundAgent::instance()->playMusic(Path::dataReadPath("music/menu.ogg"), nullptr);
}

void WorldMap::ownNoteFg()
{
    prepareScreen();
}

void WorldMap::ownUpdateState()
{
    if (m_ending && m_selected == m_ending) {
        runSelected();
    } else {
        watchCursor();
    }
}

void WorldMap::ownCleanState()
{
    SoundAgent::instance()->stopMusic();
}

void WorldMap::watchCursor()
{
    if (!m_startNode) {
        return;
    }
    V2 mouse = getInput()->getMouseLoc();
    // The mouse selection is redone only when the cursor moves, so a Tab choice survives while the
    // mouse stays still.
    if (mouse.getX() != m_lastMouse.getX() || mouse.getY() != m_lastMouse.getY()) {
        m_lastMouse = mouse;
        m_selected = m_startNode->findSelected(mouse);
    }
    m_activeMask = m_bg->getMaskAtWorld(mouse);
    // Only the four corner masks are highlighted. Any other mask under the cursor clears the
    // highlight but stays in m_activeMask.
    if (m_activeMask == m_maskIntro || m_activeMask == m_maskExit
        || m_activeMask == m_maskCredits || m_activeMask == m_maskOptions) {
        m_bg->setActiveMask(m_activeMask);
    } else {
        m_bg->setNoActive();
    }
}

void WorldMap::selectNextLevel()
{
    if (!m_startNode) {
        m_selected = nullptr;
        return;
    }
    LevelNode::t_children open = m_startNode->collectOpen();
    if (open.empty()) {
        m_selected = nullptr;
        return;
    }
    LevelNode::t_children::iterator it = std::find(open.begin(), open.end(), m_selected);
    // For open {A, B, C}: B gives C, and C wraps to A. A selection that is not open, or no
    // selection, also gives A.
    if (it == open.end() || it + 1 == open.end()) {
        m_selected = open.front();
    } else {
        m_selected = *(it + 1);
    }
}

void WorldMap::runSelected()
{
    if (m_selected) {
        runNode(m_selected);
    } else {
        runButton();
    }
}

void WorldMap::runNode(LevelNode *node)
{
    std::unique_ptr<Level> level(node->createLevel());
    level->fillDesc(this);
    m_levelStatus->prepareRun(node->getCodename(), node->getPoster(),
        node->getBestMoves(), node->getBestAuthor());
    // A solution file of a node that is not solved did not solve it.
    m_levelStatus->setStoredValid(node->getState() == LevelNode::STATE_SOLVED);
    level->fillStatus(m_levelStatus);
    if (node->getState() == LevelNode::STATE_SOLVED) {
        // The pedometer takes the level over once it is built.
        GameState *pedometer = new Pedometer(m_levelStatus, level.get());
        // Released only after the Pedometer is built, so a throw from its constructor still frees
        // the level.
        level.release();
        pushState(pedometer);
        return;
    }
    try {
        pushState(level.release());
    } catch (const std::exception &e) {
        // The stack has taken the level off again; the player stays here.
        noteStartFailed(node->getCodename(), e);
    }
}

void WorldMap::noteStartFailed(const std::string &codename, const std::exception &e)
{
    const BaseException *known = dynamic_cast<const BaseException *>(&e);
    // A BaseException keeps its structured info; any other exception is logged by its what() text.
    InfoText info = known ? known->info() : InfoText(e.what());
    LOG_ERROR(info.addValue("codename", codename));
    m_notice->show(LevelNotice::playerText("level_cannot_start"), NOTICE_FRAMES);
    // The level may have built its room, and set its screen size, before it failed.
    prepareScreen();
}

void WorldMap::runButton()
{
    GameState *made = nullptr;
    // A mask that matches none of the four corners also leaves made null, so nothing is pushed.
    if (m_activeMask == LayeredPicture::MASK_NO) {
        return;
    } else if (m_activeMask == m_maskIntro) {
        made = new DemoMode(Path::dataReadPath("script/share/demo_intro.lua"));
    } else if (m_activeMask == m_maskExit) {
        // Exit calls quitState and pushes nothing.
        quitState();
        return;
    } else if (m_activeMask == m_maskCredits) {
        made = new PosterScroller(Path::dataReadPath("images/menu/credits.png"));
    } else if (m_activeMask == m_maskOptions) {
        made = MenuOptions::createState();
    }
    if (made) {
        pushState(made);
    }
}

std::string WorldMap::findLevelName(const std::string &codename) const
{
    // A level without any description is named by its code name; asked for
    // every frame while it is selected, so without a warning.
    if (m_descPack->countRes(codename) == 0) {
        return codename;
    }
    const LevelDesc *desc = dynamic_cast<const LevelDesc *>(m_descPack->findDialogHard(codename));
    return desc ? desc->getLevelName() : codename;
}

std::string WorldMap::findDesc(const std::string &codename) const
{
    if (m_descPack->countRes(codename) == 0) {
        return "???";
    }
    const LevelDesc *desc = dynamic_cast<const LevelDesc *>(m_descPack->findDialogHard(codename));
    return desc ? desc->getDesc() : "???";
}

void WorldMap::drawOn(SDL_Surface *screen)
{
    if (!m_startNode) {
        return;
    }
    m_drawer->setScreen(screen);
    // Paths are drawn first so that the selection mark and the level name lie over them.
    m_startNode->drawPath(m_drawer);
    if (m_selected) {
        m_drawer->drawSelect(m_selected->getLoc());
        m_drawer->drawSelected(findLevelName(m_selected->getCodename()));
    }
}

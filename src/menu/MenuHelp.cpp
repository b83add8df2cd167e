#include "menu/MenuHelp.h"

#include "menu/HelpInput.h"
#include "gengine/Labels.h"
#include "widget/WiPara.h"
#include "effect/Font.h"
#include "effect/SurfaceTool.h"
#include "gengine/KeyMap.h"
#include "gengine/OptionAgent.h"
#include "gengine/Path.h"

#include <memory>

MenuHelp::MenuHelp(const std::string &label)
    : m_para(nullptr), m_veilAlpha(LIGHT_VEIL)
{
    Labels labels(Path::dataReadPath("script/labels.lua"));
    Font font(Path::dataReadPath("font/font_menu.ttf"), 14);
    const SDL_Color white = {255, 255, 255, 255};
    m_text = KeyMap::current().withKeys(labels.getLabel(label));
    m_para = new WiPara(m_text, font, white);

    registerDrawable(this);
    registerDrawable(m_para);
    takeHandler(new HelpInput(this));
}

MenuHelp::~MenuHelp()
{
    delete m_para;
}

GameState *MenuHelp::createState()
{
    return new MenuHelp();
}

GameState *MenuHelp::createMapState()
{
    return new MenuHelp("help_map");
}

void MenuHelp::ownInitState()
{
    ownResumeState();
}

void MenuHelp::ownResumeState()
{
    OptionAgent *options = OptionAgent::instance();
    const int margin = 4;
    int w = options->getInt("screen_width", 0) - 2 * margin;
    int h = options->getInt("screen_height", 0) - 2 * margin;
    const SDL_Color white = {255, 255, 255, 255};
    std::unique_ptr<WiPara> fitted = WiPara::fitting(m_text, Path::dataReadPath("font/font_menu.ttf"),
        14, 8, w, h, white);
    deregisterDrawable(m_para);
    delete m_para;
    m_para = fitted.release();
    registerDrawable(m_para);
    m_para->setShift(centredOnScreen(m_para));
    // Where the text fills the screen (the smallest rooms) nothing of the
    // room can be seen between its lines anyway, and the small letters need
    // all the contrast they can get over a busy room and its subtitles.
    m_veilAlpha = m_para->getH() * 4 > h * 3 ? DENSE_VEIL : LIGHT_VEIL;
}

V2 MenuHelp::centredOnScreen(const IWidget *widget)
{
    OptionAgent *options = OptionAgent::instance();
    // In long long: the screen size is a parameter anybody may set.
    long long x = (static_cast<long long>(options->getInt("screen_width", 0)) - widget->getW()) / 2;
    long long y = (static_cast<long long>(options->getInt("screen_height", 0)) - widget->getH()) / 2;
    return V2(static_cast<int>(x), static_cast<int>(y));
}

void MenuHelp::drawOn(SDL_Surface *screen)
{
    const SDL_Color veil = {0, 0, 0, m_veilAlpha};
    SurfaceTool::alphaFill(screen, nullptr, veil);
}

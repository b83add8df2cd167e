#include "menu/MenuOptions.h"

#include "gengine/Labels.h"
#include "menu/MenuHelp.h"
#include "menu/MenuKeys.h"
#include "menu/OptionsInput.h"
#include "menu/SelectLang.h"
#include "plan/StateInput.h"
#include "widget/HBox.h"
#include "widget/RadioBox.h"
#include "widget/Slider.h"
#include "widget/VBox.h"
#include "widget/WiButton.h"
#include "widget/WiLabel.h"
#include "widget/WiPicture.h"
#include "widget/WiSpace.h"
#include "widget/WiStatusBar.h"
#include "effect/Font.h"
#include "effect/PixelTool.h"
#include "gengine/MouseStroke.h"
#include "effect/SurfaceTool.h"
#include "gengine/BaseException.h"
#include "gengine/DisplayScale.h"
#include "gengine/Log.h"
#include "gengine/OptionAgent.h"
#include "gengine/Path.h"
#include "gengine/SimpleMsg.h"
#include "gengine/StringMsg.h"
#include "gengine/UnknownMsgException.h"
#include "gengine/VideoAgent.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

/**
 * A box of a choice framed by the value in force, the default before any
 * choice; a switch ("1" and "0") reads its parameter as a boolean.
 */
class ChoiceBox : public RadioBox {
    private:
        std::string m_default;
    public:
        ChoiceBox(const std::string &param, const std::string &value,
            const std::string &defaultValue, const Path &picture)
            : RadioBox(param, value, picture), m_default(defaultValue) {}
        bool isChosen() const override
        {
            OptionAgent *options = OptionAgent::instance();
            if (getValue() == "1" || getValue() == "0") {
                return options->getBool(getParam(), m_default == "1") == (getValue() == "1");
            }
            return options->getParam(getParam(), m_default) == getValue();
        }
};

/**
 * The window's scale in force as "4×", read on every draw, so that it
 * follows the keys and the buttons. Every scale is rendered beforehand: a
 * drawing must not fail.
 */
class ScaleValue : public IWidget {
    private:
        std::vector<std::unique_ptr<WiLabel>> m_labels;
        int m_w;
        int m_h;
    public:
        ScaleValue(const Font &font, const SDL_Color &color)
            : m_w(0), m_h(0)
        {
            for (int scale = 1; scale <= DisplayScale::MAX_SCALE; ++scale) {
                m_labels.emplace_back(new WiLabel(std::to_string(scale) + "\u00d7", font, color));
                m_w = std::max(m_w, m_labels.back()->getW());
                m_h = std::max(m_h, m_labels.back()->getH());
            }
        }
        void drawOn(SDL_Surface *screen) override
        {
            const int scale = VideoAgent::instance()->getScale();
            WiLabel *label = m_labels[std::max(1, std::min(DisplayScale::MAX_SCALE, scale)) - 1].get();
            label->setShift(m_shift.plus(V2((m_w - label->getW()) / 2, (m_h - label->getH()) / 2)));
            label->drawOn(screen);
        }
        int getW() const override { return m_w; }
        int getH() const override { return m_h; }
};

/** A button of a picture that sends a simple message to the menu; its row explains it. */
std::unique_ptr<WiButton> createButton(const std::string &picture, const char *menuName,
    const std::string &msg)
{
    std::unique_ptr<WiPicture> content(new WiPicture(Path::dataReadPath(picture)));
    std::unique_ptr<SimpleMsg> message(new SimpleMsg(menuName, msg));
    return std::unique_ptr<WiButton>(new WiButton(content.release(), message.release()));
}

/** A row of the menu: its picture, a gap of 10 pixels, the control; the tip explains the row. */
HBox *createRow(const std::string &picture, IWidget *control, const std::string &tip)
{
    std::unique_ptr<IWidget> owned(control);
    std::unique_ptr<HBox> row(new HBox());
    row->addWidget(new WiPicture(Path::dataReadPath(picture)));
    row->addWidget(new WiSpace(10, 0));
    row->addWidget(owned.release());
    row->setTip(tip);
    return row.release();
}

/** A row of radio boxes for the values of one parameter, each with its picture. */
HBox *createChoice(const std::string &picture, const std::string &param,
    const std::string &defaultValue,
    const std::vector<std::pair<std::string, std::string>> &choices, const std::string &tip)
{
    std::unique_ptr<HBox> boxes(new HBox());
    for (const std::pair<std::string, std::string> &choice : choices) {
        boxes->addWidget(new ChoiceBox(param, choice.first, defaultValue,
            Path::dataReadPath(choice.second)));
    }

    return createRow(picture, boxes.release(), tip);
}

}

MenuOptions::MenuOptions()
    : m_menu(nullptr), m_statusBar(nullptr), m_needsRefresh(false), m_scale(1.0), m_origin(0, 0)
{
    registerDrawable(this);
    prepareMenu();
    takeHandler(new OptionsInput(this));
}

MenuOptions::~MenuOptions()
{
    delete m_menu;
}

GameState *MenuOptions::createState()
{
    return new MenuOptions();
}

void MenuOptions::prepareMenu()
{
    // The new tree is complete before the old one goes, so a failure keeps
    // the menu that works. A room too small for the menu gets it compact.
    OptionAgent *options = OptionAgent::instance();
    const int screenW = options->getInt("screen_width", 0);
    const int screenH = options->getInt("screen_height", 0);
    // A device whose screen is the base size has one scale: no row for it.
    const VideoAgent *video = VideoAgent::instance();
    const bool scalable = std::max(video->getLargestScale(), video->getScale()) > 1;
    WiStatusBar *bar = nullptr;
    std::unique_ptr<VBox> menu;
    for (Layout layout : {LAYOUT_WITH_SCALE, LAYOUT_PLAIN, LAYOUT_COMPACT}) {
        if (layout == LAYOUT_WITH_SCALE && !scalable) {
            continue;
        }
        if (layout == LAYOUT_WITH_SCALE) {
            try {
                menu = buildMenu(layout, &bar);
            } catch (const BaseException &e) {
                // A data set of its own may lack the scale's pictures: the
                // menu goes on without the row, the keys still work.
                LOG_WARNING(e.info());
                continue;
            }
        } else {
            menu = buildMenu(layout, &bar);
        }
        if (menu->getW() <= screenW && menu->getH() <= screenH) {
            break;
        }
    }
    // Where even the compact menu is too large, it is shrunk to fit.
    // A shrunk menu keeps a margin, so its edges do not touch the screen's.
    const int margin = 2;
    double scale = 1.0;
    if (screenW > 2 * margin && screenH > 2 * margin && menu->getW() > 0 && menu->getH() > 0
        && (menu->getW() > screenW || menu->getH() > screenH)) {
        scale = std::min(static_cast<double>(screenW - 2 * margin) / menu->getW(),
            static_cast<double>(screenH - 2 * margin) / menu->getH());
    }
    delete m_menu;
    m_menu = menu.release();
    m_statusBar = bar;
    m_scale = scale;
}

std::unique_ptr<VBox> MenuOptions::buildMenu(Layout layout, WiStatusBar **bar)
{
    const bool compact = layout == LAYOUT_COMPACT;
    Labels labels(Path::dataReadPath("script/labels.lua"));
    // Compact: a pixel per unit of volume, no gaps, the back button beside
    // the subtitles and a smaller status line, so the whole menu fits the
    // smallest rooms (240x180).
    const int unitW = compact ? 1 : 2;
    std::unique_ptr<HBox> sound(createRow("images/menu/volume_sound.png",
        new Slider("volume_sound", 0, 100, unitW), labels.getLabel("menu_sound")));
    std::unique_ptr<HBox> music(createRow("images/menu/volume_music.png",
        new Slider("volume_music", 0, 100, unitW), labels.getLabel("menu_music")));
    std::unique_ptr<HBox> lang(createRow("images/menu/lang.png",
        new SelectLang("lang", Path::dataReadPath("script/select_lang.lua")),
        labels.getLabel("menu_lang")));
    const SDL_Color green = {0, 255, 0, 255};
    if (layout == LAYOUT_WITH_SCALE) {
        // Smaller, the scale in force, larger: beside the languages, which
        // leave room in the width that the speech row takes anyway.
        const std::string tip = labels.getLabel("menu_scale");
        std::unique_ptr<WiButton> smaller = createButton("images/menu/scale/smaller.png",
            getName(), "scale_smaller");
        std::unique_ptr<WiButton> larger = createButton("images/menu/scale/larger.png",
            getName(), "scale_larger");
        Font valueFont(Path::dataReadPath("font/font_menu.ttf"), 16);
        std::unique_ptr<ScaleValue> value(new ScaleValue(valueFont, green));
        std::unique_ptr<HBox> stepper(new HBox());
        stepper->addWidget(smaller.release());
        stepper->addWidget(value.release());
        stepper->addWidget(larger.release());
        std::unique_ptr<HBox> scale(createRow("images/menu/scale.png", stepper.release(), tip));
        std::unique_ptr<HBox> langRow(new HBox());
        langRow->addWidget(lang.release());
        langRow->addWidget(new WiSpace(10, 0));
        langRow->addWidget(scale.release());
        lang = std::move(langRow);
    }
    // Reduced motion beside the speech and the subtitle size beside the
    // subtitles: the menu keeps its height. The compact menu of a small room
    // has no width for them: they are chosen in the menu over the world map.
    std::unique_ptr<HBox> speech(createRow("images/menu/speech.png",
        new SelectLang("speech", Path::dataReadPath("script/select_speech.lua")),
        labels.getLabel("menu_speech")));
    std::unique_ptr<HBox> motion(createChoice("images/menu/motion.png",
        "reduced_motion", "0",
        {{"1", "images/menu/subtitles/yes.png"}, {"0", "images/menu/subtitles/no.png"}},
        labels.getLabel("menu_motion")));
    std::unique_ptr<HBox> size(createChoice("images/menu/subtitle_size.png",
        "subtitle_size", "normal",
        {{"normal", "images/menu/subtitle_size/normal.png"},
            {"large", "images/menu/subtitle_size/large.png"}},
        labels.getLabel("menu_subtitle_size")));
    std::unique_ptr<HBox> subtitles(createChoice("images/menu/subtitle.png", "subtitles", "1",
        {{"1", "images/menu/subtitles/yes.png"}, {"0", "images/menu/subtitles/no.png"}},
        labels.getLabel("menu_subtitles")));
    if (!compact) {
        std::unique_ptr<HBox> speechRow(new HBox());
        speechRow->addWidget(speech.release());
        speechRow->addWidget(new WiSpace(10, 0));
        speechRow->addWidget(motion.release());
        speech = std::move(speechRow);
        std::unique_ptr<HBox> subtitlesRow(new HBox());
        subtitlesRow->addWidget(subtitles.release());
        subtitlesRow->addWidget(new WiSpace(10, 0));
        subtitlesRow->addWidget(size.release());
        subtitles = std::move(subtitlesRow);
    }

    // Each piece is owned before the next is built: a picture that cannot
    // be loaded must not leak the message made beside it.
    std::unique_ptr<WiPicture> backPicture(new WiPicture(Path::dataReadPath("images/menu/back.png")));
    std::unique_ptr<SimpleMsg> backMsg(new SimpleMsg(getName(), "quit"));
    std::unique_ptr<WiButton> back(new WiButton(backPicture.release(), backMsg.release()));
    back->setTip(labels.getLabel("menu_back"));

    std::unique_ptr<WiPicture> keysPicture(new WiPicture(Path::dataReadPath("images/menu/keys.png")));
    std::unique_ptr<SimpleMsg> keysMsg(new SimpleMsg(getName(), "keys"));
    std::unique_ptr<WiButton> keys(new WiButton(keysPicture.release(), keysMsg.release()));
    keys->setTip(labels.getLabel("menu_keys"));

    std::unique_ptr<Font> font(new Font(Path::dataReadPath("font/font_menu.ttf"), compact ? 12 : 16));
    // Compact, the buttons share the subtitles row; else the bottom row.
    int barW = compact ? subtitles->getW() + 10 + keys->getW() + back->getW()
                       : music->getW() - back->getW() - keys->getW();
    std::unique_ptr<WiStatusBar> statusBar(new WiStatusBar(font.get(), green, barW));
    font.release();

    std::unique_ptr<HBox> bottom(new HBox());
    *bar = statusBar.get();
    bottom->addWidget(statusBar.release());
    if (compact) {
        subtitles->addWidget(new WiSpace(10, 0));
        subtitles->addWidget(keys.release());
        subtitles->addWidget(back.release());
    } else {
        bottom->addWidget(keys.release());
        bottom->addWidget(back.release());
    }

    const int gap = compact ? 0 : 10;
    const int smallGap = compact ? 0 : 5;
    std::unique_ptr<VBox> menu(new VBox());
    menu->addWidget(sound.release());
    menu->addWidget(new WiSpace(0, gap));
    menu->addWidget(music.release());
    menu->addWidget(new WiSpace(0, gap));
    menu->addWidget(lang.release());
    menu->addWidget(new WiSpace(0, smallGap));
    menu->addWidget(speech.release());
    menu->addWidget(new WiSpace(0, smallGap));
    menu->addWidget(subtitles.release());
    menu->addWidget(bottom.release());
    return menu;
}

void MenuOptions::ownInitState()
{
    registerWatcher("lang");
    ownResumeState();
}

void MenuOptions::ownResumeState()
{
    if (m_scale < 1.0) {
        // Drawn on a panel of its own with its corner at 0,0, then shrunk
        // into the middle of the screen.
        OptionAgent *options = OptionAgent::instance();
        int w = static_cast<int>(m_menu->getW() * m_scale);
        int h = static_cast<int>(m_menu->getH() * m_scale);
        m_menu->setShift(V2(0, 0));
        m_origin = V2((options->getInt("screen_width", 0) - w) / 2, (options->getInt("screen_height", 0) - h) / 2);
    } else {
        m_menu->setShift(MenuHelp::centredOnScreen(m_menu));
        m_origin = V2(0, 0);
    }
}

V2 MenuOptions::toMenu(const V2 &screenLoc) const
{
    if (m_scale >= 1.0) {
        return screenLoc;
    }
    return V2(static_cast<int>((screenLoc.getX() - m_origin.getX()) / m_scale),
        static_cast<int>((screenLoc.getY() - m_origin.getY()) / m_scale));
}

V2 MenuOptions::toScreen(const V2 &menuLoc) const
{
    if (m_scale >= 1.0) {
        return menuLoc;
    }
    return V2(m_origin.getX() + static_cast<int>(menuLoc.getX() * m_scale),
        m_origin.getY() + static_cast<int>(menuLoc.getY() * m_scale));
}

void MenuOptions::ownUpdateState()
{
    if (m_needsRefresh) {
        m_needsRefresh = false;
        try {
            prepareMenu();
        } catch (const BaseException &e) {
            // The new language may bring its own broken script or picture;
            // the menu that works stays, so the player can choose again.
            LOG_WARNING(e.info());
        }
        ownResumeState();
    }
    m_statusBar->setLabel(IWidget::getTipAt(m_menu, toMenu(getInput()->getMouseLoc())));
}

void MenuOptions::stepScale(int delta)
{
    VideoAgent::instance()->stepScale(delta);
}

void MenuOptions::receiveSimple(const SimpleMsg *msg)
{
    if (msg->getName() == "scale_smaller" || msg->getName() == "scale_larger") {
        stepScale(msg->getName() == "scale_smaller" ? -1 : 1);
        return;
    }
    if (msg->getName() == "keys") {
        std::unique_ptr<GameState> page;
        try {
            page.reset(MenuKeys::createState());
        } catch (const BaseException &e) {
            // The menu stays usable without its keys page.
            LOG_WARNING(e.info());
            return;
        }
        pushState(page.release());
        return;
    }
    GameState::receiveSimple(msg);
}

void MenuOptions::receiveString(const StringMsg *msg)
{
    if (msg->getName() == "param_changed" && msg->getValue() == "lang") {
        m_needsRefresh = true;
    } else {
        throw UnknownMsgException(*msg);
    }
}

void MenuOptions::drawOn(SDL_Surface *screen)
{
    const SDL_Color veil = {240, 240, 240, 129};
    SurfaceTool::alphaFill(screen, nullptr, veil);
    if (m_scale >= 1.0) {
        m_menu->drawOn(screen);
        return;
    }
    SDL_Surface *panel = SurfaceTool::createEmpty(screen, m_menu->getW(), m_menu->getH());
    const SDL_Color light = {240, 240, 240, 255};
    SDL_FillRect(panel, nullptr, PixelTool::convertColor(panel->format, light));
    m_menu->drawOn(panel);
    SDL_Rect to;
    to.x = static_cast<Sint16>(m_origin.getX());
    to.y = static_cast<Sint16>(m_origin.getY());
    to.w = static_cast<Uint16>(m_menu->getW() * m_scale);
    to.h = static_cast<Uint16>(m_menu->getH() * m_scale);
    SurfaceTool::blitScaled(panel, screen, to);
    SDL_FreeSurface(panel);
}

void MenuOptions::mouseButton(const MouseStroke &stroke)
{
    m_menu->mouseButton(MouseStroke(stroke.getButton(), toMenu(stroke.getLoc())));
}

#include "gengine/VideoAgent.h"

#include "gengine/AgentPack.h"
#include "gengine/DisplayScale.h"
#include "gengine/Log.h"
#include "gengine/OptionAgent.h"
#include "gengine/Path.h"
#include "gengine/SDLException.h"
#include "gengine/SimpleMsg.h"
#include "gengine/StringMsg.h"
#include "gengine/TextTool.h"

#include "SDL_image.h"

#include <algorithm>
#include <cstdlib>

VideoAgent::VideoAgent()
    : m_screen(nullptr), m_display(nullptr), m_fullscreen(true), m_desktopW(0), m_desktopH(0), m_scale(1)
{
    m_picture = DisplayScale::fitPicture(DisplayScale::DISPLAY_WIDTH, DisplayScale::DISPLAY_HEIGHT);
}

VideoAgent::~VideoAgent()
{
    if (m_screen && m_screen != m_display) {
        SDL_FreeSurface(m_screen);
    }
}

VideoAgent *VideoAgent::instance()
{
    return AgentPack::getAgentAs<VideoAgent>("30video");
}

void VideoAgent::ownInit()
{
    m_screen = nullptr;
    m_display = nullptr;
    m_fullscreen = true;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) < 0) {
        throw SDLException(InfoText("Init"));
    }
    SDL_JoystickEventState(SDL_ENABLE);
    SDL_JoystickOpen(0);
    // Before the first mode is set SDL reports the desktop's own size
    // (0 where the driver does not know it).
    const SDL_VideoInfo *info = SDL_GetVideoInfo();
    m_desktopW = info ? info->current_w : 0;
    m_desktopH = info ? info->current_h : 0;

    static bool quitRegistered = false;
    if (!quitRegistered) {
        std::atexit(SDL_Quit);
        quitRegistered = true;
    }

    setIcon(Path::dataReadPath("images/icon.png"));
    registerWatcher("fullscreen");
    registerWatcher("scale");
    initVideoMode();
}

void VideoAgent::ownUpdate()
{
    drawOn(m_screen);
    if (m_display->flags & SDL_DOUBLEBUF) {
        // The back buffer holds an older frame: it needs all of this one.
        m_stretcher.invalidate();
        m_stretcher.present(m_screen, m_display, m_picture);
        SDL_Flip(m_display);
        return;
    }
    // Only the bands that changed go to the screen: an idle map costs a
    // comparison of its rows, not a stretch and a copy of a big window.
    const std::vector<SDL_Rect> &bands = m_stretcher.present(m_screen, m_display, m_picture);
    if (!bands.empty()) {
        SDL_UpdateRects(m_display, static_cast<int>(bands.size()), const_cast<SDL_Rect *>(bands.data()));
    }
}

void VideoAgent::ownShutdown()
{
    // SDL_Quit frees the display; the drawing surface is ours.
    if (m_screen && m_screen != m_display) {
        SDL_FreeSurface(m_screen);
    }
    m_screen = nullptr;
    m_display = nullptr;
    SDL_Quit();
}

void VideoAgent::setIcon(const Path &file)
{
    SDL_Surface *icon = IMG_Load(file.getNative().c_str());
    if (!icon) {
        throw ImgException(InfoText("Load").addValue("file", file.getNative()));
    }
    SDL_WM_SetIcon(icon, nullptr);
    SDL_FreeSurface(icon);
}

void VideoAgent::initVideoMode()
{
    OptionAgent *options = OptionAgent::instance();
    int width = options->getInt("screen_width", DEFAULT_WIDTH);
    int height = options->getInt("screen_height", DEFAULT_HEIGHT);
    if (width <= 0 || height <= 0 || width > MAX_SCREEN_SIDE || height > MAX_SCREEN_SIDE) {
        // The player's configuration may hold anything: play on at the default size.
        LOG_WARNING(InfoText("bad screen size, the default is used")
                        .addValue("width", options->getParam("screen_width"))
                        .addValue("height", options->getParam("screen_height"))
                        .addValue("default", TextTool::toText(DEFAULT_WIDTH) + "x" + TextTool::toText(DEFAULT_HEIGHT)));
        width = DEFAULT_WIDTH;
        height = DEFAULT_HEIGHT;
    }
    const std::string caption = options->getParam("caption", "A game");
    SDL_WM_SetCaption(caption.c_str(), nullptr);
    if (!m_screen || m_screen->w != width || m_screen->h != height) {
        // On a desktop the window follows "fullscreen"; the device's
        // framebuffer is full screen whatever the flag says.
        changeVideoMode(width, height, options->getBool("fullscreen", false));
    }
}

int VideoAgent::getWindowScale() const
{
    const std::string scale = OptionAgent::instance()->getParam("scale");
    if (!scale.empty()) {
        const int asked = OptionAgent::instance()->getInt("scale", 0);
        if (asked >= 1 && asked <= DisplayScale::MAX_SCALE) {
            return asked;
        }
        LOG_WARNING(InfoText("unusable scale").addValue("scale", scale).addValue("hint", "use 1 to " + std::to_string(DisplayScale::MAX_SCALE)));
    }
    return DisplayScale::chooseScale(m_desktopW, m_desktopH);
}

int VideoAgent::getLargestScale() const
{
    if (m_desktopW <= 0 || m_desktopH <= 0) {
        return DisplayScale::MAX_SCALE;
    }
    return DisplayScale::chooseScale(m_desktopW, m_desktopH);
}

int VideoAgent::stepScale(int delta)
{
    const int largest = std::max(getLargestScale(), m_scale);
    const int wanted = std::max(1, std::min(largest, m_scale + std::max(-1, std::min(1, delta))));
    if (wanted != m_scale) {
        // The watcher below reopens the window.
        OptionAgent::instance()->storeParam("scale", wanted);
    }
    return m_scale;
}

void VideoAgent::setDisplayMode(bool fullscreen)
{
    const int scale = getWindowScale();
    m_scale = scale;
    int width = DisplayScale::DISPLAY_WIDTH * scale;
    int height = DisplayScale::DISPLAY_HEIGHT * scale;
    Uint32 flags = SDL_HWPALETTE | SDL_ANYFORMAT;
    if (fullscreen) {
        flags |= SDL_FULLSCREEN;
        // The desktop's own resolution, so the monitor keeps its mode.
        if (m_desktopW > 0 && m_desktopH > 0
            && SDL_VideoModeOK(m_desktopW, m_desktopH, DISPLAY_BPP, flags) != 0) {
            width = m_desktopW;
            height = m_desktopH;
        }
    }
    SDL_Surface *display = SDL_SetVideoMode(width, height, DISPLAY_BPP, flags);
    if (!display) {
        throw SDLException(InfoText("SetVideoMode")
                               .addValue("width", width)
                               .addValue("height", height)
                               .addValue("bpp", DISPLAY_BPP));
    }
    m_display = display;
    m_fullscreen = fullscreen;
    m_picture = DisplayScale::fitPicture(display->w, display->h);
    m_stretcher.invalidate();
}

void VideoAgent::changeVideoMode(int width, int height, bool fullscreen, bool reopen)
{
    // Sizes come from parameters that scripts set: keep them sane before
    // SDL multiplies them into a 16-bit pitch.
    if (width <= 0 || height <= 0 || width > MAX_SCREEN_SIDE || height > MAX_SCREEN_SIDE) {
        throw LogicException(InfoText("bad screen size")
                                 .addValue("width", width)
                                 .addValue("height", height));
    }
    if (!m_display || fullscreen != m_fullscreen || reopen) {
        setDisplayMode(fullscreen);
    }
    const SDL_PixelFormat *format = m_display->format;
    SDL_Surface *screen = SDL_CreateRGBSurface(SDL_SWSURFACE, width, height,
        format->BitsPerPixel, format->Rmask, format->Gmask, format->Bmask, 0);
    if (!screen) {
        throw SDLException(InfoText("CreateRGBSurface")
                               .addValue("width", width)
                               .addValue("height", height));
    }
    if (m_screen && m_screen != m_display) {
        SDL_FreeSurface(m_screen);
    }
    m_screen = screen;

    // The next frame paints the whole display, bars and picture: a black
    // frame shown now would cost a conversion of the whole window to the
    // X server's depth, and only delay the first picture.
    SDL_FillRect(m_screen, nullptr, 0);
    m_stretcher.invalidate();
    DisplayScale::update(width, height, m_picture);
    const Uint16 centreX = static_cast<Uint16>(m_picture.x + m_picture.w / 2);
    const Uint16 centreY = static_cast<Uint16>(m_picture.y + m_picture.h / 2);
    SDL_WarpMouse(centreX, centreY);
    SDL_WarpMouse(centreX, centreY);
}

void VideoAgent::toggleFullScreen()
{
    // The mode is set again rather than toggled by SDL, which would keep the
    // window's size and so ask the monitor for a mode of that size.
    if (m_screen) {
        changeVideoMode(m_screen->w, m_screen->h, !m_fullscreen);
    }
}

void VideoAgent::receiveSimple(const SimpleMsg *msg)
{
    if (msg->getName() == "fullscreen") {
        OptionAgent *options = OptionAgent::instance();
        const bool fullscreen = options->getBool("fullscreen", false);
        options->storeParam("fullscreen", fullscreen ? 0 : 1);
    } else {
        BaseAgent::receiveSimple(msg);
    }
}

void VideoAgent::receiveString(const StringMsg *msg)
{
    if (msg->getName() == "param_changed" && msg->getValue() == "fullscreen") {
        const bool fullscreen = OptionAgent::instance()->getBool("fullscreen", false);
        if (fullscreen != m_fullscreen) {
            toggleFullScreen();
        }
    } else if (msg->getName() == "param_changed" && msg->getValue() == "scale") {
        // Full screen keeps the desktop's size; the window follows at once,
        // and the pointer stays on what it pointed at (the button that
        // changed the scale, say) rather than jumping to the middle.
        if (m_screen && !m_fullscreen) {
            int x = 0;
            int y = 0;
            SDL_GetMouseState(&x, &y);
            const V2 pointed = DisplayScale::toLogical(x, y);
            changeVideoMode(m_screen->w, m_screen->h, false, true);
            if (pointed.getX() >= 0) {
                const V2 to = DisplayScale::toDisplay(pointed);
                SDL_WarpMouse(static_cast<Uint16>(to.getX()), static_cast<Uint16>(to.getY()));
            }
        } else {
            m_scale = getWindowScale();
        }
    } else {
        BaseAgent::receiveString(msg);
    }
}

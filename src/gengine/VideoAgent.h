#ifndef HEADER_VIDEOAGENT_H
#define HEADER_VIDEOAGENT_H

// Agent "30video": owns the display. It keeps a software drawing surface of
// the logical size the current state asks for ("screen_width",
// "screen_height"), in the display's pixel format, lets every registered
// drawable paint on it each frame, stretches what changed onto the display
// and shows it. The display is a window of 320x240 times the whole "scale"
// (by default the largest that fits the desktop), or in full screen the
// desktop at its own resolution with the picture kept 4:3 and centred on
// black. Drawables must take the surface from drawOn and never keep it: a
// size change replaces it. The display surface belongs to SDL.

#include "gengine/BaseAgent.h"
#include "gengine/MultiDrawer.h"
#include "gengine/Stretcher.h"

#include "SDL.h"

#include <string>

class Path;

class VideoAgent : public BaseAgent, public MultiDrawer {
    public:
        static constexpr int DISPLAY_BPP = 16;
        static constexpr int MAX_SCREEN_SIDE = 4096;
        /** The logical screen size when "screen_width" and "screen_height" are unset or bad. */
        static constexpr int DEFAULT_WIDTH = 800;
        static constexpr int DEFAULT_HEIGHT = 480;
    private:
        SDL_Surface *m_screen;
        SDL_Surface *m_display;
        bool m_fullscreen;
        int m_desktopW;
        int m_desktopH;
        SDL_Rect m_picture;
        /** The window's scale, also while full screen shows the desktop's size. */
        int m_scale;
        Stretcher m_stretcher;
    protected:
        void ownInit() override;
        void ownUpdate() override;
        void ownShutdown() override;
    public:
        VideoAgent();
        ~VideoAgent() override;
        static VideoAgent *instance();
        const char *getName() const override { return "30video"; }
        void receiveSimple(const SimpleMsg *msg) override;
        void receiveString(const StringMsg *msg) override;

        /** Applies "screen_width", "screen_height" and "caption"; a new size changes the mode. */
        void initVideoMode();
        /** Throws ImgException "Load" when the picture cannot be read. */
        void setIcon(const Path &file);
        /** The logical surface drawables paint on; null before the first mode change. */
        SDL_Surface *getSurface() const { return m_screen; }
        SDL_Surface *getDisplay() const { return m_display; }
        bool isFullScreen() const { return m_fullscreen; }
        /** Where the logical picture lies on the display. */
        const SDL_Rect &getPicture() const { return m_picture; }
        /** The window's scale: "scale" when it is usable, else the one that fits the desktop. */
        int getWindowScale() const;
        /** The scale of the window now, or of the window that full screen returns to. */
        int getScale() const { return m_scale; }
        /**
         * The largest scale the player may choose: the one that fits the
         * desktop (1 on a device whose screen is the base size), or the
         * largest there is when the desktop is unknown.
         */
        int getLargestScale() const;
        /**
         * Moves the window's scale by delta within 1 and the largest (or the
         * scale now, when the command line chose a larger one) and stores it
         * with the options; the window follows at once, full screen when it
         * returns to the window. Returns the scale in force.
         */
        int stepScale(int delta);
        void toggleFullScreen();
    private:
        void changeVideoMode(int width, int height, bool fullscreen, bool reopen = false);
        void setDisplayMode(bool fullscreen);
};

#endif

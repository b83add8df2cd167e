#ifndef HEADER_WORLDINPUT_H
#define HEADER_WORLDINPUT_H

// The keys of the world map: Tab selects the next open level, Return (or a
// left click) starts the selected one or presses the corner button under
// the mouse. Its help screen shows the legend of the nodes; it has no
// subtitles to toggle.

#include "plan/GameInput.h"

class WorldMap;

class WorldInput : public GameInput {
    private:
        WorldMap *m_world;
    protected:
        void specKey(int keyIndex) override;
        void enableHelp() override;
        void enableSubtitles() override {}
    public:
        explicit WorldInput(WorldMap *world);

        void mouseEvent(const MouseStroke &stroke) override;
};

#endif

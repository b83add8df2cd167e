#ifndef HEADER_RADIOBOX_H
#define HEADER_RADIOBOX_H

// A picture that stands for one value of a parameter. A left click stores
// the parameter with that value (it is in the player's configuration on the
// next start); the box whose value is in force wears a green frame. It keeps
// no state: the parameter is read on every draw, so a change from elsewhere
// shows at once.

#include "widget/WiContainer.h"

#include <string>

class Path;

class RadioBox : public WiContainer {
    private:
        std::string m_param;
        std::string m_value;
    protected:
        void ownMouseButton(const MouseStroke &stroke) override;
    public:
        static constexpr int BORDER = 4;

        /** Loading errors of the picture pass to the caller. */
        RadioBox(const std::string &param, const std::string &value, const Path &picture);
        void drawOn(SDL_Surface *screen) override;
        /** The value is in force: by default, the parameter holds exactly it. */
        virtual bool isChosen() const;
        const std::string &getParam() const { return m_param; }
        const std::string &getValue() const { return m_value; }
};

#endif

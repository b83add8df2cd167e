/*
 * Draws one room each frame and plays its sounds. Each drawOn call paints the background at the
 * current timer cycle, then every model of the room in index order, then the decorations on top. A
 * model that is moving is drawn at its cell plus the part of the move already slid. noteNewRound
 * resets that slide, and each frame moves it on by a fixed step until it covers a whole cell, so
 * the phase count given to noteNewRound sets how many frames a move takes on screen. getFieldPos
 * maps a screen point back to a cell of the room.
 */
#include "level/View.h"

#include "level/Anim.h"
#include "level/Cube.h"
#include "level/Decor.h"
#include "level/Room.h"
#include "level/Rules.h"

#include "effect/WavyPicture.h"
#include "gengine/OptionAgent.h"
#include "gengine/Path.h"
#include "gengine/ResSoundPack.h"
#include "gengine/SoundAgent.h"
#include "gengine/TimerAgent.h"

#include <algorithm>
#include <climits>

// The cycle count read here is the zero point of getRoomCycles, so the background waves run from
// when the view was built.
View::View(const Room *room, const std::string &picture)
    : m_room(room), m_animShift(0), m_shiftSize(CELL), m_screenShift(0, 0),
      m_sounds(new ResSoundPack()), m_startCycles(TimerAgent::instance()->getCycles())
{
    // With an empty name m_bg stays null, and drawOn and setWaves then skip the background.
    if (!picture.empty()) {
        loadBg(picture);
    }
}

View::~View()
{
    removeDecors();
    m_sounds->removeAll();
}

void View::addDecor(Decor *decor)
{
    m_decors.push_back(std::unique_ptr<Decor>(decor));
}

void View::removeDecors()
{
    m_decors.clear();
}

void View::noteNewRound(int phases)
{
    m_animShift = 0;
    // Example: 5 phases give a step of 15 / 5 = 3 pixels, so the model is a full cell on at the
    // fifth frame. 4 phases also give 3 by integer division, and the min in drawOn caps the slide
    // at 15 on the fifth frame. Zero or negative phases jump the whole cell at once.
    m_shiftSize = phases > 0 ? CELL / phases : CELL;
}

V2 View::getFieldPos(const V2 &screenPos) const
{
    // Integer division truncates toward zero, so a point less than a cell
    // left of or above the room still names column or row 0.
    return V2((screenPos.getX() - m_screenShift.getX()) / CELL,
        (screenPos.getY() - m_screenShift.getY()) / CELL);
}

void View::playSound(const std::string &name, int volume)
{
    // When the "sound" option is not set it counts as on.
    if (!OptionAgent::instance()->getBool("sound", true)) {
        return;
    }
    // If the pack returns no chunk for the name, nothing is played.
    Mix_Chunk *sound = m_sounds->getRandomRes(name);
    if (sound) {
        SoundAgent::instance()->playSound(sound, volume, 0);
    }
}

V2 View::getScreenPos(const Cube *model) const
{
    V2 offset(0, 0);
    Dir::eDir dir = model->getRules()->getDir();
    // Only a model with a move direction gets the slide. m_animShift is scaled by the direction's
    // unit vector from Dir::dir2xy, so a vector (0, 1) at shift 6 gives an offset of (0, 6).
    if (dir != Dir::DIR_NO) {
        V2 unit = Dir::dir2xy(dir);
        offset = V2(unit.getX() * m_animShift, unit.getY() * m_animShift);
    }
    const V2 &shift = model->getAnim()->getViewShift();
    const V2 &loc = model->getLoc();
    // Locations and script shifts are bounded well below overflow; the
    // sum is taken in 64 bits and held to int for shifts a script made huge.
    long long x = (static_cast<long long>(shift.getX()) + loc.getX()) * CELL + m_screenShift.getX() + offset.getX();
    long long y = (static_cast<long long>(shift.getY()) + loc.getY()) * CELL + m_screenShift.getY() + offset.getY();
    x = std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, x));
    y = std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, y));
    return V2(static_cast<int>(x), static_cast<int>(y));
}

void View::addSound(const std::string &name, const Path &file)
{
    m_sounds->addSound(name, file);
}

void View::setWaves(float amplitude, float period, float speed)
{
    // Without a background the wave settings are dropped. Only loadBg carries waves from one
    // picture to the next.
    if (m_bg) {
        m_bg->setWaves(amplitude, period, speed);
    }
}

void View::loadBg(const std::string &picture)
{
    std::unique_ptr<WavyPicture> bg(new WavyPicture(Path::dataReadPath(picture), V2(0, 0)));
    if (m_bg) {
        // The new picture takes on the old one's amplitude, period and speed, so changing the
        // background keeps the waves running.
        bg->setWaves(m_bg->getWamp(), m_bg->getWperiod(), m_bg->getWspeed());
    }
    m_bg = std::move(bg);
}

int View::getRoomCycles() const
{
    return TimerAgent::instance()->getCycles() - m_startCycles;
}

void View::drawModel(const Cube *model, SDL_Surface *screen) const
{
    if (model->isLost()) {
        return;
    }
    V2 pos = getScreenPos(model);
    // The last argument picks the frame set: 0 when the model faces left, 1 otherwise.
    model->getAnim()->drawAt(screen, pos.getX(), pos.getY(), model->isLeft() ? 0 : 1);
}

void View::drawOn(SDL_Surface *screen)
{
    if (m_bg) {
        m_bg->drawAtCycle(screen, getRoomCycles());
    }
    // The slide is advanced before the models are drawn, so even the first frame of a round shows
    // one step of movement. It never goes past one cell.
    m_animShift = std::min(m_animShift + m_shiftSize, CELL);
    for (int i = 0; i < m_room->getModelCount(); ++i) {
        drawModel(m_room->getModel(i), screen);
    }
    for (const std::unique_ptr<Decor> &decor : m_decors) {
        decor->drawOnScreen(this, screen);
    }
}

#include "level/RoomCopy.h"

#include "level/Controls.h"
#include "level/Cube.h"
#include "level/Room.h"
#include "level/RoomState.h"
#include "level/Rules.h"
#include "level/Shape.h"
#include "level/Unit.h"

#include <string>
#include <vector>

namespace {

/** The text that parses back into the shape's cells, offsets included. */
std::string shapeText(const Shape &shape)
{
    int w = 0;
    int h = 0;
    for (const V2 &cell : shape) {
        w = std::max(w, cell.getX() + 1);
        h = std::max(h, cell.getY() + 1);
    }
    std::vector<std::string> rows(h, std::string(w, '.'));
    for (const V2 &cell : shape) {
        rows[cell.getY()][cell.getX()] = 'X';
    }
    std::string text;
    for (const std::string &row : rows) {
        text += row + "\n";
    }
    return text;
}

/** The unit that steers the model, null for an item. */
const Unit *unitOf(const Controls &controls, const Cube *model)
{
    for (int i = 0; i < controls.getUnitCount(); ++i) {
        if (controls.getUnit(i)->equalsModel(model)) {
            return controls.getUnit(i);
        }
    }
    return nullptr;
}

}

std::unique_ptr<Room> RoomCopy::make(const Room &room)
{
    std::unique_ptr<Room> copy(new Room(room.getW(), room.getH(), "", nullptr, nullptr));
    for (int i = 0; i < room.getModelCount(); ++i) {
        const Cube *model = room.getModel(i);
        // A model joins a room only where its cells are free and inside; the
        // copy's field stays empty while it is built, so a model in play fits
        // where it is now, and one that left the room fits where the room
        // begins. The real places and every changing field come with the
        // room's state below.
        const V2 place = model->isLost() ? V2(0, 0) : model->getLoc();
        Cube *twin = new Cube(place, model->getWeight(), model->getPower(), model->isAlive(),
            new Shape(shapeText(*model->getShape())));
        twin->setGoal(model->getGoal());
        const Unit *unit = unitOf(*room.getControls(), model);
        copy->addModel(twin, unit ? new Unit(unit->getKeys(), unit->getSymbols(), unit->startActive()) : nullptr);
        twin->getRules()->change_setLocation(V2(-1, -1));
    }
    RoomState state;
    room.saveState(&state);
    state.applyToCopy(*copy);
    return copy;
}

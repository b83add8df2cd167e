#ifndef HEADER_ROOMCOPY_H
#define HEADER_ROOMCOPY_H

// A copy of a room that plays by the same rules and owns nothing of the
// original: the same field size, models of the same shapes, weights, powers
// and goals in the same order, the same fish units, and the original's whole
// changing state. It has no host, no media and no round lock, so it loads no
// pictures, plays no sounds and never calls a script: a search may run in it
// on another thread while the original goes on being played and drawn.

#include <memory>

class Room;

class RoomCopy {
    public:
        /** A new room in the state the room is in now; throws what building a room throws. */
        static std::unique_ptr<Room> make(const Room &room);
};

#endif

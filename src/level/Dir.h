#ifndef HEADER_DIR_H
#define HEADER_DIR_H

// The four directions of a move and "no move". The numbers are fixed:
// rules store them, level scripts read and give them, units switch on them.

#include "gengine/V2.h"

#include <cassert>

class Dir {
    public:
        enum eDir : int {
            DIR_NO = 0,
            DIR_UP = 1,
            DIR_DOWN = 2,
            DIR_LEFT = 3,
            DIR_RIGHT = 4
        };

        /**
         * The unit shift of a direction; (0,0) for DIR_NO. Other values are a
         * programming error. Inline: every neighbour look-up of the rules asks it.
         */
        static V2 dir2xy(Dir::eDir dir)
        {
            switch (dir) {
                case DIR_NO: return V2(0, 0);
                case DIR_UP: return V2(0, -1);
                case DIR_DOWN: return V2(0, 1);
                case DIR_LEFT: return V2(-1, 0);
                case DIR_RIGHT: return V2(1, 0);
            }
            assert(!"unknown dir");
            return V2(0, 0);
        }
};

#endif

#ifndef HEADER_ONWALL_H
#define HEADER_ONWALL_H

// Carried by something fixed: a wall, a pipe, the border. A fish carries nothing.

#include "level/OnCondition.h"

class OnWall : public OnCondition {
    public:
        bool isSatisfy(const Cube *model) const override;
        bool isWrong(const Cube *model) const override;
};

#endif

#include "level/ModelFactory.h"

#include "level/KeyControl.h"
#include "level/ControlSym.h"
#include "level/Shape.h"
#include "level/Unit.h"
#include "gengine/BaseException.h"

#include <memory>

namespace {

bool startsWith(const std::string &text, const char *prefix)
{
    // When the text is shorter than the prefix, compare sees only the shorter substring, so the
    // result is false and nothing is read out of range.
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

}

Cube *ModelFactory::createModel(const std::string &kind, const V2 &loc, const std::string &shape)
{
    if (startsWith(kind, "output_")) {
        return createOutputItem(kind, loc, shape);
    }
    Cube::eWeight weight;
    Cube::eWeight power;
    bool alive;
    kindToWeight(kind, &weight, &power, &alive);
    // The unique_ptr frees the parsed shape if the empty-fish check below throws. release passes
    // the raw pointer on only after that check.
    std::unique_ptr<Shape> cells(new Shape(shape));
    if (alive && cells->begin() == cells->end()) {
        // A fish without cells could never be seen, moved or saved.
        throw LayoutException(InfoText("fish has an empty shape").addValue("kind", kind));
    }
    return new Cube(loc, weight, power, alive, cells.release());
}

// Exact names are tested before the prefixes, so "fish_small" and "fish_big" are never taken as
// prefix kinds. Output kinds are branched off in createModel and would throw here. weight is
// written only when no throw follows.
void ModelFactory::kindToWeight(const std::string &kind,
    Cube::eWeight *weight, Cube::eWeight *power, bool *alive)
{
    *alive = false;
    *power = Cube::NONE;
    // Every fish weighs LIGHT, so power alone tells the small kinds from the big ones.
    if (kind == "fish_small") {
        *weight = Cube::LIGHT;
        *power = Cube::LIGHT;
        *alive = true;
    } else if (kind == "fish_big") {
        *weight = Cube::LIGHT;
        *power = Cube::HEAVY;
        *alive = true;
    } else if (startsWith(kind, "fish_extra")) {
        *weight = Cube::LIGHT;
        *power = Cube::LIGHT;
        *alive = true;
    } else if (startsWith(kind, "fish_EXTRA")) {
        *weight = Cube::LIGHT;
        *power = Cube::HEAVY;
        *alive = true;
    } else if (kind == "item_light") {
        *weight = Cube::LIGHT;
    } else if (kind == "item_heavy") {
        *weight = Cube::HEAVY;
    } else if (kind == "item_fixed") {
        *weight = Cube::FIXED;
    } else {
        throw LogicException(InfoText("unknown model kind").addValue("kind", kind));
    }
}

Cube *ModelFactory::createOutputItem(const std::string &kind, const V2 &loc, const std::string &shape)
{
    Dir::eDir outDir;
    if (kind == "output_left") {
        outDir = Dir::DIR_LEFT;
    } else if (kind == "output_right") {
        outDir = Dir::DIR_RIGHT;
    } else if (kind == "output_up") {
        outDir = Dir::DIR_UP;
    } else if (kind == "output_down") {
        outDir = Dir::DIR_DOWN;
    } else {
        throw LogicException(InfoText("unknown border dir").addValue("kind", kind));
    }
    // Output items are fixed, dead and powerless whatever their direction.
    Cube *model = new Cube(loc, Cube::FIXED, Cube::NONE, false, new Shape(shape));
    model->change_setOutDir(outDir, 2, Cube::FIXED);
    return model;
}

Cube *ModelFactory::createBorder()
{
    return new Cube(V2(-1, -1), Cube::FIXED, Cube::NONE, false, new Shape("X\n"));
}

Unit *ModelFactory::createUnit(const std::string &kind)
{
    if (kind == "fish_small") {
        // The third argument is the unit's start-active flag, so only the small fish starts
        // active.
        return new Unit("small_", ControlSym('u', 'd', 'l', 'r'), true);
    }
    if (kind == "fish_big") {
        return new Unit("big_", ControlSym('U', 'D', 'L', 'R'), false);
    }
    // The symbols sit at indexes 11 to 14. For example, "fish_extra-udlr" has 15 characters and
    // gives the symbols u, d, l and r.
    if (startsWith(kind, "fish_extra") || startsWith(kind, "fish_EXTRA")) {
        // "fish_extra-" and the four symbols up, down, left, right. A zero
        // byte would read as "no move" and could never be replayed.
        if (kind.size() != 15 || kind.find('\0', 11) != std::string::npos) {
            throw LogicException(InfoText("you must specify control symbols").addValue("kind", kind));
        }
        // All four keys are SDLK_LAST, SDL's end marker. This fish is driven by its symbols rather
        // than by keys of its own.
        return new Unit(KeyControl(SDLK_LAST, SDLK_LAST, SDLK_LAST, SDLK_LAST),
            ControlSym(kind[11], kind[12], kind[13], kind[14]), false);
    }
    // Items and unknown names get no unit. Unlike kindToWeight, this path does not throw.
    return nullptr;
}

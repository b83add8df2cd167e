/*
 * Builds a one-paragraph box from the level status: labelName picks the comparison label, and a
 * second line with the saved hint count is added when there are any. drawOn paints a translucent
 * black rectangle around the box's area before drawing the box.
 */
#include "menu/SolverDrawer.h"

#include "gengine/Labels.h"

#include "level/LevelStatus.h"
#include "widget/WiPara.h"

#include "effect/Font.h"
#include "effect/SurfaceTool.h"
#include "gengine/Path.h"
#include "gengine/TextTool.h"

#include <vector>

SolverDrawer::SolverDrawer(LevelStatus *status)
{
    long long own = static_cast<long long>(status->readSolvedMoves().size());
    // The first slot stays empty so that the best count and the author fill %1 and %2.
    std::vector<std::string> args = {"", TextTool::toText(status->getBestMoves()),
        status->getBestAuthor()};
    Labels labels(Path::dataReadPath("script/labels.lua"));
    std::string text = labels.getFormatted(labelName(own, status->getBestMoves()), args);
    if (status->getSavedHints() > 0) {
        text += "\n" + labels.getFormatted("solver_hints", {"", TextTool::toText(status->getSavedHints())});
    }

    Font font(Path::dataReadPath("font/font_menu.ttf"), 14);
    const SDL_Color white = {255, 255, 255, 255};
    setCentered(true);
    addWidget(new WiPara(text, font, white));
    setShift(getShift());
}

void SolverDrawer::drawOn(SDL_Surface *screen)
{
    const int margin = 3;
    SDL_Rect area = getArea();
    SDL_Rect backing;
    // The backing reaches 3 pixels past each side: an area at (50,40) of 100x20 gives (47,37) of
    // 106x26.
    backing.x = static_cast<Sint16>(area.x - margin);
    backing.y = static_cast<Sint16>(area.y - margin);
    backing.w = static_cast<Uint16>(area.w + 2 * margin);
    backing.h = static_cast<Uint16>(area.h + 2 * margin);
    const SDL_Color shade = {0, 0, 0, 150};
    SurfaceTool::alphaFill(screen, &backing, shade);
    VBox::drawOn(screen);
}

std::string SolverDrawer::labelName(long long own, int best)
{
    // When no best is known (0 or below), the solution counts as better. For best 100: own 99
    // gives better, 100 gives equals and 120 gives worse.
    if (best <= 0 || own < best) {
        return "solver_better";
    }
    return own == best ? "solver_equals" : "solver_worse";
}

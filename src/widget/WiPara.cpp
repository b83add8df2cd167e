/*
 * Builds a column of labels from the text's lines, and searches font sizes downward for one at
 * which the whole column fits.
 */
#include "widget/WiPara.h"

#include "widget/WiLabel.h"
#include "effect/Font.h"
#include "gengine/TextTool.h"

WiPara::WiPara(const std::string &text, const Font &font, const SDL_Color &color)
{
    for (const std::string &line : TextTool::split(text, '\n')) {
        addWidget(new WiLabel(line.empty() ? " " : line, font, color));
    }
}

std::unique_ptr<WiPara> WiPara::fitting(const std::string &text, const Path &fontFile,
    int largest, int smallest, int maxW, int maxH, const SDL_Color &color)
{
    std::unique_ptr<WiPara> para;
    // !para forces one pass even when largest is below smallest; sizes never go below 1.
    for (int size = largest; size >= smallest || !para; --size) {
        Font font(fontFile, size < 1 ? 1 : size);
        para.reset(new WiPara(text, font, color));
        if ((para->getW() <= maxW && para->getH() <= maxH) || size <= smallest || size <= 1) {
            break;
        }
    }
    return para;
}

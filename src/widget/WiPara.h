#ifndef HEADER_WIPARA_H
#define HEADER_WIPARA_H

// A text of several lines as a column of labels, one per line. An empty line
// keeps its place as a label of one blank; a newline at the very end adds
// no line.

#include "widget/VBox.h"

#include <memory>
#include <string>

class Font;
class Path;

class WiPara : public VBox {
    public:
        /** Rendering errors of the font pass to the caller. */
        WiPara(const std::string &text, const Font &font, const SDL_Color &color);

        /**
         * The text in the largest font size from `largest` down to `smallest`
         * at which it fits into maxW x maxH pixels; in `smallest` when none
         * does. Font and rendering errors pass to the caller.
         */
        static std::unique_ptr<WiPara> fitting(const std::string &text, const Path &fontFile,
            int largest, int smallest, int maxW, int maxH, const SDL_Color &color);
};

#endif

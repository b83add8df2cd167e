// The shape text parser: any text either makes a shape whose cells are the
// 'X' marks of the text, or is refused with a LayoutException.

#include "level/Shape.h"

#include "gengine/BaseException.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    try {
        Shape shape(text);
        int cells = 0;
        for (const V2 &cell : shape) {
            if (cell.getX() < 0 || cell.getY() < 0 || cell.getX() >= shape.getW()
                || cell.getY() >= shape.getH()) {
                abort();
            }
            ++cells;
        }
        size_t marks = 0;
        for (char c : text) {
            marks += c == 'X';
        }
        if (static_cast<size_t>(cells) != marks) {
            abort();
        }
    } catch (const LayoutException &) {
        // Refused text is an answer, not a fault.
    }
    return 0;
}

/*
 * Builds a w×h grid of Cube pointers, one per cell, all null at first, and owns the border model.
 * The border's rules are handed this field.
 */
#include "level/Field.h"

#include "level/Cube.h"
#include "level/ModelFactory.h"
#include "level/Rules.h"
#include "gengine/BaseException.h"

#include <algorithm>

Field::Field(int w, int h)
    : m_w(w), m_h(h)
{
    // w > MAX_CELLS / h keeps w*h within MAX_CELLS without multiplying; a zero height skips the
    // division.
    if (w < 0 || h < 0 || (h > 0 && w > MAX_CELLS / h)) {
        throw LayoutException(InfoText("bad room size").addValue("w", w).addValue("h", h));
    }
    // Multiplied as size_t after the check, so the product is exact.
    m_marks.assign(static_cast<size_t>(w) * static_cast<size_t>(h), nullptr);
    m_border.reset(ModelFactory::createBorder());
    // The border gets the field only after the grid exists.
    m_border->getRules()->takeField(this);
}

Field::~Field()
{
    // The border's rules unmask it on the way out; the grid must still exist.
    m_border.reset();
}

void Field::restoreMarks(const std::vector<Cube *> &marks)
{
    // An equal size lets the copy fill the grid exactly, without writing past its end.
    if (marks.size() != m_marks.size()) {
        throw LogicException(InfoText("marks of another field")
                                 .addValue("cells", static_cast<int>(marks.size())));
    }
    std::copy(marks.begin(), marks.end(), m_marks.begin());
}

#ifndef HEADER_SELECTLANG_H
#define HEADER_SELECTLANG_H

// A flag selector for one parameter ("lang" or "speech"): a column of rows
// of radio boxes, one per select_addFlag(value, picture) call of its script.
// A row takes flags until it is wider than 200 pixels; the flag that passes
// the width stays in that row and the next one starts a new row. The framed
// flag is the language in force, found as the texts find theirs: the
// parameter's value, else its language part (cs for cs_CZ), else English;
// speech without a value of its own follows "lang".

#include "widget/VBox.h"
#include "gengine/Scripter.h"

#include <string>
#include <vector>

class HBox;
class Path;

class SelectLang : public VBox, public Scripter {
    private:
        std::string m_param;
        HBox *m_row;
        std::vector<std::string> m_values;
    public:
        static constexpr int MAX_ROW_W = 200;

        /** Runs the script; its errors (and missing pictures) throw. */
        SelectLang(const std::string &param, const Path &script);
        ~SelectLang() override;

        /** Adds a flag for value; the picture is a data file name. */
        void addFlag(const std::string &value, const std::string &picture);
        /** The flag value of the language in force, "" when no flag stands for it. */
        std::string chosenValue() const;
};

#endif

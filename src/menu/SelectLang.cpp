/*
 * Builds the flag selector by running its script. Each select_addFlag call goes to addFlag, which
 * puts a FlagBox in the current row and records its value. Which flag is framed is worked out
 * while drawing: FlagBox::isChosen calls chosenValue against the current option, so no selection
 * is stored here.
 */
#include "menu/SelectLang.h"

#include "widget/HBox.h"
#include "widget/RadioBox.h"
#include "gengine/BaseException.h"
#include "gengine/LuaGuard.h"
#include "gengine/OptionAgent.h"
#include "gengine/Path.h"
#include "gengine/ScriptArgs.h"

#include <memory>

namespace {

/** select_addFlag(value, picture) */
int script_select_addFlag(lua_State *L)
{
    ScriptText value = checkText(L, 1);
    ScriptText picture = checkText(L, 2);
    SelectLang *select = static_cast<SelectLang *>(getLeader(L));
    return luaGuard(L, [&]() {
        select->addFlag(value.str(), picture.str());
        return 0;
    });
}

/** A flag framed when its selector says its language is the one in force. */
class FlagBox : public RadioBox {
    private:
        const SelectLang *m_select;
    public:
        FlagBox(const SelectLang *select, const std::string &param, const std::string &value,
            const Path &picture)
            : RadioBox(param, value, picture), m_select(select) {}
        // Compares with the selector's pick rather than with the raw option, so a value such as
        // cs_CZ frames the cs flag.
        bool isChosen() const override { return m_select->chosenValue() == getValue(); }
};

const char *const DEFAULT_LANG = "en";

}

SelectLang::SelectLang(const std::string &param, const Path &script)
    : m_param(param), m_row(new HBox())
{
    registerFunc("select_addFlag", script_select_addFlag);
    try {
        doFile(script);
    } catch (...) {
        delete m_row;
        throw;
    }
    // The last row, possibly empty, is part of the box too.
    addWidget(m_row);
    // Null marks the script as finished, so later addFlag calls throw and the destructor leaves
    // alone the row handed to the box.
    m_row = nullptr;
}

SelectLang::~SelectLang()
{
    delete m_row;
}

void SelectLang::addFlag(const std::string &value, const std::string &picture)
{
    if (!m_row) {
        throw LogicException(InfoText("flags are added only while the script runs")
                                 .addValue("value", value));
    }
    std::unique_ptr<RadioBox> flag(new FlagBox(this, m_param, value, Path::dataReadPath(picture)));
    flag->setTip(value);
    m_row->addWidget(flag.get());
    flag.release();
    m_values.push_back(value);
    if (m_row->getW() > MAX_ROW_W) {
        // The next row is allocated before the full one is handed over, so a failed allocation
        // leaves m_row still held here, where the constructor's catch frees it.
        std::unique_ptr<HBox> next(new HBox());
        addWidget(m_row);
        m_row = next.release();
    }
}

std::string SelectLang::chosenValue() const
{
    OptionAgent *options = OptionAgent::instance();
    std::string lang = options->getParam(m_param);
    if (lang.empty() && m_param == "speech") {
        lang = options->getParam("lang");
    }
    // Candidates are tried in order, and each one scans every value. With lang cs_CZ and values
    // {en, cs}, cs_CZ matches nothing and cs matches. Without an underscore, find gives npos and
    // the second candidate is the whole value.
    for (const std::string &candidate : {lang, lang.substr(0, lang.find('_')), std::string(DEFAULT_LANG)}) {
        for (const std::string &value : m_values) {
            if (!candidate.empty() && value == candidate) {
                return value;
            }
        }
    }
    return "";
}

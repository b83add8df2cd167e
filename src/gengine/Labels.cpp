/*
 * Reads the labels script into a dialog pack and answers label lookups from that pack. The
 * constructor registers label_text before running the script, so each call of it in the script
 * passes through addLabel. Lookups then ask the pack for the dialog of a name.
 */
#include "gengine/Labels.h"

#include "gengine/Dialog.h"
#include "gengine/LuaGuard.h"
#include "gengine/Path.h"
#include "gengine/ResDialogPack.h"
#include "gengine/ScriptArgs.h"

#include <memory>

namespace {

const char *const UNKNOWN_LABEL = "???";

/** label_text(name, lang, text) */
int script_label_text(lua_State *L)
{
    ScriptText name = checkText(L, 1);
    ScriptText lang = checkText(L, 2);
    ScriptText text = checkText(L, 3);
    // The leader is the Labels object whose constructor registered the function and runs the
    // script.
    Labels *labels = static_cast<Labels *>(getLeader(L));
    return luaGuard(L, [&]() {
        labels->addLabel(name.str(), lang.str(), text.str());
        return 0;
    });
}

}

Labels::Labels(const Path &file)
    : m_pack(new ResDialogPack())
{
    // Registered before doFile, because the script calls label_text while it runs.
    registerFunc("label_text", script_label_text);
    try {
        doFile(file);
    } catch (...) {
        // The destructor does not run for a half-built object.
        m_pack->removeAll();
        delete m_pack;
        throw;
    }
}

Labels::~Labels()
{
    m_pack->removeAll();
    delete m_pack;
}

void Labels::addLabel(const std::string &name, const std::string &lang, const std::string &text)
{
    // The unique_ptr frees the dialog if addRes throws. It is released only after the pack has
    // taken it, so the pointer has one owner at a time.
    std::unique_ptr<Dialog> label(new Dialog(lang, "", text));
    m_pack->addRes(name, label.get());
    label.release();
}

std::string Labels::getLabel(const std::string &name) const
{
    Dialog *label = m_pack->findDialogHard(name);
    return label ? label->getRawSubtitle() : UNKNOWN_LABEL;
}

std::string Labels::getFormatted(const std::string &name,
    const std::vector<std::string> &args) const
{
    Dialog *label = m_pack->findDialogHard(name);
    return label ? label->getSubtitle(args) : UNKNOWN_LABEL;
}

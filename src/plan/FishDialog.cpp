/*
 * Shows the dialog's subtitle, built from the script arguments, in its named colour through the
 * subtitle agent; an empty colour name or empty text shows nothing.
 */
#include "plan/FishDialog.h"

#include "plan/SubTitleAgent.h"

FishDialog::FishDialog(const std::string &lang, const std::string &soundfile,
    const std::string &subtitle, const std::string &fontName)
    : Dialog(lang, soundfile, subtitle), m_fontName(fontName)
{
}

void FishDialog::runSubtitle(const std::vector<std::string> &args) const
{
    if (m_fontName.empty()) {
        return;
    }
    std::string text = getSubtitle(args);
    if (!text.empty()) {
        SubTitleAgent::instance()->newSubtitle(text, m_fontName);
    }
}

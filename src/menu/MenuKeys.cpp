/*
 * Runs the keys page as a state. It keeps the picked row, whether a key is awaited, a status
 * message and the first shown row, and KeysInput drives it through its public methods. New
 * bindings are written as "key_" options and the rows are read back from KeyMap::current() when
 * drawn. The row geometry of drawOn (title, gap, rows, gap, message) is repeated by shownRows and
 * mouseButton, so the three must change together.
 */
#include "menu/MenuKeys.h"

#include "menu/KeysInput.h"
#include "gengine/Labels.h"

#include "effect/Font.h"
#include "effect/SurfaceTool.h"
#include "gengine/KeyMap.h"
#include "gengine/MouseStroke.h"
#include "gengine/OptionAgent.h"
#include "gengine/Path.h"

#include <algorithm>
#include <vector>

namespace {

const int FONT_SIZE = 14;
/** Each action's row is labelled by this prefix and the action's name. */
const std::string ACTION_LABEL = "keys_";
const int TOP = 4;
const int GAP = 4;

int screenSize(const char *name)
{
    // The value is clamped to 0..65535 so the layout arithmetic stays within int.
    return std::max(0, std::min(0xffff, OptionAgent::instance()->getInt(name, 0)));
}

int actionCount()
{
    return static_cast<int>(KeyMap::actions().size());
}

}

MenuKeys::MenuKeys()
    : m_font(new Font(Path::dataReadPath("font/font_menu.ttf"), FONT_SIZE)),
      m_labels(new Labels(Path::dataReadPath("script/labels.lua"))),
      m_selected(0), m_capturing(false), m_firstShown(0)
{
    registerDrawable(this);
    takeHandler(new KeysInput(this));
}

MenuKeys::~MenuKeys()
{
}

GameState *MenuKeys::createState()
{
    return new MenuKeys();
}

void MenuKeys::ownInitState()
{
    m_capturing = false;
    m_message.clear();
    // Each start clears any capture and message and scrolls the picked row into view for the
    // current screen height.
    keepSelectionShown();
}

std::string MenuKeys::selectedAction() const
{
    return KeyMap::actions()[m_selected].name;
}

std::string MenuKeys::actionLabel(const std::string &action) const
{
    return m_labels->getLabel(ACTION_LABEL + action);
}

std::string MenuKeys::rowText(int index) const
{
    const std::string action = KeyMap::actions()[index].name;
    return actionLabel(action) + ": " + KeyMap::current().describe(action);
}

int MenuKeys::rowHeight() const
{
    // The height is at least 1, because shownRows and mouseButton divide by it.
    return std::max(1, m_font->getHeight());
}

int MenuKeys::shownRows() const
{
    // The title above the rows, the message line below them.
    const int free = screenSize("screen_height") - 2 * TOP - 2 * GAP - 2 * rowHeight();
    // For example, a height of 180 with rows of 16 leaves 180 - 8 - 8 - 32 = 132, which gives 8
    // rows. The count is never below 1 and never more than there are actions.
    return std::max(1, std::min(actionCount(), free / rowHeight()));
}

void MenuKeys::keepSelectionShown()
{
    const int shown = shownRows();
    // The list scrolls as little as needed: with 8 rows shown from row 0, picking row 9 makes row
    // 2 the first. The clamp below keeps the window from running past the last action.
    if (m_selected < m_firstShown) {
        m_firstShown = m_selected;
    } else if (m_selected >= m_firstShown + shown) {
        m_firstShown = m_selected - shown + 1;
    }
    m_firstShown = std::max(0, std::min(m_firstShown, actionCount() - shown));
}

void MenuKeys::moveSelection(int delta)
{
    // The selection is clamped, not wrapped: PageDown from row 7 of 10 stops at row 9. Clearing
    // the message brings back the usage line.
    m_selected = std::max(0, std::min(actionCount() - 1, m_selected + delta));
    m_message.clear();
    keepSelectionShown();
}

void MenuKeys::startCapture()
{
    m_capturing = true;
    m_message = m_labels->getFormatted("keys_press", {"", actionLabel(selectedAction())});
}

bool MenuKeys::captureKey(const KeyStroke &stroke)
{
    const std::string action = selectedAction();
    // Only a bare Escape cancels. Escape with a modifier falls through and is refused as reserved.
    if (stroke.getKey() == SDLK_ESCAPE && stroke.getMod() == KMOD_NONE) {
        m_capturing = false;
        m_message.clear();
        return false;
    }
    if (stroke.getKey() <= SDLK_UNKNOWN || stroke.getKey() >= SDLK_LAST) {
        // A joystick button without a key, or a key SDL cannot name.
        return false;
    }
    const SDLKey key = static_cast<SDLKey>(stroke.getKey());
    const std::string label = KeyMap::keyLabel(key);
    // Any modifier makes the key reserved. Otherwise the result of conflictOf is used, where
    // "reserved" and the empty string are handled specially.
    const std::string holder = stroke.getMod() != KMOD_NONE
        ? "reserved"
        : KeyMap::current().conflictOf(action, key);
    if (holder == "reserved") {
        m_message = m_labels->getFormatted("keys_reserved", {"", label});
        // A refusal keeps the capture on, so the player can try another key.
        return false;
    }
    if (!holder.empty()) {
        m_message = m_labels->getFormatted("keys_taken", {"", label, actionLabel(holder)});
        return false;
    }
    m_capturing = false;
    // The key is stored under "key_" followed by the action's name, and the message then shows the
    // row's text.
    OptionAgent::instance()->storeParam("key_" + action, KeyMap::keyName(key));
    m_message = rowText(m_selected);
    return true;
}

void MenuKeys::restoreDefault()
{
    const std::string action = selectedAction();
    const KeyMap::Action &entry = KeyMap::actions()[m_selected];
    KeyMap::t_keys defaults;
    // The defaults are kept as text and parsed here only so that each key can be checked.
    KeyMap::parseKeys(entry.defaults, &defaults);
    // The defaults may be held by another action now; giving them back
    // must not break the map.
    for (SDLKey key : defaults) {
        const std::string holder = KeyMap::current().conflictOf(action, key);
        // The first default key held by another action stops the restore, and nothing is stored.
        if (!holder.empty()) {
            m_message = m_labels->getFormatted("keys_taken",
                {"", KeyMap::keyLabel(key), actionLabel(holder)});
            return;
        }
    }
    // The default text is stored as it is.
    OptionAgent::instance()->storeParam("key_" + action, entry.defaults);
    m_message = rowText(m_selected);
}

void MenuKeys::mouseButton(const MouseStroke &stroke)
{
    // Clicks are ignored while a key is awaited, so a click cannot change the row being bound.
    if (!stroke.isLeft() || m_capturing) {
        return;
    }
    // This is the same origin as the first row in drawOn. With rows of 16, top is 4 + 16 + 4 = 24,
    // and a click at y 60 lands on shown row (60 - 24) / 16 = 2.
    const int top = TOP + rowHeight() + GAP;
    const int y = stroke.getLoc().getY() - top;
    if (y < 0) {
        return;
    }
    const int row = y / rowHeight();
    // Clicks on the message line, or past the last action, end here.
    if (row >= shownRows() || m_firstShown + row >= actionCount()) {
        return;
    }
    if (m_firstShown + row == m_selected) {
        startCapture();
    } else {
        // Moving by the difference lands exactly on the clicked row.
        moveSelection(m_firstShown + row - m_selected);
    }
}

void MenuKeys::drawLine(SDL_Surface *screen, const std::string &text, int y,
    const SDL_Color &color) const
{
    if (text.empty()) {
        return;
    }
    // The text is rendered anew for every line on every frame, and the surface is freed after the
    // blit.
    SDL_Surface *surface = m_font->renderTextOutlined(text, color, 1);
    SDL_Rect rect;
    // The line is centred, and text wider than the screen starts at the left edge. The y value is
    // capped to fit a Sint16.
    rect.x = static_cast<Sint16>(std::max(0, (screen->w - surface->w) / 2));
    rect.y = static_cast<Sint16>(std::min(y, 0x7fff));
    SDL_BlitSurface(surface, nullptr, screen, &rect);
    SDL_FreeSurface(surface);
}

void MenuKeys::drawOn(SDL_Surface *screen)
{
    const SDL_Color veil = {0, 0, 0, 160};
    SurfaceTool::alphaFill(screen, nullptr, veil);
    const SDL_Color white = {255, 255, 255, 255};
    const SDL_Color yellow = {255, 255, 0, 255};
    const SDL_Color green = {0, 255, 0, 255};

    drawLine(screen, m_labels->getLabel("keys_title"), TOP, green);
    int y = TOP + rowHeight() + GAP;
    const int last = std::min(actionCount(), m_firstShown + shownRows());
    for (int i = m_firstShown; i < last; ++i) {
        // The picked row is marked by its arrows as well as by its colour.
        const bool picked = i == m_selected;
        drawLine(screen, picked ? "> " + rowText(i) + " <" : rowText(i), y,
            picked ? yellow : white);
        y += rowHeight();
    }
    // When there is no message, the line shows the usage help.
    const std::string status = m_message.empty() ? m_labels->getLabel("keys_usage") : m_message;
    drawLine(screen, status, y + GAP, green);
}

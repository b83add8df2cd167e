/*
 * Tests KeyMap in four areas: parsing and naming of key lists, the default action table used
 * without an engine, substitution of key names into texts, and remapping through key_ and joy_
 * options. Each remapping case builds its own EngineCore, sets values through its options and
 * reads KeyMap::current(). Warnings are captured and matched on the parameter name. A refused
 * value leaves the action at its default and is warned about once.
 */
#include "gengine/KeyMap.h"

#include "gengine/TestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testsupport::EngineCore;
using testsupport::captureLog;
using testsupport::contains;

TEST(KeyMapNames, KeyListsParseAndBadListsAreRefusedWhole)
{
    struct Case {
            const char *text;
            bool ok;
            KeyMap::t_keys keys;
    };
    // Names are case-insensitive and comma-separated, with optional spaces. keyN takes a raw
    // number that must name a real key, while a bare number is only a digit name. Function keys
    // run F1 to F15 with no leading zero. An empty item, a repeated key or any unknown name
    // refuses the whole list.
    const Case cases[] = {
        {"z", true, {SDLK_z}},
        {"Z", true, {SDLK_z}},
        {"minus, kp_minus", true, {SDLK_MINUS, SDLK_KP_MINUS}},
        {"F2", true, {SDLK_F2}},
        {"f15", true, {SDLK_F15}},
        {"space,return", true, {SDLK_SPACE, SDLK_RETURN}},
        {"kp7", true, {SDLK_KP7}},
        {"7", true, {SDLK_7}},
        {"key276", true, {SDLK_LEFT}},
        {"276", false, {}},
        {"key", false, {}},
        {"key0", false, {}},
        {"", false, {}},
        {",", false, {}},
        {"f0", false, {}},
        {"f16", false, {}},
        {"f02", false, {}},
        {"a,a", false, {}},
        {"a,nokey", false, {}},
        {"0x", false, {}},
        {"key323", false, {}},
        {"-1", false, {}},
        {"\xff\xfe", false, {}},
    };
    for (const Case &c : cases) {
        // Seeding the output with F9 shows that a refused list leaves it untouched rather than
        // clearing it.
        KeyMap::t_keys keys = {SDLK_F9};
        EXPECT_EQ(c.ok, KeyMap::parseKeys(c.text, &keys)) << c.text;
        EXPECT_EQ(c.ok ? c.keys : KeyMap::t_keys{SDLK_F9}, keys) << c.text;
    }
}

TEST(KeyMapNames, EveryKeyNameReadsBackAsItsKey)
{
    // Every key SDL defines must survive the round trip through its name. keyLabel is a separate,
    // capitalised text.
    for (int key = SDLK_UNKNOWN + 1; key < SDLK_LAST; ++key) {
        const std::string name = KeyMap::keyName(static_cast<SDLKey>(key));
        EXPECT_EQ(key, KeyMap::keyByName(name)) << name;
    }
    EXPECT_EQ("Space", KeyMap::keyLabel(SDLK_SPACE));
    EXPECT_EQ("I", KeyMap::keyLabel(SDLK_i));
    EXPECT_EQ("F10", KeyMap::keyLabel(SDLK_F10));
}

TEST(KeyMapDefaults, WithoutAnEngineTheDefaultsHoldAndNoKeyServesTwoActions)
{
    const KeyMap &map = KeyMap::current();
    EXPECT_EQ(SDLK_i, map.firstKey("small_up"));
    EXPECT_EQ(SDLK_a, map.firstKey("big_left"));
    // An action may hold several keys in order. An unknown action has SDLK_UNKNOWN as its first
    // key, and an unbound key has an empty action.
    EXPECT_EQ((KeyMap::t_keys{SDLK_PLUS, SDLK_EQUALS, SDLK_KP_PLUS}), map.keysOf("redo"));
    EXPECT_EQ("undo", map.actionOf(SDLK_KP_MINUS));
    EXPECT_EQ("", map.actionOf(SDLK_q));
    EXPECT_EQ(SDLK_UNKNOWN, map.firstKey("no_such_action"));
    EXPECT_EQ("Minus / Keypad -", map.describe("undo"));
    // The defaults must form a one-to-one table: each key of each action maps back to that action,
    // and none of them is reserved.
    for (const KeyMap::Action &action : KeyMap::actions()) {
        for (SDLKey key : map.keysOf(action.name)) {
            EXPECT_EQ(action.name, map.actionOf(key)) << action.name;
            EXPECT_FALSE(KeyMap::isReserved(key)) << action.name;
        }
    }
}

TEST(KeyMapDefaults, TextsNameTheKeysOfTheirActions)
{
    struct Case {
            const char *text;
            const char *shown;
    };
    // Only braces holding a known action name are replaced, by the same text describe gives.
    // Unknown names, empty braces and unmatched braces are kept as written.
    const Case cases[] = {
        {"{undo}: undo", "Minus / Keypad -: undo"},
        {"{switch}{help}", "SpaceF1"},
        {"{small_up} {small_left} {small_down} {small_right}", "I J K L"},
        {"{nope} and {} stay", "{nope} and {} stay"},
        {"open { brace", "open { brace"},
        {"}{save}{", "}F2{"},
        {"", ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.shown, KeyMap::current().withKeys(c.text)) << c.text;
    }
}

TEST(KeyMapParams, ValuesAreTakenOrRefusedWithAWarningNamingTheParameter)
{
    struct Case {
            const char *param;
            const char *value;
            const char *action;
            KeyMap::t_keys keys;
            bool warned;
    };
    // Each refused value keeps the defaults. For example, switch refuses i, which small_up holds,
    // and also escape, f11 and tab; up takes kp8 alone but refuses the list up,kp8.
    const Case cases[] = {
        {"key_undo", "z", "undo", {SDLK_z}, false},
        {"key_undo", "z, u", "undo", {SDLK_z, SDLK_u}, false},
        {"key_undo", "nonsense", "undo", {SDLK_MINUS, SDLK_KP_MINUS}, true},
        {"key_switch", "i", "switch", {SDLK_SPACE}, true},
        {"key_switch", "escape", "switch", {SDLK_SPACE}, true},
        {"key_switch", "f11", "switch", {SDLK_SPACE}, true},
        {"key_switch", "tab", "switch", {SDLK_SPACE}, true},
        {"key_up", "up,kp8", "up", {SDLK_UP}, true},
        {"key_up", "kp8", "up", {SDLK_KP8}, false},
        {"key_help", "f1,h", "help", {SDLK_F1}, true},
    };
    for (const Case &c : cases) {
        EngineCore core;
        // The capture spans both setParam and the following current(), so a warning raised at
        // either point counts.
        const std::string log = captureLog([&]() {
            core.options()->setParam(c.param, c.value);
            KeyMap::current();
        },
            LOG_LEVEL_WARNING);
        EXPECT_EQ(c.keys, KeyMap::current().keysOf(c.action)) << c.param << "=" << c.value;
        EXPECT_EQ(c.warned, contains(log, std::string("param='") + c.param + "'"))
            << c.param << "=" << c.value << ": " << log;
    }
}

TEST(KeyMapParams, TwoActionsMaySwapTheirKeysAndARefusedValueWarnsOnlyOnce)
{
    EngineCore core;
    // Both values are set before the map is read, so the two keys are exchanged as a whole and
    // neither action is refused.
    core.options()->setParam("key_switch", "i");
    core.options()->setParam("key_small_up", "space");
    EXPECT_EQ(SDLK_i, KeyMap::current().firstKey("switch"));
    EXPECT_EQ(SDLK_SPACE, KeyMap::current().firstKey("small_up"));

    // w belongs to another action, so save keeps F2. Its warning was already logged when the value
    // was set, so reading the map again neither warns nor raises the version.
    core.options()->setParam("key_save", "w");
    const int version = KeyMap::version();
    const std::string again = captureLog([]() { KeyMap::current(); }, LOG_LEVEL_WARNING);
    EXPECT_EQ("", again) << "the refusal was told when the value came";
    EXPECT_EQ(version, KeyMap::version());
    EXPECT_EQ(SDLK_F2, KeyMap::current().firstKey("save"));

    core.options()->setParam("key_save", "");
    EXPECT_GT(KeyMap::version(), version);
}

TEST(KeyMapParams, ARefusedValueThatFallsBackOntoAnotherValueRefusesThatOneToo)
{
    EngineCore core;
    // "switch" cannot have "w" (the big fish's), so it falls back to Space,
    // which "save" had taken: "save" falls back to F2 in turn.
    core.options()->setParam("key_switch", "w");
    core.options()->setParam("key_save", "space");
    const KeyMap &map = KeyMap::current();
    EXPECT_EQ(SDLK_SPACE, map.firstKey("switch"));
    EXPECT_EQ(SDLK_F2, map.firstKey("save"));
}

TEST(KeyMapParams, ConflictsNameTheHolder)
{
    EngineCore core;
    core.options()->setParam("key_undo", "z");
    const KeyMap &map = KeyMap::current();
    // conflictOf names the action that holds a key. It is empty for the asking action's own key
    // and for a key freed by remapping, and it answers "reserved" for reserved keys and for any
    // key asked about by an unknown action.
    EXPECT_EQ("undo", map.conflictOf("redo", SDLK_z));
    EXPECT_EQ("", map.conflictOf("undo", SDLK_z)) << "its own key is no conflict";
    EXPECT_EQ("", map.conflictOf("redo", SDLK_MINUS)) << "undo gave it up";
    EXPECT_EQ("reserved", map.conflictOf("redo", SDLK_ESCAPE));
    EXPECT_EQ("reserved", map.conflictOf("redo", SDLK_LSHIFT));
    EXPECT_EQ("reserved", map.conflictOf("no_such_action", SDLK_q));
}

TEST(KeyMapParams, PadButtonsAreRemappedAndBadOnesRefused)
{
    struct Case {
            const char *param;
            const char *value;
            const char *action;
            int button;
            bool warned;
    };
    // Buttons accept decimal or hex numbers. Negative, too large or non-numeric values keep the
    // default, and redo also refuses 14.
    const Case cases[] = {
        {"joy_undo", "3", "undo", 3, false},
        {"joy_escape", "0x07", "escape", 7, false},
        {"joy_undo", "-1", "undo", 16, true},
        {"joy_undo", "256", "undo", 16, true},
        {"joy_undo", "three", "undo", 16, true},
        {"joy_redo", "14", "redo", 17, true},
    };
    for (const Case &c : cases) {
        EngineCore core;
        const std::string log = captureLog([&]() {
            core.options()->setParam(c.param, c.value);
            KeyMap::current();
        },
            LOG_LEVEL_WARNING);
        const KeyMap &map = KeyMap::current();
        EXPECT_EQ(c.button, map.padButton(c.action)) << c.param << "=" << c.value;
        // padActionOf must agree with padButton, so each button leads back to its action.
        EXPECT_EQ(c.action, map.padActionOf(c.button)) << c.param << "=" << c.value;
        EXPECT_EQ(c.warned, contains(log, std::string("param='") + c.param + "'")) << log;
    }
}

}

// Runs the shipped menu and demo scripts of data/ against recording stand-ins
// of the functions the engine registers for them, and checks what they ask
// for: every label the program uses exists in every offered language, the
// flags and demo pictures exist, and each demo's plan runs to its end
// speaking only dialogs it defined, with their speech files present.
#include "gengine/KeyMap.h"
#include "gengine/ScriptState.h"
#include "gengine/BaseException.h"

#include "SDL_ttf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <dirent.h>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

extern "C" {
#include "lauxlib.h"
}

namespace {

// Root of the source tree, taken from the TIDEPOOL_SOURCE_DIR environment variable; without it the
// current directory is used, so the tests must then run from the source root for every data path
// below to resolve.
std::string sourceDir()
{
    const char *dir = getenv("TIDEPOOL_SOURCE_DIR");
    return dir ? dir : ".";
}

std::string dataDir()
{
    return sourceDir() + "/data";
}

// True only for an existing regular file; a directory, a missing path or any failed stat gives
// false.
bool isFile(const std::string &path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

/** Width and height from a PNG header; (0, 0) when it is no PNG. */
std::pair<int, int> pngSize(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    unsigned char head[24] = {0};
    // A file shorter than 24 bytes leaves the stream failed, which the check below turns into (0,
    // 0), just as for a wrong signature.
    in.read(reinterpret_cast<char *>(head), sizeof(head));
    static const unsigned char magic[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!in || !std::equal(magic, magic + 8, head)) {
        return {0, 0};
    }
    // PNG stores numbers big-endian; after the 8-byte signature come a 4-byte chunk length and the
    // 4-byte IHDR type, so width starts at offset 16 and height at 20. Example: bytes 00 00 01 40
    // at offset 16 give a width of 320.
    auto word = [&head](int at) {
        return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3];
    };
    return {word(16), word(20)};
}

// One language's version of a dialog line as dialog_addDialog recorded it; font and text are empty
// strings when the script leaves them out.
struct DialogEntry {
        std::string lang, sound, font, text;
};

/** Everything the scripts of one run asked for. */
struct Record {
        // A later label_text call for the same name and language overwrites the earlier text.
        std::map<std::string, std::map<std::string, std::string>> labels; // name -> lang -> text
        std::vector<std::pair<std::string, std::string>> flags;           // value, picture
        std::map<std::string, std::vector<DialogEntry>> dialogs;
        std::set<std::string> fonts;
        // Registry references to the planned Lua functions, in planning order; they stay valid
        // only while the ScriptState that made them lives, so a plan must be run on that same
        // state.
        std::vector<int> plan;
        std::vector<std::string> displayed;
        std::vector<std::string> music;
        // Actor number and dialog name of each model_talk call, in call order.
        std::vector<std::pair<int, std::string>> talks;
        std::vector<std::string> errors;
};

Record *g_record = nullptr;

// The stand-ins read and check all their arguments before any C++ object
// exists, since a Lua argument error unwinds with longjmp.
int stub_label_text(lua_State *L)
{
    const char *name = luaL_checkstring(L, 1);
    const char *lang = luaL_checkstring(L, 2);
    const char *text = luaL_checkstring(L, 3);
    g_record->labels[name][lang] = text;
    return 0;
}

// Kept in call order and with duplicates, so the flag test can catch a value offered twice.
int stub_select_addFlag(lua_State *L)
{
    const char *value = luaL_checkstring(L, 1);
    const char *picture = luaL_checkstring(L, 2);
    g_record->flags.emplace_back(value, picture);
    return 0;
}

// Loads the named file relative to data/ and runs it at once in the calling state; a load failure
// is raised again as a Lua error that carries the loader's message.
int stub_file_include(lua_State *L)
{
    const char *name = luaL_checkstring(L, 1);
    int failed;
    {
        // The block ends the string's life before lua_error below, which unwinds with longjmp and
        // would skip its destructor.
        std::string path = dataDir() + "/" + name;
        failed = luaL_loadfile(L, path.c_str());
    }
    if (failed) {
        return lua_error(L);
    }
    lua_call(L, 0, 0);
    return 0;
}

// Keeps a registry reference to each planned function instead of running it; demoTimeline and the
// demo test call them later through that reference with a growing count.
int stub_game_planAction(lua_State *L)
{
    luaL_checktype(L, 1, LUA_TFUNCTION);
    lua_pushvalue(L, 1);
    int ref = luaL_ref(L, LUA_REGISTRYINDEX);
    g_record->plan.push_back(ref);
    return 0;
}

// Only the font name is recorded; the three colour components must be integers from 0 to 255, so a
// component of 256 stops the run with "colour out of range".
int stub_dialog_addFont(lua_State *L)
{
    const char *name = luaL_checkstring(L, 1);
    for (int i = 2; i <= 4; ++i) {
        lua_Integer c = luaL_checkinteger(L, i);
        if (c < 0 || c > 255) {
            return luaL_error(L, "colour out of range");
        }
    }
    g_record->fonts.insert(name);
    return 0;
}

// Entries accumulate per dialog name, one per call; sound is required but may be an empty string,
// which the demo test accepts as having no speech file.
int stub_dialog_addDialog(lua_State *L)
{
    const char *name = luaL_checkstring(L, 1);
    const char *lang = luaL_checkstring(L, 2);
    const char *sound = luaL_checkstring(L, 3);
    const char *font = luaL_optstring(L, 4, "");
    const char *text = luaL_optstring(L, 5, "");
    g_record->dialogs[name].push_back(DialogEntry{lang, sound, font, text});
    return 0;
}

// The optional third and fourth arguments are only type-checked against their defaults of 75 and
// 0; their values are dropped.
int stub_model_talk(lua_State *L)
{
    lua_Integer actor = luaL_checkinteger(L, 1);
    const char *name = luaL_checkstring(L, 2);
    luaL_optinteger(L, 3, 75);
    luaL_optinteger(L, 4, 0);
    g_record->talks.emplace_back(static_cast<int>(actor), name);
    return 0;
}

// Serves as game_isPlanning, dialog_isDialog and model_isTalking, so every such query in a script
// answers false.
int stub_false(lua_State *L)
{
    lua_pushboolean(L, 0);
    return 1;
}

int stub_nothing(lua_State *)
{
    return 0;
}

// Every option reads as nil, so scripts take whatever they do for an unset option.
int stub_options_getParam(lua_State *L)
{
    luaL_checkstring(L, 1);
    lua_pushnil(L);
    return 1;
}

// The two coordinates must be integers but are not kept; only the picture path is recorded, in
// display order.
int stub_demo_display(lua_State *L)
{
    const char *picture = luaL_checkstring(L, 1);
    luaL_checkinteger(L, 2);
    luaL_checkinteger(L, 3);
    g_record->displayed.push_back(picture);
    return 0;
}

int stub_sound_playMusic(lua_State *L)
{
    const char *file = luaL_checkstring(L, 1);
    g_record->music.push_back(file);
    return 0;
}

/** Runs one data script with the stand-ins; returns the script error or "". */
std::string runScript(ScriptState &script, Record &record, const std::string &file)
{
    g_record = &record;
    script.registerFunc("file_include", stub_file_include);
    script.registerFunc("label_text", stub_label_text);
    script.registerFunc("select_addFlag", stub_select_addFlag);
    script.registerFunc("game_planAction", stub_game_planAction);
    script.registerFunc("game_isPlanning", stub_false);
    script.registerFunc("game_killPlan", stub_nothing);
    script.registerFunc("dialog_isDialog", stub_false);
    script.registerFunc("dialog_addFont", stub_dialog_addFont);
    script.registerFunc("dialog_addDialog", stub_dialog_addDialog);
    script.registerFunc("model_isTalking", stub_false);
    script.registerFunc("model_talk", stub_model_talk);
    script.registerFunc("model_killSound", stub_nothing);
    script.registerFunc("sound_playMusic", stub_sound_playMusic);
    script.registerFunc("sound_stopMusic", stub_nothing);
    script.registerFunc("options_getParam", stub_options_getParam);
    script.registerFunc("demo_display", stub_demo_display);
    try {
        // With the stock loaders removed, a data script can load other files only through
        // file_include, which resolves names under data/.
        script.doString("dofile = nil; loadfile = nil");
        // The name is quoted as a Lua string literal, so any character in the path reaches
        // file_include unchanged.
        script.doString(std::string("file_include(") + ScriptState::toLuaString(file) + ")");
    } catch (BaseException &e) {
        return e.what();
    }
    return "";
}

// Returns every entry, including "." and ".." and subdirectories, in readdir order; a directory
// that cannot be opened yields an empty list.
std::vector<std::string> listDir(const std::string &dir)
{
    std::vector<std::string> names;
    if (DIR *d = opendir(dir.c_str())) {
        while (struct dirent *entry = readdir(d)) {
            names.push_back(entry->d_name);
        }
        closedir(d);
    }
    return names;
}

/** Label names the program asks for by a literal, found in the sources. */
std::set<std::string> labelsUsedInSources()
{
    // Names taken by hand, in addition to those the regular expressions below find.
    std::set<std::string> used = {
        "help",
        "menu_sound",
        "menu_music",
        "menu_lang",
        "menu_speech",
        "menu_subtitles",
        "menu_back",
        "solver_better",
        "solver_equals",
        "solver_worse",
    };
    // The keys page labels every action of the key map by its name.
    for (const KeyMap::Action &action : KeyMap::actions()) {
        used.insert(std::string("keys_") + action.name);
    }
    // Group 2 is the literal first argument of getLabel or getFormatted; for example getLabel(
    // "menu_back" ) yields menu_back.
    std::regex call("(getLabel|getFormatted)\\s*\\(\\s*\"([A-Za-z0-9_]+)\"");
    // Applied only to files in src/menu, where any quoted literal of the form menu_... or
    // solver_... counts as a label, for example "menu_sound".
    std::regex tip("\"((menu|solver)_[a-z_]+)\"");
    std::string menuDir = sourceDir() + "/src/menu";
    for (const char *folder : {"menu", "widget", "level", "game", "plan"}) {
        std::string dir = sourceDir() + "/src/" + folder;
        for (const std::string &name : listDir(dir)) {
            // Only .cpp files are scanned; headers, and names shorter than four characters, are
            // skipped.
            if (name.size() < 4 || name.compare(name.size() - 4, 4, ".cpp") != 0) {
                continue;
            }
            std::ifstream in(dir + "/" + name);
            std::stringstream text;
            text << in.rdbuf();
            std::string code = text.str();
            for (std::sregex_iterator it(code.begin(), code.end(), call), end; it != end; ++it) {
                used.insert((*it)[2]);
            }
            // Both paths are built from the same sourceDir, so this matches exactly the src/menu
            // folder.
            if (dir == menuDir) {
                for (std::sregex_iterator it(code.begin(), code.end(), tip), end; it != end; ++it) {
                    used.insert((*it)[1]);
                }
            }
        }
    }
    return used;
}

// Runs a script only for its select_addFlag calls; a script error counts as a non-fatal failure,
// and the partly filled record is still returned.
Record readFlags(const std::string &file)
{
    ScriptState script;
    Record record;
    EXPECT_EQ("", runScript(script, record, file));
    return record;
}

/** What a demo shows and says, in order: "CYCLE picture" and "CYCLE
    actor:line", each at the cycle of its plan on which it starts (the
    first picture, shown while the script runs, at cycle 0). The stand-in
    fish stop talking at once, so a line takes two cycles here. */
std::vector<std::string> demoTimeline(const std::string &file)
{
    ScriptState script;
    Record record;
    std::vector<std::string> events;
    std::string error = runScript(script, record, file);
    if (!error.empty()) {
        return {error};
    }
    // Indexes of the first picture and the first line not yet written to events; each call of note
    // appends everything recorded since its previous call, stamped with the cycle it is given.
    std::size_t shown = 0;
    std::size_t spoken = 0;
    auto note = [&](int cycle) {
        for (; shown < record.displayed.size(); ++shown) {
            events.push_back(std::to_string(cycle) + " " + record.displayed[shown]);
        }
        for (; spoken < record.talks.size(); ++spoken) {
            events.push_back(std::to_string(cycle) + " " + std::to_string(record.talks[spoken].first) + ":"
                + record.talks[spoken].second);
        }
    };
    // Pictures and lines recorded while the script itself ran are stamped with cycle 0.
    note(0);
    int cycle = 0;
    // Plan steps run one after another; each is called with count 0, 1, 2 … until it returns true,
    // and every call uses one cycle. Example: a step that finishes on its third call takes cycles
    // c, c+1 and c+2, and the next step starts at c+3. The cap of 100000 cycles applies across all
    // steps, so a step that never finishes cannot hang the test.
    for (std::size_t i = 0; i < record.plan.size() && cycle < 100000; ++i) {
        for (int count = 0; cycle < 100000; ++count) {
            bool done = script.callCommand(record.plan[i], count);
            note(cycle++);
            if (done) {
                break;
            }
        }
    }
    // The end stamp is the cycle after the last call, so an empty plan gives "0 end".
    events.push_back(std::to_string(cycle) + " end");
    return events;
}

} // namespace

TEST(DataScriptTest, FlagListsOfferPicturesOfOneSizeAndDistinctValues)
{
    for (const std::string file : {"script/select_lang.lua", "script/select_speech.lua"}) {
        SCOPED_TRACE(file);
        Record record = readFlags(file);
        ASSERT_GE(record.flags.size(), 2u);
        std::set<std::string> values;
        // A missing or non-PNG first picture gives (0, 0); the per-flag size check below then
        // reports it as well.
        std::pair<int, int> first = pngSize(dataDir() + "/" + record.flags[0].second);
        for (const auto &flag : record.flags) {
            EXPECT_TRUE(values.insert(flag.first).second) << "twice: " << flag.first;
            std::pair<int, int> size = pngSize(dataDir() + "/" + flag.second);
            EXPECT_GT(size.first, 0) << flag.second << " is missing or no PNG";
            EXPECT_EQ(first, size) << flag.second << " differs in size from the first flag";
        }
    }
}

TEST(DataScriptTest, EveryUsedLabelExistsInEveryOfferedLanguage)
{
    ScriptState script;
    Record record;
    ASSERT_EQ("", runScript(script, record, "script/labels.lua"));
    Record langs = readFlags("script/select_lang.lua");
    ASSERT_FALSE(langs.flags.empty());
    // Each name must have non-empty text under every language value the language menu offers;
    // operator[] inserts an empty entry for an absent name or language, which the check reports as
    // missing.
    for (const std::string &name : labelsUsedInSources()) {
        for (const auto &flag : langs.flags) {
            const std::string &text = record.labels[name][flag.first];
            EXPECT_FALSE(text.empty()) << "label " << name << " has no text in " << flag.first;
        }
    }
    // The pedometer fills in the best solution's moves and author; "better"
    // is also shown when no best solution is known, so it may name neither.
    for (const auto &byLang : record.labels["solver_better"]) {
        // solver_better must contain no % at all, in every language that defines it.
        EXPECT_EQ(std::string::npos, byLang.second.find('%')) << byLang.first;
    }
    for (const std::string name : {"solver_equals", "solver_worse"}) {
        for (const auto &byLang : record.labels[name]) {
            // Each language that defines these labels must include the %1 placeholder; a language
            // lacking the label altogether is caught by the loop above instead.
            EXPECT_NE(std::string::npos, byLang.second.find("%1")) << name << " " << byLang.first;
        }
    }
}

TEST(DataScriptTest, HelpTextFitsTheDisplay)
{
    ScriptState script;
    Record record;
    ASSERT_EQ("", runScript(script, record, "script/labels.lua"));
    std::string font = dataDir() + "/font/font_menu.ttf";
    if (!isFile(font)) {
        GTEST_SKIP() << "the build puts the fonts in place";
    }
    // The checks below measure at 14 points: each line plus 2 pixels must fit in 300 pixels of
    // width, and the line heights, each plus 2, must add up to at most 240. Example: 12 lines of
    // height 18 take 12 × 20 = 240, which just fits.
    ASSERT_EQ(0, TTF_Init());
    TTF_Font *menuFont = TTF_OpenFont(font.c_str(), 14);
    ASSERT_NE(nullptr, menuFont);
    std::vector<std::pair<std::string, std::string>> helps;
    for (const char *name : {"help", "help_map"}) {
        ASSERT_FALSE(record.labels[name].empty()) << name;
        for (const auto &byLang : record.labels[name]) {
            // As the screen shows it: with the default keys in place.
            helps.push_back(std::make_pair(std::string(name) + " " + byLang.first,
                KeyMap::current().withKeys(byLang.second)));
        }
    }
    for (const auto &byLang : helps) {
        // A brace left after withKeys marks a key placeholder that was not filled.
        EXPECT_EQ(std::string::npos, byLang.second.find('{')) << byLang.first;
        std::istringstream lines(byLang.second);
        std::string line;
        int height = 0;
        while (std::getline(lines, line)) {
            int w = 0, h = 0;
            // An empty line is measured as a single space, so it still adds a line's height.
            ASSERT_EQ(0, TTF_SizeUTF8(menuFont, line.empty() ? " " : line.c_str(), &w, &h));
            EXPECT_LE(w + 2, 300) << byLang.first << ": too wide: " << line;
            height += h + 2;
        }
        EXPECT_LE(height, 240) << byLang.first;
    }
    TTF_CloseFont(menuFont);
    TTF_Quit();
}

TEST(DataScriptTest, DemosPlanToTheirEndWithWhatTheyDefine)
{
    std::vector<std::string> demos = {"script/share/demo_intro.lua", "script/share/demo_ending.lua"};
    // Every file in script/share named poster_...lua is checked, in addition to the intro and the
    // ending.
    for (const std::string &name : listDir(dataDir() + "/script/share")) {
        if (name.compare(0, 7, "poster_") == 0 && name.size() > 4 && name.compare(name.size() - 4, 4, ".lua") == 0) {
            demos.push_back("script/share/" + name);
        }
    }
    ASSERT_GE(demos.size(), 4u) << "the intro, the ending and at least two posters";
    for (const std::string &file : demos) {
        SCOPED_TRACE(file);
        ScriptState script;
        Record record;
        ASSERT_EQ("", runScript(script, record, file));
        // The first picture is shown while the script runs, so the screen
        // has the picture's size from the demo's first frame on.
        ASSERT_FALSE(record.displayed.empty());
        EXPECT_FALSE(record.plan.empty());
        int steps = 0;
        for (std::size_t i = 0; i < record.plan.size(); ++i) {
            int count = 0;
            bool done = false;
            // The limit of 100000 calls is shared by all steps of the file; a step cut off by it
            // then fails the ASSERT_TRUE below.
            while (!done && steps < 100000) {
                ASSERT_NO_THROW(done = script.callCommand(record.plan[i], count));
                ++count;
                ++steps;
            }
            ASSERT_TRUE(done) << "planned step " << i << " never ends";
        }
        // The first picture must be 320 by 240, and every later one must have the same size, so
        // the screen size never changes during a demo.
        std::pair<int, int> first = pngSize(dataDir() + "/" + record.displayed[0]);
        EXPECT_EQ(std::make_pair(320, 240), first) << record.displayed[0];
        for (const std::string &picture : record.displayed) {
            EXPECT_EQ(first, pngSize(dataDir() + "/" + picture)) << picture;
        }
        for (const std::string &music : record.music) {
            EXPECT_TRUE(isFile(dataDir() + "/" + music)) << "missing " << music;
        }
        ASSERT_FALSE(record.talks.empty());
        for (const auto &talk : record.talks) {
            // operator[] gives an empty list for a dialog that was never defined, and the language
            // check below then fails for it.
            const std::vector<DialogEntry> &entries = record.dialogs[talk.second];
            std::set<std::string> langs;
            for (const DialogEntry &entry : entries) {
                langs.insert(entry.lang);
                EXPECT_FALSE(entry.text.empty()) << talk.second << " " << entry.lang;
                // The entry's font must have been defined by dialog_addFont; an omitted font is
                // "", which fails unless "" itself was added.
                EXPECT_EQ(1u, record.fonts.count(entry.font)) << talk.second << ": no colour " << entry.font;
                EXPECT_TRUE(entry.sound.empty() || isFile(dataDir() + "/" + entry.sound))
                    << talk.second << ": missing " << entry.sound;
            }
            // Each spoken dialog must exist in exactly these three languages; a missing or an
            // extra language fails.
            EXPECT_EQ((std::set<std::string>{"cs", "de", "en"}), langs) << talk.second;
        }
    }
}

// The slides of the intro, the ending and the posters are planned by one
// helper; each shows the same pictures and speaks the same lines on the same
// cycles as the scripts did when each planned its own.
TEST(DataScriptTest, DemosKeepTheirSlidesAndTiming)
{
    // Cycles as demoTimeline counts them; for example poster_first_steps shows its picture at 0,
    // starts its one line at 6 and ends at 19.
    const std::map<std::string, std::vector<std::string>> expected = {
        {"script/share/demo_intro.lua", {"0 images/demo/intro_1.png", "11 0:intro-tide", "13 1:intro-sea", "21 images/demo/intro_2.png", "28 0:intro-small", "30 1:intro-big", "38 images/demo/intro_3.png", "45 0:intro-head", "47 1:intro-under", "55 images/demo/intro_4.png", "62 0:intro-out", "64 1:intro-together", "82 end"}},
        {"script/share/demo_ending.lua", {"0 images/demo/ending_1.png", "11 0:ending-sea", "13 1:ending-pools", "21 images/demo/ending_2.png", "28 0:ending-home", "30 1:ending-tide", "93 images/demo/ending_credits_1.png", "145 images/demo/ending_credits_2.png", "197 images/demo/ending_credits_3.png", "249 images/demo/ending_credits_4.png", "301 images/demo/ending_credits_5.png", "353 images/demo/ending_credits_6.png", "405 end"}},
        {"script/share/poster_first_steps.lua", {"0 images/demo/poster_first_steps.png", "6 0:poster-first-steps", "19 end"}},
        {"script/share/poster_steel_gate.lua", {"0 images/demo/poster_steel_gate.png", "6 1:poster-steel-big", "8 0:poster-steel-small", "21 end"}},
    };
    for (const auto &demo : expected) {
        EXPECT_EQ(demo.second, demoTimeline(demo.first)) << demo.first;
    }
}

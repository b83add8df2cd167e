/*
 * Implements the tool's check command. MapReader runs the world map script with the game's four
 * map functions, collecting the levels in the order they were added, then the ending, with each
 * level's data file and best move count. For each level, checkLevel loads it in the headless
 * engine, replays solutions/CODENAME.txt, and requires a solved room and a matching best count. It
 * can also ask the solver for something shorter and check the hint from every prefix. run prints
 * one table row per level and returns PASSED, FAILED or BAD_MAP.
 */
#include "Check.h"

#include "Headless.h"
#include "ToolArgs.h"

#include "level/HintFinder.h"
#include "level/Level.h"
#include "level/Room.h"
#include "level/Solver.h"

#include "gengine/BaseException.h"
#include "gengine/LuaGuard.h"
#include "gengine/OptionAgent.h"
#include "gengine/Path.h"
#include "gengine/ScriptArgs.h"
#include "gengine/Scripter.h"

#include <fstream>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>

namespace {

// bestMoves stays -1 until node_bestSolution names the level, and ending marks the one ending
// level.
struct MapLevel {
        std::string codename;
        std::string datafile;
        int bestMoves = -1;
        bool ending = false;
};

/**
 * Reads the world map file with the four functions the game's map reader
 * registers, keeping only what the check needs: the levels in the order
 * they were added, their data files and best solution counts. The same
 * mistakes the game refuses are refused here.
 */
class MapReader : public Scripter {
    private:
        std::vector<MapLevel> m_levels;
        bool m_hasEnding = false;
        MapLevel m_ending;
    public:
        MapReader();
        void addNode(const std::string &parent, const std::string &codename, const std::string &datafile);
        void setEnding(const std::string &codename, const std::string &datafile);
        void bestSolution(const std::string &codename, int moves, const std::string &author);
        /** The tree's levels, then the ending. */
        std::vector<MapLevel> levels() const;
};

// The description is only type-checked (four strings) and then dropped.
int script_worldmap_addDesc(lua_State *L)
{
    for (int arg = 1; arg <= 4; ++arg) {
        checkText(L, arg);
    }
    return 0;
}

// Arguments 4 and 5 must be integers and 7 may be text, but none of them is kept; only the parent,
// code name and data file reach the reader.
int script_branch_addNode(lua_State *L)
{
    ScriptText parent = checkText(L, 1);
    ScriptText codename = checkText(L, 2);
    ScriptText datafile = checkText(L, 3);
    checkInt(L, 4);
    checkInt(L, 5);
    optText(L, 7, "");
    MapReader *reader = static_cast<MapReader *>(getLeader(L));
    return luaGuard(L, [&]() {
        reader->addNode(parent.str(), codename.str(), datafile.str());
        return 0;
    });
}

int script_branch_setEnding(lua_State *L)
{
    ScriptText codename = checkText(L, 1);
    ScriptText datafile = checkText(L, 2);
    optText(L, 3, "");
    MapReader *reader = static_cast<MapReader *>(getLeader(L));
    return luaGuard(L, [&]() {
        reader->setEnding(codename.str(), datafile.str());
        return 0;
    });
}

int script_node_bestSolution(lua_State *L)
{
    ScriptText codename = checkText(L, 1);
    const int moves = checkInt(L, 2);
    ScriptText author = checkText(L, 3);
    MapReader *reader = static_cast<MapReader *>(getLeader(L));
    return luaGuard(L, [&]() {
        // A count this large cannot be any solution's length here.
        const int count = moves < -1 || moves > 1000000000 ? -2 : moves;
        reader->bestSolution(codename.str(), count, author.str());
        return 0;
    });
}

MapReader::MapReader()
{
    registerFunc("worldmap_addDesc", script_worldmap_addDesc);
    registerFunc("branch_addNode", script_branch_addNode);
    registerFunc("branch_setEnding", script_branch_setEnding);
    registerFunc("node_bestSolution", script_node_bestSolution);
}

void MapReader::addNode(const std::string &parent, const std::string &codename, const std::string &datafile)
{
    // The first node is accepted whatever its parent is; after it, an empty parent is refused as a
    // second root, and any other parent must already be in the tree.
    if (parent.empty() && !m_levels.empty()) {
        throw LogicException(InfoText("there is a one root node already")
                                 .addValue("root", m_levels.front().codename)
                                 .addValue("new_node", codename));
    }
    if (!parent.empty() && !m_levels.empty()) {
        bool found = false;
        for (const MapLevel &level : m_levels) {
            found = found || level.codename == parent;
        }
        if (!found) {
            throw LogicException(InfoText("there is no such parent node")
                                     .addValue("parent", parent)
                                     .addValue("new_node", codename));
        }
    }
    for (const MapLevel &level : m_levels) {
        if (level.codename == codename) {
            throw LogicException(InfoText("level code name is used twice").addValue("codename", codename));
        }
    }
    // A code name must not repeat, whether in the tree or as the ending.
    if (m_hasEnding && m_ending.codename == codename) {
        throw LogicException(InfoText("level code name is used twice").addValue("codename", codename));
    }
    MapLevel level;
    level.codename = codename;
    level.datafile = datafile;
    m_levels.push_back(level);
}

void MapReader::setEnding(const std::string &codename, const std::string &datafile)
{
    // Only the tree is checked here; a second call replaces the earlier ending.
    for (const MapLevel &level : m_levels) {
        if (level.codename == codename) {
            throw LogicException(InfoText("level code name is used twice").addValue("codename", codename));
        }
    }
    m_hasEnding = true;
    m_ending = MapLevel();
    m_ending.codename = codename;
    m_ending.datafile = datafile;
    m_ending.ending = true;
}

// A code name that is only the ending's throws "there is no such node".
void MapReader::bestSolution(const std::string &codename, int moves, const std::string &author)
{
    // As in the game, only the tree is searched: the ending holds no count.
    for (MapLevel &level : m_levels) {
        if (level.codename == codename) {
            level.bestMoves = moves;
            return;
        }
    }
    throw LogicException(InfoText("there is no such node")
                             .addValue("codename", codename)
                             .addValue("moves", moves)
                             .addValue("author", author));
}

// The ending always comes last, which run relies on when it refuses a map whose first level is the
// ending.
std::vector<MapLevel> MapReader::levels() const
{
    std::vector<MapLevel> all = m_levels;
    if (m_hasEnding) {
        all.push_back(m_ending);
    }
    return all;
}

/** A code name names files in several folders; one that could leave them is refused. */
bool safeCodename(const std::string &codename)
{
    // A code name is rejected if it is empty, contains '/', '\\' or NUL, or is "." or "..".
    return !codename.empty() && codename.find('/') == std::string::npos
        && codename.find('\\') == std::string::npos && codename.find('\0') == std::string::npos
        && codename != "." && codename != "..";
}

// Columns without a result show "-"; an empty problem means the level passed.
struct Row {
        std::string codename;
        std::string steps = "-";
        std::string best = "-";
        std::string solver = "-";
        std::string problem;
};

bool readSolution(const std::string &codename, std::string *moves)
{
    const Path file = Path::dataReadPath("solutions/" + codename + ".txt");
    std::ifstream in(file.getNative().c_str(), std::ios::binary);
    if (!in) {
        return false;
    }
    moves->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Only trailing whitespace is stripped, so "rrrd\n" gives four steps; any inner whitespace
    // stays in the string and is replayed as moves.
    while (!moves->empty() && (moves->back() == '\n' || moves->back() == '\r' || moves->back() == ' ' || moves->back() == '\t')) {
        moves->pop_back();
    }
    return true;
}

void checkOptimal(Headless &engine, const MapLevel &map, const std::string &file, size_t length,
    const Solver::Limits &limits, Row *row)
{
    // A freshly loaded level is used, because the replay in checkLevel has already moved its own
    // copy.
    std::unique_ptr<Level> level(engine.loadLevel(file, map.codename));
    const Solver::Result result = Solver(level->getRoom()).solve(limits);
    if (result.solved) {
        row->solver = std::to_string(result.moves.size());
        // Only a strictly shorter result is a problem; one of equal length passes.
        if (result.moves.size() < length) {
            row->problem = "shorter solution " + result.moves;
        }
    } else {
        // "none": the reference needs what the search leaves out (a death);
        // "stopped": nothing shorter within the limits.
        row->solver = result.exhausted ? "none" : "stopped";
    }
}

/**
 * From every prefix of the reference, the hint must count the rest of the
 * reference, and its next symbol must lead to a position one shorter.
 */
void checkHints(Headless &engine, const MapLevel &map, const std::string &file, const std::string &moves,
    const Solver::Limits &limits, Row *row)
{
    std::unique_ptr<Level> level(engine.loadLevel(file, map.codename));
    HintFinder finder(level->getRoom());
    // The loop includes done == moves.size(), so the solved end position must report 0 moves to
    // go.
    for (size_t done = 0; done <= moves.size(); ++done) {
        const std::string prefix = moves.substr(0, done);
        const HintFinder::Answer answer = finder.find(prefix, limits);
        const int rest = static_cast<int>(moves.size() - done);
        if (answer.verdict != HintFinder::SOLVABLE || answer.remaining != rest) {
            row->problem = "hint after " + std::to_string(done) + " moves: "
                + (answer.verdict == HintFinder::SOLVABLE ? std::to_string(answer.remaining) : "no")
                + " moves to go, not " + std::to_string(rest);
            return;
        }
        // When the hint's move matches the reference, the next loop pass checks it; otherwise one
        // extra query must show that the hinted move also leaves rest - 1. For example, with the
        // reference "rrrd" at done 0, a hint of 'd' would need 3 moves to go after "d".
        if (rest == 0 || answer.next == moves[done]) {
            // The next prefix is asked anyway.
            continue;
        }
        const HintFinder::Answer after = finder.find(prefix + answer.next, limits);
        if (after.verdict != HintFinder::SOLVABLE || after.remaining != rest - 1) {
            row->problem = "hint after " + std::to_string(done) + " moves: "
                + std::string(1, answer.next) + " is not on a shortest way";
            return;
        }
    }
}

Row checkLevel(Headless &engine, const MapLevel &map, bool optimal, bool hints,
    const Solver::Limits &limits)
{
    // The checks run in order and the first problem ends them: code name, solution file, replay,
    // best count, then the optional searches.
    Row row;
    row.codename = map.codename;
    if (!safeCodename(map.codename)) {
        row.problem = "bad code name";
        return row;
    }
    if (map.bestMoves >= 0) {
        row.best = std::to_string(map.bestMoves);
    }
    std::string moves;
    if (!readSolution(map.codename, &moves)) {
        row.problem = "no reference solution solutions/" + map.codename + ".txt";
        return row;
    }
    row.steps = std::to_string(moves.size());
    const std::string file = Path::dataReadPath(map.datafile).getNative();
    try {
        std::unique_ptr<Level> level(engine.loadLevel(file, map.codename));
        Room *room = level->getRoom();
        for (char symbol : moves) {
            room->loadMove(symbol);
        }
        // The moves are queued with loadMove and then played out by settle, which must succeed
        // before the room counts as solved.
        if (!room->settle() || !room->isSolved()) {
            row.problem = "reference solution does not solve";
            return row;
        }
    } catch (const std::exception &e) {
        row.problem = e.what();
        return row;
    }
    // The comparison is done in long long so that a negative count is not turned into a huge
    // unsigned value; the ending is exempt because it holds no count.
    if (!map.ending && map.bestMoves != static_cast<long long>(moves.size())) {
        row.problem = map.bestMoves < 0 ? "no best solution count" : "best solution count differs";
        return row;
    }
    try {
        if (optimal) {
            checkOptimal(engine, map, file, moves.size(), limits, &row);
        }
        // The hint check runs only if the optimal check found no problem.
        if (hints && row.problem.empty()) {
            checkHints(engine, map, file, moves, limits, &row);
        }
    } catch (const std::exception &e) {
        row.problem = e.what();
    }
    return row;
}

}

const char *Check::usage()
{
    return "usage: tidepool-level check [--systemdir DIR] [--worldmap FILE] [--optimal] [--hints]\n"
           "                            [--max-states N] [--max-seconds S]\n"
           "  For every level of the world map script (parameter \"worldmap\",\n"
           "  default script/worldmap.lua): load it, replay its reference solution\n"
           "  (solutions/CODENAME.txt in the data directory: one moves string),\n"
           "  require \"solved\", and require the map's node_bestSolution count to\n"
           "  equal the solution's length (the ending level has no count).\n"
           "  Prints a table: level, steps, best, solver, result.\n"
           "  --systemdir DIR   the data directory (default: the shipped data)\n"
           "  --worldmap FILE   another world map script, a path in the data directory\n"
           "  --optimal         also require that the solver finds no shorter\n"
           "                    solution within its limits (per level)\n"
           "  --hints           also require that from every prefix of the reference\n"
           "                    the hint counts the rest of it and names a next move\n"
           "                    that keeps the way shortest (limits per position)\n"
           "  --max-states N, --max-seconds S   the solver's limits, as for solve\n"
           "  Exit status: 0 every level passes, 1 some level fails, 2 usage error\n"
           "  or a world map that cannot be read.\n";
}

int Check::run(const std::vector<std::string> &args, const char *argv0)
{
    ToolArgs line(args, {"--systemdir", "--worldmap", "--max-states", "--max-seconds"},
        {"--optimal", "--hints"});
    if (line.has("--worldmap") && line.value("--worldmap").empty()) {
        line.fail("--worldmap needs a file name");
    }
    const Solver::Limits limits = line.limits(1);
    if (!line.positional().empty()) {
        line.fail("unknown argument " + line.positional()[0]);
    }
    // All argument errors are collected on the ToolArgs first and reported once with the usage
    // text, with exit status BAD_MAP.
    if (!line.error().empty()) {
        return ToolArgs::usageError("check", line.error(), usage(), BAD_MAP);
    }
    const bool optimal = line.flag("--optimal");
    const bool hints = line.flag("--hints");
    std::string mapName = line.value("--worldmap");
    Headless engine(line.systemdir(argv0));
    std::vector<MapLevel> levels;
    if (mapName.empty()) {
        // The "worldmap" parameter is read only when --worldmap is absent.
        mapName = OptionAgent::instance()->getParam("worldmap", "script/worldmap.lua");
    }
    const Path mapFile = Path::dataReadPath(mapName);
    try {
        if (!mapFile.exists()) {
            throw PathException(InfoText("cannot find world map").addValue("file", mapFile.getNative()));
        }
        MapReader reader;
        reader.doFile(mapFile);
        levels = reader.levels();
        // Since the ending is appended last, an ending at the front means the tree has no levels.
        if (levels.empty() || levels.front().ending) {
            throw LogicException(InfoText("cannot create world map").addValue("file", mapFile.getNative()));
        }
    } catch (const std::exception &e) {
        std::cerr << "tidepool-level check: " << e.what() << "\n";
        // The failure is printed on standard output as well as standard error, so it also appears
        // where the table would be.
        std::cout << "world map " << mapFile.getNative() << ": FAIL " << e.what() << "\n";
        return BAD_MAP;
    }

    // The columns are padded to 24, 7, 7 and 9 characters.
    std::cout << std::left << std::setw(24) << "level" << std::setw(7) << "steps" << std::setw(7) << "best"
              << std::setw(9) << "solver"
              << "result\n";
    int failed = 0;
    for (const MapLevel &map : levels) {
        const Row row = checkLevel(engine, map, optimal, hints, limits);
        failed += row.problem.empty() ? 0 : 1;
        // The ending's row shows "end" in the best column instead of a count.
        std::cout << std::left << std::setw(24) << row.codename << std::setw(7) << row.steps
                  << std::setw(7) << (map.ending ? "end" : row.best) << std::setw(9) << row.solver
                  << (row.problem.empty() ? "ok" : "FAIL " + row.problem) << "\n";
    }
    std::cout << levels.size() - failed << " passed, " << failed << " failed\n";
    // The level rows have already been printed before this status is returned.
    return failed == 0 ? PASSED : FAILED;
}

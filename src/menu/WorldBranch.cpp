/*
 * Turns a world map script into level nodes. The four registered functions read their Lua
 * arguments and forward them to the branch found as the script's leader. Each node gets its state
 * when it is added (solved when its stored solution checks out) and is hung under its named
 * parent, so parents must come first and code names must be unique across the tree and the ending.
 * parseMap runs the file, then moves the root and the ending out and clears its own pointers, so
 * the branch can parse again.
 */
#include "menu/WorldBranch.h"

#include "menu/LevelDesc.h"
#include "menu/LevelNode.h"

#include "level/LevelFile.h"
#include "level/LevelStatus.h"

#include "gengine/BaseException.h"
#include "gengine/Log.h"
#include "gengine/LuaGuard.h"
#include "gengine/Path.h"
#include "gengine/ResDialogPack.h"
#include "gengine/ScriptArgs.h"

#include <memory>

namespace {

WorldBranch *getBranch(lua_State *L)
{
    return static_cast<WorldBranch *>(getLeader(L));
}

int script_worldmap_addDesc(lua_State *L)
{
    ScriptText codename = checkText(L, 1);
    ScriptText lang = checkText(L, 2);
    ScriptText levelName = checkText(L, 3);
    ScriptText desc = checkText(L, 4);
    WorldBranch *branch = getBranch(L);
    return luaGuard(L, [&]() {
        branch->addDesc(codename.str(), lang.str(), levelName.str(), desc.str());
        return 0;
    });
}

int script_branch_addNode(lua_State *L)
{
    ScriptText parent = checkText(L, 1);
    ScriptText codename = checkText(L, 2);
    ScriptText datafile = checkText(L, 3);
    int x = checkInt(L, 4);
    int y = checkInt(L, 5);
    // The poster defaults to an empty name when the script omits it.
    bool hidden = optFlag(L, 6);
    ScriptText poster = optText(L, 7, "");
    WorldBranch *branch = getBranch(L);
    return luaGuard(L, [&]() {
        branch->addNode(parent.str(), codename.str(), datafile.str(), V2(x, y), hidden,
            poster.str());
        return 0;
    });
}

int script_branch_setEnding(lua_State *L)
{
    ScriptText codename = checkText(L, 1);
    ScriptText datafile = checkText(L, 2);
    ScriptText poster = optText(L, 3, "");
    WorldBranch *branch = getBranch(L);
    return luaGuard(L, [&]() {
        branch->setEnding(codename.str(), datafile.str(), poster.str());
        return 0;
    });
}

int script_node_bestSolution(lua_State *L)
{
    ScriptText codename = checkText(L, 1);
    int moves = checkInt(L, 2);
    ScriptText author = checkText(L, 3);
    WorldBranch *branch = getBranch(L);
    return luaGuard(L, [&]() {
        branch->bestSolution(codename.str(), moves, author.str());
        return 0;
    });
}

}

WorldBranch::WorldBranch()
    : m_root(nullptr), m_ending(nullptr), m_outPack(nullptr)
{
    registerFunc("worldmap_addDesc", script_worldmap_addDesc);
    registerFunc("branch_addNode", script_branch_addNode);
    registerFunc("branch_setEnding", script_branch_setEnding);
    registerFunc("node_bestSolution", script_node_bestSolution);
}

WorldBranch::~WorldBranch()
{
    // Only what parseMap has not handed out is still held here, because it nulls each pointer it
    // hands over.
    delete m_root;
    delete m_ending;
}

bool WorldBranch::isSolved(const std::string &codename, const Path &datafile)
{
    // A code name that leaves the solution folder never has a solution
    // there; a file there counts only when its moves solve the level.
    return LevelStatus::checkStoredSolution(codename, datafile);
}

LevelNode *WorldBranch::parseMap(const Path &file, LevelNode **ending, ResDialogPack *pack)
{
    // The pack is reachable only while the script runs; addDesc called at any other time throws.
    m_outPack = pack;
    try {
        doFile(file);
    } catch (...) {
        m_outPack = nullptr;
        throw;
    }
    m_outPack = nullptr;

    if (m_ending) {
        if (!ending) {
            throw LogicException(InfoText("cannot export ending node")
                                     .addValue("ending", m_ending->getCodename()));
        }
        // Any ending the caller already held is freed and replaced, so the caller must keep no
        // other pointer to it.
        delete *ending;
        *ending = m_ending;
        m_ending = nullptr;
    }
    // A root ranked below STATE_OPEN is raised to open; a root at or above it keeps its state.
    if (m_root && m_root->getState() < LevelNode::STATE_OPEN) {
        m_root->setState(LevelNode::STATE_OPEN);
    }
    LevelNode *root = m_root;
    m_root = nullptr;
    return root;
}

void WorldBranch::addDesc(const std::string &codename, const std::string &lang,
    const std::string &levelName, const std::string &desc)
{
    if (!m_outPack) {
        throw LogicException(InfoText("cannot export level description")
                                 .addValue("codename", codename));
    }
    m_outPack->addRes(codename, new LevelDesc(lang, levelName, desc));
}

void WorldBranch::addNode(const std::string &parent, const std::string &codename,
    const std::string &datafile, const V2 &loc, bool hidden, const std::string &poster)
{
    std::unique_ptr<LevelNode> node(new LevelNode(codename, Path::dataReadPath(datafile),
        loc, poster));
    // hidden matters only for a node without a valid stored solution.
    if (isSolved(codename, node->getDatafile())) {
        node->setState(LevelNode::STATE_SOLVED);
    } else {
        node->setState(hidden ? LevelNode::STATE_HIDDEN : LevelNode::STATE_FAR);
    }
    takeNode(parent, node.get());
    // Released only after takeNode succeeds, so a node rejected there is freed by the unique_ptr.
    node.release();
}

// Makes node the root when parent is empty, otherwise hangs it under parent. Every throw comes
// before the node is stored, so it is then still the caller's to free. Its code name is checked
// against both the tree and the ending.
void WorldBranch::takeNode(const std::string &parent, LevelNode *node)
{
    // Solutions, saved games and best counts are kept by code name.
    if ((m_root && m_root->findNamed(node->getCodename()))
        || (m_ending && m_ending->getCodename() == node->getCodename())) {
        throw LogicException(InfoText("level code name is used twice")
                                 .addValue("codename", node->getCodename()));
    }
    if (parent.empty()) {
        if (m_root) {
            throw LogicException(InfoText("there is a one root node already")
                                     .addValue("root", m_root->getCodename())
                                     .addValue("new_node", node->getCodename()));
        }
        m_root = node;
        return;
    }
    // A first node that names a parent still becomes the root, with a warning, and its parent name
    // is ignored.
    if (!m_root) {
        LOG_WARNING(InfoText("root node should have empty parent")
                        .addValue("parent", parent)
                        .addValue("new_node", node->getCodename()));
        m_root = node;
        return;
    }
    // The parent is looked up in the tree built so far, so a child listed before its parent
    // throws.
    LevelNode *parentNode = m_root->findNamed(parent);
    if (!parentNode) {
        throw LogicException(InfoText("there is no such parent node")
                                 .addValue("parent", parent)
                                 .addValue("new_node", node->getCodename()));
    }
    parentNode->addAdjacent(node);
}

void WorldBranch::setEnding(const std::string &codename, const std::string &datafile,
    const std::string &poster)
{
    if (m_root && m_root->findNamed(codename)) {
        throw LogicException(InfoText("level code name is used twice").addValue("codename", codename));
    }
    delete m_ending;
    // Nulled before the new node is built, so that if building it throws, the destructor does not
    // delete the freed ending a second time.
    m_ending = nullptr;
    // The ending lies outside the tree, at (-1, -1) with depth -1. It starts open, or solved when
    // its stored solution holds.
    m_ending = new LevelNode(codename, Path::dataReadPath(datafile), V2(-1, -1), poster);
    m_ending->setState(isSolved(codename, m_ending->getDatafile())
            ? LevelNode::STATE_SOLVED
            : LevelNode::STATE_OPEN);
    m_ending->setDepth(-1);
}

void WorldBranch::bestSolution(const std::string &codename, int moves, const std::string &author)
{
    // Only the tree is searched, so a best solution given for the ending's code name throws.
    LevelNode *node = m_root ? m_root->findNamed(codename) : nullptr;
    if (!node) {
        throw LogicException(InfoText("there is no such node")
                                 .addValue("codename", codename)
                                 .addValue("moves", moves)
                                 .addValue("author", author));
    }
    node->bestSolution(moves, author);
}

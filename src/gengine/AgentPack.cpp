/*
 * Owns the agents in a map keyed by name, so every walk over them runs in name order. The
 * constructor sets the process-wide pointer and creates the message bus first, starting it at
 * once. addAgent registers each agent as a bus listener. init starts agents in stages up to a
 * name, update calls every agent, and shutdown stops them in reverse. getAgent and findAgent are
 * static lookups through the process-wide pointer.
 */
#include "gengine/AgentPack.h"

#include "gengine/BaseAgent.h"
#include "gengine/MessagerAgent.h"

#include <memory>

AgentPack *AgentPack::ms_singleton = nullptr;

AgentPack::AgentPack()
{
    // Throws before touching ms_singleton, so the existing pack stays registered.
    if (ms_singleton) {
        throw LogicException(InfoText("AgentPack is singleton"));
    }
    ms_singleton = this;
    try {
        std::unique_ptr<MessagerAgent> messager(new MessagerAgent());
        // Started before addAgent, which registers even this agent through
        // MessagerAgent::instance().
        messager->init();
        addAgent(messager.get());
        messager.release();
    } catch (...) {
        // Cleared so a later pack can still be created after this failure.
        ms_singleton = nullptr;
        throw;
    }
}

AgentPack::~AgentPack()
{
    // Deletes every agent, started or not; shutdown must be called beforehand if they need it.
    for (t_agents::iterator it = m_agents.begin(); it != m_agents.end(); ++it) {
        delete it->second;
    }
    m_agents.clear();
    ms_singleton = nullptr;
}

void AgentPack::addAgent(BaseAgent *agent)
{
    const std::string name = agent->getName();
    // insert never replaces: for a taken name the new agent is not stored and stays the caller's.
    if (!m_agents.insert(std::make_pair(name, agent)).second) {
        throw NameException(InfoText("agent already exists").addValue("name", name));
    }
    MessagerAgent::instance()->addListener(agent);
}

BaseAgent *AgentPack::getAgent(const std::string &name)
{
    if (!ms_singleton) {
        throw LogicException(InfoText("AgentPack is not ready"));
    }
    t_agents::iterator it = ms_singleton->m_agents.find(name);
    if (it == ms_singleton->m_agents.end()) {
        throw NameException(InfoText("cannot find agent").addValue("name", name));
    }
    // An agent that exists but is not started yet is an error here, whereas findAgent returns
    // null.
    if (!it->second->isInitialized()) {
        throw LogicException(InfoText("agent is not initialized").addValue("name", name));
    }
    return it->second;
}

BaseAgent *AgentPack::findAgent(const std::string &name)
{
    if (!ms_singleton) {
        return nullptr;
    }
    t_agents::iterator it = ms_singleton->m_agents.find(name);
    if (it == ms_singleton->m_agents.end() || !it->second->isInitialized()) {
        return nullptr;
    }
    return it->second;
}

void AgentPack::init(const std::string &stopName)
{
    // Stop at the first name not below stopName rather than at an exact
    // match, so a stage of the start-up sequence whose agent is absent does
    // not start the later agents early. An agent's ownInit may add agents;
    // map iterators stay valid on insert.
    for (t_agents::iterator it = m_agents.begin();
         it != m_agents.end() && (stopName.empty() || it->first < stopName); ++it) {
        // Already started agents are skipped, so staged calls start each one once:
        // init("30video"), then init("50timer"), then init("").
        if (!it->second->isInitialized()) {
            it->second->init();
        }
    }
}

void AgentPack::update()
{
    for (t_agents::iterator it = m_agents.begin(); it != m_agents.end(); ++it) {
        it->second->update();
    }
}

void AgentPack::shutdown()
{
    for (t_agents::reverse_iterator it = m_agents.rbegin(); it != m_agents.rend(); ++it) {
        // Agents never started are skipped, so a pack stopped partway through init shuts down only
        // what ran.
        if (it->second->isInitialized()) {
            it->second->shutdown();
        }
    }
}

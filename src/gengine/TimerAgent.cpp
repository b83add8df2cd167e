/*
 * Paces frames through a Clock. ownInit reads the interval option and sets the first deadline to
 * now; each ownUpdate sleeps until the deadline, measures the frame and sets the next deadline.
 */
#include "gengine/TimerAgent.h"

#include "gengine/AgentPack.h"
#include "gengine/OptionAgent.h"

#include "SDL.h"

namespace {
class SDLClock : public TimerAgent::Clock {
    public:
        unsigned getTicks() override { return SDL_GetTicks(); }
        void delay(unsigned ms) override { SDL_Delay(ms); }
        bool isShiftHeld() override { return (SDL_GetModState() & KMOD_SHIFT) != 0; }
};

const int DEFAULT_INTERVAL = 100;
}

// A null clock means the SDL one; the agent deletes whichever it holds.
TimerAgent::TimerAgent(Clock *clock)
    : m_clock(clock ? clock : new SDLClock()), m_interval(DEFAULT_INTERVAL), m_lastTime(0),
      m_nextTime(0), m_deltaTime(1), m_cycles(0)
{
}

TimerAgent::~TimerAgent()
{
    delete m_clock;
}

TimerAgent *TimerAgent::instance()
{
    return AgentPack::getAgentAs<TimerAgent>("50timer");
}

void TimerAgent::ownInit()
{
    m_interval = OptionAgent::instance()->getInt("timeinterval", DEFAULT_INTERVAL);
    m_lastTime = m_nextTime = m_clock->getTicks();
    m_deltaTime = 1;
    m_cycles = 0;
}

void TimerAgent::ownUpdate()
{
    ++m_cycles;
    unsigned now = m_clock->getTicks();
    if (now < m_nextTime) {
        m_clock->delay(m_nextTime - now);
    }
    // Read again after the delay so the delta and the next deadline count from the real end of the
    // wait.
    now = m_clock->getTicks();
    // A negative interval from a configuration file counts as no wait at all.
    unsigned interval = m_interval > 0 ? static_cast<unsigned>(m_interval) : 0;
    if (m_clock->isShiftHeld()) {
        // Example: the default 100 ms becomes 25 ms while Shift is held.
        interval /= 4;
    }
    m_deltaTime = now - m_lastTime;
    m_lastTime = now;
    m_nextTime = now + interval;
}

#ifndef HEADER_APPLICATION_H
#define HEADER_APPLICATION_H

// The top of the program, listener "App": creates every agent, runs the
// start-up sequence, updates the agents once per frame until "quit" arrives
// and shuts them down in reverse order. It is not an agent itself. It keeps
// the process-wide log level equal to the parameter "loglevel". A stop
// signal (StopSignal: SIGTERM, SIGINT) that arrives after construction is a
// "quit" as well, even while a script hangs: the script is cut short and the
// agents shut down in order.

#include "gengine/BaseListener.h"
#include "gengine/NoCopy.h"

#include <memory>

class AgentPack;

class Application : public NoCopy, public BaseListener {
    private:
        std::unique_ptr<AgentPack> m_agents;
        bool m_quit;
        int m_stopsSeen;

        /** Sends "quit" when a stop signal arrived since the last look. */
        void checkStopSignal();

        void runInitScript();
        void prepareSound();
    public:
        /** Starts the font library and creates the agents; only the message
         *  bus is initialised here. Throws TTFException "Init". */
        Application();
        ~Application() override;
        const char *getName() const override { return "App"; }

        /**
         * The start-up sequence. Throws HelpException for -h, -v and -c,
         * LogicException for a bad command line and ResourceException when
         * "script/init.lua" is missing.
         */
        void init(int argc, const char *const argv[]);
        /** Updates every agent once per frame until "quit" or a stop signal has arrived. */
        void run();
        /** Shuts the initialised agents down, the last one first. */
        void shutdown();

        void receiveSimple(const SimpleMsg *msg) override;
        void receiveString(const StringMsg *msg) override;
};

#endif

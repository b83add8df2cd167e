#ifndef HEADER_STOPSIGNAL_H
#define HEADER_STOPSIGNAL_H

// The request to stop that SIGTERM and SIGINT bring. The handler only counts
// the signal; the main loop sees the count and quits in order, and a script
// that is running when it arrives is cut short at its next instruction check
// (ScriptState), so even a script that never returns cannot keep the program
// from shutting down. A second signal of the same kind ends the process the
// default way, for the rare hang outside any script.

class StopSignal {
    public:
        /** Catches SIGTERM and SIGINT; call before SDL is started. */
        static void install();
        /** How many stop requests arrived since the start. */
        static int count();
        static bool raised() { return count() > 0; }
        /** Counts a request as the handler does (tests, and stops from inside). */
        static void request();
};

#endif

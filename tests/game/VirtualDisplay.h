#ifndef HEADER_VIRTUALDISPLAY_H
#define HEADER_VIRTUALDISPLAY_H

// A private X server for the tests that drive the game in a real window:
// Xvfb on a display number it picks itself, stopped again with the object,
// and xdotool run against it. name() is "" when no server came up. Child
// runs the game against it and ends it with the object.

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <vector>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace xserver {

/** True while the child pid runs; a child that has ended is reaped and pid set to -1. */
inline bool childRunning(pid_t &pid)
{
    if (pid > 0 && waitpid(pid, nullptr, WNOHANG) == pid) {
        pid = -1;
    }
    return pid > 0;
}

/** Ends the child: TERM, then KILL when it has not gone within a second. */
inline void stopChild(pid_t &pid)
{
    if (!childRunning(pid)) {
        return;
    }
    kill(pid, SIGTERM);
    for (int i = 0; i < 50 && childRunning(pid); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (pid > 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        pid = -1;
    }
}

class VirtualDisplay {
    private:
        pid_t m_pid = -1;
        std::string m_name;

        bool running() { return childRunning(m_pid); }
    public:
        /**
         * Starts the server with one screen of the given size and depth (as
         * Xvfb takes it, "WxHxD"), its output going to logFile; waits up to
         * 15 s for it.
         */
        explicit VirtualDisplay(const std::string &logFile = "/dev/null",
            const std::string &screen = "640x480x16")
        {
            int ready[2];
            if (pipe(ready) != 0) {
                return;
            }
            const std::string fd = std::to_string(ready[1]);
            m_pid = fork();
            if (m_pid == 0) {
                int logFd = open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
                int nullFd = open("/dev/null", O_RDONLY);
                if (logFd < 0 || nullFd < 0) {
                    _exit(127);
                }
                dup2(nullFd, 0);
                dup2(logFd, 1);
                dup2(logFd, 2);
                for (int other = 3; other < 256; ++other) {
                    if (other != ready[1]) {
                        close(other);
                    }
                }
                // -noreset: the server outlives the moments when no client is connected.
                execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(),
                    "-nolisten", "tcp", "-noreset", static_cast<char *>(nullptr));
                _exit(127);
            }
            close(ready[1]);
            // The server writes its display number once it accepts clients.
            std::string number;
            auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
            while (m_pid > 0 && std::chrono::steady_clock::now() < end
                && number.find('\n') == std::string::npos) {
                struct pollfd p = {ready[0], POLLIN, 0};
                char c;
                if (poll(&p, 1, 100) > 0) {
                    if (read(ready[0], &c, 1) != 1) {
                        break;
                    }
                    number += c;
                }
            }
            close(ready[0]);
            std::string::size_type newline = number.find('\n');
            if (newline != std::string::npos && newline > 0) {
                m_name = ":" + number.substr(0, newline);
            }
        }
        VirtualDisplay(const VirtualDisplay &) = delete;
        VirtualDisplay &operator=(const VirtualDisplay &) = delete;
        ~VirtualDisplay() { stop(); }
        /** Ends the server: TERM, then KILL when it has not gone within a second. */
        void stop() { stopChild(m_pid); }
        const std::string &name() const { return m_name; }
};

/** xdotool's output on the display, "" when it failed or ran over the seconds. */
inline std::string xdotool(const std::string &display, const std::string &args, int seconds = 10)
{
    std::string command = "DISPLAY=" + display + " timeout " + std::to_string(seconds) + " xdotool " + args
        + " 2>/dev/null";
    std::string output;
    FILE *pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return output;
    }
    char buffer[256];
    while (fgets(buffer, sizeof(buffer), pipe)) {
        output += buffer;
    }
    return pclose(pipe) == 0 ? output : "";
}

/** Waits until the game's window has the caption; false at the deadline. */
inline bool waitForCaption(const std::string &display, const std::string &window,
    const std::string &caption)
{
    std::chrono::steady_clock::time_point end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (std::chrono::steady_clock::now() < end) {
        if (xdotool(display, "getwindowname " + window) == caption + "\n") {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

/** The window's size as xdotool reports it, "WxH"; "" when it cannot. */
inline std::string windowSize(const std::string &display, const std::string &window)
{
    std::string geometry = xdotool(display, "getwindowgeometry " + window);
    std::string::size_type at = geometry.find("Geometry: ");
    if (at == std::string::npos) {
        return "";
    }
    std::string size = geometry.substr(at + 10);
    return size.substr(0, size.find('\n'));
}

/** A child process, killed and reaped when the object goes unless it ended before. */
class Child {
    private:
        pid_t m_pid = -1;
        int m_status = -1;
    public:
        Child() = default;
        Child(const Child &) = delete;
        Child &operator=(const Child &) = delete;
        ~Child()
        {
            if (m_pid > 0) {
                kill(m_pid, SIGKILL);
                waitpid(m_pid, nullptr, 0);
            }
        }
        /** Runs argv in dir with the extra environment; output to logFile; keepFd stays open. */
        bool start(const std::vector<std::string> &argv, const std::vector<std::string> &env,
            const std::string &dir, const std::string &logFile, int keepFd = -1)
        {
            m_pid = fork();
            if (m_pid == 0) {
                int logFd = open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
                int nullFd = open("/dev/null", O_RDONLY);
                if (logFd < 0 || nullFd < 0 || chdir(dir.c_str()) != 0) {
                    _exit(127);
                }
                dup2(nullFd, 0);
                dup2(logFd, 1);
                dup2(logFd, 2);
                for (int fd = 3; fd < 256; ++fd) {
                    if (fd != keepFd) {
                        close(fd);
                    }
                }
                for (const std::string &setting : env) {
                    std::string::size_type eq = setting.find('=');
                    setenv(setting.substr(0, eq).c_str(), setting.substr(eq + 1).c_str(), 1);
                }
                std::vector<char *> raw;
                for (const std::string &arg : argv) {
                    raw.push_back(const_cast<char *>(arg.c_str()));
                }
                raw.push_back(nullptr);
                execvp(raw[0], raw.data());
                _exit(127);
            }
            return m_pid > 0;
        }
        /** Waits up to the deadline; true when the child ended (its status is kept). */
        bool wait(std::chrono::milliseconds limit)
        {
            std::chrono::steady_clock::time_point end = std::chrono::steady_clock::now() + limit;
            while (m_pid > 0) {
                int status = 0;
                pid_t done = waitpid(m_pid, &status, WNOHANG);
                if (done == m_pid) {
                    m_status = status;
                    m_pid = -1;
                    return true;
                }
                if (std::chrono::steady_clock::now() > end) {
                    return false;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            return true;
        }
        bool running() { return m_pid > 0 && !wait(std::chrono::milliseconds(0)); }
        /** The exit status, -1 when the child did not exit normally. */
        int exitStatus() const { return WIFEXITED(m_status) ? WEXITSTATUS(m_status) : -1; }
};

}

#endif

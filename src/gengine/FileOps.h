#ifndef HEADER_FILEOPS_H
#define HEADER_FILEOPS_H

// The system calls through which FileSys writes files. The program always
// uses the system's own; a test installs another set to watch the order of
// the calls or to make one of them fail, the way a full or broken disk
// would. Each call behaves like its POSIX namesake: -1 and errno on failure.

#include <cstddef>
#include <string>
#include <sys/types.h>

class FileOps {
    public:
        virtual ~FileOps() {}
        /** Creates or truncates path for writing; a descriptor or -1. */
        virtual int openForWrite(const std::string &path) = 0;
        /** Writes at most size bytes; how many were written or -1. */
        virtual ssize_t write(int fd, const char *data, size_t size) = 0;
        /** Flushes what was written to fd down to the disk. */
        virtual int sync(int fd) = 0;
        virtual int close(int fd) = 0;
        virtual int rename(const std::string &from, const std::string &to) = 0;
        virtual int unlink(const std::string &path) = 0;

        /** The operations in use: the system's unless a test installed others. */
        static FileOps &current();
        /**
         * Makes ops (not owned; null for the system's) the operations in use
         * and returns the ones used before, so a test can put them back.
         */
        static FileOps *install(FileOps *ops);
        /** The system's own operations. */
        static FileOps &system();
};

#endif

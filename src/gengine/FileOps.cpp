/*
 * Routes file calls to POSIX by default, or to an installed replacement that current() returns
 * until install(nullptr) puts the system set back.
 */
#include "gengine/FileOps.h"

#include <fcntl.h>
#include <cstdio>
#include <unistd.h>

namespace {
class SystemFileOps : public FileOps {
    public:
        int openForWrite(const std::string &path) override
        {
            return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        }
        ssize_t write(int fd, const char *data, size_t size) override
        {
            return ::write(fd, data, size);
        }
        int sync(int fd) override { return ::fsync(fd); }
        int close(int fd) override { return ::close(fd); }
        int rename(const std::string &from, const std::string &to) override
        {
            return ::rename(from.c_str(), to.c_str());
        }
        int unlink(const std::string &path) override { return ::unlink(path.c_str()); }
};

// Not owned; null means the system operations are used.
FileOps *installed = nullptr;
}

FileOps &FileOps::system()
{
    // Built on first use, so it exists before any test installs others.
    static SystemFileOps ops;
    return ops;
}

FileOps &FileOps::current()
{
    return installed ? *installed : system();
}

FileOps *FileOps::install(FileOps *ops)
{
    FileOps *before = installed;
    installed = ops;
    return before;
}

/*
 * Builds paths, creates missing directories and reads and writes whole files, turning each system
 * failure into a PathException with the strerror text and the path.
 */
#include "gengine/FileSys.h"

#include "gengine/BaseException.h"
#include "gengine/FileOps.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace {
PathException fileError(const char *what, const std::string &path, int error)
{
    return PathException(InfoText(what).addValue("stderror", strerror(error)).addValue("file", path));
}

// Loops because write may take fewer bytes than asked, and retries a write interrupted by a signal
// (EINTR); any other failure returns false.
bool writeAll(FileOps &ops, int fd, const std::string &content)
{
    const char *data = content.data();
    std::string::size_type left = content.size();
    while (left > 0) {
        ssize_t written = ops.write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        left -= static_cast<std::string::size_type>(written);
    }
    return true;
}
}

std::string FileSys::join(const std::string &dir, const std::string &file)
{
    return dir.empty() ? file : dir + "/" + file;
}

bool FileSys::exists(const std::string &path)
{
    struct stat info;
    // An empty path counts as present, which ends the recursion of createPath at the top of a
    // relative path.
    return path.empty() || stat(path.c_str(), &info) == 0;
}

void FileSys::createPath(const std::string &path)
{
    // For "a/b/f.txt" the parent is "a/b"; if it is missing, "a" is made first and then "a/b". A
    // path "/f" has parent "/".
    std::string::size_type slash = path.rfind('/');
    std::string parent;
    if (slash == 0) {
        parent = "/";
    } else if (slash != std::string::npos) {
        parent = path.substr(0, slash);
    }
    if (!exists(parent)) {
        createPath(parent);
        createDir(parent);
    }
}

void FileSys::createDir(const std::string &dir)
{
    if (!dir.empty() && mkdir(dir.c_str(), 0777) != 0) {
        throw PathException(InfoText("cannot create dir").addValue("stderror", strerror(errno)).addValue("dir", dir));
    }
}

void FileSys::replaceFile(const std::string &path, const std::string &content)
{
    FileOps &ops = FileOps::current();
    const std::string temp = path + ".tmp";
    int fd = ops.openForWrite(temp);
    if (fd < 0) {
        // The caller knows the file it asked for, not our temporary name.
        throw fileError("cannot write file", path, errno);
    }
    // Flush before the rename: otherwise a power cut could leave the new
    // name pointing at an empty file.
    bool ok = writeAll(ops, fd, content) && ops.sync(fd) == 0;
    // errno is saved before close can overwrite it; a close failure replaces it only when writing
    // and syncing succeeded, so the first error is reported.
    int error = errno;
    if (ops.close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    // The rename is tried only after a complete, synced and closed write.
    if (ok && ops.rename(temp, path) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        // The unlink result is ignored; the exception carries the error that made the write fail.
        ops.unlink(temp);
        throw fileError("cannot write file", path, error);
    }
}

std::string FileSys::readFile(const std::string &path)
{
    FILE *file = fopen(path.c_str(), "rb");
    if (!file) {
        throw fileError("cannot read file", path, errno);
    }
    std::string content;
    char buffer[4096];
    size_t got;
    while ((got = fread(buffer, 1, sizeof(buffer), file)) > 0) {
        content.append(buffer, got);
    }
    // fread returns 0 both at end of file and on error, so ferror tells them apart; errno is kept
    // before fclose can change it.
    bool failed = ferror(file) != 0;
    int error = errno;
    fclose(file);
    if (failed) {
        throw fileError("cannot read file", path, error);
    }
    return content;
}

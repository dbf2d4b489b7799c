#include "meet/safe_write.h"

#include "meet/read_file.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace kavalto {
namespace {

// A name beside the target that no other writer (another thread, another
// copy of the program) picks at the same time.
std::string TempName(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    return path + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
}

int CreateTemp(const std::string& path, std::string& tempPath) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = TempName(path);
        const int fd = open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// The error number of the first failing step; 0 when all went well.
int WriteAll(int fd, std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return ENOSPC;
        done += static_cast<size_t>(n);
    }
    return 0;
}

int SyncAndClose(int fd) {
    int error = fsync(fd) == 0 ? 0 : errno;
    if (close(fd) != 0 && error == 0) error = errno;
    return error;
}

// "<name>.tmp-<digits>-<digits>", the names TempName makes.
bool IsTemporaryName(const std::string& name) {
    const size_t mark = name.rfind(".tmp-");
    if (mark == std::string::npos || mark == 0) return false;
    const std::string tail = name.substr(mark + 5);
    const size_t dash = tail.find('-');
    if (dash == std::string::npos || dash == 0 || dash + 1 == tail.size()) return false;
    for (size_t i = 0; i < tail.size(); ++i) {
        if (i != dash && (tail[i] < '0' || tail[i] > '9')) return false;
    }
    return true;
}

std::string FolderOf(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return folder.empty() ? std::string(".") : folder.string();
}

// Makes the renames in a folder durable. Some file systems cannot sync a
// folder; the files themselves are complete by then, so that is not an error.
void SyncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)fsync(fd);
    close(fd);
}

// Puts the current target under keepPrevious while the target stays where
// it is, so a complete file is always in place. A hard link costs nothing;
// where the file system has none, the bytes are copied.
void KeepPreviousCopy(const std::string& path, const std::string& keepPrevious) {
    const std::string linkPath = TempName(keepPrevious);
    if (link(path.c_str(), linkPath.c_str()) == 0) {
        if (rename(linkPath.c_str(), keepPrevious.c_str()) != 0) unlink(linkPath.c_str());
        if (FolderOf(keepPrevious) != FolderOf(path)) SyncFolder(FolderOf(keepPrevious));
        return;
    }
    std::vector<uint8_t> previous;
    if (ReadWholeFile(path, previous)) (void)WriteFileSafely(keepPrevious, previous);
}

}  // namespace

WriteOutcome WriteFileSafely(const std::string& path, std::span<const uint8_t> bytes,
                             const std::string& keepPrevious) {
    if (path.empty()) return {WriteFailure::kCannotCreate, 0};
    std::string tempPath;
    const int fd = CreateTemp(path, tempPath);
    if (fd < 0) return {WriteFailure::kCannotCreate, errno};

    int error = WriteAll(fd, bytes);
    if (error != 0) {
        close(fd);
    } else {
        error = SyncAndClose(fd);
    }
    if (error != 0) {
        unlink(tempPath.c_str());
        return {WriteFailure::kCannotWrite, error};
    }

    struct stat existing {};
    if (!keepPrevious.empty() && stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
        KeepPreviousCopy(path, keepPrevious);
    }
    if (rename(tempPath.c_str(), path.c_str()) != 0) {
        error = errno;
        unlink(tempPath.c_str());
        return {WriteFailure::kCannotWrite, error};
    }
    SyncFolder(FolderOf(path));
    return {};
}

int RemoveLeftoverTemporaryFiles(const std::string& folder) {
    std::error_code failed;
    int removed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder, failed)) {
        const std::string name = entry.path().filename().string();
        if (!IsTemporaryName(name) || !entry.is_regular_file(failed)) continue;
        if (unlink(entry.path().c_str()) == 0) ++removed;
    }
    return removed;
}

}  // namespace kavalto

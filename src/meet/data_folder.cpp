#include "meet/data_folder.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace kavalto {

int PrepareDataFolder(const std::string& folder) {
    if (folder.empty()) return ENOENT;
    std::error_code failed;
    std::filesystem::create_directories(folder, failed);
    struct stat info {};
    if (stat(folder.c_str(), &info) != 0) return failed ? failed.value() : errno;
    if (!S_ISDIR(info.st_mode)) return ENOTDIR;
    // Permission bits say little (root, network folders, read-only mounts):
    // a real file is made, written and removed.
    const std::string probe = (std::filesystem::path(folder) / (".skriveprove-" + std::to_string(getpid()))).string();
    const int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return errno;
    int error = write(fd, "K", 1) == 1 ? 0 : errno;
    if (error == 0 && fsync(fd) != 0) error = errno;
    if (close(fd) != 0 && error == 0) error = errno;
    unlink(probe.c_str());
    return error;
}

}  // namespace kavalto

#include "meet/read_file.h"

#include <cerrno>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace kavalto {

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes) {
    // Not blocked by a FIFO (or a device that waits): it is refused below.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat info {};
    bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (ok) {
        try {
            bytes.resize(static_cast<size_t>(info.st_size));
        } catch (const std::bad_alloc&) {
            ok = false;
        }
    }
    size_t done = 0;
    while (ok && done < bytes.size()) {
        const ssize_t n = read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
        }
        if (n <= 0) break;  // a file that shrank while read is judged by what was read
        done += static_cast<size_t>(n);
    }
    close(fd);
    bytes.resize(done);
    return ok;
}

}  // namespace kavalto

/*
 * Finds names for files set aside: a timestamp for their stem, and a move that tries stem, then
 * stem-2, stem-3 and so on up to stem-999, never replacing a file already there.
 */
#include "meet/kept_file_names.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>

namespace kavalto {

bool PathExists(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0;
}

std::string KeptFileTimestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

bool MoveToFreeName(const std::string& from, const std::string& stem, const std::string& extension, std::string& to) {
    for (int n = 1; n < 1000; ++n) {
        to = stem;
        if (n > 1) to.append("-").append(std::to_string(n));
        to.append(extension);
        // link fails with EEXIST on a taken name, so nothing is replaced; the old name is removed
        // only once the new one exists.
        if (link(from.c_str(), to.c_str()) == 0) return unlink(from.c_str()) == 0;
        if (errno == EEXIST) continue;
        // No hard links on this file system: rename, having looked first.
        if (PathExists(to)) continue;
        return rename(from.c_str(), to.c_str()) == 0;
    }
    return false;
}

}  // namespace kavalto

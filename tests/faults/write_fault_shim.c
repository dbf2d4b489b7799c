/* Makes write, fsync, fdatasync and rename fail as a full or failing disk
 * does, for the files of one folder. Loaded with LD_PRELOAD by the fault
 * tests and by the reliability soak; set by the environment:
 *   KAVALTO_FAULT_FOLDER  only files whose path begins with this folder fail
 *   KAVALTO_FAULT_SWITCH  faults only while this file exists (unset: always)
 *   KAVALTO_FAULT_RATE    the chance of each call failing, 0 to 1 (default 1)
 *   KAVALTO_FAULT_ERRNO   the error given (default 0: ENOSPC or EIO by chance)
 *   KAVALTO_FAULT_SEED    the random generator's start (default: the process id)
 *   KAVALTO_FAULT_LOG     a file each injected fault is counted in (one line)
 */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static uint64_t state_;

static uint64_t next_random(void) {
    if (state_ == 0) {
        const char* seed = getenv("KAVALTO_FAULT_SEED");
        state_ = seed != NULL ? strtoull(seed, NULL, 10) : (uint64_t)getpid();
        state_ = state_ * 2654435761u + 0x9e3779b97f4a7c15ull;
        if (state_ == 0) state_ = 1;
    }
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return state_;
}

static int in_folder(const char* path) {
    const char* folder = getenv("KAVALTO_FAULT_FOLDER");
    if (folder == NULL || folder[0] == '\0' || path == NULL) return 0;
    return strncmp(path, folder, strlen(folder)) == 0;
}

static int fd_in_folder(int fd) {
    char link[64];
    char path[4096];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, path, sizeof path - 1);
    if (n <= 0) return 0;
    path[n] = '\0';
    return in_folder(path);
}

static void count_fault(const char* call, int error) {
    const char* log = getenv("KAVALTO_FAULT_LOG");
    if (log == NULL) return;
    static int (*real_open)(const char*, int, ...);
    static ssize_t (*real_write)(int, const void*, size_t);
    if (real_open == NULL) real_open = (int (*)(const char*, int, ...))dlsym(RTLD_NEXT, "open");
    if (real_write == NULL) real_write = (ssize_t(*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
    const int fd = real_open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return;
    char line[64];
    const int len = snprintf(line, sizeof line, "%s %d\n", call, error);
    if (len > 0) (void)real_write(fd, line, (size_t)len);
    close(fd);
}

/* The error to give now, or 0 to let the call through. */
static int fault_now(const char* call, int affected) {
    if (!affected) return 0;
    const char* onlyWhile = getenv("KAVALTO_FAULT_SWITCH");
    struct stat info;
    if (onlyWhile != NULL && stat(onlyWhile, &info) != 0) return 0;
    const char* rate = getenv("KAVALTO_FAULT_RATE");
    if (rate != NULL) {
        const double chance = atof(rate);
        if ((double)(next_random() % 1000000u) / 1000000.0 >= chance) return 0;
    }
    const char* fixed = getenv("KAVALTO_FAULT_ERRNO");
    int error = fixed != NULL ? atoi(fixed) : 0;
    if (error == 0) error = (next_random() & 1u) ? ENOSPC : EIO;
    count_fault(call, error);
    return error;
}

ssize_t write(int fd, const void* buffer, size_t count) {
    static ssize_t (*real)(int, const void*, size_t);
    if (real == NULL) real = (ssize_t(*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
    const int error = fd > 2 ? fault_now("write", fd_in_folder(fd)) : 0;
    if (error != 0) {
        errno = error;
        return -1;
    }
    return real(fd, buffer, count);
}

int fsync(int fd) {
    static int (*real)(int);
    if (real == NULL) real = (int (*)(int))dlsym(RTLD_NEXT, "fsync");
    const int error = fault_now("fsync", fd_in_folder(fd));
    if (error != 0) {
        errno = error;
        return -1;
    }
    return real(fd);
}

int fdatasync(int fd) {
    static int (*real)(int);
    if (real == NULL) real = (int (*)(int))dlsym(RTLD_NEXT, "fdatasync");
    const int error = fault_now("fdatasync", fd_in_folder(fd));
    if (error != 0) {
        errno = error;
        return -1;
    }
    return real(fd);
}

int rename(const char* from, const char* to) {
    static int (*real)(const char*, const char*);
    if (real == NULL) real = (int (*)(const char*, const char*))dlsym(RTLD_NEXT, "rename");
    const int error = fault_now("rename", in_folder(to));
    if (error != 0) {
        errno = error;
        return -1;
    }
    return real(from, to);
}

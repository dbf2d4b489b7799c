// The fault tests run with the write-fault shim loaded: a test program
// started without it starts itself again with it, whoever started it
// (ctest, its discovery, a developer).
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <cstdio>
#include <vector>

namespace {

__attribute__((constructor)) void LoadWriteFaultShim() {
    const char* loaded = std::getenv("LD_PRELOAD");
    if (loaded != nullptr && std::strstr(loaded, KAVALTO_FAULT_SHIM) != nullptr) return;
    std::string preload = KAVALTO_FAULT_SHIM;
    if (loaded != nullptr && *loaded != '\0') preload.append(":").append(loaded);
    setenv("LD_PRELOAD", preload.c_str(), 1);
    // The sanitizer's runtime is then not the first library; that is meant.
    std::string asan = "verify_asan_link_order=0";
    if (const char* options = std::getenv("ASAN_OPTIONS"); options != nullptr && *options != '\0') {
        asan = std::string(options) + ":" + asan;
    }
    setenv("ASAN_OPTIONS", asan.c_str(), 1);
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return;
    self[n] = '\0';
    std::string line;
    if (FILE* f = std::fopen("/proc/self/cmdline", "rb"); f != nullptr) {
        int c;
        while ((c = std::fgetc(f)) != EOF) line.push_back(static_cast<char>(c));
        std::fclose(f);
    }
    std::vector<char*> argv;
    for (size_t at = 0; at < line.size(); at += std::strlen(line.c_str() + at) + 1) argv.push_back(line.data() + at);
    argv.push_back(nullptr);
    execv(self, argv.data());
}

}  // namespace

/*
 * Works out the program's data folder from the environment. It needs HOME, then looks for the
 * documents folder in user-dirs.dirs under XDG_CONFIG_HOME (or ~/.config), else uses ~/Documents,
 * and appends "Kavalto". The result is empty when HOME is unset or empty.
 */
#include "cli/data_folder.h"

#include <cstdlib>
#include <fstream>

namespace kavalto::cli {
namespace {

// An unset variable reads as an empty string, so callers treat unset and empty alike.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// The documents folder the desktop names in user-dirs.dirs, as Qt reads it:
// XDG_DOCUMENTS_DIR="$HOME/Dokumenter".
std::string DocumentsFromUserDirs(const std::string& home) {
    std::string config = Env("XDG_CONFIG_HOME");
    if (config.empty()) config = home + "/.config";
    std::ifstream file(config + "/user-dirs.dirs");
    std::string line;
    const std::string key = "XDG_DOCUMENTS_DIR=";
    while (std::getline(file, line)) {
        // rfind with position 0 is a starts-with test: only lines that begin with the key are
        // looked at.
        if (line.rfind(key, 0) != 0) continue;
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        // Only a leading $HOME is expanded, e.g. "$HOME/Dokumenter" with home /home/a gives
        // /home/a/Dokumenter.
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        // Relative values, and values that are just the home folder, are passed over and the
        // search goes on; the first line that passes wins.
        if (!value.empty() && value.front() == '/' && value != home && value != home + "/") return value;
    }
    return {};
}

}  // namespace

std::string DefaultDataFolder() {
    const std::string home = Env("HOME");
    if (home.empty()) return {};
    std::string documents = DocumentsFromUserDirs(home);
    if (documents.empty()) documents = home + "/Documents";
    return documents + "/Kavalto";
}

}  // namespace kavalto::cli

// Every file the program writes goes through here: a temporary file beside
// the target, written, flushed and synced, then renamed over the target.
// A failure leaves the previous file intact.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace kavalto {

enum class WriteFailure { kNone, kCannotCreate, kCannotWrite };

// How a write went: the failure and the system's error number behind it
// (0 when there is none), for FileErrorCause.
struct WriteOutcome {
    WriteFailure failure = WriteFailure::kNone;
    int error = 0;
    bool ok() const { return failure == WriteFailure::kNone; }
    friend bool operator==(const WriteOutcome& outcome, WriteFailure failure) { return outcome.failure == failure; }
};

// When keepPrevious is given and the target exists, the previous target is
// kept under that name (replacing an older copy) once the new file is safely
// in place.
WriteOutcome WriteFileSafely(const std::string& path, std::span<const uint8_t> bytes,
                             const std::string& keepPrevious = {});

// The temporary files that saves cut short (a kill, a crash, a lost power)
// left in the folder ("<name>.tmp-<process>-<n>"), removed; for the data
// folder at start, while no other writer can be at work there. The number
// removed.
int RemoveLeftoverTemporaryFiles(const std::string& folder);

}  // namespace kavalto

/*
 * Turns a failed WriteOutcome into the operator's message, and wraps WriteFileSafely so a failure
 * is warned of once.
 */
#include "meet/reported_write.h"

#include "meet/file_error_text.h"
#include "meet/meet_file_texts.h"

namespace kavalto {

std::string WriteFailureMessage(const WriteOutcome& outcome, const std::string& path) {
    // Only kCannotCreate gets the create text; every other failure, a failed rename included,
    // reads as cannot write.
    const char* lead = outcome.failure == WriteFailure::kCannotCreate ? kTextCannotCreate : kTextCannotWrite;
    return FileErrorMessage(lead, path, outcome.error);
}

bool WriteFileReported(Notifier& notifier, const std::string& path, std::span<const uint8_t> bytes,
                       const std::string& keepPrevious) {
    const WriteOutcome outcome = WriteFileSafely(path, bytes, keepPrevious);
    if (outcome.ok()) return true;
    notifier.Warn(WriteFailureMessage(outcome, path));
    return false;
}

}  // namespace kavalto

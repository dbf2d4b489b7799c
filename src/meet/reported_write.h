// A safe write whose failure the operator is told of once, in the words the
// program uses for every file it saves.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "meet/notifier.h"
#include "meet/safe_write.h"

namespace kavalto {

// False, after "Filen kan ikke opprettes" or "Filen kan ikke lagres"
// followed by the file and the cause, when the file could not be written
// (an empty path cannot be created); a file already at the path is then
// intact. keepPrevious as for WriteFileSafely.
bool WriteFileReported(Notifier& notifier, const std::string& path, std::span<const uint8_t> bytes,
                       const std::string& keepPrevious = {});

// The operator's message for a failed write of the file at path.
std::string WriteFailureMessage(const WriteOutcome& outcome, const std::string& path);

}  // namespace kavalto

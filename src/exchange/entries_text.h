// An entries file as it comes from the club or from Windows tools (Notepad,
// Excel): CR LF line ends read as LF, and a UTF-8 file (a byte-order mark,
// or valid UTF-8 holding a multi-byte character) read as its code page 1252
// text. Anything else is code page 1252 already and stays as it is.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace kavalto {

// The file's bytes as the reader takes them: code page 1252, LF line ends.
std::vector<uint8_t> EntriesFileText(std::span<const uint8_t> bytes);

}  // namespace kavalto

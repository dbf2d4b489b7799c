#include "exchange/entries_text.h"

#include <string>
#include <string_view>

#include "app/cp1252.h"

namespace kavalto {
namespace {

constexpr uint8_t kByteOrderMark[] = {0xEF, 0xBB, 0xBF};

bool StartsWithByteOrderMark(std::span<const uint8_t> bytes) {
    return bytes.size() >= 3 && bytes[0] == kByteOrderMark[0] && bytes[1] == kByteOrderMark[1] &&
           bytes[2] == kByteOrderMark[2];
}

// Valid UTF-8 with at least one character of two bytes or more. Code page
// 1252 text with a letter such as "å" is never valid UTF-8 in practice.
bool IsUtf8WithMultiByteCharacters(std::span<const uint8_t> bytes) {
    bool multiByte = false;
    for (size_t i = 0; i < bytes.size();) {
        const uint8_t b = bytes[i];
        size_t length = 1;
        uint32_t c = b;
        if (b < 0x80) {
            ++i;
            continue;
        }
        if ((b & 0xE0) == 0xC0) {
            length = 2;
            c = b & 0x1Fu;
        } else if ((b & 0xF0) == 0xE0) {
            length = 3;
            c = b & 0x0Fu;
        } else if ((b & 0xF8) == 0xF0) {
            length = 4;
            c = b & 0x07u;
        } else {
            return false;
        }
        if (i + length > bytes.size()) return false;
        for (size_t k = 1; k < length; ++k) {
            if ((bytes[i + k] & 0xC0) != 0x80) return false;
            c = (c << 6) | (bytes[i + k] & 0x3Fu);
        }
        // Overlong forms, surrogates and values beyond Unicode are not UTF-8.
        constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
        multiByte = true;
        i += length;
    }
    return multiByte;
}

// A CR right before a LF belongs to no field.
std::vector<uint8_t> WithLineFeedEnds(std::span<const uint8_t> bytes) {
    std::vector<uint8_t> out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
        out.push_back(bytes[i]);
    }
    return out;
}

}  // namespace

std::vector<uint8_t> EntriesFileText(std::span<const uint8_t> bytes) {
    if (StartsWithByteOrderMark(bytes)) {
        bytes = bytes.subspan(3);
    } else if (!IsUtf8WithMultiByteCharacters(bytes)) {
        return WithLineFeedEnds(bytes);
    }
    const std::string text =
        Utf8ToCp1252(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    return WithLineFeedEnds(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

}  // namespace kavalto

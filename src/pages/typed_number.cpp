/*
 * Parses text typed into number and time fields into non-negative 32-bit values. Every parser
 * trims spaces and tabs, then reads digits through LeadingDigits, whose capped result lets one
 * range check catch any overflow. The lenient forms stop at the first character they cannot use.
 * The Whole forms check the entire text first and then reuse the same reading.
 */
#include "pages/typed_number.h"

#include <cstdint>

namespace kavalto {
namespace {

constexpr int64_t kLargest = INT32_MAX;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The leading digits, held just above the largest value so that a long
// run of digits cannot overflow.
int64_t LeadingDigits(std::string_view text, size_t& i) {
    int64_t value = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        value = value * 10 + (text[i] - '0');
        // Capping at INT32_MAX + 1 keeps value * 10 + 9 inside int64 however many digits follow.
        if (value > kLargest) value = kLargest + 1;
    }
    return value;
}

}  // namespace

std::optional<int32_t> TypedCount(std::string_view text) {
    text = Trimmed(text);
    size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        // A leading minus rejects the text even when no digits follow it, while a plus is simply
        // skipped.
        if (text[i] == '-') return std::nullopt;
        ++i;
    }
    const int64_t value = LeadingDigits(text, i);
    if (value > kLargest) return std::nullopt;
    return static_cast<int32_t>(value);
}

std::optional<int32_t> TypedTime(std::string_view text) {
    text = Trimmed(text);
    if (!text.empty() && text.front() == '-') return std::nullopt;
    size_t i = 0;
    const int64_t seconds = LeadingDigits(text, i);
    int64_t fraction = 0;
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
        ++i;
        if (i < text.size() && IsDigit(text[i])) {
            // Only two fraction digits are read: ".5" gives 50, ".52" gives 52, and any later
            // digits are ignored.
            fraction = 10 * (text[i] - '0');
            ++i;
            if (i < text.size() && IsDigit(text[i])) fraction += text[i] - '0';
        }
    }
    // Seconds of at most INT32_MAX + 1, times 100, still fit in int64, so this check reliably
    // catches values that are too large.
    const int64_t value = seconds * 100 + fraction;
    if (value > kLargest) return std::nullopt;
    return static_cast<int32_t>(value);
}

std::optional<int32_t> WholeTypedCount(std::string_view text) {
    text = Trimmed(text);
    if (text.empty()) return std::nullopt;
    size_t i = 0;
    const int64_t value = LeadingDigits(text, i);
    if (i != text.size() || value > kLargest) return std::nullopt;
    return static_cast<int32_t>(value);
}

std::optional<int32_t> WholeTypedTime(std::string_view text) {
    text = Trimmed(text);
    size_t i = 0;
    while (i < text.size() && IsDigit(text[i])) ++i;
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
        ++i;
        while (i < text.size() && IsDigit(text[i])) ++i;
    }
    if (i != text.size()) return std::nullopt;
    return TypedTime(text);
}

}  // namespace kavalto

// Numbers and times typed into a page's fields, taken only when they fit
// the record's field: a signed 32-bit value that is never negative. A text
// that does not fit gives nothing, and the page shows the stored value
// again.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kavalto {

// A whole number as the number fields read it (blanks, then digits; no
// digits is 0); nothing for a negative one or one above 2147483647.
std::optional<int32_t> TypedCount(std::string_view text);

// Hundredths as the time fields read them ("2,5" and "2.5" are 250; no
// digits is 0); nothing for a negative time or one above 2147483647
// hundredths.
std::optional<int32_t> TypedTime(std::string_view text);

// The same read strictly, for the results page, where a value typed wrong
// must never pass as another: the whole text (blanks around it aside) must
// be digits, for a time with at most one "." or ","; anything else gives
// nothing. An empty time is 0 (no time); an empty count is nothing.
// Decimals past the hundredths are cut off (38.521 is 38.52).
std::optional<int32_t> WholeTypedCount(std::string_view text);
std::optional<int32_t> WholeTypedTime(std::string_view text);

}  // namespace kavalto

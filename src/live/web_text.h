// Meet texts put into web pages and JSON: every text from the meet file goes
// through one of these, so a dog's name can never become markup or script.
#pragma once

#include <string>
#include <string_view>

namespace kavalto::live {

// Text for HTML content and quoted attribute values: & < > " ' escaped.
std::string Html(std::string_view text);

// A JSON string with its quotes: " \ and control characters escaped, and
// < > & as \u escapes so the text is also safe inside a script element.
std::string Json(std::string_view text);

}  // namespace kavalto::live

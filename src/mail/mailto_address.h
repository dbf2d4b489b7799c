// The "mailto:" address the shell hands to the user's mail program.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kavalto {

inline constexpr size_t kLongestMailto = 199;

// "mailto:" followed by the address (UTF-8) with blanks around it dropped
// and every byte but letters, digits, "-", ".", "_", "~" and "@"
// percent-encoded, so that whatever the field holds ("?", "&", ",", "%")
// reaches the mail program as part of the one address and never as a
// header field or a second recipient. At most `longest` characters in all;
// a cut never splits a character or its escapes.
std::string MailtoAddress(std::string_view utf8Address, size_t longest = kLongestMailto);

}  // namespace kavalto

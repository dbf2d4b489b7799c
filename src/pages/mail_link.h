// "Send E-post" of the equipage and team pages: the user's mail program
// opened on the record's address.
#pragma once

#include <string>
#include <string_view>

namespace kavalto {

struct PageContext;

// The address (code page 1252) as the "mailto:" link carries it: UTF-8,
// every byte but letters, digits, "-", ".", "_", "~" and "@" percent-encoded,
// so that "?", "&", "#" or a space cannot add headers or cut the address.
std::string MailtoAddress(std::string_view cp1252Address);

// The shell's "open" on "mailto:" and the encoded address.
void SendMailTo(PageContext& page, std::string_view cp1252Address);

// The address has an at sign, so "Send E-post" can be offered.
bool HasAtSign(std::string_view cp1252Address);

}  // namespace kavalto

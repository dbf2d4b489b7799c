// One mail as it goes on the wire: RFC 5322 headers and a MIME body
// (multipart/mixed: the UTF-8 text, then the attachments).
#pragma once

#include <ctime>
#include <string>
#include <vector>

namespace kavalto {

struct MailAttachment {
    std::string name;  // the file name the recipient sees
    std::string contentType;
    std::string bytes;
};

struct MailMessage {
    std::string fromName;     // UTF-8; may be empty
    std::string fromAddress;  // empty: no sender address (the null sender)
    std::vector<std::string> to;
    std::string subject;  // UTF-8
    std::string body;     // UTF-8, any line ends
    std::vector<MailAttachment> attachments;
};

// Why the message cannot be sent (Norwegian, for the operator); empty when
// it can. A header value with a control character, and an address that
// would not stay one address in a header or an SMTP command, are refused.
std::string MailMessageFault(const MailMessage& message);

// The message's text, CRLF line ends, 7-bit. Body lines hold at most 76
// characters, header lines 78 (a long plain ASCII name, which stays one
// quoted string, excepted). Header text that is not plain ASCII goes in
// RFC 2047 encoded words. The message must have no fault.
std::string BuildMimeMessage(const MailMessage& message, std::time_t date, const std::string& messageId);

// "Thu, 14 May 2026 18:05:09 +0200": the local time, with English names.
std::string MailDate(std::time_t time);

// "<...@domain>", different on every call; the domain of the sender's
// address, or "localhost" without one.
std::string NewMessageId(const std::string& senderAddress, std::time_t time);

// The content type a file's name suggests (PDF, else octet stream).
std::string ContentTypeOfFile(const std::string& name);

}  // namespace kavalto

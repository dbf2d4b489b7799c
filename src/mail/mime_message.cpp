/*
 * Checks a MailMessage and renders it as RFC 5322 headers over a multipart/mixed body: the
 * quoted-printable text part first, then one base64 part per attachment. HeaderLine writes one
 * header, folds it between words and ends it with CRLF in its destructor, so each header is built
 * in its own scope block. Names, subjects and file names take a plain, quoted or encoded form
 * according to their content. MailDate and NewMessageId supply the Date and Message-ID values.
 * BuildMimeMessage expects a message for which MailMessageFault returned empty.
 */
#include "mail/mime_message.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string_view>

#include "mail/mail_encoding.h"

namespace kavalto {
namespace {

// Writes one header, folding between words so that lines stay short.
class HeaderLine {
public:
    // The count starts with the name and its colon, so the first word is measured against the
    // whole line.
    HeaderLine(std::string& out, std::string_view name) : out_(out), used_(name.size() + 1) {
        out_ += name;
        out_ += ':';
    }
    void Word(std::string_view word) {
        // A header never folds before its first word, so an overlong word still follows "Name:"
        // directly. After the CRLF, the blank written next starts the continuation line, which is
        // what marks it as folded. The count restarts from zero.
        if (words_ > 0 && used_ + 1 + word.size() > kHeaderLineLength) {
            out_ += "\r\n";
            used_ = 0;
        }
        out_ += ' ';
        out_ += word;
        used_ += 1 + word.size();
        ++words_;
    }
    // Encoded words may be folded between one another without changing the text.
    void Words(std::string_view words) {
        while (!words.empty()) {
            const size_t blank = words.find(' ');
            Word(words.substr(0, blank));
            if (blank == std::string_view::npos) break;
            words.remove_prefix(blank + 1);
        }
    }
    // The header is closed only when the object dies, so two HeaderLines on one string must never
    // overlap.
    ~HeaderLine() { out_ += "\r\n"; }

private:
    std::string& out_;
    size_t used_;
    int words_ = 0;
};

bool AddressIsSound(std::string_view address) {
    if (address.empty()) return false;
    for (const char c : address) {
        const unsigned char u = static_cast<unsigned char>(c);
        // Space, control bytes, non-ASCII bytes and the characters that would end or split an
        // address in a header list or an SMTP command are all refused.
        if (u <= 0x20 || u >= 0x7F) return false;
        if (std::string_view("<>,;()\"\\").find(c) != std::string_view::npos) return false;
    }
    return true;
}

std::string QuotedString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    out += '"';
    return out;
}

// Text that a decoder could take for an encoded word is encoded itself.
bool NeedsEncoding(std::string_view text) {
    // A plain text containing "=?" is encoded too, so a decoder never takes it for an encoded
    // word.
    return !IsPlainAscii(text) || text.find("=?") != std::string_view::npos;
}

// A display name: a quoted string when it is plain ASCII (a long one makes
// a long line, still far within the limit of 998), else encoded words.
void WriteDisplayName(HeaderLine& line, std::string_view name) {
    if (!NeedsEncoding(name)) {
        line.Word(QuotedString(name));
    } else {
        line.Words(EncodedWords(name));
    }
}

bool IsParameterCharacter(char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z')) return true;
    return std::string_view("!#$&+-.^_`|~").find(c) != std::string_view::npos;
}

// name="mail.pdf", or the RFC 2231 form name*=UTF-8''... for other names.
std::string FileNameParameter(std::string_view parameter, std::string_view name) {
    // A name with a quote or backslash, or any non-ASCII byte, takes the percent form. For
    // example, "ø.pdf" (bytes C3 B8) becomes name*=UTF-8''%C3%B8.pdf.
    const bool quotable = IsPlainAscii(name) && name.find_first_of("\"\\") == std::string_view::npos;
    if (quotable) return std::string(parameter) + "=\"" + std::string(name) + "\"";
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out = std::string(parameter) + "*=UTF-8''";
    for (const char c : name) {
        if (IsParameterCharacter(c)) {
            out += c;
        } else {
            const unsigned char u = static_cast<unsigned char>(c);
            out += '%';
            out += kHex[u >> 4];
            out += kHex[u & 15];
        }
    }
    return out;
}

std::mt19937_64& RandomBits() {
    // One generator per thread, seeded once from random_device, so callers on different threads
    // never share its state.
    thread_local std::mt19937_64 bits{std::random_device{}()};
    return bits;
}

std::string RandomHex() {
    char text[17];
    // 64 random bits as exactly 16 hex digits, which fills the 17-byte buffer including its NUL.
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(RandomBits()()));
    return text;
}

}  // namespace

// Checks run in order and the first fault found is returned. An empty fromAddress passes, because
// it means the null sender.
std::string MailMessageFault(const MailMessage& message) {
    if (message.to.empty()) return "Ingen mottaker";
    for (const std::string& address : message.to) {
        if (!AddressIsSound(address)) return "Ugyldig mottakeradresse";
    }
    if (!message.fromAddress.empty() && !AddressIsSound(message.fromAddress)) return "Ugyldig avsenderadresse";
    if (HasControlCharacter(message.fromName)) return "Ulovlig tegn i avsendernavnet";
    if (HasControlCharacter(message.subject)) return "Ulovlig tegn i emnet";
    for (const MailAttachment& attachment : message.attachments) {
        const std::string& type = attachment.contentType;
        if (attachment.name.empty() || HasControlCharacter(attachment.name) || !IsPlainAscii(type) ||
            type.find_first_of(" \";") != std::string::npos) {
            return "Ugyldig vedlegg";
        }
    }
    return {};
}

std::string BuildMimeMessage(const MailMessage& message, std::time_t date, const std::string& messageId) {
    // The boundary carries 32 random hex digits after its prefix, so it will not turn up by chance
    // in the text or the attachments.
    const std::string boundary = "=_kavalto_" + RandomHex() + RandomHex();
    std::string out;
    {
        HeaderLine line(out, "Date");
        line.Word(MailDate(date));
    }
    {
        HeaderLine line(out, "From");
        if (!message.fromName.empty()) WriteDisplayName(line, message.fromName);
        // With no name, the address is written bare. Otherwise it goes in angle brackets after the
        // name, which gives "<>" when the address is empty.
        if (message.fromName.empty() && !message.fromAddress.empty()) {
            line.Word(message.fromAddress);
        } else {
            line.Word("<" + message.fromAddress + ">");
        }
    }
    {
        HeaderLine line(out, "To");
        for (size_t i = 0; i < message.to.size(); ++i) {
            // Every address but the last carries its comma, so a fold can only fall after a comma.
            line.Word(message.to[i] + (i + 1 < message.to.size() ? "," : ""));
        }
    }
    {
        HeaderLine line(out, "Subject");
        // "Subject: " takes 9 characters. A plain subject that fits in the rest stays one unfolded
        // word; a longer or non-ASCII one becomes encoded words that may fold. An empty subject
        // leaves just "Subject:".
        constexpr size_t kSubjectRoom = kHeaderLineLength - (sizeof "Subject: " - 1);
        if (!NeedsEncoding(message.subject) && message.subject.size() <= kSubjectRoom) {
            if (!message.subject.empty()) line.Word(message.subject);
        } else {
            line.Words(EncodedWords(message.subject));
        }
    }
    {
        HeaderLine line(out, "Message-ID");
        line.Word(messageId);
    }
    out += "MIME-Version: 1.0\r\n";
    out += "Content-Type: multipart/mixed;\r\n boundary=\"" + boundary + "\"\r\n";
    out += "\r\n";

    out += "--" + boundary + "\r\n";
    out += "Content-Type: text/plain; charset=UTF-8\r\n";
    out += "Content-Transfer-Encoding: quoted-printable\r\n\r\n";
    out += QuotedPrintable(message.body);
    for (const MailAttachment& attachment : message.attachments) {
        // Each part's delimiter is preceded by CRLF, because that line end belongs to the
        // delimiter and not to the part before it. The final delimiter ends with "--".
        out += "\r\n--" + boundary + "\r\n";
        out += "Content-Type: " + attachment.contentType + ";\r\n ";
        out += FileNameParameter("name", attachment.name) + "\r\n";
        out += "Content-Disposition: attachment;\r\n " + FileNameParameter("filename", attachment.name) + "\r\n";
        out += "Content-Transfer-Encoding: base64\r\n\r\n";
        out += Base64Lines(attachment.bytes);
    }
    out += "\r\n--" + boundary + "--\r\n";
    return out;
}

std::string MailDate(std::time_t time) {
    static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm local{};
    localtime_r(&time, &local);
    // The offset is turned into minutes and kept within a day. For example, tm_gmtoff 7200 gives
    // 120, which is written "+0200"; -18000 gives -300, written "-0500".
    const int offset = static_cast<int>(local.tm_gmtoff / 60) % (24 * 60);
    const int hours = (offset < 0 ? -offset : offset) / 60;
    const int minutes = (offset < 0 ? -offset : offset) % 60;
    char text[64];
    // The modulo keeps both name indexes inside their arrays.
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d %c%02d%02d", kDays[local.tm_wday % 7],
                  local.tm_mday, kMonths[local.tm_mon % 12], local.tm_year + 1900, local.tm_hour, local.tm_min,
                  local.tm_sec, offset < 0 ? '-' : '+', hours, minutes);
    return text;
}

std::string NewMessageId(const std::string& senderAddress, std::time_t time) {
    // One counter is shared by all threads. fetch_add plus one numbers the calls 1, 2, 3 and so
    // on, so two ids made in the same second still differ.
    static std::atomic<unsigned> counter{0};
    std::string domain = "localhost";
    const size_t at = senderAddress.rfind('@');
    if (at != std::string::npos && at + 1 < senderAddress.size()) {
        const std::string part = senderAddress.substr(at + 1);
        bool hostName = true;
        for (const char c : part) {
            const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
            if (!letter && c != '.' && c != '-') hostName = false;
        }
        if (hostName) domain = part;
    }
    std::tm utc{};
    gmtime_r(&time, &utc);
    char stamp[64];
    // The id is "<" plus the UTC time as fourteen digits, a dot, the counter, a dot, 16 random hex
    // digits, "@" and the domain, closed with ">".
    std::snprintf(stamp, sizeof stamp, "<%04d%02d%02d%02d%02d%02d.%u.", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, counter.fetch_add(1) + 1);
    std::string id = stamp;
    id += RandomHex();
    id += '@';
    id += domain;
    id += '>';
    return id;
}

std::string ContentTypeOfFile(const std::string& name) {
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos) {
        std::string extension = name.substr(dot + 1);
        // ASCII lowercase, so "REPORT.PDF" also matches "pdf".
        for (char& c : extension) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        if (extension == "pdf") return "application/pdf";
    }
    return "application/octet-stream";
}

}  // namespace kavalto

// The message as it goes on the wire: 7-bit, CRLF line ends only, short
// lines, whatever text and attachment it carries.
#include <gtest/gtest.h>

#include <string>

#include "mail/mail_encoding.h"
#include "mail/mime_message.h"

namespace kavalto::test {
namespace {

std::string Repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

TEST(MimeMessage, EveryLineIsShortSevenBitAndEndsInCrLf) {
    std::string pdf;
    // i*7%256 runs through all 256 byte values in each run of 256, so the attachment contains
    // every byte, CR, LF and NUL among them.
    for (int i = 0; i < 300000; ++i) pdf += static_cast<char>(i * 7 % 256);
    const struct {
        const char* name;
        MailMessage message;
    } cases[] = {
        {"long Norwegian texts", {Repeat("Øy", 49) + "Å", "a@vhx.no", {"b@example.no"}, Repeat("æ", 99),
                                  Repeat("Blåbærsyltetøy = godt ", 40) + "\n" + Repeat("\t ", 60) + "\n", {}}},
        {"characters of four bytes and a big attachment",
         {"🐕🐕🐕", "a@vhx.no", {"b@example.no"}, Repeat("🏆", 40), "", {{"mail.pdf", "application/pdf", pdf}}}},
        {"a file name beyond ASCII", {"Ola", "", {"b@example.no"}, "Emne", "x", {{"resultater æøå.pdf",
                                                                                 "application/pdf", "%PDF"}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each message must pass MailMessageFault before it is built, so any failure below comes
        // from the building.
        ASSERT_EQ(MailMessageFault(c.message), "");
        // A fixed time and Message-Id make the built text the same on every run.
        const std::string text = BuildMimeMessage(c.message, 1778760309, "<1@vhx.no>");
        // The first blank line ends the header. Lines before it have the header limit, and the
        // rest have the body limit.
        const size_t headerEnd = text.find("\r\n\r\n");
        ASSERT_NE(headerEnd, std::string::npos);
        size_t start = 0;
        int lines = 0;
        while (start < text.size()) {
            const size_t end = text.find("\r\n", start);
            // The text must end with CRLF, because a last line without one fails here.
            ASSERT_NE(end, std::string::npos) << "the text ends with CRLF";
            const std::string line = text.substr(start, end - start);
            const bool header = start < headerEnd;
            EXPECT_LE(line.size(), header ? kHeaderLineLength : kMailLineLength) << line;
            for (const char ch : line) {
                const auto u = static_cast<unsigned char>(ch);
                // Only printable ASCII and tab may appear, and the split on CRLF removes CRLF
                // pairs, so a lone CR or LF left in a line fails as well.
                ASSERT_TRUE((u >= 0x20 && u < 0x7F) || u == '\t') << "byte " << int(u) << " in " << line;
            }
            // The start moves past the two bytes of CRLF.
            start = end + 2;
            ++lines;
        }
        EXPECT_GT(lines, 5);
    }
}

TEST(MimeMessage, EncodedWordsKeepCharactersWhole) {
    // 41 ASCII letters, then a two-byte letter that would be cut at the word's 42nd byte.
    const std::string words = EncodedWords(std::string(41, 'a') + "ø" + std::string(50, 'b'));
    // The encoded words are separated by a blank, so the first word ends at the first blank.
    const size_t blank = words.find(' ');
    ASSERT_NE(blank, std::string::npos);
    const std::string first = words.substr(0, blank);
    EXPECT_EQ(first, "=?UTF-8?B?YWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWE=?=") << "41 letters, no half ø";
    // 75 characters is the longest encoded word RFC 2047 allows.
    EXPECT_LE(first.size(), 75u);
}

}  // namespace
}  // namespace kavalto::test

#include <gtest/gtest.h>

#include <string>

#include "mail/mailto_address.h"

namespace kavalto {
namespace {

// What the address field may hold must reach the mail program as the one
// address: no header fields, no second recipient, no escape of its own.
TEST(MailtoAddress, EncodesEverythingButTheAddressCharacters) {
    const struct {
        const char* typed;
        const char* address;
    } cases[] = {
        {"kari@example.no", "mailto:kari@example.no"},
        {"  kari@example.no \t", "mailto:kari@example.no"},
        {"ola.n_1~x-y@hk.no", "mailto:ola.n_1~x-y@hk.no"},
        {"kari@example.no?subject=Hei&body=x", "mailto:kari@example.no%3Fsubject%3DHei%26body%3Dx"},
        {"a@b.no,c@d.no", "mailto:a@b.no%2Cc@d.no"},
        {"a%41@b.no", "mailto:a%2541@b.no"},
        {"kari nordmann@b.no", "mailto:kari%20nordmann@b.no"},
        {"a+b@c.no#x", "mailto:a%2Bb@c.no%23x"},
        {"bj\xC3\xB8rn@hk.no", "mailto:bj%C3%B8rn@hk.no"},
        {"", "mailto:"},
    };
    for (const auto& c : cases) EXPECT_EQ(MailtoAddress(c.typed), c.address) << c.typed;
}

TEST(MailtoAddress, ACutNeverSplitsACharacterOrItsEscapes) {
    const struct {
        const char* typed;
        size_t longest;
        const char* address;
    } cases[] = {
        {"abc@d.no", 10, "mailto:abc"},
        {"ab?c", 10, "mailto:ab"},                   // "%3F" would pass 10
        {"a\xC3\xB8" "b", 13, "mailto:a"},           // both escapes of the character or neither
        {"a\xC3\xB8" "b", 14, "mailto:a%C3%B8"},
    };
    for (const auto& c : cases) EXPECT_EQ(MailtoAddress(c.typed, c.longest), c.address) << c.typed;
    EXPECT_EQ(MailtoAddress(std::string(400, 'a')).size(), kLongestMailto);
}

}  // namespace
}  // namespace kavalto

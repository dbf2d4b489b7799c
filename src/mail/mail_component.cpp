/*
 * Collects a mail's parts into message_ and records an unreadable attachment. Checking and
 * building the MIME text happen only in Prepare, which both Send and StartSend call. The sender
 * address is chosen there: an address given by SetSenderAddress wins over the one taken from the
 * sender line. The StartSend thread gets its own copies of the settings and the prepared text, so
 * it never touches the component.
 */
#include "mail/mail_component.h"

#include <ctime>
#include <utility>
#include <vector>

#include "meet/read_file.h"

namespace kavalto {
namespace {

// Blanks around a name or an address are typing, not text. Line ends and
// other control characters stay, so that they fail the mail.
std::string WithoutBlanks(const std::string& text) {
    // Only spaces are trimmed; an all-space text gives an empty string.
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string FileName(const std::string& path) {
    // Splits at the last '/' only.
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

MailComponent::MailComponent(MailSettings settings) : settings_(std::move(settings)) {}

void MailComponent::SetSender(const std::string& senderLine) {
    const size_t open = senderLine.rfind('<');
    if (open != std::string::npos && !senderLine.empty() && senderLine.back() == '>') {
        message_.fromName = WithoutBlanks(senderLine.substr(0, open));
        lineAddress_ = WithoutBlanks(senderLine.substr(open + 1, senderLine.size() - open - 2));
    } else {
        message_.fromName = WithoutBlanks(senderLine);
        lineAddress_.clear();
    }
}

void MailComponent::SetSenderAddress(const std::string& address) {
    senderAddress_ = WithoutBlanks(address);
    senderAddressSet_ = true;
}

int MailComponent::AddRecipient(const std::string& address) {
    message_.to.push_back(WithoutBlanks(address));
    return static_cast<int>(message_.to.size());
}

void MailComponent::SetSubject(const std::string& subject) {
    message_.subject = subject;
}

void MailComponent::SetBodyText(const std::string& text) {
    message_.body = text;
}

int MailComponent::AddAttachment(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (path.empty() || !ReadWholeFile(path, bytes)) {
        // The fault stays even when later attachments succeed, so Prepare fails the mail.
        attachmentFault_ = "Vedlegget kan ikke leses: " + path;
        return -1;
    }
    const std::string name = FileName(path);
    message_.attachments.push_back({name, ContentTypeOfFile(name), std::string(bytes.begin(), bytes.end())});
    return static_cast<int>(message_.attachments.size());
}

MailComponent::Prepared MailComponent::Prepare() const {
    Prepared prepared;
    MailMessage message = message_;
    // The copy keeps Prepare const and puts the chosen sender address only into this mail.
    message.fromAddress = senderAddressSet_ ? senderAddress_ : lineAddress_;
    prepared.fault = attachmentFault_.empty() ? MailMessageFault(message) : attachmentFault_;
    if (!prepared.fault.empty()) return prepared;
    // One clock reading goes to both BuildMimeMessage and NewMessageId.
    const std::time_t now = std::time(nullptr);
    prepared.text = BuildMimeMessage(message, now, NewMessageId(message.fromAddress, now));
    prepared.envelope = {message.fromAddress, message.to};
    return prepared;
}

MailResult MailComponent::Send() {
    const Prepared prepared = Prepare();
    if (!prepared.fault.empty()) return {false, prepared.fault};
    return SendOverSmtp(settings_, prepared.envelope, prepared.text);
}

MailSending MailComponent::StartSend() {
    Prepared prepared = Prepare();
    if (!prepared.fault.empty()) return MailSending(MailResult{false, prepared.fault});
    return MailSending([settings = settings_, prepared = std::move(prepared)] {
        return SendOverSmtp(settings, prepared.envelope, prepared.text);
    });
}

}  // namespace kavalto

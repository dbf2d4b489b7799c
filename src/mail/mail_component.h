// The mail component that page 8 drives, one per mail: it is given the
// sender, the recipient, the subject, the text and the attached PDF, then
// sends over SMTP as the settings say.
#pragma once

#include <string>

#include "mail/mail_sending.h"
#include "mail/mail_settings.h"
#include "mail/mime_message.h"
#include "mail/smtp_send.h"

namespace kavalto {

class MailComponent {
public:
    explicit MailComponent(MailSettings settings);

    // The sender as the page writes it: the name, then "<address>". The
    // name becomes the From line's display name.
    void SetSender(const std::string& senderLine);
    // The sender's address, for the From line and the SMTP envelope. Blank
    // (as the page makes an empty setting) means no address: the null
    // sender "<>". Without this call the address of the sender line is used.
    void SetSenderAddress(const std::string& address);
    // An ordinary recipient; answers the number of recipients so far.
    int AddRecipient(const std::string& address);
    void SetSubject(const std::string& subject);
    void SetBodyText(const std::string& text);
    // Reads the file now; it is attached under its own name. Answers the
    // number of attachments, or -1 when the file cannot be read (the mail
    // then fails rather than go without it).
    int AddAttachment(const std::string& path);

    // Sends and waits for the server's answer.
    MailResult Send();
    // Builds the message here, then sends it on a thread of its own. The
    // component may be changed or destroyed while the mail is under way.
    MailSending StartSend();

private:
    struct Prepared {
        std::string fault;
        SmtpEnvelope envelope;
        std::string text;
    };
    Prepared Prepare() const;

    MailSettings settings_;
    MailMessage message_;
    std::string lineAddress_;
    std::string senderAddress_;
    bool senderAddressSet_ = false;
    std::string attachmentFault_;
};

}  // namespace kavalto

/*
 * Opens the mail program by handing the platform a mailto address.
 */
#include "mail/mailto_address.h"
#include "platform/platform.h"

namespace kavalto {

bool OpenMailClient(Platform& platform, const std::string& address) {
    return platform.OpenAddress(MailtoAddress(address));
}

}  // namespace kavalto

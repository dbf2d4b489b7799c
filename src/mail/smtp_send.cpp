/*
 * Sends one finished message through libcurl's SMTP support. SendOverSmtp checks the settings,
 * initialises libcurl globally once, builds the recipient list and sets the URL, TLS, login,
 * timeouts and envelope on one easy handle. It then streams the message through ReadUpload, which
 * advances an Upload cursor over the caller's string, so that string must outlive the call. On
 * failure, curl's code, the text in its error buffer and the server's reply code become one
 * Norwegian sentence in FailureText.
 */
#include "mail/smtp_send.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <string_view>

namespace kavalto {
namespace {

struct Upload {
    const std::string* text;
    size_t offset = 0;
};

size_t ReadUpload(char* buffer, size_t size, size_t count, void* user) {
    auto* upload = static_cast<Upload*>(user);
    // Copies as much as curl's buffer takes from the cursor onward. Once the offset reaches the
    // end it returns 0, which curl takes as the end of the upload.
    const size_t n = std::min(size * count, upload->text->size() - upload->offset);
    std::memcpy(buffer, upload->text->data() + upload->offset, n);
    upload->offset += n;
    return n;
}

bool HostIsSound(const std::string& host) {
    if (host.empty()) return false;
    return std::all_of(host.begin(), host.end(), [](char c) {
        // ":" is let through so an IPv6 literal passes, as is "_".
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
               c == '_' || c == ':';
    });
}

// The reason the settings cannot send anything, or empty.
std::string SettingsFault(const MailSettings& settings) {
    if (settings.server.empty()) return "Ingen e-postserver i innstillingene (Mail/Server)";
    if (!HostIsSound(settings.server)) return "Ugyldig e-postserver i innstillingene (Mail/Server)";
    if (settings.port < 1 || settings.port > 65535) return "Ugyldig port i innstillingene (Mail/Port)";
    if (settings.security == MailSecurity::kUnknown) return "Ukjent sikkerhet i innstillingene (Mail/Security)";
    return {};
}

std::string ServerUrl(const MailSettings& settings) {
    const bool literal6 = settings.server.find(':') != std::string::npos;
    const std::string host = literal6 ? "[" + settings.server + "]" : settings.server;
    const char* scheme = settings.security == MailSecurity::kSslTls ? "smtps://" : "smtp://";
    return scheme + host + ":" + std::to_string(settings.port);
}

// A zero or negative timeout falls back to the value a default MailSettings holds.
long OrDefault(long value, long fallback) {
    return value > 0 ? value : fallback;
}

std::string ServerName(const MailSettings& settings) {
    return settings.server + ":" + std::to_string(settings.port);
}

// What went wrong, in one short sentence for the operator: the server's
// reply (with its code) or the connection's fault.
std::string FailureText(CURLcode code, std::string_view detail, long reply, const MailSettings& settings) {
    const std::string server = " (" + ServerName(settings) + ")";
    const std::string answer = reply != 0 ? " (svar " + std::to_string(reply) + ")" : std::string();
    // Curl's error text starts with the SMTP command that failed. RCPT and MAIL are tested before
    // the error code so a refused recipient or sender is named as such; DATA is tested after it.
    const auto says = [&](std::string_view start) { return detail.substr(0, start.size()) == start; };
    if (says("RCPT")) return "Serveren avviste mottakeren" + answer;
    if (says("MAIL")) return "Serveren avviste avsenderen" + answer;
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST: return "Fant ikke e-postserveren" + server;
    case CURLE_COULDNT_CONNECT: return "Fikk ikke kontakt med e-postserveren" + server;
    case CURLE_OPERATION_TIMEDOUT: return "Tidsavbrudd: e-postserveren svarte ikke" + server;
    case CURLE_LOGIN_DENIED: return "Serveren godtok ikke brukernavn og passord" + answer;
    case CURLE_USE_SSL_FAILED: return "Serveren tilbyr ikke kryptert forbindelse (STARTTLS)" + server;
    case CURLE_PEER_FAILED_VERIFICATION: return "Serverens sertifikat kunne ikke godkjennes" + server;
    case CURLE_SSL_CONNECT_ERROR: return "Kryptert forbindelse mislyktes" + server;
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR: return "Serveren brøt forbindelsen" + server;
    default: break;
    }
    if (says("DATA") || code == CURLE_WEIRD_SERVER_REPLY) return "Serveren avviste e-posten" + answer;
    std::string text = std::string("E-posten ble ikke sendt: ") + curl_easy_strerror(code);
    if (!detail.empty()) text += std::string(" (") + std::string(detail) + ")";
    return text + answer;
}

struct CurlFree {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

}  // namespace

MailResult SendOverSmtp(const MailSettings& settings, const SmtpEnvelope& envelope, const std::string& message) {
    if (std::string fault = SettingsFault(settings); !fault.empty()) return {false, fault};
    // Global initialisation runs once per process, before the first easy handle is made.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    std::unique_ptr<CURL, CurlFree> curl(curl_easy_init());
    if (!curl) return {false, "curl kan ikke startes"};
    std::unique_ptr<curl_slist, CurlFree> recipients;
    for (const std::string& address : envelope.recipients) {
        // On failure curl_slist_append returns null and leaves the list intact, so returning here
        // still frees it. release comes before reset because reset would free the old pointer even
        // when it is the same list head.
        curl_slist* longer = curl_slist_append(recipients.get(), address.c_str());
        if (!longer) return {false, "Ikke nok minne"};
        (void)recipients.release();
        recipients.reset(longer);
    }
    const MailSettings defaults;
    Upload upload{&message};
    // Curl writes its message into this buffer during the transfer. It is zeroed so that it reads
    // as empty when curl writes nothing.
    char detail[CURL_ERROR_SIZE] = {};
    CURL* c = curl.get();
    const std::string url = ServerUrl(settings);
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // Keeps curl from using signals for its timeouts.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, detail);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, OrDefault(settings.connectTimeoutMs, defaults.connectTimeoutMs));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, OrDefault(settings.transferTimeoutMs, defaults.transferTimeoutMs));
    if (settings.security == MailSecurity::kStartTls) {
        curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    }
    // Turning off verifyPeer turns off both the certificate check and the host name check.
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, settings.verifyPeer ? 1L : 0L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, settings.verifyPeer ? 2L : 0L);
    if (!settings.caFile.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, settings.caFile.c_str());
    if (!settings.user.empty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, settings.user.c_str());
        curl_easy_setopt(c, CURLOPT_PASSWORD, settings.password.c_str());
    }
    // An empty reverse path is what curl sends without a sender: "<>".
    if (!envelope.from.empty()) curl_easy_setopt(c, CURLOPT_MAIL_FROM, envelope.from.c_str());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    // The exact size is given up front, so curl knows the length of the upload before reading it.
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(message.size()));
    curl_easy_setopt(c, CURLOPT_READFUNCTION, ReadUpload);
    curl_easy_setopt(c, CURLOPT_READDATA, &upload);

    const CURLcode code = curl_easy_perform(c);
    if (code == CURLE_OK) return {true, {}};
    long reply = 0;
    // A reply of 0 means no server reply is known, and FailureText then leaves out "(svar …)".
    if (curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &reply) != CURLE_OK) reply = 0;
    return {false, FailureText(code, detail, reply, settings)};
}

}  // namespace kavalto

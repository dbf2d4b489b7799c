// A batch of 200 mails, each with a participant's results PDF attached, to
// aiosmtpd on 127.0.0.1 (Debian's python3-aiosmtpd storing every message in
// a maildir), as page 8 sends them: one component per mail, sent on its
// own thread while the caller polls. Reports mails per second and the
// longest a poll kept the caller from its window.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <unistd.h>

#include "mail/local_smtp_server.h"
#include "mail/mail_component.h"
#include "printing/mail_pdf.h"
#include "support/generated_meet.h"

namespace {

using namespace kavalto;
using Clock = std::chrono::steady_clock;

constexpr int kBatch = 200;

// Holds the shared setup for both benchmarks: a temporary folder, a results PDF built from a
// generated meet of 40 equipages, and the local SMTP server.
struct MailBench {
    std::filesystem::path folder;
    std::string pdf;
    test::LocalSmtpServer server{test::LocalSmtpServer::Aiosmtpd()};
    MailBench() {
        folder = std::filesystem::temp_directory_path() / ("kavalto-mail-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        MeetState meet;
        bench::GenerateMeet(meet, 40, 4);
        PrintEngine engine;
        pdf = MailPdfPath(folder.string());
        // An empty path marks a failed PDF build, and both benchmarks then skip.
        if (!BuildMailPdf(meet, engine, kMailPdfEquipage, 0, pdf)) pdf.clear();
    }
    ~MailBench() { std::filesystem::remove_all(folder); }
};

MailBench& Bench() {
    // A function-local static, built on first use and shared by both benchmarks, so the server and
    // PDF are made once per run. Its destructor removes the folder at program exit.
    static MailBench bench;
    return bench;
}

benchmark::Counter MailsPerSecond() {
    // An iteration-invariant rate: 200 is multiplied by the iteration count and divided by the
    // elapsed time. Three batches in 6 s give 100 mails per second.
    return benchmark::Counter(static_cast<double>(kBatch), benchmark::Counter::kIsIterationInvariantRate);
}

// Each mail in a batch goes to its own recipient, numbered by i. The sender, subject, body and
// single attachment are the same for every mail.
MailComponent PageMail(const MailBench& bench, int i) {
    MailSettings settings;
    settings.server = "127.0.0.1";
    settings.port = bench.server.Port();
    MailComponent mail(settings);
    mail.SetSender("Sekretariatet i Bærum<sekretariat@vhx.no>");
    mail.SetSenderAddress("sekretariat@vhx.no");
    mail.AddRecipient("deltaker" + std::to_string(i) + "@example.no");
    mail.SetSubject("Resultater fra Vårstevnet på Øya");
    mail.SetBodyText("Hei!\nVedlagt er resultatene fra stevnet.\n\nHilsen sekretariatet\n");
    mail.AddAttachment(bench.pdf);
    return mail;
}

void MailBatchPolled(benchmark::State& state) {
    MailBench& bench = Bench();
    if (!bench.server.Running() || bench.pdf.empty()) {
        state.SkipWithError("no local SMTP server or no PDF");
        return;
    }
    // This is kept across all iterations, so the counter shows the longest single Done() call of
    // the whole run.
    double longestPollMs = 0;
    int failed = 0;
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) {
            MailComponent mail = PageMail(bench, i);
            MailSending sending = mail.StartSend();
            for (;;) {
                const auto start = Clock::now();
                // Only the Done() call is timed, not the 1 ms sleep between polls.
                const bool done = sending.Done();
                longestPollMs =
                    std::max(longestPollMs, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
                if (done) break;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));  // the page paints and reads Esc here
            }
            // Counts every mail whose result reports it was not sent.
            if (!sending.Result().sent) ++failed;
        }
        // Clearing the server's stored messages is kept out of the timing.
        state.PauseTiming();
        bench.server.ClearMessages();
        state.ResumeTiming();
    }
    // Checked once after all iterations, so a single failed mail marks the whole run as an error.
    if (failed > 0) state.SkipWithError("mails failed");
    state.counters["mails_per_s"] = MailsPerSecond();
    state.counters["longest_poll_ms"] = longestPollMs;
    state.counters["pdf_bytes"] = static_cast<double>(std::filesystem::file_size(bench.pdf));
}

void MailBatchWaiting(benchmark::State& state) {
    MailBench& bench = Bench();
    if (!bench.server.Running() || bench.pdf.empty()) {
        state.SkipWithError("no local SMTP server or no PDF");
        return;
    }
    int failed = 0;
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) {
            // Send waits until the mail is finished, so this measures the batch without the poll
            // loop, for comparison with MailBatchPolled.
            if (!PageMail(bench, i).Send().sent) ++failed;
        }
        state.PauseTiming();
        bench.server.ClearMessages();
        state.ResumeTiming();
    }
    if (failed > 0) state.SkipWithError("mails failed");
    state.counters["mails_per_s"] = MailsPerSecond();
}

// Each benchmark runs exactly three batches. Real time is used because the work waits on the SMTP
// server.
BENCHMARK(MailBatchPolled)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(MailBatchWaiting)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();

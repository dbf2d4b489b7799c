// A mail under way on a thread of its own, so that the window can be kept
// painted while the server answers. The page waits a little at a time
// (WaitFor), keeps its window alive in between, and then takes Result().
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <memory>
#include <thread>

#include "mail/smtp_send.h"

namespace kavalto {

class MailSending {
public:
    // A mail that ended before it began (a fault found before sending).
    explicit MailSending(MailResult finished);
    // Runs send on its own thread.
    explicit MailSending(std::function<MailResult()> send);

    MailSending(MailSending&&) noexcept = default;
    MailSending& operator=(MailSending&& other) noexcept;
    // Waits for the mail: no thread outlives its handle.
    ~MailSending();

    // Never waits.
    bool Done() const;
    // Waits until the mail has ended or the time is up; true when it ended.
    bool WaitFor(std::chrono::milliseconds time);
    // Waits until the mail has ended.
    const MailResult& Result();

private:
    struct State {
        std::atomic<bool> done{false};
        MailResult result;
        std::mutex mutex;
        std::condition_variable ended;
    };
    void Wait();

    std::unique_ptr<State> state_;
    std::thread thread_;
};

}  // namespace kavalto

/*
 * Keeps a mail's outcome in a heap State that the sender thread writes through a raw pointer. The
 * pointer stays valid across moves because only the unique_ptr moves, and every path that drops a
 * State first joins its thread.
 */
#include "mail/mail_sending.h"

#include <system_error>
#include <utility>

namespace kavalto {

MailSending::MailSending(MailResult finished) : state_(std::make_unique<State>()) {
    state_->result = std::move(finished);
    state_->done = true;
}

MailSending::MailSending(std::function<MailResult()> send) : state_(std::make_unique<State>()) {
    State* state = state_.get();
    try {
        thread_ = std::thread([state, send = std::move(send)] {
            try {
                state->result = send();
            } catch (...) {
                state->result = {false, "Sendingen stoppet uventet"};
            }
            {
                // done is set under the mutex, so a WaitFor that has just tested its predicate
                // cannot miss the notify. result is written before it, and the release store
                // publishes it.
                const std::lock_guard<std::mutex> lock(state->mutex);
                state->done.store(true, std::memory_order_release);
            }
            state->ended.notify_all();
        });
    } catch (const std::system_error&) {
        state_->result = {false, "Sendingen kan ikke startes"};
        state_->done = true;
    }
}

MailSending& MailSending::operator=(MailSending&& other) noexcept {
    if (this != &other) {
        // Joins first, because assigning to a joinable std::thread calls std::terminate and the
        // old State must outlive its thread.
        Wait();
        state_ = std::move(other.state_);
        thread_ = std::move(other.thread_);
    }
    return *this;
}

MailSending::~MailSending() {
    Wait();
}

bool MailSending::Done() const {
    return !state_ || state_->done.load(std::memory_order_acquire);
}

bool MailSending::WaitFor(std::chrono::milliseconds time) {
    if (Done()) return true;
    std::unique_lock<std::mutex> lock(state_->mutex);
    return state_->ended.wait_for(lock, time, [this] { return state_->done.load(std::memory_order_acquire); });
}

const MailResult& MailSending::Result() {
    Wait();
    static const MailResult kMovedAway{false, "Ingen sending"};
    return state_ ? state_->result : kMovedAway;
}

void MailSending::Wait() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace kavalto

/*
 * Runs a fixed set of numbered items on worker threads, each item once. The item states, the queue
 * and its head are shared under one lock, which is released while an item is worked on. Whoever
 * turns an item from Waiting to Working, a worker in run() or a caller in need(), owns it and must
 * report it through finish().
 */
#include "platform/art/background_jobs.hpp"

#include <algorithm>

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace art {

// A background thread yields to the game's own thread, so that the game keeps its frame rate while it works.
void lowerThisThreadsPriority() {
#if defined(__linux__)
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
#endif
}

BackgroundJobs::BackgroundJobs(std::size_t count, std::function<void(std::size_t)> work, std::vector<std::size_t> order,
                               unsigned threads, bool yieldToGame)
    : work_(std::move(work)), state_(count, State::Waiting), left_(count) {
    // Repeated and out-of-range entries are dropped, so an item is queued once. The queue is
    // complete before the first thread starts.
    std::vector<bool> listed(count);
    for (std::size_t i : order)
        if (i < count && !listed[i]) listed[i] = true, queue_.push_back(i);
    for (std::size_t i = 0; i < count; ++i)
        if (!listed[i]) queue_.push_back(i);
    // Eight cores give 7 threads; an unknown count, reported as 0, gives 1.
    if (threads == 0) threads = std::max(2u, std::thread::hardware_concurrency()) - 1;
    threads = std::min<unsigned>(threads, static_cast<unsigned>(count));
    for (unsigned t = 0; t < threads; ++t)
        threads_.emplace_back([this, yieldToGame] {
            if (yieldToGame) lowerThisThreadsPriority();
            run();
        });
}

BackgroundJobs::~BackgroundJobs() {
    stop();
}

void BackgroundJobs::run() {
    std::unique_lock g(lock_);
    while (!stopping_) {
        // need() takes items without removing them from the queue, so entries no longer waiting
        // are skipped here.
        while (head_ < queue_.size() && state_[queue_[head_]] != State::Waiting)
            ++head_;
        if (head_ == queue_.size()) return;
        std::size_t item = queue_[head_++];
        state_[item] = State::Working;
        g.unlock();
        work_(item);
        g.lock();
        finish(item);
    }
}

// Call with the lock held. Waiters may be waiting for different items, so all are woken.
void BackgroundJobs::finish(std::size_t item) {
    state_[item] = State::Done;
    --left_;
    changed_.notify_all();
}

void BackgroundJobs::need(std::size_t item) {
    std::unique_lock g(lock_);
    if (item >= state_.size()) return;
    if (state_[item] == State::Waiting) {
        state_[item] = State::Working;
        g.unlock();
        work_(item);
        g.lock();
        finish(item);
        return;
    }
    changed_.wait(g, [&] { return state_[item] == State::Done; });
}

void BackgroundJobs::prefer(std::size_t item) {
    std::lock_guard g(lock_);
    if (item >= state_.size() || state_[item] != State::Waiting) return;
    // The items passed over keep their order: 3 4 5 6 with 5 preferred becomes 5 3 4 6.
    auto at = std::find(queue_.begin() + static_cast<std::ptrdiff_t>(head_), queue_.end(), item);
    if (at != queue_.end()) std::rotate(queue_.begin() + static_cast<std::ptrdiff_t>(head_), at, at + 1);
}

bool BackgroundJobs::isDone(std::size_t item) const {
    std::lock_guard g(lock_);
    return item < state_.size() && state_[item] == State::Done;
}

bool BackgroundJobs::waitAll() {
    std::unique_lock g(lock_);
    changed_.wait(g, [&] { return left_ == 0 || stopping_; });
    return left_ == 0;
}

void BackgroundJobs::stop() {
    {
        // The lock must be released before joining, since workers need it to finish their items.
        std::lock_guard g(lock_);
        stopping_ = true;
        changed_.notify_all();
    }
    for (std::thread& t : threads_)
        if (t.joinable()) t.join();
}

} // namespace art

#pragma once
// Work done on background threads in a set order, so that the game starts and runs on while its art is painted
// and its music rendered. The game can ask for any item before
// its turn: need() does it at once on the asking thread (or waits for the thread that has begun it), prefer()
// moves it to the head of the queue.
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace art {

// Lets the game's own thread go first (threads begun from this one inherit it).
void lowerThisThreadsPriority();

class BackgroundJobs {
  public:
    // Items 0 .. count-1, begun in `order` (items left out of it are begun after it, in number order) by `work` on
    // `threads` threads (0: one fewer than the cores, at least one); `yieldToGame` runs them at a lower priority
    // than the game's own thread, for work that the game can wait for.
    BackgroundJobs(std::size_t count, std::function<void(std::size_t)> work, std::vector<std::size_t> order = {},
                   unsigned threads = 0, bool yieldToGame = true);
    // Stops: items not yet begun are left undone.
    ~BackgroundJobs();
    BackgroundJobs(const BackgroundJobs&) = delete;
    BackgroundJobs& operator=(const BackgroundJobs&) = delete;

    // Returns once the item is done.
    void need(std::size_t item);
    void prefer(std::size_t item);
    bool isDone(std::size_t item) const;
    // Returns once every item is done, or the jobs are stopped (then false).
    bool waitAll();
    // No new item is begun; returns once the threads have finished the ones they began.
    void stop();

  private:
    enum class State : unsigned char { Waiting, Working, Done };
    void run();
    void finish(std::size_t item);

    mutable std::mutex lock_;
    std::condition_variable changed_;
    std::function<void(std::size_t)> work_;
    std::vector<State> state_;
    std::vector<std::size_t> queue_;
    std::size_t head_ = 0, left_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

} // namespace art

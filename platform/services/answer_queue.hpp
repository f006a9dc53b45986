#pragma once
// Asynchronous answers of the platform services. A service that answers a call later (a leaderboard download,
// a store login, a Workshop publish) queues the answer with the frame from which it is due; the world takes
// the due answers once a frame, before the step, and hands them to the instances that handle them.
#include "platform/engine/async_event.hpp"

#include <vector>

namespace eng {

// Anything that answers later. The world calls takeAnswers(frame) once per frame with a frame number that only
// grows; each answer is returned exactly once, at the first call whose frame is at or past the answer's frame.
class AnswerSource {
  public:
    virtual ~AnswerSource() = default;
    // Removes and returns the answers due by `frame`, earliest due first, and in queuing order among those due
    // in the same frame.
    virtual std::vector<AsyncEvent> takeAnswers(long frame) = 0;
};

// The queue behind every AnswerSource: answers with the frame they are due.
class AnswerQueue {
  public:
    // Queues an answer due at `frame` (an earlier frame than the last one taken is due at the next take).
    void answerAt(long frame, AsyncEvent answer);
    // Queues an answer for the frame after the last one taken: a call made during frame F is answered at F + 1.
    void answerNextFrame(AsyncEvent answer);
    // Removes and returns the answers due by `frame`, and remembers `frame` as the last one taken.
    std::vector<AsyncEvent> takeDue(long frame);
    bool empty() const { return pending_.empty(); }
    std::size_t size() const { return pending_.size(); }

  private:
    struct Pending {
        long frame;
        AsyncEvent answer;
    };
    std::vector<Pending> pending_; // in queuing order
    long lastTaken_ = -1;
};

} // namespace eng

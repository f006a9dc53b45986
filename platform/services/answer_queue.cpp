#include "platform/services/answer_queue.hpp"

#include <algorithm>
#include <utility>

namespace eng {

void AnswerQueue::answerAt(long frame, AsyncEvent answer) {
    pending_.push_back({frame, std::move(answer)});
}

void AnswerQueue::answerNextFrame(AsyncEvent answer) {
    answerAt(lastTaken_ + 1, std::move(answer));
}

std::vector<AsyncEvent> AnswerQueue::takeDue(long frame) {
    lastTaken_ = frame;
    std::vector<Pending> due;
    std::vector<Pending> later;
    for (auto& pending : pending_)
        (pending.frame <= frame ? due : later).push_back(std::move(pending));
    pending_ = std::move(later);
    // Earliest frame first; stable so that answers due in one frame keep the order they were queued in.
    std::stable_sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) { return a.frame < b.frame; });
    std::vector<AsyncEvent> answers;
    answers.reserve(due.size());
    for (auto& pending : due)
        answers.push_back(std::move(pending.answer));
    return answers;
}

} // namespace eng

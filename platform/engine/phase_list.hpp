#pragma once
// The instances one phase of the frame visits, in creation order (the order of their ids), for the phases
// that most instances of a room have nothing to do in: counting alarms down (most set none), moving (the
// ground and the decorations stand still) and animating (most show one frame). An instance joins when
// something gives it work there and leaves when the phase finds it has none left, so the phase costs what
// the instances with work cost, not what the room holds.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/engine/instance.hpp"

namespace eng {

class PhaseList {
public:
    // Adds an instance that is not listed. Between walks it waits beside the list and is merged in, in order,
    // when the next walk begins; during a walk it goes straight to its place, so that the walk still reaches
    // it if it stands further on, as a walk of every instance would.
    void add(Instance* inst) {
        if (cursor_ < 0) {
            waiting_.push_back({inst->id, inst});
            return;
        }
        auto at = std::upper_bound(members_.begin(), members_.end(), inst->id, idBefore);
        const std::ptrdiff_t pos = at - members_.begin();
        members_.insert(at, {inst->id, inst});
        if (pos <= cursor_) ++cursor_; // one further back was passed already
    }

    // Walks the listed instances in creation order, calling visit(Instance&) for each one made before the walk
    // began; the list may grow during the walk. Then drops those for which leaves(Instance&) is true.
    template <class Visit, class Leaves> void walk(InstanceId firstMadeNow, Visit visit, Leaves leaves) {
        mergeWaiting();
        for (cursor_ = 0; cursor_ < static_cast<std::ptrdiff_t>(members_.size()); ++cursor_) {
            const Member& m = members_[cursor_];
            if (m.id >= firstMadeNow) break; // the rest are newer still
            visit(*m.inst);
        }
        cursor_ = -1;
        std::erase_if(members_, [&](const Member& m) { return leaves(*m.inst); });
    }

    // The same walk for a phase that runs no game code, so that a visit changes no other instance and adds none
    // to the list: whether an instance leaves is decided as soon as it is visited, in the same pass, and the
    // instances of a large room are read once, not a second time after the walk.
    template <class Visit, class Leaves> void sweep(InstanceId firstMadeNow, Visit visit, Leaves leaves) {
        mergeWaiting();
        std::size_t kept = 0;
        for (const Member m : members_) {
            if (m.id < firstMadeNow) visit(*m.inst);
            if (!leaves(*m.inst)) members_[kept++] = m;
        }
        members_.resize(kept);
    }

    // Forgets the instances the test picks (the dead, before they are freed).
    template <class Pred> void forget(Pred pred) {
        auto byInstance = [&](const Member& m) { return pred(m.inst); };
        std::erase_if(members_, byInstance);
        std::erase_if(waiting_, byInstance);
    }

private:
    // A listed instance with its id beside it, so that keeping the list in order reads no instance.
    struct Member {
        InstanceId id;
        Instance* inst;
    };
    static bool idBefore(InstanceId id, const Member& m) { return id < m.id; }
    static bool byId(const Member& a, const Member& b) { return a.id < b.id; }

    void mergeWaiting() {
        if (waiting_.empty()) return;
        std::sort(waiting_.begin(), waiting_.end(), byId);
        const std::size_t old = members_.size();
        members_.insert(members_.end(), waiting_.begin(), waiting_.end());
        waiting_.clear();
        std::inplace_merge(members_.begin(), members_.begin() + static_cast<std::ptrdiff_t>(old), members_.end(),
                           byId);
    }

    std::vector<Member> members_; // in creation order
    std::vector<Member> waiting_; // added since the last walk, in any order
    std::ptrdiff_t cursor_ = -1;  // during a walk, the place it has reached
};

} // namespace eng

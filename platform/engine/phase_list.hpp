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
            waiting_.push_back(inst);
            return;
        }
        auto at = std::upper_bound(members_.begin(), members_.end(), inst->id, idBefore);
        const std::ptrdiff_t pos = at - members_.begin();
        members_.insert(at, inst);
        if (pos <= cursor_) ++cursor_; // one further back was passed already
    }

    // Walks the listed instances in creation order, calling visit(Instance&) for each one made before the walk
    // began; the list may grow during the walk. Then drops those for which leaves(Instance&) is true.
    template <class Visit, class Leaves> void walk(InstanceId firstMadeNow, Visit visit, Leaves leaves) {
        mergeWaiting();
        for (cursor_ = 0; cursor_ < static_cast<std::ptrdiff_t>(members_.size()); ++cursor_) {
            Instance& inst = *members_[cursor_];
            if (inst.id >= firstMadeNow) break; // the rest are newer still
            visit(inst);
        }
        cursor_ = -1;
        std::erase_if(members_, [&](Instance* inst) { return leaves(*inst); });
    }

    // Forgets the instances the test picks (the dead, before they are freed).
    template <class Pred> void forget(Pred pred) {
        std::erase_if(members_, pred);
        std::erase_if(waiting_, pred);
    }

private:
    static bool idBefore(InstanceId id, const Instance* inst) { return id < inst->id; }
    static bool byId(const Instance* a, const Instance* b) { return a->id < b->id; }

    void mergeWaiting() {
        if (waiting_.empty()) return;
        std::sort(waiting_.begin(), waiting_.end(), byId);
        const std::size_t old = members_.size();
        members_.insert(members_.end(), waiting_.begin(), waiting_.end());
        waiting_.clear();
        std::inplace_merge(members_.begin(), members_.begin() + static_cast<std::ptrdiff_t>(old), members_.end(),
                           byId);
    }

    std::vector<Instance*> members_; // in creation order
    std::vector<Instance*> waiting_; // added since the last walk, in any order
    std::ptrdiff_t cursor_ = -1;     // during a walk, the place it has reached
};

} // namespace eng

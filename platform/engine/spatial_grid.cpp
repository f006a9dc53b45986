/*
 * Keeps instances in a grid of cells by their boxes, so that those near a place can be found from
 * its cells. place, remove and setSolid work on a record per instance, whose slot number the
 * instance carries in gridRecord_; listIn and unlist enter and withdraw that record's key in each
 * cell it covers, or in big_ when it covers too many. A cell sorts its keys, the first kHeld in
 * itself and the rest in a spill block. sums_ holds a summary per cell that must follow every
 * change of the cell.
 */
#include "platform/engine/spatial_grid.hpp"

#include <algorithm>

#include "platform/engine/object_type.hpp"

namespace eng {

void SpatialGrid::Cell::insert(std::uint64_t key) {
    std::uint64_t* const end = held + std::min(size, kHeld);
    std::uint64_t* const pos = std::lower_bound(held, end, key);
    // The held keys are the smallest of the cell and the block continues them in order. A key that
    // lands among full held keys therefore pushes the last one to the front of the block.
    if (size < kHeld) {
        std::copy_backward(pos, end, end + 1);
        *pos = key;
    } else {
        if (!spill) spill = std::make_unique<Spill>();
        std::vector<std::uint64_t>& rest = spill->keys;
        if (pos == end) {
            rest.insert(std::lower_bound(rest.begin(), rest.end(), key), key);
        } else {
            // the last held entry moves on to the block
            rest.insert(rest.begin(), held[kHeld - 1]);
            std::copy_backward(pos, end - 1, end);
            *pos = key;
        }
    }
    // Runs count neighbouring keys of one group and are kept only while the cell has spilled; a
    // smaller cell is summarised from its held keys.
    if (++size <= kHeld) return;
    std::vector<Run>& runs = spill->runs;
    if (size == kHeld + 1) {
        // the cell holds more than itself keeps from now on: its runs, from all its entries
        runs.clear();
        for (std::size_t k = 0; k < size; ++k) {
            const std::uint64_t group = groupOf(at(k));
            if (!runs.empty() && runs.back().group == group)
                ++runs.back().count;
            else
                runs.push_back(Run{group, 1});
        }
        return;
    }
    const std::uint64_t group = groupOf(key);
    auto run = std::lower_bound(runs.begin(), runs.end(), group, byGroup);
    if (run != runs.end() && run->group == group)
        ++run->count;
    else
        runs.insert(run, Run{group, 1});
}

void SpatialGrid::Cell::erase(std::uint64_t key) {
    std::uint64_t* const end = held + std::min(size, kHeld);
    std::uint64_t* const pos = std::lower_bound(held, end, key);
    if (pos != end) {
        // A key that is not there leaves the cell and its size untouched.
        if (*pos != key) return;
        std::copy(pos + 1, end, pos);
        if (size > kHeld) {
            // the first entry of the block moves up into the cell
            held[kHeld - 1] = spill->keys.front();
            spill->keys.erase(spill->keys.begin());
        }
    } else {
        if (size <= kHeld) return;
        std::vector<std::uint64_t>& rest = spill->keys;
        auto at = std::lower_bound(rest.begin(), rest.end(), key);
        if (at == rest.end() || *at != key) return;
        rest.erase(at);
    }
    // Back within its own room, the cell drops its runs but keeps the block for the next spill.
    // Insert builds the runs anew when it passes kHeld again.
    if (--size <= kHeld) {
        if (spill) spill->runs.clear();
        return;
    }
    std::vector<Run>& runs = spill->runs;
    auto run = std::lower_bound(runs.begin(), runs.end(), groupOf(key), byGroup);
    // An empty run must go, or summary would still report its object.
    if (--run->count == 0) runs.erase(run);
}

SpatialGrid::Summary SpatialGrid::Cell::summary() const {
    Summary sum;
    auto add = [&](std::uint64_t group) {
        const std::uint64_t fold = foldOf(objectOf(group));
        (group < kNotSolid ? sum.solid : sum.loose) |= fold;
    };
    if (size > kHeld)
        for (const Run& run : spill->runs) add(run.group);
    else
        for (std::uint32_t k = 0; k < size; ++k) add(held[k]);
    return sum;
}

void SpatialGrid::listIn(std::uint32_t slot) {
    Record& r = recs_[slot];
    if (r.big) {
        big_.push_back(slot);
        return;
    }
    const std::uint64_t key = keyOf(r, slot);
    const std::uint64_t fold = foldOf(r.object);
    for (int cy = r.y0; cy <= r.y1; ++cy)
        for (int cx = r.x0; cx <= r.x1; ++cx) {
            // Entering a key can only add to the summary, so OR is enough here.
            const std::size_t at = cellIndex(cx, cy);
            cells_[at].insert(key);
            (r.solid ? sums_[at].solid : sums_[at].loose) |= fold;
        }
}

void SpatialGrid::unlist(std::uint32_t slot) {
    Record& r = recs_[slot];
    if (r.big) {
        auto pos = std::find(big_.begin(), big_.end(), slot);
        // The last entry fills the gap, so big_ has no lasting order.
        if (pos != big_.end()) {
            *pos = big_.back();
            big_.pop_back();
        }
        return;
    }
    const std::uint64_t key = keyOf(r, slot);
    for (int cy = r.y0; cy <= r.y1; ++cy)
        for (int cx = r.x0; cx <= r.x1; ++cx) {
            const std::size_t at = cellIndex(cx, cy);
            Cell& cell = cells_[at];
            cell.erase(key);
            // the summary again from the entries that are left: another instance of the object may remain
            sums_[at] = cell.summary();
        }
}

void SpatialGrid::place(Instance& inst, const BBox& box) {
    if (box.empty) {
        remove(inst);
        return;
    }
    int x0, y0, x1, y1;
    cellsOf(box, x0, y0, x1, y1);
    // Both ends are included: columns 2 to 4 are 4 - 2 + 1 = 3.
    const bool big = (static_cast<long>(x1) - x0 + 1) * (static_cast<long>(y1) - y0 + 1) > kMaxCells;
    if (inst.gridRecord_ >= 0) {
        const auto slot = static_cast<std::uint32_t>(inst.gridRecord_);
        Record& r = recs_[slot];
        r.setBox(box);
        pending_[slot] = 0;
        // A big record stays listed whatever cells its box now covers, and its cells are not read
        // while it is big.
        if (big ? r.big : !r.big && x0 == r.x0 && y0 == r.y0 && x1 == r.x1 && y1 == r.y1) return; // same cells
        // Must come before the record changes: unlist finds the old entries through the cells and
        // the big flag still stored there.
        unlist(slot);
        r.big = big;
        r.setCells(x0, y0, x1, y1);
        listIn(slot);
        return;
    }
    // Freed slots are used again and the others stay put, so the numbers held by instances remain
    // valid. pending_ has one entry per record and grows with recs_.
    std::uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(recs_.size());
        recs_.emplace_back();
        pending_.push_back(0);
    }
    pending_[slot] = 0;
    Record& r = recs_[slot];
    r = Record{};
    r.setBox(box);
    r.id = inst.id;
    // The record keeps the instance's address, so an instance must be removed before it is
    // destroyed or moved.
    r.inst = &inst;
    r.setCells(x0, y0, x1, y1);
    r.object = inst.type_->number;
    r.big = big;
    // Copied on entry only; for an instance already listed, a change has to come through setSolid.
    r.solid = inst.solid;
    inst.gridRecord_ = static_cast<int>(slot);
    listIn(slot);
}

void SpatialGrid::remove(Instance& inst) {
    if (inst.gridRecord_ < 0) return;
    const auto slot = static_cast<std::uint32_t>(inst.gridRecord_);
    unlist(slot);
    recs_[slot] = Record{};
    free_.push_back(slot);
    inst.gridRecord_ = -1;
}

void SpatialGrid::setSolid(Instance& inst, bool solid) {
    if (inst.gridRecord_ < 0) return;
    const auto slot = static_cast<std::uint32_t>(inst.gridRecord_);
    if (recs_[slot].solid == solid) return;
    // Withdrawn under the old flag and entered under the new, so that both sides of the cell
    // summaries come out right.
    unlist(slot);
    recs_[slot].solid = solid;
    listIn(slot);
}

void SpatialGrid::reset(double width, double height) {
    // The instances must still be alive here. Without this they would keep slots of the emptied
    // table, and the next place would take them for listed.
    for (const Record& r : recs_)
        if (r.inst) r.inst->gridRecord_ = -1;
    recs_.clear();
    pending_.clear();
    free_.clear();
    big_.clear();
    // Two cells more than the room needs: a width of 2.5 cells gives 3 + 2 = 5 columns.
    cols_ = static_cast<int>(std::clamp(std::ceil(width / kCell) + 2, 3.0, double{kMaxSide}));
    rows_ = static_cast<int>(std::clamp(std::ceil(height / kCell) + 2, 3.0, double{kMaxSide}));
    // Cleared first because resize alone would keep the old entries.
    cells_.clear();
    cells_.resize(static_cast<std::size_t>(cols_) * rows_);
    sums_.assign(cells_.size(), {});
}

} // namespace eng

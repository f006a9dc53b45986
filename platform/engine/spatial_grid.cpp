#include "platform/engine/spatial_grid.hpp"

#include <algorithm>

namespace eng {

void SpatialGrid::unfile(Instance& inst) {
    if (inst.bigInGrid_) {
        std::erase(big_, &inst);
        inst.bigInGrid_ = false;
    } else if (inst.listedInGrid_) {
        for (int cy = inst.gridY0_; cy <= inst.gridY1_; ++cy)
            for (int cx = inst.gridX0_; cx <= inst.gridX1_; ++cx) {
                auto& v = cells_[static_cast<std::size_t>(cy) * cols_ + cx];
                auto pos = std::find_if(v.begin(), v.end(), [&](const Entry& e) { return e.inst == &inst; });
                if (pos != v.end()) {
                    *pos = v.back();
                    v.pop_back();
                }
            }
    }
    inst.listedInGrid_ = false;
}

void SpatialGrid::place(Instance& inst, const BBox& box) {
    if (box.empty) {
        remove(inst);
        return;
    }
    int x0, y0, x1, y1;
    cellsOf(box, x0, y0, x1, y1);
    bool big = (static_cast<long>(x1) - x0 + 1) * (static_cast<long>(y1) - y0 + 1) > kMaxCells;
    if (big) {
        if (inst.bigInGrid_) return;
        unfile(inst);
        big_.push_back(&inst);
        inst.bigInGrid_ = true;
        inst.listedInGrid_ = true;
        return;
    }
    if (inst.listedInGrid_ && !inst.bigInGrid_ && x0 == inst.gridX0_ && y0 == inst.gridY0_ && x1 == inst.gridX1_ &&
        y1 == inst.gridY1_)
        return; // still in the same cells
    unfile(inst);
    for (int cy = y0; cy <= y1; ++cy)
        for (int cx = x0; cx <= x1; ++cx)
            cells_[static_cast<std::size_t>(cy) * cols_ + cx].push_back(Entry{&inst, inst.type_, x0, y0});
    inst.gridX0_ = x0;
    inst.gridY0_ = y0;
    inst.gridX1_ = x1;
    inst.gridY1_ = y1;
    inst.listedInGrid_ = true;
}

void SpatialGrid::remove(Instance& inst) { unfile(inst); }

void SpatialGrid::reset(double width, double height) {
    for (auto& cell : cells_)
        for (const Entry& e : cell) e.inst->listedInGrid_ = false;
    for (Instance* i : big_) i->listedInGrid_ = i->bigInGrid_ = false;
    cols_ = static_cast<int>(std::clamp(std::ceil(width / kCell) + 2, 3.0, 4096.0));
    rows_ = static_cast<int>(std::clamp(std::ceil(height / kCell) + 2, 3.0, 4096.0));
    cells_.assign(static_cast<std::size_t>(cols_) * rows_, {});
    big_.clear();
}

} // namespace eng

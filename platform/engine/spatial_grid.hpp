#pragma once
// A uniform grid of the collision boxes of a room's instances, so that a collision query looks only at the
// instances near its area instead of every instance of the room. Instances are re-filed only when their box
// leaves the cells it was filed in; boxes too large for cells are kept in one list that every query reads.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/engine/instance.hpp"

namespace eng {

class SpatialGrid {
public:
    static constexpr double kCell = 128;
    static constexpr int kMaxCells = 64; // a box over more cells goes to the large list

    // Sizes the grid for a room; positions beyond its edges fall into the border cells.
    void reset(double width, double height);
    // Files the instance under its box (or re-files it after a move); an empty box unfiles it.
    void place(Instance& inst, const BBox& box);
    void remove(Instance& inst);

    // Calls fn(Instance&) once for every filed instance whose cells meet the area (a superset of those
    // whose boxes overlap it; callers test the boxes).
    template <class F> void query(const BBox& area, F&& fn) const {
        std::uint64_t mark = ++mark_;
        for (Instance* i : big_)
            if (i->queryMark_ != mark) {
                i->queryMark_ = mark;
                fn(*i);
            }
        if (area.empty) return;
        int x0, y0, x1, y1;
        cellsOf(area, x0, y0, x1, y1);
        for (int cy = y0; cy <= y1; ++cy)
            for (int cx = x0; cx <= x1; ++cx)
                for (Instance* i : cells_[static_cast<std::size_t>(cy) * cols_ + cx])
                    if (i->queryMark_ != mark) {
                        i->queryMark_ = mark;
                        fn(*i);
                    }
    }

private:
    int col(double v) const {
        double c = std::floor(v / kCell) + 1;
        return c < 0 ? 0 : c >= cols_ ? cols_ - 1 : static_cast<int>(c);
    }
    int row(double v) const {
        double c = std::floor(v / kCell) + 1;
        return c < 0 ? 0 : c >= rows_ ? rows_ - 1 : static_cast<int>(c);
    }
    void cellsOf(const BBox& b, int& x0, int& y0, int& x1, int& y1) const {
        x0 = col(b.left);
        y0 = row(b.top);
        // the box is half-open: a right edge on a cell line belongs to the cell before
        x1 = std::max(x0, col(b.right - 1e-9));
        y1 = std::max(y0, row(b.bottom - 1e-9));
    }
    void unfile(Instance& inst);

    int cols_ = 1, rows_ = 1;
    std::vector<std::vector<Instance*>> cells_{1};
    std::vector<Instance*> big_;
    mutable std::uint64_t mark_ = 0;
};

} // namespace eng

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
#include "platform/engine/object_type.hpp"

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

    // Calls fn(Instance&) once for every filed instance of the object family `object` (kAllObjects for any)
    // whose cells meet the area (a superset of those whose boxes overlap it; callers test the boxes). Each cell
    // entry carries its instance's object and first cell, so that instances of other objects are passed over,
    // and an instance filed in several cells reported once, without touching the instances themselves.
    template <class F> void query(const BBox& area, int object, F&& fn) const {
        for (Instance* i : big_)
            if (inFamily(*i->type_, object)) fn(*i);
        if (area.empty) return;
        int x0, y0, x1, y1;
        cellsOf(area, x0, y0, x1, y1);
        for (int cy = y0; cy <= y1; ++cy)
            for (int cx = x0; cx <= x1; ++cx)
                for (const Entry& e : cells_[static_cast<std::size_t>(cy) * cols_ + cx])
                    // an instance is reported from the first of its cells that the area meets
                    if ((e.x0 == cx || cx == x0) && (e.y0 == cy || cy == y0) && inFamily(*e.type, object))
                        fn(*e.inst);
    }

private:
    struct Entry {
        Instance* inst;
        const ObjectType* type;
        int x0, y0; // the instance's first cell
    };
    static bool inFamily(const ObjectType& type, int object) {
        if (object == kAllObjects) return true;
        for (int a : type.ancestors)
            if (a == object) return true;
        return false;
    }

    // The cell a coordinate falls in, one border cell before the room's edge: floor(v / kCell) + 1, clamped.
    // The cell size is a power of two, so the multiplication is exact; the floor is taken by hand, as the
    // library's floor is a call on the baseline instruction set and this runs for every moving instance.
    static int cell(double v, int count) {
        const double q = v * (1.0 / kCell);
        if (!(q >= -1)) return 0;
        if (q >= count) return count - 1;
        int t = static_cast<int>(q);
        if (t > q) --t;
        return std::min(t + 1, count - 1);
    }
    int col(double v) const { return cell(v, cols_); }
    int row(double v) const { return cell(v, rows_); }
    void cellsOf(const BBox& b, int& x0, int& y0, int& x1, int& y1) const {
        x0 = col(b.left);
        y0 = row(b.top);
        // the box is half-open: a right edge on a cell line belongs to the cell before
        x1 = std::max(x0, col(b.right - 1e-9));
        y1 = std::max(y0, row(b.bottom - 1e-9));
    }
    void unfile(Instance& inst);

    int cols_ = 1, rows_ = 1;
    std::vector<std::vector<Entry>> cells_{1};
    std::vector<Instance*> big_;
};

} // namespace eng

#pragma once
// A uniform grid of the collision boxes of a room's instances, so that a collision query looks only at the
// instances near its area instead of every instance of the room.
//
// Each filed instance has a record of its own (its box, id, object, solidity and cells) in one dense table, so
// that a query reads the boxes it tests without touching the instances themselves. A cell lists its solid
// instances first, then the others, each part by (object number, record) in ascending order: a query for one
// family of objects, or for solid ones only, reads a crowded cell only where those stand in it, so a pile of
// walking enemies costs nothing to a query for the ground or the player. Instances are re-filed in cells only
// when their box leaves the cells it was filed in; boxes too large for cells are kept in one list that every
// query reads.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/instance.hpp"

namespace eng {

class SpatialGrid {
public:
    static constexpr double kCell = 128;
    static constexpr int kMaxCells = 64;   // a box over more cells goes to the large list
    static constexpr int kMaxSide = 4096;  // cells a side at most, however large the room

    // What the grid knows of one filed instance: one line of the processor's cache, as a query reads the
    // records of the entries it meets at random.
    struct alignas(64) Record {
        double left = 0, top = 0, right = 0, bottom = 0; // its box, never empty
        InstanceId id = 0;
        Instance* inst = nullptr;
        std::int16_t x0 = 0, y0 = 0, x1 = -1, y1 = -1; // the cells it is listed in
        int object = -1;
        bool big = false; // listed among the boxes too large for cells
        bool solid = false;
        BBox box() const { return BBox{left, top, right, bottom, false}; }
        void setBox(const BBox& b) { left = b.left, top = b.top, right = b.right, bottom = b.bottom; }
        void setCells(int cx0, int cy0, int cx1, int cy1) { // a grid has at most kMaxSide cells a side
            x0 = static_cast<std::int16_t>(cx0), y0 = static_cast<std::int16_t>(cy0);
            x1 = static_cast<std::int16_t>(cx1), y1 = static_cast<std::int16_t>(cy1);
        }
    };
    static_assert(sizeof(Record) == 64 && kMaxSide <= INT16_MAX);

    // The objects a query asks for: a family's ascending object numbers, and the same numbers as a set of bits.
    struct Family {
        const std::vector<int>* members = nullptr; // nullptr: every object
        const std::vector<std::uint64_t>* bits = nullptr;
        bool solidOnly = false; // only the instances that are solid
        // The members' numbers folded onto 64 bits (number mod 64): a cell whose own fold misses it holds none
        std::uint64_t folded = ~std::uint64_t{0};
        bool has(int object) const {
            const std::size_t word = static_cast<std::uint32_t>(object) >> 6;
            return word < bits->size() && ((*bits)[word] >> (object & 63) & 1) != 0;
        }
    };

    // An object's bit in a fold of objects onto 64 bits (number mod 64), as a family's members are folded.
    static std::uint64_t foldOf(int object) { return std::uint64_t{1} << (static_cast<unsigned>(object) & 63); }

    // Sizes the grid for a room; positions beyond its edges fall into the border cells.
    void reset(double width, double height);
    // Files the instance under its box (or re-files it after a move); an empty box unfiles it.
    void place(Instance& inst, const BBox& box);
    void remove(Instance& inst);
    // Tells the grid that a filed instance became solid or stopped being solid.
    void setSolid(Instance& inst, bool solid);
    // Tells the grid that a filed instance's box changed and waits to be filed again: until then its record's
    // box is not its box.
    void shapePending(const Instance& inst) {
        if (inst.gridRecord_ >= 0) pending_[static_cast<std::size_t>(inst.gridRecord_)] = 1;
    }

    // The record number of a record that a query reported.
    std::uint32_t slotOf(const Record& r) const { return static_cast<std::uint32_t>(&r - recs_.data()); }
    // The record at `slot` while it still files the instance `id` and holds its box as it is now: then that
    // instance is alive and active (those unfiled at once), and the record's box and solidity are its own.
    // Otherwise nullptr (the instance was unfiled, filed again elsewhere, or its box waits to be filed).
    const Record* current(std::uint32_t slot, InstanceId id) const {
        if (slot >= recs_.size() || recs_[slot].id != id || pending_[slot]) return nullptr;
        return &recs_[slot];
    }

    // Calls fn(const Record&) once for every filed instance of the family whose cells meet the area: a superset
    // of those whose boxes overlap it, so callers test the record's box. The order of the calls is not creation
    // order.
    template <class F> void query(const BBox& area, const Family& family, F&& fn) const {
        const std::vector<int>* members = family.members;
        for (std::uint32_t s : big_)
            if ((!members || family.has(recs_[s].object)) && (!family.solidOnly || recs_[s].solid)) fn(recs_[s]);
        if (area.empty || (members && members->empty())) return;
        int x0, y0, x1, y1;
        cellsOf(area, x0, y0, x1, y1);
        for (int cy = y0; cy <= y1; ++cy)
            for (int cx = x0; cx <= x1; ++cx) {
                const std::size_t index = cellIndex(cx, cy);
                // the cell's summary, in a small dense table, spares reading a cell that holds none asked for
                const Summary& sum = sums_[index];
                const bool solidAsked = (sum.solid & family.folded) != 0;
                // whether entries that are not solid may be asked for: else the reading stops where they begin
                const bool looseAsked = !family.solidOnly && (sum.loose & family.folded) != 0;
                if (!solidAsked && !looseAsked) continue;
                const Cell& cell = cells_[index];
                // an instance is reported from the first of its cells that the area meets
                auto visit = [&](std::uint64_t key) {
                    const Record& r = recs_[slotOf(key)];
                    if ((r.x0 == cx || cx == x0) && (r.y0 == cy || cy == y0)) fn(r);
                };
                if (cell.size <= kReadWhole) {
                    // false once the solid entries asked for are passed
                    auto scan = [&](const std::uint64_t* key, const std::uint64_t* end) {
                        for (; key != end; ++key) {
                            if (!looseAsked && *key >= kNotSolid) return false;
                            if (!members || family.has(objectOf(*key))) visit(*key);
                        }
                        return true;
                    };
                    if (scan(cell.held, cell.held + std::min(cell.size, Cell::kHeld)) && cell.size > Cell::kHeld)
                        scan(cell.spill->keys.data(), cell.spill->keys.data() + (cell.size - Cell::kHeld));
                    continue;
                }
                // a crowded cell: only the runs of the objects asked for
                std::size_t at = 0;
                for (const Run& run : cell.spill->runs) {
                    if (!looseAsked && run.group >= kNotSolid) break;
                    if (!members || family.has(objectOf(run.group)))
                        for (std::size_t k = at; k < at + run.count; ++k) visit(cell.at(k));
                    at += run.count;
                }
            }
    }

private:
    // A cell holding at most this many instances is read whole; a larger one by the runs of the asked objects.
    static constexpr std::size_t kReadWhole = 16;

    // What a cell holds, folded: a bit (object number mod 64) for each object of its solid entries, and the same
    // for those that are not solid. Kept apart from the cells so that the summaries of a large room stay in the
    // cache.
    struct Summary {
        std::uint64_t solid = 0, loose = 0;
    };
    // A run of a cell's entries of one solidity and object, so that a query passes over a pile of other objects
    // at the cost of one run.
    struct Run {
        std::uint64_t group; // the entries' solidity and object (their key without the record)
        std::uint32_t count;
    };
    // The entries of a cell in ascending order. The first few are held in the cell itself, one cache line, so
    // that a query reads most cells without going to a block elsewhere; the solid come first, so a query for
    // the ground mostly finds them there. The rest, and the runs of a cell that holds more than it keeps in
    // itself, are in a block of the cell's own.
    struct alignas(64) Cell {
        static constexpr std::uint32_t kHeld = 6;
        struct Spill {
            std::vector<std::uint64_t> keys; // the entries after the held ones
            std::vector<Run> runs;           // of all the entries, while there are more than kHeld
        };
        std::uint32_t size = 0;
        std::uint64_t held[kHeld];
        std::unique_ptr<Spill> spill;
        std::uint64_t at(std::size_t k) const { return k < kHeld ? held[k] : spill->keys[k - kHeld]; }
        void insert(std::uint64_t key);
        void erase(std::uint64_t key);
        Summary summary() const;
    };
    static std::uint64_t groupOf(std::uint64_t key) { return key & ~std::uint64_t{0xffffffff}; }
    static bool byGroup(const Run& r, std::uint64_t group) { return r.group < group; }

    // A cell entry: not solid in the top bit (so the solid come first), then the object number and the record.
    static constexpr std::uint64_t kNotSolid = std::uint64_t{1} << 63;
    static std::uint64_t keyOf(int object, std::uint32_t slot, std::uint64_t solidity) {
        return solidity | (static_cast<std::uint64_t>(static_cast<std::uint32_t>(object)) << 32) | slot;
    }
    static std::uint64_t keyOf(const Record& r, std::uint32_t slot) {
        return keyOf(r.object, slot, r.solid ? 0 : kNotSolid);
    }
    static int objectOf(std::uint64_t key) { return static_cast<int>((key >> 32) & 0x7fffffff); }
    static std::uint32_t slotOf(std::uint64_t key) { return static_cast<std::uint32_t>(key); }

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
    std::size_t cellIndex(int cx, int cy) const { return static_cast<std::size_t>(cy) * cols_ + cx; }
    void listIn(std::uint32_t slot);   // adds the record to its cells (or the large list)
    void unlist(std::uint32_t slot);   // takes it out of them

    int cols_ = 1, rows_ = 1;
    std::vector<Cell> cells_{1};
    std::vector<Summary> sums_{1}; // beside cells_, one for each cell
    std::vector<Record> recs_;                           // by record number; a free record has no instance
    std::vector<std::uint8_t> pending_;                  // beside recs_: the box changed since it was filed
    std::vector<std::uint32_t> free_;                    // records to use again
    std::vector<std::uint32_t> big_;                     // the records of the boxes too large for cells
};

} // namespace eng

#pragma once
// Pairs of boxes that may overlap, from a uniform grid rebuilt each step: each box goes into the
// cells it covers (numbered densely over the span the boxes take up), the cells are radix sorted,
// and only boxes sharing a cell are compared, so the cost grows with the number of boxes, not its
// square. Boxes spanning very many cells (the ground) are compared with all. Set the cell to about
// the size of the common small collider.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine::physics {

class BroadPhase {
  public:
    // Fills pairs (i < j) of indices into bounds whose boxes intersect, each pair once. Where most
    // boxes lie in the cells they lay in at the last call, number for number, most of that call's
    // work serves again; the pairs come out the same, in the same order, as from a new search.
    void FindPairs(const std::vector<Bounds>& bounds, float cellSize,
                   std::vector<std::pair<int, int>>& pairs);

  private:
    struct CellRange {
        int lo[3];
        int hi[3];
        bool operator==(const CellRange&) const = default;
    };
    struct Entry {
        std::uint64_t cell;
        int index;
        int starts;  // a bit for each axis along which the box begins in this cell
    };
    static CellRange RangeOf(const Bounds& b, float inverseCell);
    void SortByCell(int keyBits);

    // Past one box in this many changing cells, sorting all anew is as quick.
    static constexpr std::size_t kMovedShare = 8;

    std::vector<Entry> entries_, sorted_;         // by cell, then index; kept from call to call
    std::vector<CellRange> ranges_, lastRanges_;  // of each box, now and in the last call
    struct Last {
        bool valid = false;
        int count = 0;
        float cellSize = 0;
        CellRange span{};
    } last_;
    std::size_t room_ = 0;    // boxes the lists have room for
    std::vector<int> moved_;  // boxes whose cells changed since the last call
    std::vector<char> isMoved_;
    std::vector<Entry> movedEntries_;
    std::vector<std::size_t> counts_;
    std::vector<int> large_;
    std::vector<char> isLarge_;  // of each box
    // The boxes of the cell being searched, axis by axis, so a test of one against several reads
    // each bound of theirs side by side.
    struct CellBoxes {
        static constexpr int kLanes = 4;
        std::vector<float> bounds;  // six lists of room floats: the low sides along x, y, z, the high ones
        std::vector<int> starts, index;
        std::size_t room = 0;
        int count = 0;
        void Reserve(std::size_t boxes);
        void Add(const Bounds& box, const Entry& entry) {
            float* b = bounds.data() + count;
            for (int k = 0; k < 3; ++k) {
                b[k * room] = box.min[k];
                b[(k + 3) * room] = box.max[k];
            }
            starts[count] = entry.starts;
            index[count] = entry.index;
            ++count;
        }
        void Search(std::vector<std::pair<int, int>>& pairs);
    } inCell_;
};

}  // namespace engine::physics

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
    // Fills pairs (i < j) of indices into bounds whose boxes intersect, each pair once.
    void FindPairs(const std::vector<Bounds>& bounds, float cellSize,
                   std::vector<std::pair<int, int>>& pairs);

  private:
    struct CellRange {
        int lo[3];
        int hi[3];
    };
    struct Entry {
        std::uint64_t cell;
        int index;
        int starts;  // a bit for each axis along which the box begins in this cell
    };
    static CellRange RangeOf(const Bounds& b, float inverseCell);
    void SortByCell(int keyBits);

    std::vector<Entry> entries_, sorted_;
    std::vector<CellRange> ranges_;  // of each box
    std::vector<std::size_t> counts_;
    std::vector<int> large_;
    std::vector<char> isLarge_;   // of each box
    std::vector<Bounds> inCell_;  // the boxes of the cell being searched
};

}  // namespace engine::physics

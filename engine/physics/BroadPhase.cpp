#include "engine/physics/BroadPhase.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::physics {

namespace {

constexpr int kMaxCellsPerBox = 256;

// 21 bits per axis, offset so negative cells pack too.
std::uint64_t Key(int x, int y, int z) {
    auto pack = [](int v) { return static_cast<std::uint64_t>(v + (1 << 20)) & 0x1FFFFF; };
    return pack(x) | (pack(y) << 21) | (pack(z) << 42);
}

}  // namespace

BroadPhase::CellRange BroadPhase::RangeOf(const Bounds& b, float inverseCell) {
    CellRange r;
    for (int i = 0; i < 3; ++i) {
        r.lo[i] = static_cast<int>(std::floor(b.min[i] * inverseCell));
        r.hi[i] = static_cast<int>(std::floor(b.max[i] * inverseCell));
    }
    return r;
}

// A stable radix sort on the cell key, digits of 11 bits; digits that are the same in every entry
// (the high bits of each axis in a level of ordinary size) are skipped. Entries go in by index, so
// each cell's entries stay in index order. Linear in the number of entries.
void BroadPhase::SortByCell() {
    constexpr int kBits = 11, kDigits = (63 + kBits - 1) / kBits;
    constexpr std::size_t kBuckets = std::size_t{1} << kBits;
    counts_.assign(kDigits * kBuckets, 0);
    for (const Entry& e : entries_)
        for (int d = 0; d < kDigits; ++d)
            ++counts_[d * kBuckets + ((e.cell >> (d * kBits)) & (kBuckets - 1))];
    sorted_.resize(entries_.size());
    for (int d = 0; d < kDigits; ++d) {
        std::size_t* count = &counts_[d * kBuckets];
        const std::size_t first = (entries_.empty() ? 0 : (entries_[0].cell >> (d * kBits)) & (kBuckets - 1));
        if (count[first] == entries_.size()) continue;  // one digit for all
        std::size_t offset = 0;
        for (std::size_t b = 0; b < kBuckets; ++b) offset += std::exchange(count[b], offset);
        for (const Entry& e : entries_) sorted_[count[(e.cell >> (d * kBits)) & (kBuckets - 1)]++] = e;
        entries_.swap(sorted_);
    }
}

void BroadPhase::FindPairs(const std::vector<Bounds>& bounds, float cellSize,
                           std::vector<std::pair<int, int>>& pairs) {
    pairs.clear();
    entries_.clear();
    large_.clear();
    const float inverseCell = 1.0f / std::max(cellSize, 1e-3f);
    const int count = static_cast<int>(bounds.size());
    ranges_.resize(bounds.size());
    for (int i = 0; i < count; ++i) {
        const CellRange r = ranges_[static_cast<std::size_t>(i)] = RangeOf(bounds[i], inverseCell);
        const long cells =
            static_cast<long>(r.hi[0] - r.lo[0] + 1) * (r.hi[1] - r.lo[1] + 1) * (r.hi[2] - r.lo[2] + 1);
        if (cells > kMaxCellsPerBox || cells <= 0) {
            large_.push_back(i);
            continue;
        }
        for (int x = r.lo[0]; x <= r.hi[0]; ++x)
            for (int y = r.lo[1]; y <= r.hi[1]; ++y)
                for (int z = r.lo[2]; z <= r.hi[2]; ++z) entries_.push_back({Key(x, y, z), i});
    }
    SortByCell();

    for (std::size_t begin = 0; begin < entries_.size();) {
        std::size_t end = begin + 1;
        while (end < entries_.size() && entries_[end].cell == entries_[begin].cell) ++end;
        for (std::size_t p = begin; p < end; ++p) {
            const int a = entries_[p].index;
            for (std::size_t q = p + 1; q < end; ++q) {
                const int b = entries_[q].index;
                if (!bounds[a].Intersects(bounds[b])) continue;
                // A pair sharing several cells is reported by the lowest shared cell only.
                const CellRange &ra = ranges_[static_cast<std::size_t>(a)],
                                &rb = ranges_[static_cast<std::size_t>(b)];
                const std::uint64_t first = Key(std::max(ra.lo[0], rb.lo[0]), std::max(ra.lo[1], rb.lo[1]),
                                                std::max(ra.lo[2], rb.lo[2]));
                if (first == entries_[begin].cell) pairs.emplace_back(std::min(a, b), std::max(a, b));
            }
        }
        begin = end;
    }

    for (std::size_t k = 0; k < large_.size(); ++k) {
        const int a = large_[k];
        for (int b = 0; b < count; ++b) {
            if (b == a) continue;
            const bool bLarge = std::binary_search(large_.begin(), large_.end(), b);
            if (bLarge && b < a) continue;  // a pair of large boxes once
            if (bounds[a].Intersects(bounds[b])) pairs.emplace_back(std::min(a, b), std::max(a, b));
        }
    }
}

}  // namespace engine::physics

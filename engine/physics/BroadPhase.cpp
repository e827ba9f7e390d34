#include "engine/physics/BroadPhase.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <utility>

namespace engine::physics {

namespace {

constexpr int kMaxCellsPerBox = 256;
constexpr int kAllAxes = 7;

// std::floor is a library call on the default target; this is the same for cells in int range.
int FloorToInt(float v) {
    const int truncated = static_cast<int>(v);
    return truncated - (v < static_cast<float>(truncated) ? 1 : 0);
}

// 21 bits per axis, offset so negative cells pack too.
std::uint64_t Key(int x, int y, int z) {
    auto pack = [](int v) { return static_cast<std::uint64_t>(v + (1 << 20)) & 0x1FFFFF; };
    return pack(x) | (pack(y) << 21) | (pack(z) << 42);
}

// Bounds::Intersects without a branch: most boxes tested do not meet, and which do is not
// predictable.
bool Meet(const Bounds& a, const Bounds& b) {
    return (a.min.x <= b.max.x) & (a.max.x >= b.min.x) & (a.min.y <= b.max.y) & (a.max.y >= b.min.y) &
           (a.min.z <= b.max.z) & (a.max.z >= b.min.z);
}

}  // namespace

BroadPhase::CellRange BroadPhase::RangeOf(const Bounds& b, float inverseCell) {
    CellRange r;
    for (int i = 0; i < 3; ++i) {
        r.lo[i] = FloorToInt(b.min[i] * inverseCell);
        r.hi[i] = FloorToInt(b.max[i] * inverseCell);
    }
    return r;
}

// A stable radix sort on the cell key, which has `keyBits` bits, in as few digits of at most 11 bits
// as cover them, shared out evenly: a digit's counts stay small enough to sit in the nearest cache
// beside the entries; digits that are the same in every entry are skipped. Entries go in by index,
// so each cell's entries stay in index order. Linear in the number of entries.
void BroadPhase::SortByCell(int keyBits) {
    constexpr int kMaxDigitBits = 11;
    keyBits = std::max(keyBits, 1);
    const int digits = (keyBits + kMaxDigitBits - 1) / kMaxDigitBits;
    const int bits = (keyBits + digits - 1) / digits;
    const std::size_t buckets = std::size_t{1} << bits;
    counts_.assign(static_cast<std::size_t>(digits) * buckets, 0);
    for (const Entry& e : entries_)
        for (int d = 0; d < digits; ++d) ++counts_[d * buckets + ((e.cell >> (d * bits)) & (buckets - 1))];
    sorted_.resize(entries_.size());
    for (int d = 0; d < digits; ++d) {
        std::size_t* count = &counts_[d * buckets];
        const std::size_t first = (entries_.empty() ? 0 : (entries_[0].cell >> (d * bits)) & (buckets - 1));
        if (count[first] == entries_.size()) continue;  // one digit for all
        std::size_t offset = 0;
        for (std::size_t b = 0; b < buckets; ++b) offset += std::exchange(count[b], offset);
        for (const Entry& e : entries_) sorted_[count[(e.cell >> (d * bits)) & (buckets - 1)]++] = e;
        entries_.swap(sorted_);
    }
}

void BroadPhase::FindPairs(const std::vector<Bounds>& bounds, float cellSize,
                           std::vector<std::pair<int, int>>& pairs, bool sameBoxes) {
    pairs.clear();
    large_.clear();
    const float inverseCell = 1.0f / std::max(cellSize, 1e-3f);
    const int count = static_cast<int>(bounds.size());
    // Room for twice as many boxes once they outgrow it, so a step allocates only when they do.
    if (bounds.size() > room_) {
        room_ = 2 * bounds.size();
        for (auto* list : {&ranges_, &lastRanges_}) list->reserve(room_);
        moved_.reserve(room_);
        isMoved_.reserve(room_);
    }
    // The entries swap places between two lists, and their number moves a little from step to
    // step: both get room well past it.
    for (auto* list : {&entries_, &sorted_, &movedEntries_})
        if (list->capacity() < entries_.size() + entries_.size() / 2) list->reserve(3 * entries_.size());
    ranges_.swap(lastRanges_);
    ranges_.resize(bounds.size());
    inCell_.reserve(bounds.size());  // room for the fullest cell, made when the boxes are
    isLarge_.assign(bounds.size(), 0);
    CellRange span{{INT_MAX, INT_MAX, INT_MAX}, {INT_MIN, INT_MIN, INT_MIN}};  // of the small boxes
    for (int i = 0; i < count; ++i) {
        const CellRange r = ranges_[static_cast<std::size_t>(i)] = RangeOf(bounds[i], inverseCell);
        const long cells =
            static_cast<long>(r.hi[0] - r.lo[0] + 1) * (r.hi[1] - r.lo[1] + 1) * (r.hi[2] - r.lo[2] + 1);
        if (cells > kMaxCellsPerBox || cells <= 0) {
            large_.push_back(i);
            isLarge_[static_cast<std::size_t>(i)] = 1;
            continue;
        }
        for (int k = 0; k < 3; ++k) {
            span.lo[k] = std::min(span.lo[k], r.lo[k]);
            span.hi[k] = std::max(span.hi[k], r.hi[k]);
        }
    }
    // Cells numbered densely across the span the boxes cover, so the sort has few digits to pass
    // over; a span too wide for 63 bits falls back to 21 bits an axis.
    std::uint64_t size[3] = {1, 1, 1};
    double cellsInSpan = 1;
    for (int k = 0; k < 3 && span.lo[k] <= span.hi[k]; ++k) {
        size[k] = static_cast<std::uint64_t>(static_cast<std::int64_t>(span.hi[k]) - span.lo[k] + 1);
        cellsInSpan *= static_cast<double>(size[k]);
    }
    const bool dense = cellsInSpan < 0x1p62;
    const auto cellKey = [&span, &size, dense](int x, int y, int z) {
        if (!dense) return Key(x, y, z);
        const auto along = [&](int v, int k) {
            return static_cast<std::uint64_t>(static_cast<std::int64_t>(v) - span.lo[k]);
        };
        return along(x, 0) + size[0] * (along(y, 1) + size[1] * along(z, 2));
    };
    const auto addEntries = [&](int i, std::vector<Entry>& to) {
        const CellRange& r = ranges_[static_cast<std::size_t>(i)];
        for (int x = r.lo[0]; x <= r.hi[0]; ++x)
            for (int y = r.lo[1]; y <= r.hi[1]; ++y)
                for (int z = r.lo[2]; z <= r.hi[2]; ++z)
                    to.push_back({cellKey(x, y, z), i,
                                  (x == r.lo[0] ? 1 : 0) | (y == r.lo[1] ? 2 : 0) | (z == r.lo[2] ? 4 : 0)});
    };
    // The same boxes in the same cells as last time, but for a few: last time's sorted entries
    // serve, with those few boxes' entries taken out and put in again where they now belong.
    const bool known =
        sameBoxes && last_.valid && last_.count == count && last_.cellSize == cellSize && span == last_.span;
    last_ = {true, count, cellSize, span};
    moved_.clear();
    if (known) {
        for (int i = 0; i < count; ++i)
            if (ranges_[static_cast<std::size_t>(i)] != lastRanges_[static_cast<std::size_t>(i)])
                moved_.push_back(i);
    }
    if (known && moved_.size() * kMovedShare <= static_cast<std::size_t>(count)) {
        isMoved_.assign(bounds.size(), 0);
        movedEntries_.clear();
        for (const int i : moved_) {
            isMoved_[static_cast<std::size_t>(i)] = 1;
            if (!isLarge_[static_cast<std::size_t>(i)]) addEntries(i, movedEntries_);
        }
        const auto before = [](const Entry& a, const Entry& b) {
            return a.cell != b.cell ? a.cell < b.cell : a.index < b.index;
        };
        std::sort(movedEntries_.begin(), movedEntries_.end(), before);
        sorted_.clear();
        auto next = movedEntries_.begin();
        for (const Entry& e : entries_) {
            if (isMoved_[static_cast<std::size_t>(e.index)]) continue;
            while (next != movedEntries_.end() && before(*next, e)) sorted_.push_back(*next++);
            sorted_.push_back(e);
        }
        sorted_.insert(sorted_.end(), next, movedEntries_.end());
        entries_.swap(sorted_);
    } else {
        entries_.clear();
        for (int i = 0; i < count; ++i)
            if (!isLarge_[static_cast<std::size_t>(i)]) addEntries(i, entries_);
        SortByCell(dense ? std::bit_width(static_cast<std::uint64_t>(cellsInSpan) - 1) : 63);
    }

    for (std::size_t begin = 0; begin < entries_.size();) {
        std::size_t end = begin + 1;
        while (end < entries_.size() && entries_[end].cell == entries_[begin].cell) ++end;
        if (end - begin < 2) {
            begin = end;
            continue;
        }
        // The cell's boxes side by side, so the tests of every two read nearby memory.
        inCell_.clear();
        for (std::size_t p = begin; p < end; ++p) inCell_.push_back(bounds[entries_[p].index]);
        for (std::size_t p = 0; p + 1 < inCell_.size(); ++p) {
            const Bounds& boxA = inCell_[p];
            const int startsA = entries_[begin + p].starts;
            for (std::size_t q = p + 1; q < inCell_.size(); ++q) {
                // A pair sharing several cells is tested and reported in the lowest shared cell
                // only: the one where, along each axis, one of the two boxes begins.
                if ((startsA | entries_[begin + q].starts) != kAllAxes || !Meet(boxA, inCell_[q])) continue;
                const int a = entries_[begin + p].index, b = entries_[begin + q].index;
                pairs.emplace_back(std::min(a, b), std::max(a, b));
            }
        }
        begin = end;
    }

    for (std::size_t k = 0; k < large_.size(); ++k) {
        const int a = large_[k];
        for (int b = 0; b < count; ++b) {
            if (b == a) continue;
            if (isLarge_[static_cast<std::size_t>(b)] && b < a) continue;  // a pair of large boxes once
            if (Meet(bounds[a], bounds[b])) pairs.emplace_back(std::min(a, b), std::max(a, b));
        }
    }
}

}  // namespace engine::physics

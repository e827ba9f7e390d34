#include "engine/physics/BroadPhase.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <limits>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

void BroadPhase::CellBoxes::Reserve(std::size_t boxes) {
    if (boxes + kLanes <= room) return;
    room = 2 * boxes + kLanes;
    bounds.assign(6 * room, 0.0f);
    starts.assign(room, 0);
    index.assign(room, 0);
}

// Every two boxes of the cell, in order, a box against those after it. A pair sharing several
// cells is tested and reported in the lowest shared cell only: the one where, along each axis, one
// of the two boxes begins.
void BroadPhase::CellBoxes::Search(std::vector<std::pair<int, int>>& pairs) {
    const int n = count;
    const float* lo[3] = {bounds.data(), bounds.data() + room, bounds.data() + 2 * room};
    const float* hi[3] = {bounds.data() + 3 * room, bounds.data() + 4 * room, bounds.data() + 5 * room};
    const int* s = starts.data();
    const int* at = index.data();
    const auto report = [&](int p, int q) {
        pairs.emplace_back(std::min(at[p], at[q]), std::max(at[p], at[q]));
    };
#if defined(__SSE2__)
    if (n >= 2 * kLanes) {
        // Four tests at once: past the last box, boxes that meet nothing (NaN bounds never compare true).
        for (int i = n; i < n + kLanes - 1; ++i) {
            for (int k = 0; k < 6; ++k) bounds[k * room + i] = std::numeric_limits<float>::quiet_NaN();
            starts[i] = 0;
        }
        const __m128i all = _mm_set1_epi32(kAllAxes);
        for (int p = 0; p + 1 < n; ++p) {
            const __m128 loX = _mm_set1_ps(lo[0][p]), loY = _mm_set1_ps(lo[1][p]),
                         loZ = _mm_set1_ps(lo[2][p]);
            const __m128 hiX = _mm_set1_ps(hi[0][p]), hiY = _mm_set1_ps(hi[1][p]),
                         hiZ = _mm_set1_ps(hi[2][p]);
            const __m128i startsP = _mm_set1_epi32(s[p]);
            for (int q = p + 1; q < n; q += kLanes) {
                const __m128 x = _mm_and_ps(_mm_cmple_ps(loX, _mm_loadu_ps(hi[0] + q)),
                                            _mm_cmpge_ps(hiX, _mm_loadu_ps(lo[0] + q)));
                const __m128 y = _mm_and_ps(_mm_cmple_ps(loY, _mm_loadu_ps(hi[1] + q)),
                                            _mm_cmpge_ps(hiY, _mm_loadu_ps(lo[1] + q)));
                const __m128 z = _mm_and_ps(_mm_cmple_ps(loZ, _mm_loadu_ps(hi[2] + q)),
                                            _mm_cmpge_ps(hiZ, _mm_loadu_ps(lo[2] + q)));
                const __m128i lowest = _mm_cmpeq_epi32(
                    _mm_or_si128(startsP, _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + q))), all);
                int met =
                    _mm_movemask_ps(_mm_and_ps(_mm_and_ps(x, y), _mm_and_ps(z, _mm_castsi128_ps(lowest))));
                while (met) {
                    report(p, q + std::countr_zero(static_cast<unsigned>(met)));
                    met &= met - 1;
                }
            }
        }
        return;
    }
#endif
    for (int p = 0; p + 1 < n; ++p)
        for (int q = p + 1; q < n; ++q) {
            if ((s[p] | s[q]) != kAllAxes) continue;
            if ((lo[0][p] <= hi[0][q]) & (hi[0][p] >= lo[0][q]) & (lo[1][p] <= hi[1][q]) &
                (hi[1][p] >= lo[1][q]) & (lo[2][p] <= hi[2][q]) & (hi[2][p] >= lo[2][q]))
                report(p, q);
        }
}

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
                           std::vector<std::pair<int, int>>& pairs) {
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
    inCell_.Reserve(bounds.size());  // room for the fullest cell, made when the boxes are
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
    // Boxes in the same cells as last time, but for a few: last time's sorted entries serve, with
    // those few boxes' entries taken out and put in again where they now belong. An entry is
    // nothing but a box's number and cell, so this holds whatever box a number stands for now;
    // numbers past the last call's count are new, those past this call's are gone.
    const bool known = last_.valid && last_.cellSize == cellSize && span == last_.span;
    const int lastCount = last_.count;
    last_ = {true, count, cellSize, span};
    moved_.clear();
    if (known) {
        for (int i = 0; i < count; ++i)
            if (i >= lastCount ||
                ranges_[static_cast<std::size_t>(i)] != lastRanges_[static_cast<std::size_t>(i)])
                moved_.push_back(i);
    }
    const std::size_t gone = static_cast<std::size_t>(std::max(lastCount - count, 0));
    if (known && (moved_.size() + gone) * kMovedShare <= static_cast<std::size_t>(count)) {
        isMoved_.assign(static_cast<std::size_t>(std::max(count, lastCount)), 0);
        std::fill(isMoved_.begin() + count, isMoved_.end(), 1);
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
        inCell_.count = 0;
        for (std::size_t p = begin; p < end; ++p) inCell_.Add(bounds[entries_[p].index], entries_[p]);
        inCell_.Search(pairs);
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

/*
 * Works out how a set of primitives becomes flat pictures: which cell stands for a view, how large
 * the model is drawn, and where each part lands in the atlas. ImpostorLook::Make finds the
 * standing model's centre, then measures it in every cell's view and picks one scale from the
 * joint bounds. Texel, CoveredExtent and BakeInstances all rest on that scale and offset.
 * ImpostorLooks adds finished looks to a list that only grows, so an index it gave out keeps its
 * meaning.
 */
#include "render/ImpostorLook.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "render/MeshData.h"
#include "render/Pose.h"

namespace render {

namespace {

// Compares floats exactly, so the smallest change of colour or place counts as another look.
bool SamePrimitive(const engine::Primitive& a, const engine::Primitive& b) {
    return a.shape == b.shape && a.colour == b.colour && a.position == b.position &&
           a.eulerAngles == b.eulerAngles && a.scale == b.scale && a.part == b.part;
}

// A hidden part takes no room in the bounds and is not baked, and Make skips it before its tests,
// so a hidden tail rules nothing out.
bool Shown(const engine::Primitive& p) {
    return p.colour.a > 0;
}

// Where a placed primitive reaches along each axis: around its centre, half a box's edges, or a
// segment along its y (a capsule's, cylinder's or cone's axis) swept by a sphere of diameter one.
void Reach(const glm::mat4& m, engine::PrimitiveShape shape, glm::vec3& low, glm::vec3& high) {
    // low and high are only widened, so a caller starts them inverted and calls this once for each
    // part.
    const glm::vec3 centre(m[3]);
    glm::vec3 half(0);
    for (int axis = 0; axis < 3; ++axis) {
        // How far each local axis carries along this outer axis; the absolute values pick the
        // farthest corner whatever the signs.
        const glm::vec3 row = glm::abs(glm::vec3(m[0][axis], m[1][axis], m[2][axis]));
        switch (shape) {
            case engine::PrimitiveShape::Box:
                half[axis] = 0.5f * (row.x + row.y + row.z);
                break;
            case engine::PrimitiveShape::Plane:
                half[axis] = 0.5f * (row.x + row.z);
                break;
            default: {
                // A capsule's ends are its sphere; a cylinder's or cone's rims reach past it.
                const float segment = shape == engine::PrimitiveShape::Capsule ? 0.5f : HalfHeight(shape);
                // A bound for any rotation, not always a tight one: an unscaled upright capsule
                // gets 0.5 + 0.5 = 1, its exact half height, and a cylinder 1 + 0.5 = 1.5 where
                // its half height is 1.
                half[axis] = row.y * segment + 0.5f * glm::length(row);
            }
        }
    }
    low = glm::min(low, centre - half);
    high = glm::max(high, centre + half);
}

std::vector<glm::mat4> Posed(const std::vector<engine::Primitive>& primitives, float swing) {
    const PoseChannels pose = WalkPose(swing);
    std::vector<glm::mat4> placed;
    placed.reserve(primitives.size());
    for (const engine::Primitive& p : primitives)
        placed.push_back(PosedPrimitiveMatrix(p, PartKindOf(p.part), pose));
    return placed;
}

}  // namespace

// Yaw runs fastest, then swing, then elevation: yaw 3, elevation 2 and swing 5 give (2 * 7 + 5) *
// 12 + 3 = 231. CellView unpacks the number in this order, so the two change together.
int ImpostorGrid::Cell(int yaw, int elevation, int swing) {
    return (elevation * kSwings + swing) * kYaws + yaw;
}

// Yaw may lie outside one turn: 350 rounds to step 12, which wraps to 0, and -40 rounds to -1,
// which wraps to 11. An elevation halfway between two steps takes the lower, since only a strictly
// nearer one replaces it.
int ImpostorGrid::Nearest(float yaw, float elevation, float swing) {
    const int y = static_cast<int>(std::lround(yaw / (360.0f / kYaws)));
    int e = 0;
    for (int i = 1; i < static_cast<int>(kElevations.size()); ++i)
        if (std::abs(kElevations[static_cast<std::size_t>(i)] - elevation) <
            std::abs(kElevations[static_cast<std::size_t>(e)] - elevation))
            e = i;
    // Undoes the squaring in Swing so that rounding works on even steps: a swing of 0.5 gives t =
    // 0.707 and 1.707 * 3 = 5.12, so step 5. Larger swings are clamped to the end steps.
    const float t = std::copysign(std::sqrt(std::min(std::abs(swing), 1.0f)), swing);
    const int s = static_cast<int>(std::lround((t + 1.0f) * 0.5f * (kSwings - 1)));
    return Cell(((y % kYaws) + kYaws) % kYaws, e, s);
}

float ImpostorGrid::Yaw(int yaw) {
    return static_cast<float>(yaw) * 360.0f / kYaws;
}

// Denser near the legs together, where a slow walk spends all its stride.
float ImpostorGrid::Swing(int swing) {
    // Steps 0 to 6 give about -1, -0.44, -0.11, 0, 0.11, 0.44 and 1.
    const float t = -1.0f + 2.0f * static_cast<float>(swing) / (kSwings - 1);
    return t * std::abs(t);
}

// Rows hold 25 cells: cell 231 is column 6 of row 9, with its corner at (240, 648).
glm::ivec4 ImpostorGrid::Texels(int cell) {
    return {cell % kColumns * kCellSize.x, cell / kColumns * kCellSize.y, kCellSize.x, kCellSize.y};
}

ImpostorLook::ImpostorLook(std::vector<engine::Primitive> primitives) : primitives_(std::move(primitives)) {}

std::optional<ImpostorLook> ImpostorLook::Make(const std::vector<engine::Primitive>& primitives) {
    bool any = false;
    for (const engine::Primitive& p : primitives) {
        if (!Shown(p)) continue;
        if (p.colour.a < 0.999f) return std::nullopt;
        switch (PartKindOf(p.part)) {
            case PartKind::Tail:
            case PartKind::Fin:
            case PartKind::Wave:
                return std::nullopt;
            default:
                any = true;
        }
    }
    // With nothing visible the bounds below would stay inverted at the float limits.
    if (!any) return std::nullopt;

    ImpostorLook look(primitives);
    look.groundReach_ = GroundReach(primitives);
    // Centred on the middle of the standing model's box.
    constexpr float kFar = std::numeric_limits<float>::max();
    glm::vec3 low(kFar), high(-kFar);
    const std::vector<glm::mat4> standing = Posed(primitives, 0);
    for (std::size_t i = 0; i < primitives.size(); ++i)
        if (Shown(primitives[i])) Reach(standing[i], primitives[i].shape, low, high);
    // Must be set before the loop over cells, because CellView reads it.
    look.centre_ = 0.5f * (low + high);

    // Each cell's reach, and theirs together, so that one scale fits every view in its cell.
    low = glm::vec3(kFar);
    high = glm::vec3(-kFar);
    look.extents_.resize(ImpostorGrid::kCells);
    for (int s = 0; s < ImpostorGrid::kSwings; ++s) {
        const std::vector<glm::mat4> posed = Posed(primitives, ImpostorGrid::Swing(s));
        for (int e = 0; e < static_cast<int>(ImpostorGrid::kElevations.size()); ++e)
            for (int y = 0; y < ImpostorGrid::kYaws; ++y) {
                const int cell = ImpostorGrid::Cell(y, e, s);
                const glm::mat4 view = look.CellView(cell);
                glm::vec3 cellLow(kFar), cellHigh(-kFar);
                for (std::size_t i = 0; i < primitives.size(); ++i)
                    if (Shown(primitives[i])) Reach(view * posed[i], primitives[i].shape, cellLow, cellHigh);
                look.extents_[static_cast<std::size_t>(cell)] = {glm::vec2(cellLow), glm::vec2(cellHigh)};
                low = glm::min(low, cellLow);
                high = glm::max(high, cellHigh);
            }
    }
    // The floor keeps the divisions below finite for a model without width or height.
    const glm::vec2 size = glm::max(glm::vec2(high - low), glm::vec2(1e-4f));
    const glm::vec2 inner = glm::vec2(ImpostorGrid::kCellSize - 2 * ImpostorGrid::kPadding);
    look.offset_ = 0.5f * glm::vec2(low + high);
    // The tighter side decides. The padding leaves 36 by 68 texels, so bounds of 1 by 2 units get
    // min(36, 34) = 34 texels per unit, and halfSize_ becomes (40, 72) / 68, about 0.59 by 1.06.
    look.texelsPerUnit_ = std::min(inner.x / size.x, inner.y / size.y);
    look.halfSize_ = glm::vec2(ImpostorGrid::kCellSize) / (2 * look.texelsPerUnit_);
    // One texel in model units. It is added after the scale is fixed, so it takes from the padding
    // and does not shrink the model.
    const float margin = 1.0f / look.texelsPerUnit_;
    for (Extent& extent : look.extents_) {
        extent.low -= margin;
        extent.high += margin;
    }
    return look;
}

bool ImpostorLook::Shows(const std::vector<engine::Primitive>& primitives) const {
    return std::equal(primitives.begin(), primitives.end(), primitives_.begin(), primitives_.end(),
                      SamePrimitive);
}

// offset_, the middle of the joint bounds, falls on the middle of the cell; the model's centre is
// at 0 and may land elsewhere.
glm::vec2 ImpostorLook::Texel(int cell, glm::vec2 at) const {
    const glm::ivec4 texels = ImpostorGrid::Texels(cell);
    const glm::vec2 middle = glm::vec2(texels.x, texels.y) + 0.5f * glm::vec2(texels.z, texels.w);
    return middle + (at - offset_) * texelsPerUnit_;
}

ImpostorLook::Extent ImpostorLook::CoveredExtent(int cell, const std::vector<std::uint8_t>& atlas) const {
    const glm::ivec4 texels = ImpostorGrid::Texels(cell);
    // Starts inverted, so a cell without a covered texel still has high below low after the loop.
    glm::ivec2 low(texels.x + texels.z, texels.y + texels.w), high(texels.x - 1, texels.y - 1);
    for (int y = texels.y; y < texels.y + texels.w; ++y)
        for (int x = texels.x; x < texels.x + texels.z; ++x)
            if (atlas[static_cast<std::size_t>((y * ImpostorGrid::kAtlasSize.x + x) * 4 + 3)] > 0) {
                low = glm::min(low, glm::ivec2(x, y));
                high = glm::max(high, glm::ivec2(x, y));
            }
    const Extent& bounds = extent(cell);
    if (high.x < low.x) return bounds;
    // Back from texels to the plane; a covered texel reaches to its far edge, and one more is spared.
    const glm::vec2 middle = glm::vec2(texels.x, texels.y) + 0.5f * glm::vec2(texels.z, texels.w);
    // The inverse of Texel. If columns 10 to 19 are covered, their edges are 10 and 20, and the
    // spare texel on each side makes that 9 to 21, held within the calculated bounds.
    const auto ToPlane = [&](glm::vec2 texel) { return offset_ + (texel - middle) / texelsPerUnit_; };
    return {glm::max(bounds.low, ToPlane(glm::vec2(low) - 1.0f)),
            glm::min(bounds.high, ToPlane(glm::vec2(high) + 2.0f))};
}

glm::mat4 ImpostorLook::CellView(int cell) const {
    const int yaw = cell % ImpostorGrid::kYaws;
    const int elevation = cell / ImpostorGrid::kYaws / ImpostorGrid::kSwings;
    const float turn = glm::radians(ImpostorGrid::Yaw(yaw));
    const float down = glm::radians(ImpostorGrid::kElevations[static_cast<std::size_t>(elevation)]);
    // The direction of sight: yaw 0 at elevation 0 looks along +z, and a higher elevation tips it
    // down. lookAtLH breaks down if this is parallel to its up vector; the steepest view, 35
    // degrees, stays well clear.
    const glm::vec3 along(std::sin(turn) * std::cos(down), -std::sin(down), std::cos(turn) * std::cos(down));
    const glm::mat4 rotation(glm::mat3(glm::lookAtLH(-along, glm::vec3(0), glm::vec3(0, 1, 0))));
    return glm::translate(rotation, -centre_);
}

// Uses the same poses and cell views as Make, so the parts land inside the extents measured there.
std::array<std::vector<MeshInstance>, kShapeCount> ImpostorLook::BakeInstances() const {
    std::array<std::vector<MeshInstance>, kShapeCount> out;
    for (int s = 0; s < ImpostorGrid::kSwings; ++s) {
        const std::vector<glm::mat4> posed = Posed(primitives_, ImpostorGrid::Swing(s));
        for (int e = 0; e < static_cast<int>(ImpostorGrid::kElevations.size()); ++e)
            for (int y = 0; y < ImpostorGrid::kYaws; ++y) {
                const int cell = ImpostorGrid::Cell(y, e, s);
                // The model's centre goes to Texel(cell, 0). Depth is scaled along with x and y,
                // so it too is in texels.
                glm::mat4 place = glm::translate(glm::mat4(1), glm::vec3(Texel(cell, glm::vec2(0)), 0));
                place = glm::scale(place, glm::vec3(texelsPerUnit_)) * CellView(cell);
                for (std::size_t i = 0; i < primitives_.size(); ++i)
                    if (Shown(primitives_[i]))
                        out[static_cast<std::size_t>(primitives_[i].shape)].push_back(
                            {place * posed[i], primitives_[i].colour});
            }
    }
    return out;
}

// Known looks are searched before the capacity test, so a full list still serves those it holds.
std::optional<std::size_t> ImpostorLooks::Find(const std::vector<engine::Primitive>& primitives) {
    for (std::size_t i = 0; i < looks_.size(); ++i)
        if (looks_[i].Shows(primitives)) return i;
    if (looks_.size() >= kCapacity) return std::nullopt;
    std::optional<ImpostorLook> look = ImpostorLook::Make(primitives);
    if (!look) return std::nullopt;
    // Growth may move the looks in memory: keep an index across this call, not a reference from
    // operator[].
    looks_.push_back(std::move(*look));
    return looks_.size() - 1;
}

std::optional<std::size_t> ImpostorLooks::Find(const engine::ModelRenderer& model) {
    const std::uint64_t stamp = model.primitivesStamp();
    if (byStamp_.Find(stamp)) return Seen(model);
    const std::optional<std::size_t> look = Find(model.primitives());
    // A refusal is stored as well, even one for lack of room, so later calls with this stamp skip
    // the search.
    byStamp_.Add(stamp, look ? static_cast<int>(*look) : -1);
    return look;
}

// A stamp never asked about and one that was refused both give none; Knows tells them apart.
std::optional<std::size_t> ImpostorLooks::Seen(const engine::ModelRenderer& model) const {
    const int* known = byStamp_.Find(model.primitivesStamp());
    if (!known || *known < 0) return std::nullopt;
    return static_cast<std::size_t>(*known);
}

}  // namespace render

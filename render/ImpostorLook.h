#pragma once
// A walking model drawn far away as a picture: its primitives baked once into a grid of cells, one
// per direction it is seen from, height of the view above it and point of its stride. Here are the
// grid's layout, where the model sits in each cell and the looks met so far; the pictures
// themselves live in ImpostorPass.
#include <array>
#include <cstddef>
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <vector>

#include "engine/render/ModelRenderer.h"
#include "render/SceneDrawList.h"
#include "render/StampMap.h"

namespace render {

struct ImpostorGrid {
    static constexpr int kYaws = 12;  // around the model, the first seeing its back
    static constexpr std::array<float, 4> kElevations{0, 10, 20, 35};  // degrees of the view downwards
    static constexpr int kSwings = 7;               // points of the stride, -1 … 1, closer together near 0
    static constexpr glm::ivec2 kCellSize{40, 72};  // texels
    static constexpr int kPadding = 2;  // clear texels inside each cell's edge, so smaller mips do not bleed
    static constexpr int kMipLevels = 4;
    static constexpr int kColumns = 25;
    static constexpr int kCells = kYaws * static_cast<int>(kElevations.size()) * kSwings;
    static constexpr glm::ivec2 kAtlasSize{kColumns * kCellSize.x,
                                           (kCells + kColumns - 1) / kColumns* kCellSize.y};

    // The cell nearest a view: its yaw in degrees about the model's up (0 from behind, looking
    // along the model's forward), its elevation in degrees and the swing of the stride.
    static int Nearest(float yaw, float elevation, float swing);
    static int Cell(int yaw, int elevation, int swing);
    static float Yaw(int yaw);
    static float Swing(int swing);
    // The cell's texels: x, y of its lower left corner, then its width and height.
    static glm::ivec4 Texels(int cell);
};

class ImpostorLook {
  public:
    // None when the primitives cannot stand as a picture: a see-through part, or a part that moves
    // other than in walking (a tail, a fin, a ripple).
    static std::optional<ImpostorLook> Make(const std::vector<engine::Primitive>& primitives);

    bool Shows(const std::vector<engine::Primitive>& primitives) const;

    // The point of the model, in its own space, that the picture is centred on and stands through.
    glm::vec3 centre() const { return centre_; }
    // In model units on the picture's plane (right, up), from the centre to the middle of a cell,
    // and half a cell's size: the quad that shows one cell.
    glm::vec2 offset() const { return offset_; }
    glm::vec2 halfSize() const { return halfSize_; }
    // Texels per model unit in the cells.
    float texelsPerUnit() const { return texelsPerUnit_; }
    // GroundReach of its primitives.
    float groundReach() const { return groundReach_; }
    // What a cell shows, in the same units and frame as offset(), with a texel to spare for filtering.
    struct Extent {
        glm::vec2 low, high;
    };
    const Extent& extent(int cell) const { return extents_[static_cast<std::size_t>(cell)]; }
    // The atlas texel of a point on the picture's plane of a cell.
    glm::vec2 Texel(int cell, glm::vec2 at) const;
    // A cell's extent cut down to its texels that the bake covered (alpha above 0 in `atlas`, rows of
    // ImpostorGrid::kAtlasSize.x RGBA texels), with the same texel to spare; the extent as it is
    // when the cell shows nothing.
    Extent CoveredExtent(int cell, const std::vector<std::uint8_t>& atlas) const;

    // Every primitive in every cell, placed in atlas texels (x, y, depth along z) for an
    // orthographic bake, by shape.
    std::array<std::vector<MeshInstance>, kShapeCount> BakeInstances() const;

  private:
    explicit ImpostorLook(std::vector<engine::Primitive> primitives);
    // Model space to the view of a cell, centred on centre_ (unscaled).
    glm::mat4 CellView(int cell) const;

    std::vector<engine::Primitive> primitives_;
    glm::vec3 centre_{0};
    glm::vec2 offset_{0}, halfSize_{0};
    float texelsPerUnit_ = 1;
    float groundReach_ = 0;
    std::vector<Extent> extents_;  // by cell
};

// The looks met so far, each made once; at most kCapacity, after which new looks stay meshes.
class ImpostorLooks {
  public:
    static constexpr std::size_t kCapacity = 16;
    // The index of the look of these primitives, made on first sight; none when they cannot stand
    // as a picture or there is no room.
    std::optional<std::size_t> Find(const std::vector<engine::Primitive>& primitives);
    // The same for a model, remembered by its primitives' stamp: a crowd's primitives are compared
    // once, not every frame.
    std::optional<std::size_t> Find(const engine::ModelRenderer& model);
    // What Find gave the model's stamp, and whether it was asked: these make nothing, so threads
    // may ask side by side.
    std::optional<std::size_t> Seen(const engine::ModelRenderer& model) const;
    bool Knows(const engine::ModelRenderer& model) const { return byStamp_.Find(model.primitivesStamp()); }
    const ImpostorLook& operator[](std::size_t look) const { return looks_[look]; }
    std::size_t size() const { return looks_.size(); }

  private:
    std::vector<ImpostorLook> looks_;
    StampMap<int> byStamp_;  // the look's index, or -1 for none: a look that cannot be stays so
};

}  // namespace render

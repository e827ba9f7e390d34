#pragma once
// How a filled image shows a part of itself: method, origin, amount, direction.
// Geometry is in the image's unit square (0,0 bottom left … 1,1 top right).
#include <glm/vec2.hpp>
#include <vector>

#include "engine/serialize/EnumNames.h"

namespace engine::ui {

enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

// Fill origins per method:
//   Horizontal: 0 left, 1 right.          Vertical: 0 bottom, 1 top.
//   Radial90 (corner): 0 bottom left, 1 top left, 2 top right, 3 bottom right.
//   Radial180 (edge midpoint): 0 bottom, 1 left, 2 top, 3 right.
//   Radial360 (centre, starting towards an edge): 0 bottom, 1 right, 2 top, 3 left.
struct FillSettings {
    FillMethod method = FillMethod::Horizontal;
    int origin = 0;
    float amount = 1;  // 0 … 1
    bool clockwise = true;
};

// The visible part as a triangle fan: triangles (centre, rim[i], rim[i + 1]).
// Empty rim: nothing visible.
struct FillFan {
    glm::vec2 centre{0, 0};
    std::vector<glm::vec2> rim;
};

FillFan BuildFillFan(const FillSettings& fill);
// Whether a point of the unit square is inside the visible part.
bool FillCovers(const FillSettings& fill, glm::vec2 unitPoint);

}  // namespace engine::ui

template <>
struct engine::EnumNames<engine::ui::FillMethod> {
    static constexpr engine::EnumName<engine::ui::FillMethod> kNames[] = {
        {engine::ui::FillMethod::Horizontal, "Horizontal"}, {engine::ui::FillMethod::Vertical, "Vertical"},
        {engine::ui::FillMethod::Radial90, "Radial90"},     {engine::ui::FillMethod::Radial180, "Radial180"},
        {engine::ui::FillMethod::Radial360, "Radial360"},
    };
};

/*
 * Builds the growing index list that draws quads as triangle pairs, and makes and frees the vertex
 * array that records its binding.
 */
#include "render/QuadBatch.h"

#include <algorithm>
#include <cstdint>

namespace render {

void QuadIndices::Ensure(std::size_t quads) {
    if (quads <= quads_) return;
    // At least doubles, so uploads stay rare: holding 100, a request for 101 makes room for 200.
    quads_ = std::max(quads, 2 * quads_);
    std::vector<std::uint32_t> indices;
    indices.reserve(quads_ * 6);
    for (std::uint32_t q = 0; q < quads_; ++q)
        for (std::uint32_t corner : {0u, 1u, 2u, 2u, 1u, 3u}) indices.push_back(4 * q + corner);
    indices_.Upload(indices, GL_STATIC_DRAW);
}

QuadBatch::QuadBatch() {
    glGenVertexArrays(1, &vao_);
    // Left bound for Make, which declares the attributes into it and then unbinds it.
    glBindVertexArray(vao_);
}

QuadBatch::~QuadBatch() {
    glDeleteVertexArrays(1, &vao_);
}

}  // namespace render

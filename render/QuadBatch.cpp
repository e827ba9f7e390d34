#include "render/QuadBatch.h"

#include <glm/vec2.hpp>

namespace render {

QuadBatch::QuadBatch() {
    static const glm::vec2 kCorners[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    corners_.Upload(kCorners, 4, GL_STATIC_DRAW);
    FloatAttribute(0, 2, sizeof(glm::vec2), 0);
    instances_.Bind();
}

QuadBatch::~QuadBatch() {
    glDeleteVertexArrays(1, &vao_);
}

}  // namespace render

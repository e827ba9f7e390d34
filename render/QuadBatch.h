#pragma once
// A batch of quads, one per instance of a struct: the blob shadows and the particles are both such
// batches, each with its own shader. Each quad is four vertices carrying the instance and a corner
// (-1 … 1), drawn at once: llvmpipe runs its vertex stage once per instance of an instanced draw, so
// thousands of small instances cost far more drawn instanced.
#include <cstddef>
#include <cstring>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "render/GpuBuffer.h"

namespace render {

// Two triangles per quad of four vertices (corners in the order lower left, lower right, upper
// left, upper right), grown as needed; ensure it with the quads' vertex array bound.
class QuadIndices {
  public:
    void Ensure(std::size_t quads);

  private:
    GpuBuffer indices_{GL_ELEMENT_ARRAY_BUFFER};
    std::size_t quads_ = 0;
};

class QuadBatch {
  public:
    // `layout` declares the instance's attributes (from location 1 on, offsets within the instance)
    // for vertices of the given stride, while the vertex buffer is bound.
    template <class Instance, class Layout>
    static std::unique_ptr<QuadBatch> Make(Layout layout) {
        auto batch = std::unique_ptr<QuadBatch>(new QuadBatch());
        batch->vertices_.Bind();
        layout(sizeof(Corner<Instance>));
        FloatAttribute(0, 2, sizeof(Corner<Instance>), offsetof(Corner<Instance>, corner));
        glBindVertexArray(0);
        return batch;
    }
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    template <class Instance>
    void Draw(const std::vector<Instance>& instances) {
        if (instances.empty()) return;
        static constexpr glm::vec2 kCorners[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
        bytes_.resize(instances.size() * 4 * sizeof(Corner<Instance>));
        std::byte* out = bytes_.data();
        for (const Instance& instance : instances)
            for (const glm::vec2& corner : kCorners) {
                const Corner<Instance> vertex{instance, corner};
                std::memcpy(out, &vertex, sizeof vertex);
                out += sizeof vertex;
            }
        glBindVertexArray(vao_);
        indices_.Ensure(instances.size());
        vertices_.Upload(bytes_);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(instances.size() * 6), GL_UNSIGNED_INT, nullptr);
        glBindVertexArray(0);
    }

  private:
    template <class Instance>
    struct Corner {
        Instance instance;  // first, so that the instance's own offsets hold
        glm::vec2 corner;
    };
    QuadBatch();
    GLuint vao_ = 0;
    GpuBuffer vertices_{GL_ARRAY_BUFFER};
    QuadIndices indices_;
    std::vector<std::byte> bytes_;
};

}  // namespace render

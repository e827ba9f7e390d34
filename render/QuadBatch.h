#pragma once
// A unit quad (corners -1 … 1) drawn once per instance of a struct: the blob shadows and the
// particles are both such batches, each with its own shader.
#include <memory>
#include <vector>

#include "render/GpuBuffer.h"

namespace render {

class QuadBatch {
  public:
    // `layout` declares the instance attributes (from location 1 on) while the instance buffer is bound.
    template <class Instance, class Layout>
    static std::unique_ptr<QuadBatch> Make(Layout layout) {
        auto batch = std::unique_ptr<QuadBatch>(new QuadBatch());
        layout(sizeof(Instance));
        glBindVertexArray(0);
        return batch;
    }
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    template <class Instance>
    void Draw(const std::vector<Instance>& instances) {
        if (instances.empty()) return;
        glBindVertexArray(vao_);
        instances_.Upload(instances);
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(instances.size()));
        glBindVertexArray(0);
    }

  private:
    QuadBatch();
    GLuint vao_ = 0;
    GpuBuffer corners_{GL_ARRAY_BUFFER};
    GpuBuffer instances_{GL_ARRAY_BUFFER};
};

}  // namespace render

#pragma once
// A GL buffer object owned by value; the passes stream their per-frame data through these.
#include <cstddef>
#include <vector>

#include "render/Gl.h"

namespace render {

class GpuBuffer {
  public:
    explicit GpuBuffer(GLenum target) : target_(target) { glGenBuffers(1, &id_); }
    ~GpuBuffer() { glDeleteBuffers(1, &id_); }
    GpuBuffer(const GpuBuffer&) = delete;
    GpuBuffer& operator=(const GpuBuffer&) = delete;

    GLuint id() const { return id_; }
    void Bind() const { glBindBuffer(target_, id_); }
    // Replaces the contents; a buffer that must grow is reallocated, otherwise orphaned and refilled.
    template <class T>
    void Upload(const T* data, std::size_t count, GLenum usage = GL_STREAM_DRAW) {
        Bind();
        const auto bytes = static_cast<GLsizeiptr>(count * sizeof(T));
        if (bytes > capacity_ || usage == GL_STATIC_DRAW) {
            glBufferData(target_, bytes, data, usage);
            capacity_ = bytes;
        } else {
            glBufferData(target_, capacity_, nullptr, usage);
            glBufferSubData(target_, 0, bytes, data);
        }
    }
    template <class T>
    void Upload(const std::vector<T>& data, GLenum usage = GL_STREAM_DRAW) {
        Upload(data.data(), data.size(), usage);
    }

  private:
    GLenum target_;
    GLuint id_ = 0;
    GLsizeiptr capacity_ = 0;
};

// Float vertex attributes of a struct, optionally one per instance.
inline void FloatAttribute(GLuint location, int components, std::size_t stride, std::size_t offset,
                           bool perInstance = false) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(location, perInstance ? 1 : 0);
}

}  // namespace render

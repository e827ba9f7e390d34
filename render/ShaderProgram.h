#pragma once
// A linked GLSL ES 3.00 program. Compile and link failures throw std::runtime_error with the log.
#include <string>

#include "render/Gl.h"

namespace render {

class ShaderProgram {
  public:
    ShaderProgram(const char* name, const char* vertexSource, const char* fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Use() const { glUseProgram(program_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

  private:
    GLuint program_ = 0;
};

}  // namespace render

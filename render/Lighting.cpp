/*
 * Uploads the fixed sun, sky and ground colours together with the view's eye, direction and fog,
 * so that passes calling it share one light.
 */
#include "render/Lighting.h"

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace render {

namespace {
const glm::vec3 kToLight = glm::normalize(glm::vec3(0.35f, 0.85f, -0.45f));
constexpr glm::vec3 kSunColour{0.62f, 0.6f, 0.55f};
constexpr glm::vec3 kSkyColour{0.55f, 0.6f, 0.68f};
constexpr glm::vec3 kGroundColour{0.32f, 0.3f, 0.28f};
}  // namespace

// glUniform calls write to the program in use, so call Use on this program first.
void SetLightAndFog(const ShaderProgram& program, const FrameView& view) {
    glUniform3fv(program.Uniform("uToLight"), 1, glm::value_ptr(kToLight));
    glUniform3fv(program.Uniform("uLightColour"), 1, glm::value_ptr(kSunColour));
    glUniform3fv(program.Uniform("uSkyColour"), 1, glm::value_ptr(kSkyColour));
    glUniform3fv(program.Uniform("uGroundColour"), 1, glm::value_ptr(kGroundColour));
    glUniform3fv(program.Uniform("uEye"), 1, glm::value_ptr(view.eye));
    glUniform3fv(program.Uniform("uForward"), 1, glm::value_ptr(view.forward));
    glUniform2f(program.Uniform("uFog"), view.fogStart, view.fogEnd);
    // The temporary vec3 lives until the call ends, long enough for glUniform3fv to read it.
    glUniform3fv(program.Uniform("uFogColour"), 1, glm::value_ptr(glm::vec3(view.clearColour)));
}

}  // namespace render

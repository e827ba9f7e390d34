#pragma once
// Writes what the current framebuffer shows as a PNG (stb_image_write).
#include <filesystem>
#include <glm/vec2.hpp>

namespace render {

// Returns false when the file cannot be written.
bool SaveScreenshot(const std::filesystem::path& file, glm::ivec2 size);

}  // namespace render

#include "render/Screenshot.h"

#include <vector>

#include "render/Gl.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace render {

bool SaveScreenshot(const std::filesystem::path& file, glm::ivec2 size) {
    if (size.x <= 0 || size.y <= 0) return false;
    const auto row = static_cast<std::size_t>(size.x) * 4;
    std::vector<unsigned char> pixels(row * static_cast<std::size_t>(size.y));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL's first row is the bottom of the picture; a PNG starts at the top. The window is opaque.
    std::vector<unsigned char> flipped(pixels.size());
    for (int y = 0; y < size.y; ++y)
        for (std::size_t x = 0; x < row; ++x)
            flipped[static_cast<std::size_t>(y) * row + x] =
                (x % 4 == 3) ? 255 : pixels[static_cast<std::size_t>(size.y - 1 - y) * row + x];
    return stbi_write_png(file.string().c_str(), size.x, size.y, 4, flipped.data(), static_cast<int>(row)) !=
           0;
}

}  // namespace render

/*
 * Resolves a picture id to either a shape kind or a texture. Find looks in the cache and calls
 * Load on a miss; Load tries DrawnPicture first, then has PictureFile turn the id into a path and
 * decodes that PNG. Failures are cached like successes, so a missing file is tried once.
 */
#include "render/Pictures.h"

#include <cctype>

#include "engine/Log.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace render {

std::optional<PictureKind> DrawnPicture(const std::string& id) {
    if (id.empty()) return PictureKind::Plain;
    if (id == "ui/circle") return PictureKind::Circle;
    if (id == "ui/rounded") return PictureKind::Rounded;
    if (id == "ui/ribbon") return PictureKind::Ribbon;
    if (id == "ui/ring") return PictureKind::Ring;
    if (id == "ui/check") return PictureKind::Check;
    return std::nullopt;
}

std::optional<std::filesystem::path> PictureFile(const std::filesystem::path& folder, const std::string& id) {
    if (id.empty() || id.size() > 200) return std::nullopt;
    std::filesystem::path relative;
    std::size_t begin = 0;
    // The test is <= so that a trailing '/' yields one last empty part and is refused, as a
    // leading or doubled '/' is. For "a/b" the parts are "a" and "b", and begin ends at 4.
    while (begin <= id.size()) {
        std::size_t end = id.find('/', begin);
        if (end == std::string::npos) end = id.size();
        const std::string part = id.substr(begin, end - begin);
        if (part.empty() || part == "." || part == "..") return std::nullopt;
        for (unsigned char c : part)
            if (!std::isalnum(c) && c != '_' && c != '-' && c != '.') return std::nullopt;
        relative /= part;
        begin = end + 1;
    }
    // The extension is appended rather than replaced, so "icon.v2" becomes "icon.v2.png".
    return folder / (relative.string() + ".png");
}

Pictures::~Pictures() {
    for (auto& [id, picture] : cache_)
        if (picture.texture) glDeleteTextures(1, &picture.texture);
}

// The reference stays good while the Pictures object lives: nothing is erased, and an
// unordered_map keeps its elements in place when it grows.
const Picture& Pictures::Find(const std::string& id) {
    auto it = cache_.find(id);
    if (it == cache_.end()) it = cache_.emplace(id, Load(id)).first;
    return it->second;
}

Picture Pictures::Load(const std::string& id) const {
    if (auto kind = DrawnPicture(id)) return {*kind, 0, 1};
    const auto file = folder_ ? PictureFile(*folder_, id) : std::nullopt;
    int width = 0, height = 0, channels = 0;
    // The 4 asks for RGBA whatever the file holds, which the size sums and the upload below rely
    // on. No folder, a refused id and a failed decode all end as null.
    stbi_uc* pixels = file ? stbi_load(file->string().c_str(), &width, &height, &channels, 4) : nullptr;
    if (!pixels) {
        engine::Log::Warning("Picture '" + id + "' not found; drawn as a plain rectangle.");
        return {};
    }
    Picture picture{PictureKind::Texture, 0, static_cast<float>(width) / static_cast<float>(height)};
    glGenTextures(1, &picture.texture);
    glBindTexture(GL_TEXTURE_2D, picture.texture);
    // The file's first row is the picture's top; UV v = 0 is its bottom.
    std::vector<stbi_uc> flipped(static_cast<std::size_t>(width) * height * 4);
    // With a height of 4, row 0 of the copy comes from row 3 of the file.
    for (int y = 0; y < height; ++y)
        std::copy_n(pixels + static_cast<std::size_t>(height - 1 - y) * width * 4,
                    static_cast<std::size_t>(width) * 4,
                    flipped.data() + static_cast<std::size_t>(y) * width * 4);
    stbi_image_free(pixels);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    // The minifying filter set below reads mipmaps, so they must be made after the upload.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return picture;
}

}  // namespace render

#pragma once
// The pictures UI images name by id. The round, rounded, ribbon, ring and check shapes are drawn by the UI
// shader at any size, so they stay sharp; any other id is a PNG in the pictures folder
// ("<folder>/<id>.png"), loaded on first use. An unknown id draws a plain rectangle and is
// reported once.
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>

#include "render/Gl.h"

namespace render {

enum class PictureKind { Plain, Texture, Circle, Rounded, Ribbon, Ring, Check };

struct Picture {
    PictureKind kind = PictureKind::Plain;
    GLuint texture = 0;
    float aspect = 1;  // width over height, for images that keep their aspect
};

// The shapes drawn by the shader, by id; none for an id that must come from a file.
std::optional<PictureKind> DrawnPicture(const std::string& id);
// Where the picture with this id lives inside the folder. Ids are relative paths of letters, digits,
// '_', '-' and '.' separated by '/'; anything that could leave the folder is refused (none).
std::optional<std::filesystem::path> PictureFile(const std::filesystem::path& folder, const std::string& id);

class Pictures {
  public:
    explicit Pictures(std::optional<std::filesystem::path> folder) : folder_(std::move(folder)) {}
    ~Pictures();
    Pictures(const Pictures&) = delete;
    Pictures& operator=(const Pictures&) = delete;

    // Needs the GL context current.
    const Picture& Find(const std::string& id);

  private:
    Picture Load(const std::string& id) const;

    std::optional<std::filesystem::path> folder_;
    std::unordered_map<std::string, Picture> cache_;
};

}  // namespace render

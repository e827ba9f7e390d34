#pragma once
// Draws the UI over the scene in the engine's drawing order, one draw per run of items that
// share a picture texture and a kind of shape; and, with the same font, the labels that stand in
// the world.
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "render/Font.h"
#include "render/FrameView.h"
#include "render/GpuBuffer.h"
#include "render/Pictures.h"
#include "render/ShaderProgram.h"
#include "render/UiGeometry.h"
#include "render/WorldLabels.h"

namespace engine {
class Runtime;
}

namespace render {

class UiPass {
  public:
    UiPass(const std::filesystem::path& fontFile, std::optional<std::filesystem::path> picturesFolder);
    ~UiPass();
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    // Returns the number of draw calls made.
    int Draw(engine::Runtime& runtime);
    std::size_t itemCount() const { return items_; }
    // In the 3D scene, depth tested against it: one draw, or none without labels.
    int DrawWorldLabels(const std::vector<WorldLabel>& labels, const FrameView& view);

  private:
    std::vector<std::unique_ptr<ShaderProgram>> programs_;  // by shaders::UiKind
    Font font_;
    Pictures pictures_;
    GLuint fontTexture_ = 0;
    GLuint whiteTexture_ = 0;
    GLuint vao_ = 0;
    GpuBuffer vertices_{GL_ARRAY_BUFFER};
    std::vector<UiVertex> geometry_;
    // A stretch of geometry_ drawn by one program (and picture); kept between frames with their room.
    struct Run {
        int kind;
        GLuint texture;  // of a picture
        std::size_t first;
    };
    std::vector<Run> runs_;
    ShaderProgram worldProgram_;
    GLuint worldVao_ = 0;
    GpuBuffer worldVertices_{GL_ARRAY_BUFFER};
    std::vector<WorldTextVertex> worldGeometry_;
    std::size_t items_ = 0;
};

}  // namespace render

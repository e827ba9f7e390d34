#pragma once
// Draws a frame of the loaded scenes into the current GL framebuffer: a sky, the models lit by the
// sun with fog, blob shadows, particles, then the UI. Reads the scene, never changes it. Made and used
// with a GLES 3.0 context current.
#include <cstddef>
#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>

#include "render/Font.h"
#include "render/ImpostorLook.h"
#include "render/SceneDrawList.h"

namespace engine {
class Runtime;
}

namespace render {

class ImpostorPass;
class MeshPass;
class QuadBatch;
class ShaderProgram;
class UiPass;
class WorkerPool;

struct RendererOptions {
    std::filesystem::path fontFile;                       // render::FontFile(assets folder)
    std::optional<std::filesystem::path> picturesFolder;  // PNG pictures by id; none: only drawn shapes
    SceneDrawSettings scene;
    // Standing and walking models shorter than this on screen, in pixels, are drawn as pictures
    // baked from their meshes; 0 draws every model as meshes.
    float impostorsBelow = 100;
};

struct FrameStats {
    std::size_t instances = 0;       // primitive instances of the models drawn as meshes
    std::size_t drawnInstances = 0;  // of those, the ones in view and at least a pixel large
    std::size_t impostors = 0;       // models drawn as pictures
    std::size_t vertices = 0;        // vertices the model draws send through the vertex shader
    std::size_t triangles = 0;       // and triangles they set up, before culling the far sides
    std::size_t shadows = 0;         // in view
    std::size_t particles = 0;
    std::size_t uiItems = 0;
    int drawCalls = 0;
};

class Renderer {
  public:
    // Throws std::runtime_error when a shader does not build or the font cannot be read.
    explicit Renderer(RendererOptions options = {});
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Into the rectangle of the framebuffer at `origin` (pixels from the bottom left) of `size`;
    // nothing outside it is touched.
    void Draw(engine::Runtime& runtime, glm::ivec2 size, glm::ivec2 origin = {0, 0});
    const FrameStats& stats() const { return stats_; }

  private:
    void DrawSky(const FrameView& view);

    RendererOptions options_;
    std::unique_ptr<MeshPass> meshes_;
    std::unique_ptr<ImpostorPass> impostors_;
    ImpostorLooks looks_;
    std::unique_ptr<ShaderProgram> skyProgram_, shadowProgram_, particleProgram_;
    unsigned skyVertexArray_ = 0;
    std::unique_ptr<QuadBatch> shadows_, particles_;
    std::unique_ptr<UiPass> ui_;
    SceneDrawList list_;
    std::unique_ptr<WorkerPool> walkers_;  // share out a crowd's scene walk
    FrameStats stats_;
};

}  // namespace render

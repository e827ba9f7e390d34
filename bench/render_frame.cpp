// The cost of drawing a crowded level at 540 × 960: the first level's scene with a crowd of the
// real pedestrian prefab, either packed in front of the camera (all of it on screen) or spread
// along 1200 units of road as a long level would have it, drawn with whatever GLES 3
// the display gives (Mesa's llvmpipe under Xvfb: run as `xvfb-run -a -s "-screen 0 540x960x24"
// build/bench/render_frame`). RenderFrame is the whole draw, waited for with glFinish;
// CollectScene is its CPU part, walking the scene and posing every model.
// With SWELL_RENDER_BENCH_PNG=FILE set, the measured picture is written there too.
#include <GLFW/glfw3.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "core/Observer.h"
#include "engine/Clock.h"
#include "engine/Runtime.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/Instantiate.h"
#include "engine/ui/Canvas.h"
#include "game/register/Register.h"
#include "render/FrameView.h"
#include "render/Gl.h"
#include "render/ImpostorChooser.h"
#include "render/Renderer.h"
#include "render/Screenshot.h"
#include "support/SourceTree.h"

namespace {

const std::filesystem::path kAssets = test_support::AssetsDir();
constexpr float kFrame = 1.0f / 60.0f;
constexpr glm::ivec2 kScreen{540, 960};

// A hidden window whose GLES 3 context stays current for the program's life.
GLFWwindow* Context() {
    static GLFWwindow* window = [] {
        if (!glfwInit()) return static_cast<GLFWwindow*>(nullptr);
        glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
        glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
        glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
        glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
        glfwWindowHint(GLFW_DEPTH_BITS, 24);
        GLFWwindow* w = glfwCreateWindow(kScreen.x, kScreen.y, "render_frame", nullptr, nullptr);
        if (w) {
            glfwMakeContextCurrent(w);
            glfwSwapInterval(0);
        }
        return w;
    }();
    return window;
}

struct CrowdScene {
    engine::CaptureLog quiet;
    engine::ManualClock clock;
    engine::Runtime runtime{{std::nullopt, &clock, 1}};
    engine::AssetDatabase assets{kAssets};

    // packed: rows of 25 from just ahead of the creature on; else 7 lanes along 1200 units.
    CrowdScene(int people, bool packed) {
        game::RegisterGameTypes();
        engine::ui::Canvas::SetScreenSize(glm::vec2(kScreen));
        runtime.scenes().Add("Crowd", [this, people, packed](engine::Runtime& rt, engine::Scene& scene) {
            assets.BuildScene("Level1", rt, scene);
            auto person = assets.LoadPrefab("gameplay/Pedestrian");
            const int perRow = packed ? 25 : 7;
            const float rowStep = packed ? 1.2f : 1200.0f * perRow / static_cast<float>(std::max(people, 1));
            for (int i = 0; i < people; ++i) {
                engine::GameObject* copy = engine::Instantiate(*person);
                const float x =
                    (static_cast<float>(i % perRow) - static_cast<float>(perRow - 1) / 2.0f) * 0.9f;
                const float z = 4.0f + static_cast<float>(i / perRow) * rowStep;
                copy->transform()->SetPosition({x, 0, z});
            }
        });
        runtime.LoadSceneNow("Crowd");
        runtime.Step(kFrame);
        Templates::Observer::Instance().OnStartGame.Raise();
        // Half the crowd walks, so legs and arms swing as in a running level.
        int n = 0;
        for (engine::Animator* animator : runtime.FindObjectsOfType<engine::Animator>())
            if (animator->HasParameter(engine::StringToHash("Speed")) && n++ % 2 == 0)
                animator->SetFloat("Speed", 2.5f);
        for (int i = 0; i < 10; ++i) {
            clock.Advance(16);
            runtime.Step(kFrame);
        }
    }
};

void RenderFrame(benchmark::State& state) {
    if (!Context()) {
        state.SkipWithError("no GLES 3 context: run under a display (xvfb-run)");
        return;
    }
    CrowdScene scene(static_cast<int>(state.range(0)), state.range(1) != 0);
    render::RendererOptions look;
    look.fontFile = render::FontFile(kAssets);
    look.picturesFolder = kAssets / "pictures";
    render::Renderer renderer(look);
    for (auto _ : state) {
        renderer.Draw(scene.runtime, kScreen);
        glFinish();
    }
    state.counters["people"] = static_cast<double>(state.range(0));
    state.counters["packed"] = static_cast<double>(state.range(1));
    state.counters["instances"] = static_cast<double>(renderer.stats().instances);
    state.counters["drawn"] = static_cast<double>(renderer.stats().drawnInstances);
    state.counters["impostors"] = static_cast<double>(renderer.stats().impostors);
    state.counters["vertices"] = static_cast<double>(renderer.stats().vertices);
    state.counters["triangles"] = static_cast<double>(renderer.stats().triangles);
    state.counters["shadows"] = static_cast<double>(renderer.stats().shadows);
    state.counters["draws"] = renderer.stats().drawCalls;
    if (const char* file = std::getenv("SWELL_RENDER_BENCH_PNG")) render::SaveScreenshot(file, kScreen);
}

// With impostors, the far people are chosen as pictures instead of being posed part by part.
void CollectScene(benchmark::State& state) {
    CrowdScene scene(static_cast<int>(state.range(0)), true);
    render::SceneDrawList list;
    const render::SceneDrawSettings settings;
    const render::FrameView view = render::MakeFrameView(engine::Camera::main(), glm::vec2(kScreen));
    render::ImpostorLooks looks;
    for (auto _ : state) {
        render::ImpostorChooser chooser(looks, view,
                                        state.range(1) ? render::RendererOptions{}.impostorsBelow : 0);
        render::CollectScene(scene.runtime, 1.0f, settings, list, &chooser);
        benchmark::DoNotOptimize(list.instanceCount());
    }
    state.counters["instances"] = static_cast<double>(list.instanceCount());
    state.counters["impostors"] = static_cast<double>(list.impostors.size());
}

}  // namespace

BENCHMARK(RenderFrame)
    ->ArgNames({"people", "packed"})
    ->Args({0, 1})
    ->Args({500, 1})
    ->Args({2000, 1})
    ->Args({2000, 0})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK(CollectScene)
    ->ArgNames({"people", "impostors"})
    ->Args({2000, 0})
    ->Args({2000, 1})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

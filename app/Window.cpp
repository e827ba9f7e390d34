#include "app/Window.h"

#include "app/Launch.h"
#include "app/StopOnSignals.h"

#ifndef SWELL_WITH_WINDOW

namespace app {
int RunWindowed(const Options&) {
    return Refuse("this build has no window: run with --headless");
}
}  // namespace app

#else

#include <GLFW/glfw3.h>

#include <chrono>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "audio/OpenAlOutput.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/serialize/LoadError.h"
#include "engine/ui/Canvas.h"
#include "game/autoplay/Autoplay.h"
#include "render/Gl.h"
#include "render/Renderer.h"
#include "render/Screenshot.h"

namespace app {

namespace {

constexpr int kWidth = 540, kHeight = 960;
// The phone's shape: the window keeps it when resized, and where it cannot (a maximised window) the
// game is drawn in the largest such rectangle in the middle, so its layout never changes.
constexpr int kAspectWidth = 9, kAspectHeight = 16;
constexpr float kFixedFrame = 1.0f / 60.0f;

std::string glfwProblem;

void RememberGlfwError(int, const char* description) {
    glfwProblem = description ? description : "unknown error";
}

class Glfw {
  public:
    Glfw() { ready_ = glfwInit() == GLFW_TRUE; }
    ~Glfw() {
        if (ready_) glfwTerminate();
    }
    Glfw(const Glfw&) = delete;
    Glfw& operator=(const Glfw&) = delete;
    bool ready() const { return ready_; }

  private:
    bool ready_;
};

// A GLES 3.0 context through EGL where it works, else through the display's native API (GLX).
GLFWwindow* OpenWindow() {
    for (int api : {GLFW_EGL_CONTEXT_API, GLFW_NATIVE_CONTEXT_API}) {
        glfwDefaultWindowHints();
        glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
        glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
        glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
        glfwWindowHint(GLFW_CONTEXT_CREATION_API, api);
        glfwWindowHint(GLFW_DEPTH_BITS, 24);
        glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
        if (GLFWwindow* window = glfwCreateWindow(kWidth, kHeight, "Swell", nullptr, nullptr)) return window;
    }
    return nullptr;
}

struct Viewport {
    glm::ivec2 origin{0, 0};
    glm::ivec2 size{0, 0};
};

Viewport PhoneViewport(glm::ivec2 framebuffer) {
    Viewport v;
    if (framebuffer.x * kAspectHeight > framebuffer.y * kAspectWidth)
        v.size = {framebuffer.y * kAspectWidth / kAspectHeight, framebuffer.y};
    else
        v.size = {framebuffer.x, framebuffer.x * kAspectHeight / kAspectWidth};
    v.origin = (framebuffer - v.size) / 2;
    return v;
}

// Window events to the engine's one pointer and keys, in pixels of the game's viewport with y up.
struct WindowInput {
    engine::Input* input;
    Viewport viewport;
    bool pressed = false;

    static WindowInput& Of(GLFWwindow* window) {
        return *static_cast<WindowInput*>(glfwGetWindowUserPointer(window));
    }

    static glm::vec2 Pointer(GLFWwindow* window, double x, double y) {
        int windowW = 0, windowH = 0, bufferW = 0, bufferH = 0;
        glfwGetWindowSize(window, &windowW, &windowH);
        glfwGetFramebufferSize(window, &bufferW, &bufferH);
        const double sx = windowW > 0 ? static_cast<double>(bufferW) / windowW : 1.0;
        const double sy = windowH > 0 ? static_cast<double>(bufferH) / windowH : 1.0;
        const glm::vec2 origin(Of(window).viewport.origin);
        return glm::vec2(static_cast<float>(x * sx), static_cast<float>(bufferH - y * sy)) - origin;
    }
    static glm::vec2 Pointer(GLFWwindow* window) {
        double x = 0, y = 0;
        glfwGetCursorPos(window, &x, &y);
        return Pointer(window, x, y);
    }

    static void OnButton(GLFWwindow* window, int button, int action, int) {
        if (button != GLFW_MOUSE_BUTTON_LEFT) return;
        WindowInput& self = Of(window);
        if (action == GLFW_PRESS) {
            self.pressed = true;
            self.input->PointerPressed(Pointer(window));
        } else if (action == GLFW_RELEASE && self.pressed) {
            self.pressed = false;
            self.input->PointerReleased(Pointer(window));
        }
    }
    static void OnMove(GLFWwindow* window, double x, double y) {
        Of(window).input->PointerMoved(Pointer(window, x, y));
    }

    // A window key by the name the engine knows keys by (engine/Key.h).
    static std::string KeyCode(int key) {
        if (key >= GLFW_KEY_A && key <= GLFW_KEY_Z)
            return std::string("Key") + static_cast<char>('A' + key - GLFW_KEY_A);
        switch (key) {
            case GLFW_KEY_SPACE:
                return "Space";
            case GLFW_KEY_ESCAPE:
                return "Escape";
            case GLFW_KEY_ENTER:
                return "Enter";
            case GLFW_KEY_LEFT:
                return "ArrowLeft";
            case GLFW_KEY_RIGHT:
                return "ArrowRight";
            case GLFW_KEY_UP:
                return "ArrowUp";
            case GLFW_KEY_DOWN:
                return "ArrowDown";
            default:
                return "";
        }
    }
    static void OnKey(GLFWwindow* window, int key, int, int action, int) {
        if (action == GLFW_REPEAT) return;
        const std::optional<engine::Key> known = engine::KeyFromCode(KeyCode(key));
        if (!known) return;
        action == GLFW_PRESS ? Of(window).input->KeyPressed(*known) : Of(window).input->KeyReleased(*known);
    }
};

// The sound card for as long as the window is open; none (with a warning) where there is none.
class SoundOutput {
  public:
    SoundOutput() : output_(audio::OpenAlOutput::Open()) { engine::audio::SetOutput(output_.get()); }
    ~SoundOutput() { engine::audio::SetOutput(nullptr); }
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

  private:
    std::unique_ptr<audio::OpenAlOutput> output_;
};

glm::ivec2 FramebufferSize(GLFWwindow* window) {
    glm::ivec2 size(0);
    glfwGetFramebufferSize(window, &size.x, &size.y);
    return size;
}

// Black where the window is wider or taller than the phone, then the game in its viewport.
void DrawFrame(render::Renderer& renderer, engine::Runtime& runtime, glm::ivec2 framebuffer,
               const Viewport& v) {
    glViewport(0, 0, framebuffer.x, framebuffer.y);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    renderer.Draw(runtime, v.size, v.origin);
}

}  // namespace

int RunWindowed(const Options& options) {
    glfwSetErrorCallback(RememberGlfwError);
    Glfw glfw;
    if (!glfw.ready()) return Refuse("cannot open a window (" + glfwProblem + "); run with --headless");
    GLFWwindow* window = OpenWindow();
    if (!window) return Refuse("cannot open a GLES 3 window (" + glfwProblem + "); run with --headless");
    glfwMakeContextCurrent(window);
    glfwSetWindowAspectRatio(window, kAspectWidth, kAspectHeight);
    // Frames counted on the command line run as fast as they can; otherwise the display paces them.
    glfwSwapInterval(options.frames ? 0 : 1);

    SoundOutput sound;
    std::unique_ptr<game::Session> session;
    bool screenshotWritten = true;
    try {
        session = MakeSession(options, game::RunMode::Window);
        render::RendererOptions look;
        look.fontFile = render::FontFile(session->options().assetsDir);
        look.picturesFolder = session->options().assetsDir / "pictures";
        render::Renderer renderer(look);

        engine::Runtime& runtime = session->runtime();
        WindowInput input{&runtime.input(), PhoneViewport(FramebufferSize(window))};
        glfwSetWindowUserPointer(window, &input);
        glfwSetMouseButtonCallback(window, WindowInput::OnButton);
        glfwSetCursorPosCallback(window, WindowInput::OnMove);
        glfwSetKeyCallback(window, WindowInput::OnKey);
        runtime.onRender = [&] { DrawFrame(renderer, runtime, FramebufferSize(window), input.viewport); };

        engine::ui::Canvas::SetScreenSize(glm::vec2(input.viewport.size));
        session->Start();

        using Clock = std::chrono::steady_clock;
        auto next = Clock::now();
        auto last = next;
        auto titleSince = next;
        int frame = 0, framesSinceTitle = 0;
        const auto framesDone = [&] { return options.frames && frame >= *options.frames; };
        // After each stepped frame, by the loop below or by the bot: show it, keep the pace, and
        // tell whether to go on. The last counted frame stays in the back buffer for the screenshot.
        const auto present = [&]() -> bool {
            ++frame;
            if (framesDone() || StopOnSignals::Requested()) return false;
            glfwSwapBuffers(window);
            glfwPollEvents();
            const glm::ivec2 framebuffer = FramebufferSize(window);
            if (framebuffer.x > 0 && framebuffer.y > 0) {
                input.viewport = PhoneViewport(framebuffer);
                engine::ui::Canvas::SetScreenSize(glm::vec2(input.viewport.size));
            }
            if (options.frames) return !glfwWindowShouldClose(window);
            // The frame rate in the title, once a second, for whoever is tuning a level.
            ++framesSinceTitle;
            const double seconds = std::chrono::duration<double>(Clock::now() - titleSince).count();
            if (seconds >= 1.0) {
                const int fps = static_cast<int>(framesSinceTitle / seconds + 0.5);
                const std::string title = "Swell - " + std::to_string(fps) + " fps";
                glfwSetWindowTitle(window, title.c_str());
                titleSince = Clock::now();
                framesSinceTitle = 0;
            }
            const int rate = runtime.time().targetFrameRate() > 0 ? runtime.time().targetFrameRate() : 60;
            next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
            if (next < Clock::now()) next = Clock::now();  // a slow frame does not make the next ones rush
            std::this_thread::sleep_until(next);
            return !glfwWindowShouldClose(window);
        };
        StopOnSignals signals;  // Ctrl-C closes the window as its close button does
        if (options.frames && *options.frames == 0)
            DrawFrame(renderer, runtime, FramebufferSize(window), input.viewport);
        bool going = !framesDone();
        if (options.autoplay && going) {
            // The bot plays in the window; afterwards the last level's screens stay on until the end.
            game::autoplay::AutoplayOptions autoplay = AutoplayFor(options);
            autoplay.afterFrame = [&] { return present() && !session->failed(); };
            game::autoplay::PlayLevels(runtime, autoplay, std::cout);
            session->ThrowContentFailure();
            going = !framesDone() && !glfwWindowShouldClose(window) && !StopOnSignals::Requested();
            last = Clock::now();
        }
        while (going) {
            const auto now = Clock::now();
            const float realDelta = std::chrono::duration<float>(now - last).count();
            last = now;
            session->Step(options.frames ? kFixedFrame : realDelta);
            going = present();
        }
        if (options.screenshot)
            screenshotWritten = render::SaveScreenshot(*options.screenshot, FramebufferSize(window));
        runtime.onRender = nullptr;
        session->Quit();
    } catch (const engine::LoadError& error) {
        if (session) session->Quit();
        glfwDestroyWindow(window);
        return Refuse(error.what());
    } catch (const std::exception& error) {
        if (session) session->Quit();
        glfwDestroyWindow(window);
        return Refuse(error.what());
    }
    glfwDestroyWindow(window);
    if (!screenshotWritten) return Refuse("cannot write the screenshot " + options.screenshot->string());
    return 0;
}

}  // namespace app

#endif

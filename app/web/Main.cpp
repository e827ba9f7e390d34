// swell in a browser page: the game drawn into the page's canvas with WebGL 2, one frame per
// animation frame. The page (web/index.html) passes its address's query as the command line:
// ?autoplay&levels=2 is --autoplay --levels 2.
#include <emscripten.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/Launch.h"
#include "app/Options.h"
#include "app/web/PageCanvas.h"
#include "app/web/PageLog.h"
#include "app/web/PagePointer.h"
#include "app/web/PageState.h"
#include "app/web/PageStorage.h"
#include "audio/OpenAlOutput.h"
#include "engine/ui/Canvas.h"
#include "game/autoplay/Autoplay.h"
#include "render/Renderer.h"

namespace app {

namespace {

constexpr float kFirstFrame = 1.0f / 60.0f;
// After a hidden tab the clock has jumped by minutes: the game goes on by one long frame.
constexpr float kLongestFrame = 0.25f;

EM_JS(void, TellThePage, (const char* what, const char* detail), {
    const handler = Module[UTF8ToString(what)];
    if (handler) handler(UTF8ToString(detail));
});

struct PageGame {
    Options options;
    std::unique_ptr<game::Session> session;
    std::unique_ptr<PageCanvas> canvas;
    std::unique_ptr<render::Renderer> renderer;
    std::unique_ptr<PagePointer> pointer;
    std::unique_ptr<PageStorage> storage;
    // The page's sound through the browser's audio; it may start suspended until the first touch.
    std::unique_ptr<audio::OpenAlOutput> sound;
    std::vector<game::autoplay::LevelResult> botResults;
    bool botPending = false;
    bool stopped = false;
    long frames = 0;
    double lastFrameMs = 0;
};

PageLog pageLog;
std::unique_ptr<PageGame> page;  // as long as the page is open

void Stop(const std::string& problem) {
    page->stopped = true;
    emscripten_cancel_main_loop();
    Refuse(problem);
    TellThePage("swellFailed", problem.c_str());
}

// The bot plays in one go, without drawing: a page cannot show frames before it gets control back.
// The level-end screens it stops at are then shown as usual.
void PlayBot(PageGame& game) {
    game::autoplay::AutoplayOptions autoplay = AutoplayFor(game.options);
    engine::Runtime& runtime = game.session->runtime();
    auto draw = std::move(runtime.onRender);
    runtime.onRender = nullptr;
    game.botResults = game::autoplay::PlayLevels(runtime, autoplay, std::cout);
    runtime.onRender = std::move(draw);
    game.session->ThrowContentFailure();
    TellThePage("swellAutoplayDone", std::to_string(game.botResults.size()).c_str());
}

void Frame(void*) {
    PageGame& game = *page;
    try {
        engine::ui::Canvas::SetScreenSize(glm::vec2(game.canvas->Fit()));
        if (game.botPending && game.frames > 0) {
            game.botPending = false;
            PlayBot(game);
        }
        const double now = emscripten_get_now();
        const float delta =
            game.frames == 0
                ? kFirstFrame
                : std::clamp(static_cast<float>((now - game.lastFrameMs) / 1000.0), 0.0f, kLongestFrame);
        game.lastFrameMs = now;
        game.session->Step(delta);
        if (++game.frames == 1) TellThePage("swellFirstFrame", "");
    } catch (const std::exception& error) {
        Stop(error.what());
    }
}

std::string Start(std::unique_ptr<PageGame>& game, int argc, char** argv) {
    auto parsed = ParseOptions(argc, argv);
    if (auto* problem = std::get_if<std::string>(&parsed)) return *problem;
    game->options = std::get<Options>(parsed);
    const Options& options = game->options;
    if (options.headless || options.frames || options.screenshot || options.dataDir || options.assetsDir)
        return "the page takes autoplay, levels, no-steering, shop, scene, seed and ads only";
    Options forPage = options;
    forPage.dataDir = PageStorage::kFolder;
    forPage.assetsDir = "/assets";
    game->session = MakeSession(forPage, game::RunMode::Browser);
    game->canvas = std::make_unique<PageCanvas>("#canvas");
    render::RendererOptions look;
    look.fontFile = render::FontFile(*forPage.assetsDir);
    look.picturesFolder = *forPage.assetsDir / "pictures";
    game->renderer = std::make_unique<render::Renderer>(look);
    engine::Runtime& runtime = game->session->runtime();
    game->pointer = std::make_unique<PagePointer>(*game->canvas, runtime.input());
    game->storage = std::make_unique<PageStorage>(runtime.settings());
    game->sound = audio::OpenAlOutput::Open();
    engine::audio::SetOutput(game->sound.get());
    runtime.onRender = [game = game.get()] {
        game->renderer->Draw(game->session->runtime(), game->canvas->size());
    };
    engine::ui::Canvas::SetScreenSize(glm::vec2(game->canvas->size()));
    game->session->Start();
    game->botPending = options.autoplay;
    return "";
}

}  // namespace

}  // namespace app

// The page's test hook (window.swell.state()).
extern "C" EMSCRIPTEN_KEEPALIVE const char* swell_state() {
    static std::string state;
    state = app::page && app::page->session
                ? app::DescribeState(app::page->session->runtime(), app::page->botResults)
                : std::string("{}");
    return state.c_str();
}

int main(int argc, char** argv) {
    app::page = std::make_unique<app::PageGame>();
    std::string problem;
    try {
        problem = app::Start(app::page, argc, argv);
    } catch (const std::exception& error) {
        problem = error.what();
    }
    if (!problem.empty()) {
        app::Refuse(problem);
        app::TellThePage("swellFailed", problem.c_str());
        return 2;
    }
    // The first frame is drawn now rather than at the next animation frame: it shows sooner.
    app::Frame(nullptr);
    if (app::page->stopped) return 2;
    emscripten_set_main_loop_arg(app::Frame, nullptr, 0, false);
    return 0;
}

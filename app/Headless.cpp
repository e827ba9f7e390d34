#include "app/Headless.h"

#include <chrono>
#include <thread>

#include "app/Launch.h"
#include "app/StopOnSignals.h"
#include "engine/serialize/LoadError.h"
#include "game/autoplay/Autoplay.h"

namespace app {

namespace {
constexpr float kFrame = 1.0f / 60.0f;
}  // namespace

int RunHeadless(const Options& options) {
    std::unique_ptr<game::Session> session;
    try {
        session = MakeSession(options, game::RunMode::Headless);
        session->Start();
        if (options.autoplay) {
            game::autoplay::AutoplayOptions autoplay = AutoplayFor(options);
            autoplay.afterFrame = [&] { return !session->failed(); };
            int status = game::autoplay::RunAutoplay(session->runtime(), autoplay);
            session->Quit();
            session->ThrowContentFailure();  // broken content met on the way is a bad file, not a loss
            return status;
        }
        StopOnSignals signals;  // the bot above keeps the default: Ctrl-C ends it at once
        if (options.frames) {
            for (int frame = 0; frame < *options.frames && !StopOnSignals::Requested(); ++frame)
                session->Step(kFrame);
        } else {
            // Until interrupted, at the pace of real time.
            auto next = std::chrono::steady_clock::now();
            const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(kFrame));
            while (!StopOnSignals::Requested()) {
                session->Step(kFrame);
                next += period;
                const auto now = std::chrono::steady_clock::now();
                if (now > next + 10 * period) next = now;  // fell far behind: don't race to catch up
                std::this_thread::sleep_until(next);
            }
        }
        session->Quit();
        return 0;
    } catch (const engine::LoadError& error) {
        if (session) session->Quit();  // what was played until then is kept
        return Refuse(error.what());
    } catch (const std::exception& error) {
        if (session) session->Quit();
        return Refuse(error.what());
    }
}

}  // namespace app

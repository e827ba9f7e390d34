/*
 * Gathers the state afresh from the runtime at each call and returns it as JSON text.
 */
#include "app/web/PageState.h"

#include <nlohmann/json.hpp>

#include "core/Observer.h"
#include "gameplay/player/SplineSideMovement.h"

namespace app {

std::string DescribeState(engine::Runtime& runtime,
                          const std::vector<game::autoplay::LevelResult>& botResults) {
    nlohmann::json state;
    state["frame"] = runtime.time().frameCount();
    state["scene"] = runtime.activeScene() ? runtime.activeScene()->name() : "";
    const auto* observer = runtime.FindObjectOfType<Templates::Observer>();
    // Without an observer in the scene this reads false.
    state["launched"] = observer && observer->IsGameLaunched;
    // The key is left out when nothing moves sideways, so a reader must allow for its absence.
    if (const auto* side = runtime.FindObjectOfType<Player::SplineSideMovement>())
        state["sideOffset"] = side->CurrentSideOffset();
    // Made an object at once, so that no settings gives {} rather than null; the autoplay array
    // below likewise gives [].
    nlohmann::json& settings = state["settings"] = nlohmann::json::object();
    for (const auto& [key, value] : runtime.settings().values())
        std::visit([&, &k = key](const auto& v) { settings[k] = v; }, value);
    nlohmann::json& bot = state["autoplay"] = nlohmann::json::array();
    for (const game::autoplay::LevelResult& result : botResults)
        bot.push_back(game::autoplay::FormatResult(result));
    return state.dump();
}

}  // namespace app

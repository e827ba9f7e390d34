/*
 * Turns level starts and finishes into one log line and one JSON line each. The public calls build
 * both texts, and Report logs first and then appends to the file if there is a folder for it. The
 * path is worked out anew for every report, so a changed folder counts from the next one.
 */
#include "ads/PublisherServices.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Runtime.h"

namespace Publisher {

PublisherServices& PublisherServices::Instance() {
    static PublisherServices instance;
    return instance;
}

std::optional<std::filesystem::path> PublisherServices::DataFolder() const {
    // A folder that was set wins and needs no runtime; without one, a missing runtime or settings
    // file gives no folder.
    if (dataFolder_) return dataFolder_;
    engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
    if (!runtime) return std::nullopt;
    const auto& settingsFile = runtime->settings().file();
    if (!settingsFile) return std::nullopt;
    return settingsFile->parent_path();
}

std::optional<std::filesystem::path> PublisherServices::AnalyticsFile() const {
    const auto folder = DataFolder();
    if (!folder) return std::nullopt;
    return *folder / "analytics.jsonl";
}

void PublisherServices::OnGameStarted(int level) {
    Report("Publisher: OnGameStarted level " + std::to_string(level),
           nlohmann::json{{"event", "OnGameStarted"}, {"level", level}}.dump());
}

void PublisherServices::OnGameFinished(bool levelComplete, float score) {
    // The JSON form keeps the score short: 0 is logged as "0.0", where std::to_string would give
    // "0.000000".
    Report(std::string("Publisher: OnGameFinished ") + (levelComplete ? "won" : "lost") + " score " +
               nlohmann::json(score).dump(),
           nlohmann::json{{"event", "OnGameFinished"}, {"levelComplete", levelComplete}, {"score", score}}
               .dump());
}

void PublisherServices::Report(const std::string& logLine, const std::string& jsonLine) const {
    engine::Log::Info(logLine);
    const auto file = AnalyticsFile();
    if (!file) return;
    // A report that cannot be written is lost, never the game.
    std::error_code ignored;
    // This overload reports failure through the code instead of throwing; if the folder is
    // missing, the open below fails and the warning covers it.
    std::filesystem::create_directories(file->parent_path(), ignored);
    std::ofstream out(*file, std::ios::app | std::ios::binary);
    out << jsonLine << '\n';
    // Flushing before the test brings a failed write to light here, not unnoticed when the stream
    // is destroyed.
    out.flush();
    if (!out) engine::Log::Warning("Publisher: could not append to " + file->string());
}

}  // namespace Publisher

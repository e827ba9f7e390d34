#pragma once
// The publisher's services layer, as far as the game needs it: it takes the level reports, logs each
// one and appends it as one JSON line to analytics.jsonl in the data folder.
#include <filesystem>
#include <optional>
#include <string>

namespace Publisher {

class PublisherServices {
  public:
    // The one instance; it exists before the first level starts.
    static PublisherServices& Instance();

    void OnGameStarted(int level);
    void OnGameFinished(bool levelComplete, float score);

    // Where analytics.jsonl goes. Unless set, the folder of the stored settings file; with settings
    // kept in memory only there is no folder and reports are only logged.
    void SetDataFolder(std::optional<std::filesystem::path> folder) { dataFolder_ = std::move(folder); }
    std::optional<std::filesystem::path> DataFolder() const;
    std::optional<std::filesystem::path> AnalyticsFile() const;

  private:
    void Report(const std::string& logLine, const std::string& jsonLine) const;

    std::optional<std::filesystem::path> dataFolder_;
};

}  // namespace Publisher

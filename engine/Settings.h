#pragma once
// Stored settings: int, float and string values by key, kept in memory and written to disk atomically.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/Event.h"

namespace engine {

class Settings {
  public:
    using Value = std::variant<int, float, std::string>;

    // No file: values live for this run only.
    Settings() = default;
    // Reads the file if it exists; a damaged file is set aside with a warning and the defaults are used.
    explicit Settings(std::filesystem::path file);

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes the file when anything changed since the last save: temporary file, flush, rename.
    void Save();
    // Raised after each save that wrote the file: a browser page copies the file to lasting storage.
    Event<> onSaved;
    const std::optional<std::filesystem::path>& file() const { return file_; }
    const std::map<std::string, Value>& values() const { return values_; }

  private:
    void Set(const std::string& key, Value value);
    void Load();
    void SetAside(const std::string& why);

    std::optional<std::filesystem::path> file_;
    std::map<std::string, Value> values_;
    bool dirty_ = false;
};

}  // namespace engine

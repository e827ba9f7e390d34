#pragma once
// Stored settings: int, float and string values by key, kept in memory and written to disk atomically.
#include <cstdint>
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

    // A settings file larger than this is damaged, not read.
    static constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;

    // No file: values live for this run only.
    Settings() = default;
    // Reads the file if it exists. A file that is not a settings file at all (not JSON, not an object,
    // not a regular file, too large) is set aside with a warning and the defaults are used; single
    // values that cannot be read are left out, each with a warning, and a copy of the file is kept.
    explicit Settings(std::filesystem::path file);

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    // A key or text that is not valid UTF-8, or a float that is not finite, could not be saved: it is
    // refused with an error line and the stored value stays as it was.
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes the file when anything changed since the last save: temporary file, flush, fsync,
    // rename. True when everything is on disk (or there is no file). A failed save logs one line and
    // is tried again after the next change, or when `retry` asks (scene loads, quit).
    bool Save(bool retry = false);
    // Raised after each save that wrote the file: a browser page copies the file to lasting storage.
    Event<> onSaved;
    const std::optional<std::filesystem::path>& file() const { return file_; }
    const std::map<std::string, Value>& values() const { return values_; }

  private:
    void Set(const std::string& key, Value value);
    void Load();
    void SetAside(const std::string& why);
    std::optional<std::filesystem::path> KeepCopy();
    bool Write();

    std::optional<std::filesystem::path> file_;
    std::map<std::string, Value> values_;
    bool dirty_ = false;
    // A damaged file that could not be set aside is never overwritten: nothing is saved this run.
    bool saveBlocked_ = false;
    std::uint64_t changes_ = 0;  // counts changes, so a failed save waits for the next one
    std::optional<std::uint64_t> failedAt_;
};

}  // namespace engine

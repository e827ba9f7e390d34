#include "engine/Settings.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Log.h"

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

Settings::Settings(fs::path file) : file_(std::move(file)) {
    Load();
}

int Settings::GetInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    return defaultValue;
}

float Settings::GetFloat(const std::string& key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    return defaultValue;
}

std::string Settings::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return defaultValue;
}

void Settings::SetInt(const std::string& key, int value) {
    Set(key, value);
}
void Settings::SetFloat(const std::string& key, float value) {
    Set(key, value);
}
void Settings::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

void Settings::Set(const std::string& key, Value value) {
    auto it = values_.find(key);
    if (it != values_.end() && it->second == value) return;
    values_[key] = std::move(value);
    dirty_ = true;
}

bool Settings::HasKey(const std::string& key) const {
    return values_.count(key) > 0;
}

void Settings::DeleteKey(const std::string& key) {
    if (values_.erase(key)) dirty_ = true;
}

void Settings::DeleteAll() {
    if (!values_.empty()) dirty_ = true;
    values_.clear();
}

// File format: {"ints": {key: n}, "floats": {key: x}, "strings": {key: s}}.
void Settings::Load() {
    std::error_code ec;
    if (!fs::exists(*file_, ec)) return;
    std::ifstream in(*file_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    json doc = json::parse(text.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return SetAside("not valid JSON");
    std::map<std::string, Value> loaded;
    for (auto& [section, entries] : doc.items()) {
        if (!entries.is_object()) return SetAside("\"" + section + "\" is not an object");
        for (auto& [key, value] : entries.items()) {
            if (section == "ints" && value.is_number_integer()) {
                loaded[key] = value.get<int>();
            } else if (section == "floats" && value.is_number()) {
                loaded[key] = value.get<float>();
            } else if (section == "strings" && value.is_string()) {
                loaded[key] = value.get<std::string>();
            } else {
                return SetAside("\"" + section + "/" + key + "\" has the wrong type");
            }
        }
    }
    values_ = std::move(loaded);
}

void Settings::SetAside(const std::string& why) {
    auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    fs::path aside = *file_;
    aside += ".damaged-" + std::to_string(stamp);
    std::error_code ec;
    fs::rename(*file_, aside, ec);
    Log::Warning("Stored settings " + file_->string() + " are damaged (" + why + "); kept aside as " +
                 aside.string() + ", starting from defaults");
    values_.clear();
}

void Settings::Save() {
    if (!dirty_ || !file_) return;
    json doc = {{"ints", json::object()}, {"floats", json::object()}, {"strings", json::object()}};
    for (auto& [key, value] : values_) {
        if (auto* i = std::get_if<int>(&value)) doc["ints"][key] = *i;
        if (auto* f = std::get_if<float>(&value)) doc["floats"][key] = *f;
        if (auto* s = std::get_if<std::string>(&value)) doc["strings"][key] = *s;
    }
    std::error_code ec;
    if (file_->has_parent_path()) fs::create_directories(file_->parent_path(), ec);
    fs::path temporary = *file_;
    temporary += ".tmp";
    std::FILE* out = std::fopen(temporary.c_str(), "wb");
    if (!out) {
        Log::Error("Could not write stored settings to " + temporary.string());
        return;
    }
    std::string text = doc.dump(2);
    bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    written = std::fflush(out) == 0 && written;
    written = ::fsync(fileno(out)) == 0 && written;
    written = std::fclose(out) == 0 && written;
    if (!written) {
        fs::remove(temporary, ec);
        Log::Error("Could not write stored settings to " + temporary.string());
        return;
    }
    fs::rename(temporary, *file_, ec);
    if (ec) {
        Log::Error("Could not replace stored settings " + file_->string() + ": " + ec.message());
        return;
    }
    dirty_ = false;
    onSaved.Raise();
}

}  // namespace engine

/*
 * Holds typed values in a map and mirrors them to one JSON file. Construction with a path reads
 * the file; after that, setters and deletes touch only memory, setting dirty_ and raising
 * changes_, and Save writes the whole map when dirty_ is set. failedAt_ remembers the change count
 * of a failed write, so Save can skip pointless repeats. saveBlocked_ is set only while loading
 * and turns writing off for the life of the object.
 */
#include "engine/Settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/Excerpt.h"
#include "engine/Log.h"
#include "engine/Utf8.h"
#include "engine/serialize/JsonFile.h"

namespace engine {

Settings::Settings(std::filesystem::path file) : file_(std::move(file)) {
    Load();
}

// A key stored under another type counts as absent, with no conversion: after SetFloat("volume",
// 1), GetInt("volume", 5) gives 5.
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

namespace {
// Why a value cannot be stored, or "".
std::string Unstorable(const std::string& key, const Settings::Value& value) {
    if (!IsValidUtf8(key)) return "its key is not valid UTF-8";
    if (auto* text = std::get_if<std::string>(&value); text && !IsValidUtf8(*text))
        return "its text is not valid UTF-8";
    // JSON has no notation for NaN or infinity, so such a value could not come back as a number.
    if (auto* number = std::get_if<float>(&value); number && !std::isfinite(*number))
        return "a float must be finite";
    return "";
}
}  // namespace

// A value the file could not hold is refused here, so one bad write never blocks every later save.
void Settings::Set(const std::string& key, Value value) {
    if (const std::string problem = Unstorable(key, value); !problem.empty()) {
        Log::Error("Stored setting " + Quoted(key) + " is not changed: " + problem);
        return;
    }
    auto it = values_.find(key);
    // An equal value leaves dirty_ and changes_ alone, so repeating it neither causes a write nor
    // rearms a failed save. The comparison includes the type: int 1 over float 1.0 is a change and
    // replaces the float.
    if (it != values_.end() && it->second == value) return;
    values_[key] = std::move(value);
    dirty_ = true;
    ++changes_;
}

bool Settings::HasKey(const std::string& key) const {
    return values_.count(key) > 0;
}

void Settings::DeleteKey(const std::string& key) {
    if (values_.erase(key)) {
        dirty_ = true;
        ++changes_;
    }
}

void Settings::DeleteAll() {
    if (!values_.empty()) {
        dirty_ = true;
        ++changes_;
    }
    values_.clear();
}

namespace {
// <file>.damaged-<unix time>, with a count added when that name is taken, so no copy replaces another.
std::filesystem::path FreeAsideName(const std::filesystem::path& file) {
    const auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    std::filesystem::path base = file;
    base += ".damaged-" + std::to_string(stamp);
    std::filesystem::path name = base;
    std::error_code ec;
    // symlink_status looks at the link itself, so a dangling link counts as taken too. A second
    // file put aside within the same second ends in "-2".
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(name, ec)); ++n) {
        name = base;
        name += "-" + std::to_string(n);
    }
    return name;
}

// The value as stored, or the reason it cannot be read.
std::variant<Settings::Value, std::string> ReadEntry(const std::string& section, const Json& value) {
    if (section == "ints") {
        if (value.is_number_integer()) {
            // Large values must be tested as unsigned: 18446744073709551615 read as int64_t would
            // become -1 and pass. With a 32-bit int, 2147483647 is kept and 2147483648 refused.
            const bool fits = value.is_number_unsigned()
                                  ? value.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                                  : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                        value.get<std::int64_t>() <= std::numeric_limits<int>::max();
            if (fits) return Settings::Value(value.get<int>());
        }
        return "is not a whole number in the int range (" + Excerpt(value.dump()) + ")";
    }
    if (section == "floats") {
        if (value.is_number()) {
            const double number = value.get<double>();
            // The range is tested as a double, before narrowing, because converting an
            // out-of-range double to float is undefined. 1e39 is refused; a whole number such as 3
            // is accepted as 3.0.
            if (std::isfinite(number) && std::abs(number) <= std::numeric_limits<float>::max())
                return Settings::Value(static_cast<float>(number));
        }
        return "is not a number in the float range (" + Excerpt(value.dump()) + ")";
    }
    // The explicit Settings::Value matters: a bare std::string would select the other alternative
    // and be taken for a reason.
    if (value.is_string()) return Settings::Value(value.get<std::string>());
    return "is not a string (" + Excerpt(value.dump()) + ")";
}
}  // namespace

// File format: {"ints": {key: n}, "floats": {key: x}, "strings": {key: s}}.
void Settings::Load() {
    std::error_code ec;
    // A first run has no file, which is no damage. Links are not followed, so a dangling one does
    // not pass for a missing file.
    if (std::filesystem::symlink_status(*file_, ec).type() == std::filesystem::file_type::not_found) return;
    std::string problem;
    std::optional<std::string> text = ReadRegularFile(*file_, kMaxFileBytes, problem);
    if (!text) return SetAside(problem);
    std::optional<Json> doc = ParseJson(*text, problem);
    if (!doc) return SetAside(problem);
    if (!doc->is_object()) return SetAside("not an object of sections");
    std::vector<std::string> problems;
    for (auto& [section, entries] : doc->items()) {
        if (section != "ints" && section != "floats" && section != "strings") {
            problems.push_back("section " + Quoted(section) + " is not ints, floats or strings");
            continue;
        }
        if (!entries.is_object()) {
            problems.push_back("section " + Quoted(section) + " is not an object");
            continue;
        }
        for (auto& [key, value] : entries.items()) {
            // All types share one map, so a key found in two sections keeps the value read first;
            // emplace refuses the second.
            auto entry = ReadEntry(section, value);
            if (auto* why = std::get_if<std::string>(&entry))
                problems.push_back(Quoted(section + "/" + key) + " " + *why);
            else if (!values_.emplace(key, std::get<Value>(entry)).second)
                problems.push_back(Quoted(section + "/" + key) + " is stored under another type too");
        }
    }
    // Loading never sets dirty_, so even with entries left out the file stays as it is until a
    // value changes.
    if (problems.empty()) return;
    // The rest is kept; the file as it was stays beside it, so nothing stored is lost.
    const std::optional<std::filesystem::path> copy = KeepCopy();
    // A later save would drop the left-out entries for good, hence no writing without a copy.
    if (!copy) saveBlocked_ = true;
    for (const std::string& what : problems)
        Log::Warning("Stored settings " + file_->string() + ": " + what + "; it is left out, " +
                     (copy ? "the file is kept as " + copy->string()
                           : "and nothing is saved this run, as no copy of the file could be kept"));
}

void Settings::SetAside(const std::string& why) {
    const std::filesystem::path aside = FreeAsideName(*file_);
    std::error_code ec;
    std::filesystem::rename(*file_, aside, ec);
    values_.clear();
    if (ec) {
        // Never overwritten in place: without a copy aside, this run saves nothing.
        saveBlocked_ = true;
        Log::Warning("Stored settings " + file_->string() + " are damaged (" + why +
                     ") and cannot be kept aside (" + ec.message() +
                     "); starting from defaults, and nothing is saved this run");
        return;
    }
    Log::Warning("Stored settings " + file_->string() + " are damaged (" + why + "); kept aside as " +
                 aside.string() + ", starting from defaults");
}

std::optional<std::filesystem::path> Settings::KeepCopy() {
    const std::filesystem::path copy = FreeAsideName(*file_);
    std::error_code ec;
    // Without copy options copy_file fails on an existing target, so a file that took the name
    // since the check is not overwritten.
    if (!std::filesystem::copy_file(*file_, copy, ec) || ec) return std::nullopt;
    return copy;
}

bool Settings::Save(bool retry) {
    if (!dirty_ || !file_) return true;
    if (saveBlocked_) return false;
    // If a write fails at change count 7, plain Save() calls return false without touching the
    // disk until a change makes it 8; Save(true) tries at once.
    if (failedAt_ && *failedAt_ == changes_ && !retry) return false;
    const bool failedBefore = failedAt_.has_value();
    // failedAt_ must still hold the earlier failure while Write runs, since Write reads it to keep
    // repeated errors out of the log.
    if (!Write()) {
        failedAt_ = changes_;
        return false;
    }
    if (failedBefore) Log::Info("Stored settings saved to " + file_->string() + " again.");
    failedAt_.reset();
    dirty_ = false;
    // Raised after dirty_ is cleared, so a setting changed by a listener marks it again and is not
    // lost.
    onSaved.Raise();
    return true;
}

namespace {
bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    // write may take only part of the text: if 6 of 10 bytes go out, the next call starts at byte
    // 6 with 4 left. A result of 0 counts as failure, or the loop could spin without progress.
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}
}  // namespace

// One error line for a run of failed saves; the next success says so.
bool Settings::Write() {
    Json doc = {{"ints", Json::object()}, {"floats", Json::object()}, {"strings", Json::object()}};
    for (auto& [key, value] : values_) {
        if (auto* i = std::get_if<int>(&value)) doc["ints"][key] = *i;
        if (auto* f = std::get_if<float>(&value)) doc["floats"][key] = *f;
        if (auto* s = std::get_if<std::string>(&value)) doc["strings"][key] = *s;
    }
    const bool quiet = failedAt_.has_value();
    const auto fail = [&](const std::filesystem::path& at, const std::string& why) {
        if (!quiet)
            Log::Error("Could not write stored settings to " + at.string() + ": " + why +
                       "; progress is kept in memory and saved when writing works again");
        return false;
    };
    std::error_code ec;
    // The error is not looked at here: if the folder is still missing, the open below fails and
    // reports it.
    if (file_->has_parent_path()) std::filesystem::create_directories(file_->parent_path(), ec);
    // The temporary file lies beside the target because rename cannot move a file across file
    // systems.
    std::filesystem::path temporary = *file_;
    temporary += ".tmp";
    // A fresh file of our own: whatever a killed run or anyone else left under that name goes first.
    ::unlink(temporary.c_str());
    // O_EXCL makes open fail rather than reuse a file or link that appeared after the unlink.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return fail(temporary, std::strerror(errno));
    // The data is flushed before the rename; otherwise a crash could leave the real name on a file
    // whose contents never reached the disk.
    const bool written = WriteAll(fd, doc.dump(2) + "\n") && ::fsync(fd) == 0;
    // Taken before close, which may overwrite errno with its own result.
    const int error = errno;
    // close stands first in the condition, so the descriptor is released even after a failed
    // write.
    if (::close(fd) != 0 || !written) {
        ::unlink(temporary.c_str());
        return fail(temporary, std::strerror(written ? errno : error));
    }
    // Replaces the old file in one step, so a reader finds either the old settings or the new. The
    // failures above leave the old file untouched.
    if (::rename(temporary.c_str(), file_->c_str()) != 0) {
        const int renameError = errno;
        ::unlink(temporary.c_str());
        return fail(*file_, std::strerror(renameError));
    }
    // The rename itself reaches the disk with its folder.
    const std::filesystem::path folder =
        file_->has_parent_path() ? file_->parent_path() : std::filesystem::path(".");
    // For a bare name such as settings.json this opens the current directory, since the parent
    // path is empty.
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace engine

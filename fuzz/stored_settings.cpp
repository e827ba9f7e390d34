// The stored-settings reader: any bytes as the settings file are read or set aside; what is read and
// saved again reads back the same, so nothing a save keeps is lost.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "engine/Settings.h"

namespace {
std::filesystem::path Folder() {
    static const std::filesystem::path kFolder = [] {
        auto path =
            std::filesystem::temp_directory_path() / ("swell-fuzz-settings-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return kFolder;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::error_code ec;
    for (auto& entry : std::filesystem::directory_iterator(Folder(), ec))
        std::filesystem::remove_all(entry, ec);
    const auto file = Folder() / "settings.json";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    engine::Settings settings(file);
    settings.SetInt("FuzzRuns", settings.GetInt("FuzzRuns") + 1);
    if (!settings.Save()) std::abort();
    const engine::Settings reread(file);
    if (reread.values() != settings.values()) std::abort();
    return 0;
}

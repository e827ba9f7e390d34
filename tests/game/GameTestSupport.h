#pragma once
// The source tree's assets, scratch folders, and running the swell executable next to this test.
#include <filesystem>
#include <random>
#include <string>

namespace testing_game {

inline std::filesystem::path SourceDir() {
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
}
inline std::filesystem::path AssetsDir() { return SourceDir() / "assets"; }

// A fresh folder, removed again at the end of the test.
class ScratchDir {
public:
    ScratchDir() {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() / ("swell-game-" + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace testing_game

#pragma once
// The source tree the tests were built from and a scratch folder of a test's own.
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace test_support {

// The folder the build was configured from (fixed when it was configured, so neither the working
// folder nor how the compiler was called changes it).
std::filesystem::path SourceDir();
// The game's shipped assets, as the tests read them.
std::filesystem::path AssetsDir();

// A fresh folder under the system's temporary folder, removed again with everything in it.
class ScratchDir {
  public:
    explicit ScratchDir(const std::string& prefix = "swell-test") {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(seed()));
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

}  // namespace test_support

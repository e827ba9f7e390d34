#pragma once
// A scratch copy of the game's assets for one fuzzing process, into which each input is written as
// a file; removed when the process ends.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

#include "support/SourceTree.h"

namespace test_support {

class FuzzAssets {
  public:
    FuzzAssets()
        : root_(std::filesystem::temp_directory_path() / ("swell-fuzz-" + std::to_string(::getpid()))) {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
        std::filesystem::copy(test_support::AssetsDir(), root_, std::filesystem::copy_options::recursive, ec);
    }
    ~FuzzAssets() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    FuzzAssets(const FuzzAssets&) = delete;
    FuzzAssets& operator=(const FuzzAssets&) = delete;

    const std::filesystem::path& root() const { return root_; }
    void Write(const std::string& relative, std::string_view bytes) const {
        std::ofstream(root_ / relative, std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
    }

  private:
    std::filesystem::path root_;
};

// The one copy of this process.
inline const FuzzAssets& Assets() {
    static const FuzzAssets kAssets;
    return kAssets;
}

}  // namespace test_support

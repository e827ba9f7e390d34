#pragma once
// swell --check-assets: loads every scene of the list (and runs its first frames), builds every prefab
// and loads every data asset of an assets folder, and cross-checks what one file says of another (the
// level lists name scenes of the list). Each problem is one line naming the file and JSON pointer.
#include <filesystem>
#include <string>
#include <vector>

namespace game {

struct AssetCheckReport {
    int scenes = 0, prefabs = 0, dataAssets = 0;
    std::vector<std::string> problems;  // each once, in the order found
};

AssetCheckReport CheckAssets(const std::filesystem::path& assetsDir);

}  // namespace game

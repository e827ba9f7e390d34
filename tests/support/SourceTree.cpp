#include "support/SourceTree.h"

namespace testing_support {

std::filesystem::path SourceDir() {
    return SWELL_SOURCE_DIR;
}

std::filesystem::path AssetsDir() {
    return SourceDir() / "assets";
}

}  // namespace testing_support

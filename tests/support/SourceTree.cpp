/*
 * Derives the assets folder from the source path compiled in.
 */
#include "support/SourceTree.h"

namespace test_support {

std::filesystem::path SourceDir() {
    return SWELL_SOURCE_DIR;
}

std::filesystem::path AssetsDir() {
    return SourceDir() / "assets";
}

}  // namespace test_support

#pragma once
// The shared test runtime, plus settings files of a test's own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/RuntimeFixture.h"

namespace test_support {

class CoreFixture : public ::testing::Test, public RuntimeFixture {
  protected:
    // A settings file of this test's own, removed afterwards.
    std::filesystem::path TempFile(const std::string& name) {
        auto path = std::filesystem::temp_directory_path() /
                    ("swell_core_" + std::to_string(::getpid()) + "_" + name + ".json");
        std::filesystem::remove(path);
        tempFiles_.push_back(path);
        return path;
    }
    void TearDown() override {
        for (const auto& path : tempFiles_) {
            std::filesystem::remove(path);
            std::filesystem::remove(path.string() + ".tmp");
        }
    }

  private:
    std::vector<std::filesystem::path> tempFiles_;
};

// Appends what happened to a shared list of strings.
struct Trace {
    std::vector<std::string> events;
    std::function<void()> Record(std::string what) {
        return [this, what = std::move(what)] { events.push_back(what); };
    }
};

}  // namespace test_support

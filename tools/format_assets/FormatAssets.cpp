// Writes the JSON files under the given files and folders in the house layout
// (engine/serialize/JsonLayout.h): format_assets [--check] PATH...
// With --check it writes nothing and names each file whose text differs; exit 1 when any does.
// A file that is not JSON is named with the parser's message; exit 2.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/serialize/JsonLayout.h"

namespace {

std::vector<std::filesystem::path> JsonFiles(const std::vector<std::filesystem::path>& paths) {
    std::vector<std::filesystem::path> files;
    for (const std::filesystem::path& path : paths) {
        if (!std::filesystem::is_directory(path)) {
            files.push_back(path);
            continue;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
            if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Through a temporary file and a rename, so an interrupted run leaves the old text or the new.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) throw std::runtime_error("cannot be written");
    }
    std::filesystem::rename(temporary, file);
}

}  // namespace

int main(int argc, char** argv) {
    bool check = false;
    std::vector<std::filesystem::path> paths;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--check")
            check = true;
        else
            paths.emplace_back(arg);
    }
    if (paths.empty()) {
        std::cerr << "usage: format_assets [--check] PATH...\n";
        return 2;
    }
    bool differs = false;
    bool failed = false;
    for (const std::filesystem::path& file : JsonFiles(paths)) {
        try {
            const std::string text = Read(file);
            const std::string laidOut = engine::LayOut(engine::ParseJsonText(text));
            if (text == laidOut) continue;
            differs = true;
            if (!check) Write(file, laidOut);
            std::cout << file.string() << "\n";
        } catch (const std::exception& error) {
            failed = true;
            std::cerr << file.string() << ": " << error.what() << "\n";
        }
    }
    if (failed) return 2;
    return check && differs ? 1 : 0;
}

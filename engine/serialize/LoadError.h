#pragma once
// A file that cannot be loaded: which file, where in it (a JSON pointer) and what is wrong.
// what() is the one line a designer reads: "assets/scenes/Level1.json: /objects/2/name: expected a string".
#include <string>

#include "engine/Errors.h"

namespace engine {

struct LoadError : ContentError {
    LoadError(std::string inFile, std::string atPointer, std::string what)
        : ContentError(inFile + ": " + (atPointer.empty() ? std::string("/") : atPointer) + ": " + what),
          file(std::move(inFile)),
          pointer(std::move(atPointer)),
          problem(std::move(what)) {}
    std::string file;
    std::string pointer;  // "" is the whole document
    std::string problem;
};

}  // namespace engine

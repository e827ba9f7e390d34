#pragma once
// Misuse raises one of these with the system's fixed message; the runtime logs it at the callback boundary.
#include <stdexcept>
#include <string>

namespace engine {

struct GameError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct ArgumentNullError : GameError {
    explicit ArgumentNullError(const std::string& parameter)
        : GameError("Value cannot be null. (Parameter '" + parameter + "')") {}
};

struct InvalidOperationError : GameError {
    using GameError::GameError;
};

inline InvalidOperationError NoMatchingElement() {
    return InvalidOperationError("Sequence contains no matching element");
}

// A list changed while one of its passes walked it.
inline InvalidOperationError CollectionModified() {
    return InvalidOperationError("Collection was modified; enumeration operation may not execute.");
}

}  // namespace engine

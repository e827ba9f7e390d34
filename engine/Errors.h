#pragma once
// Misuse raises one of these with the system's fixed message; the runtime logs it at the callback boundary.
#include <stdexcept>
#include <string>

namespace engine {

struct GameError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The loaded content is broken (a refused file, a scene without a service its behaviours need):
// the runtime hands it to Runtime::onContentError, so the app can end the run with status 2 and
// one line instead of logging on.
struct ContentError : GameError {
    using GameError::GameError;
};

// Hands a content error to the current runtime (in Runtime.cpp); false when none takes it.
bool ReportContentError(const ContentError& error);

struct ArgumentNullError : GameError {
    explicit ArgumentNullError(const std::string& parameter)
        : GameError("Value cannot be null. (Parameter '" + parameter + "')") {}
};

// A reference used while empty: its object is destroyed, or it was never set.
struct EmptyReferenceError : GameError {
    explicit EmptyReferenceError(const std::string& type)
        : GameError("A reference to " + type + " is empty: its object is destroyed or was never set.") {}
};

struct InvalidOperationError : GameError {
    using GameError::GameError;
};

// A dictionary asked for a key it does not hold.
struct KeyNotFoundError : GameError {
    explicit KeyNotFoundError(const std::string& key)
        : GameError("The given key '" + key + "' was not present in the dictionary.") {}
};

// What a dictionary's indexer returns: the value under key, or KeyNotFoundError naming keyText.
template <class Map>
auto& ValueAt(Map& map, const typename Map::key_type& key, const std::string& keyText) {
    const auto it = map.find(key);
    if (it == map.end()) throw KeyNotFoundError(keyText);
    return it->second;
}
template <class Map>
auto& ValueAt(Map& map, const std::string& key) {
    return ValueAt(map, key, key);
}

// A dictionary given a key it already holds.
struct DuplicateKeyError : GameError {
    explicit DuplicateKeyError(const std::string& key)
        : GameError("An item with the same key has already been added. Key: " + key) {}
};

inline InvalidOperationError NoMatchingElement() {
    return InvalidOperationError("Sequence contains no matching element");
}

// A list changed while one of its passes walked it.
inline InvalidOperationError CollectionModified() {
    return InvalidOperationError("Collection was modified; enumeration operation may not execute.");
}

}  // namespace engine

#pragma once
// A data asset: an object of serialised fields made by a designer, loaded once and shared by
// everything that refers to it (held as std::shared_ptr<T>; identity is the pointer).
#include <string>

namespace engine {

class Asset {
  public:
    virtual ~Asset() = default;
    // The id other files refer to it by.
    std::string id;
};

}  // namespace engine

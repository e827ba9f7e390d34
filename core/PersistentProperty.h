#pragma once
// One stored-settings key with a default, read and written through on every access; no copy is kept.
#include <string>
#include <type_traits>
#include <utility>

#include "engine/Errors.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "engine/TypeName.h"

namespace Templates {

template <class T>
class PersistentProperty {
  public:
    // Touches neither the store nor the disk: the key comes into the store with the first write.
    PersistentProperty(std::string key, T defaultValue)
        : key_(std::move(key)), defaultValue_(std::move(defaultValue)) {}

    T Value() const { return Load(); }
    void SetValue(const T& value) { Save(value); }

    const std::string& Key() const { return key_; }

    T Load() const {
        if constexpr (std::is_same_v<T, int>) {
            return Store().GetInt(key_, defaultValue_);
        } else if constexpr (std::is_same_v<T, bool>) {
            // Any stored value other than 1 reads as false.
            return Store().GetInt(key_, defaultValue_ ? 1 : 0) == 1;
        } else if constexpr (std::is_same_v<T, std::string>) {
            return Store().GetString(key_, defaultValue_);
        } else {
            throw NotImplemented();
        }
    }

    void Save(const T& value) {
        if constexpr (std::is_same_v<T, int>) {
            Store().SetInt(key_, value);
        } else if constexpr (std::is_same_v<T, bool>) {
            Store().SetInt(key_, value ? 1 : 0);
        } else if constexpr (std::is_same_v<T, std::string>) {
            Store().SetString(key_, value);
        } else {
            throw NotImplemented();
        }
    }

  private:
    static engine::Settings& Store() { return engine::Runtime::Current().settings(); }
    static engine::GameError NotImplemented() {
        return engine::GameError("Not implemented for type " + engine::TypeName<T>());
    }

    std::string key_;
    T defaultValue_;
};

}  // namespace Templates

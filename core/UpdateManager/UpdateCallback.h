#pragma once
// One entry of an update list: a parameterless callback and the identity it is stopped by.
#include <functional>
#include <utility>

#include "engine/Event.h"

namespace Templates::UpdateManager {

struct UpdateCallback {
    // An object and one of its member functions: stopped by the same pair.
    template <class T>
    UpdateCallback(T* object, void (T::*operation)())
        : id(engine::CallbackId::Of(object, operation)),
          function([object, operation] { (object->*operation)(); }) {}
    // A lambda, stopped by the token it was started with.
    UpdateCallback(const void* token, std::function<void()> fn)
        : id(engine::CallbackId::Token(token)), function(std::move(fn)) {}

    engine::CallbackId id;
    std::function<void()> function;
};

}  // namespace Templates::UpdateManager

#pragma once
// A field a designer must set: reading it while it is empty (or its object is destroyed) fails the
// step that needs it with a message naming the field and the behaviour, as the engine logs it.
#include <string>

#include "engine/Errors.h"
#include "engine/Object.h"
#include "engine/TypeName.h"

namespace gameplay {

struct UnassignedReferenceError : engine::GameError {
    UnassignedReferenceError(const std::string& field, const std::string& owner)
        : engine::GameError("The variable " + field + " of " + owner + " has not been assigned.") {}
};

template <class Owner, class T>
T& Require(const engine::Ref<T>& ref, const char* field) {
    if (T* object = ref.Get()) return *object;
    throw UnassignedReferenceError(field, engine::TypeName<Owner>());
}

}  // namespace gameplay

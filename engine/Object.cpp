/*
 * Throws EmptyReferenceError for Ref, so Object.h needs no Errors.h.
 */
#include "engine/Object.h"

#include "engine/Errors.h"

namespace engine::detail {

void FailEmptyRef(const std::string& type) {
    throw EmptyReferenceError(type);
}

}  // namespace engine::detail

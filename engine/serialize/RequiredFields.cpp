/*
 * Builds the text that says where an unset required field sits, naming the component, the field
 * below it and the object that holds it.
 */
#include "engine/serialize/RequiredFields.h"

#include <typeinfo>

#include "engine/GameObject.h"
#include "engine/serialize/WriteContext.h"

namespace engine {

std::string DescribeUnsetRequired(const Component& component, const std::string& typeName,
                                  const std::string& fieldPath, GameObject& root) {
    const GameObject& object = *component.gameObject();
    std::size_t sameTypeBefore = 0;
    for (auto& other : object.components()) {
        if (other.get() == &component) break;
        const Component& candidate = *other;  // clang warns of typeid on a call's result
        if (typeid(candidate) == typeid(component)) ++sameTypeBefore;
    }
    // The first component of a type stays bare and the second becomes Type[1].
    std::string key = typeName;
    if (sameTypeBefore > 0) key += "[" + std::to_string(sameTypeBefore) + "]";
    const auto path = WriteContext::ForTree(root).PathOf(&object);
    // An object that the index of `root` does not hold has no path, so its bare name stands in.
    const std::string where = !path           ? "'" + object.name() + "'"
                              : path->empty() ? "the root"
                                              : "'" + *path + "'";
    return key + "/" + fieldPath + " on " + where;
}

}  // namespace engine

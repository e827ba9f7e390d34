#pragma once
// Finding a required reference that is left empty (fields marked engine::kRequired in a Fields list).
// Loading checks every component and data asset it reads once the whole file's references are
// resolved, and engine::Instantiate checks every copy; code can then use such a field directly.
// In a list every element must be set; the list itself may be empty.
#include <optional>
#include <string>

#include "engine/serialize/FieldKinds.h"

namespace engine {

class Component;
class GameObject;

namespace detail {
template <class F>
bool IsSet(const F& reference) {
    if constexpr (RefField<F>)
        return reference.Get() != nullptr;
    else
        return reference != nullptr;
}

template <class T>
std::optional<std::string> FirstUnsetIn(T& owner);

// The first empty required reference, as a path below the owner: "jumpPoint", "_steps/2",
// "progressBlocks/1/levelText".
struct UnsetRequiredFinder {
    std::optional<std::string> path;

    template <class F, class Mark = Optional>
    void operator()(std::string_view name, F& field, Mark = {}) {
        if (path) return;
        if constexpr (std::is_same_v<Mark, Required>) {
            static_assert(RequirableField<F>,
                          "engine::required marks references to objects, components or data assets, or lists "
                          "of them");
            if constexpr (VectorField<F>) {
                for (std::size_t i = 0; i < field.size() && !path; ++i)
                    if (!IsSet(field[i])) path = std::string(name) + "/" + std::to_string(i);
            } else if (!IsSet(field)) {
                path = std::string(name);
            }
        } else if constexpr (RecordField<F>) {
            if (auto below = FirstUnsetIn(field)) path = std::string(name) + "/" + *below;
        } else if constexpr (VectorField<F> && !std::is_same_v<F, std::vector<bool>>) {
            if constexpr (RecordField<typename F::value_type>) {
                for (std::size_t i = 0; i < field.size() && !path; ++i)
                    if (auto below = FirstUnsetIn(field[i]))
                        path = std::string(name) + "/" + std::to_string(i) + "/" + *below;
            }
        }
    }
};

template <class T>
std::optional<std::string> FirstUnsetIn(T& owner) {
    UnsetRequiredFinder finder;
    VisitFields(owner, finder);
    return finder.path;
}

template <class T>
bool HasRequiredFieldsIn();

// Whether a list marks any field required, itself or in its records.
struct RequiredMarkFinder {
    bool found = false;
    template <class F, class Mark = Optional>
    void operator()(std::string_view, F&, Mark = {}) {
        if constexpr (std::is_same_v<Mark, Required>) {
            found = true;
        } else if constexpr (RecordField<F>) {
            found = found || HasRequiredFieldsIn<F>();
        } else if constexpr (VectorField<F> && !std::is_same_v<F, std::vector<bool>>) {
            if constexpr (RecordField<typename F::value_type>)
                found = found || HasRequiredFieldsIn<typename F::value_type>();
        }
    }
};

// Worked out once per type.
template <class T>
bool HasRequiredFieldsIn() {
    static const bool kHasRequired = [] {
        T probe{};
        RequiredMarkFinder finder;
        VisitFields(probe, finder);
        return finder.found;
    }();
    return kHasRequired;
}
}  // namespace detail

// How a component or asset type reports its first empty required reference; null for types that
// mark none, so that loading spends nothing on them.
template <class Base>
using UnsetRequiredCheck = std::optional<std::string> (*)(const Base&);

template <class T, class Base>
UnsetRequiredCheck<Base> UnsetRequiredCheckOf() {
    if (!detail::HasRequiredFieldsIn<T>()) return nullptr;
    return [](const Base& owner) {
        return detail::FirstUnsetIn(const_cast<T&>(static_cast<const T&>(owner)));  // the visit only reads
    };
}

// "Ejection/jumpPoint on the root" or "PlayerSkinChanger/_skins/2 on 'Model/SkinHolder'": the
// component as an override names it (its type, "[n]" for the n-th of that type on its object), the
// field path below it and its object's path inside `root`.
std::string DescribeUnsetRequired(const Component& component, const std::string& typeName,
                                  const std::string& fieldPath, GameObject& root);

}  // namespace engine

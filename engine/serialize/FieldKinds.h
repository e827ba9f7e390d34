#pragma once
// What a serialised field can be. Every component, record and data asset lists its fields once:
//
//   template <class V>
//   void Fields(V& v) {
//       v("fatSpeed", fatSpeed);
//       v("levels", levels);
//       v("animator", animator, engine::kRequired);
//   }
//
// A reference marked engine::kRequired (to an object, a component or a data asset, or a list of
// them) must be set by every file that holds the type, and in every element of a list; a file that
// leaves one empty is refused when it loads (engine/serialize/RequiredFields.h).
// Supported field types: bool, int (and other integers), float, double, std::string, enums with an
// EnumNames table, glm::vec2/3/4, glm::quat (Euler degrees in files), std::vector of any supported
// type, records (structs with their own Fields), engine::Ref<T> to a GameObject or a component, and
// data assets as std::shared_ptr<T> with T derived from engine::Asset (engine::Prefab included).
// A derived type with fields of its own calls its base first: `Base::Fields(v);`.
// Field names are camelCase as in code; "enabled" is reserved on components (the behaviour's flag).
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Asset.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/serialize/EnumNames.h"
#include "engine/serialize/FieldMark.h"

namespace engine {

class GameObject;

namespace detail {
// Accepts any field: used to ask whether a type has a Fields list at all.
struct AnyFieldVisitor {
    template <class F, class Mark = Optional>
    void operator()(std::string_view, F&, Mark = {}) {}
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
    using Element = T;
};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {
    using Target = T;
};

template <class T>
struct IsGlmVec : std::false_type {};
template <glm::length_t N, class T, glm::qualifier Q>
struct IsGlmVec<glm::vec<N, T, Q>> : std::true_type {
    static constexpr int kSize = N;
};
}  // namespace detail

template <class T>
concept HasFields = requires(T& t, detail::AnyFieldVisitor& v) {
    t.Fields(v);
};

template <class T>
concept RefField = detail::IsRef<T>::value &&
    (std::is_base_of_v<Component, typename detail::IsRef<T>::Target> ||
     std::is_base_of_v<GameObject, typename detail::IsRef<T>::Target>);

template <class T>
concept AssetField =
    detail::IsSharedPtr<T>::value && std::is_base_of_v<Asset, typename detail::IsSharedPtr<T>::Target>;

template <class T>
concept VectorField = detail::IsVector<T>::value;

template <class T>
concept GlmVecField = detail::IsGlmVec<T>::value;

// What engine::kRequired may mark: a reference, or a list of references.
template <class T>
concept RequirableField = RefField<T> || AssetField<T> ||
    (VectorField<T> && (RefField<typename T::value_type> || AssetField<typename T::value_type>));

template <class T>
concept IntegerField = std::is_integral_v<T> && !std::is_same_v<T, bool>;

// A record is a plain struct with Fields; components and assets are handled by their registries.
template <class T>
concept RecordField = HasFields<T> && !std::is_base_of_v<Object, T> && !std::is_base_of_v<Asset, T>;

// Calls t.Fields(v) when T has a list; types without one have no serialised fields.
template <class T, class V>
void VisitFields(T& t, V& v) {
    if constexpr (HasFields<T>) t.Fields(v);
}

}  // namespace engine

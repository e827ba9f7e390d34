/*
 * Turns field values into JSON, choosing a branch by the static type of the field. WriteFields
 * lets VisitFields hand the fields to a JsonFieldWriter, which stores what WriteValue returns
 * under each field's name. WriteValue calls itself for elements and goes back through WriteFields
 * for nested records, so nested data is written by one recursion. The WriteContext is passed down
 * unchanged and turns object references into paths. An enum value without a name, or a reference
 * without a usable path, ends in detail::FailWrite instead of being written.
 */
#pragma once
// Writing field values to JSON with the Fields visitor: every field, in list order.
#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/serialize/FieldKinds.h"
#include "engine/serialize/Json.h"
#include "engine/serialize/WriteContext.h"

namespace engine {

// Declared ahead of the writer because the templates call each other: operator() needs WriteValue,
// whose record branch comes back through WriteFields.
template <class F>
Json WriteValue(const F& field, const WriteContext& context);

// Holds references only, so the object and the context must outlive it; WriteFields keeps it on
// the stack for one visit.
class JsonFieldWriter {
  public:
    JsonFieldWriter(Json& object, const WriteContext& context) : object_(object), context_(context) {}
    // The mark is accepted and ignored: a field is written the same way whatever mark it carries,
    // even when its reference is empty.
    template <class F, class Mark = Optional>
    void operator()(std::string_view name, F& field, Mark = {}) {
        object_[std::string(name)] = WriteValue(field, context_);
    }

  private:
    Json& object_;
    const WriteContext& context_;
};

template <class T>
void WriteFields(const T& source, Json& object, const WriteContext& context) {
    JsonFieldWriter writer(object, context);
    VisitFields(const_cast<T&>(source), writer);  // the visit only reads
}

namespace detail {
// The shortest decimal that reads back as the same float: 0.1f is written 0.1.
Json FloatJson(float value);
[[noreturn]] void FailWrite(const std::string& problem);
}  // namespace detail

template <class F>
Json WriteValue(const F& field, const WriteContext& context) {
    if constexpr (std::is_same_v<F, bool> || IntegerField<F> || std::is_same_v<F, double> ||
                  std::is_same_v<F, std::string>) {
        return Json(field);
    } else if constexpr (std::is_same_v<F, float>) {
        return detail::FloatJson(field);
    } else if constexpr (std::is_enum_v<F> && !NamedEnum<F>) {
        // Stands before the named branch so that an enum without a table stops the build with this
        // advice.
        static_assert(NamedEnum<F>,
                      "give this enum an engine::EnumNames table (engine/serialize/EnumNames.h)");
    } else if constexpr (std::is_enum_v<F>) {
        auto name = EnumToName(field);
        if (!name)
            detail::FailWrite("an enum value without a name: " +
                              std::to_string(static_cast<long long>(field)));
        return Json(std::string(*name));
    } else if constexpr (GlmVecField<F>) {
        Json array = Json::array();
        for (int i = 0; i < detail::IsGlmVec<F>::kSize; ++i) array.push_back(WriteValue(field[i], context));
        return array;
    } else if constexpr (std::is_same_v<F, glm::quat>) {
        return WriteValue(QuatToEuler(field), context);
    } else if constexpr (VectorField<F>) {
        Json array = Json::array();
        // std::vector<bool> may hand out a proxy instead of a bool, a type no branch of WriteValue
        // accepts, hence the cast below.
        for (const auto& element : field) {
            if constexpr (std::is_same_v<typename F::value_type, bool>)
                array.push_back(static_cast<bool>(element));
            else
                array.push_back(WriteValue(element, context));
        }
        return array;
    } else if constexpr (RecordField<F>) {
        Json object = Json::object();
        WriteFields(field, object, context);
        return object;
    } else if constexpr (RefField<F>) {
        auto* target = field.Get();
        if (!target) return Json(nullptr);
        const GameObject* object = nullptr;
        if constexpr (std::is_base_of_v<GameObject, typename detail::IsRef<F>::Target>) {
            object = target;
        } else {
            object = target->gameObject();
            // A path names the first such component of its object; any other would read back wrong.
            if (object->template GetComponent<typename detail::IsRef<F>::Target>() != target)
                detail::FailWrite("a reference to a second component of one type on '" + object->name() +
                                  "'");
        }
        auto path = context.PathOf(object);
        // FindByPath splits a path at each '/', so a name containing one could not be found again.
        if (!path)
            detail::FailWrite("a reference to '" + object->name() +
                              "': it lies outside what is written, or its path has a name with '/'");
        return Json(*path);
    } else if constexpr (AssetField<F>) {
        if (!field) return Json(nullptr);
        return Json(field->id);
    } else {
        // The condition depends on F, so it is checked only when an unsupported type really
        // reaches this branch.
        static_assert(sizeof(F) == 0,
                      "this field type cannot be serialised (see engine/serialize/FieldKinds.h)");
    }
}

}  // namespace engine

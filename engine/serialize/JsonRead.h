/*
 * Reads JSON into typed fields, picking the conversion from the field's type at compile time.
 * ReadFields handles a whole object: the type's Fields list is walked by a JsonFieldReader, which
 * passes the value of each key it finds to ReadValue, and ReadValue comes back to ReadFields for
 * nested records. Unknown keys are looked for after that walk, then the content check runs. The
 * ReadContext passed along carries the position for errors and collects object references to be
 * resolved later. Fields are filled in place, so a failure midway leaves the earlier ones changed.
 */
#pragma once
// Reading field values from JSON with the Fields visitor. Keys that are absent keep the value the
// object already has (its construction default, or the prefab's value under an override); keys that
// name no field, and values of the wrong kind, are load errors at their JSON pointer.
#include <limits>
#include <string>
#include <vector>

#include "engine/Excerpt.h"
#include "engine/GameObject.h"
#include "engine/TypeName.h"
#include "engine/serialize/FieldKinds.h"
#include "engine/serialize/Json.h"
#include "engine/serialize/ReadContext.h"

namespace engine {

class Prefab;

// Declared ahead because JsonFieldReader calls it, while its own record branch needs ReadFields,
// which uses JsonFieldReader.
template <class F>
void ReadValue(const Json& json, F& field, ReadContext& context);

namespace detail {
// Run through VisitFields, it gathers the names without touching the fields. It keeps views, so
// the names must outlive it, as string literals do.
struct FieldNameList {
    std::vector<std::string_view> names;
    template <class F, class Mark = Optional>
    void operator()(std::string_view name, F&, Mark = {}) {
        names.push_back(name);
    }
};
}  // namespace detail

// The visitor: v("name", field) reads the key "name" if present.
class JsonFieldReader {
  public:
    JsonFieldReader(const Json& object, ReadContext& context) : object_(object), context_(context) {}

    template <class F, class Mark = Optional>
    void operator()(std::string_view name, F& field, Mark = {}) {
        auto it = object_.find(name);
        if (it == object_.end()) return;
        ++used_;
        // The step lasts for the whole read of the value, so a failure inside it is reported under
        // this key.
        ReadContext::Step step(context_, name);
        ReadValue(*it, field, context_);
    }

    // Every key must be a field or one of the reserved keys. Counting is enough when all is well;
    // the names are asked for only to say which key is wrong.
    template <class T>
    void RejectUnknown(T& target, std::string_view owner,
                       std::initializer_list<std::string_view> reserved = {}) const {
        // Meaningful only after the fields were visited with this reader, since used_ is counted
        // there. With 2 fields read and "enabled" reserved and present, 3 is expected; a fourth,
        // misspelt key makes the size 4 and leads to the search by name.
        std::size_t expected = used_;
        for (auto word : reserved) expected += object_.contains(word) ? 1 : 0;
        if (expected == object_.size()) return;
        detail::FieldNameList names;
        VisitFields(target, names);
        FailOnUnknown(names.names, owner, reserved);
    }

  private:
    [[noreturn]] void FailOnUnknown(const std::vector<std::string_view>& names, std::string_view owner,
                                    std::initializer_list<std::string_view> reserved) const;

    const Json& object_;
    ReadContext& context_;
    std::size_t used_ = 0;
};

// A type may check what its fields say together, once they are read, with
//   void CheckContent(engine::ReadContext& context) const;
// failing at a pointer below its own (a Step per key). Asset and prefab fields are loaded by then;
// references to objects are not resolved yet.
template <class T>
void CheckContent(const T& target, ReadContext& context) {
    // The member is optional. A nested record is checked at the end of its own ReadFields, so
    // before the type that holds it.
    if constexpr (requires { target.CheckContent(context); }) target.CheckContent(context);
}

// Reads a whole record, asset or component: object check, fields, unknown keys, content check.
template <class T>
void ReadFields(const Json& json, T& target, ReadContext& context, std::string_view owner,
                std::initializer_list<std::string_view> reserved = {}) {
    // The reader looks up keys and compares sizes, which makes sense only for an object, so the
    // kind is settled first.
    if (!json.is_object()) context.Fail("expected an object");
    JsonFieldReader reader(json, context);
    VisitFields(target, reader);
    reader.RejectUnknown(target, owner, reserved);
    CheckContent(target, context);
}

namespace detail {
[[noreturn]] void FailKind(const Json& json, ReadContext& context, const char* expected);
float ReadFloat(const Json& json, ReadContext& context);

template <class T>
std::string FieldTypeName() {
    // Drops everything up to the last dot: "a.b.Door" becomes "Door".
    std::string name = TypeName<T>();
    auto dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(dot + 1);
}
}  // namespace detail

template <class F>
void ReadValue(const Json& json, F& field, ReadContext& context) {
    if constexpr (std::is_same_v<F, bool>) {
        if (!json.is_boolean()) detail::FailKind(json, context, "true or false");
        field = json.get<bool>();
    } else if constexpr (IntegerField<F>) {
        // The test is on the JSON kind, not the value: 3.0 is held as a float and is refused.
        if (!json.is_number_integer()) detail::FailKind(json, context, "a whole number");
        // The parser stores whole numbers from zero up as unsigned and negative ones as signed.
        // Here 300 for an 8-bit unsigned field is over 255 and fails.
        if (json.is_number_unsigned()) {
            auto value = json.get<std::uint64_t>();
            if (value > static_cast<std::uint64_t>(std::numeric_limits<F>::max()))
                context.Fail("number out of range");
            field = static_cast<F>(value);
        } else {
            auto value = json.get<std::int64_t>();
            // For an unsigned field the minimum is 0, so -1 fails the first test. Positive values
            // are compared as unsigned because the maximum of a 64-bit unsigned type does not fit
            // in int64.
            if (value < static_cast<std::int64_t>(std::numeric_limits<F>::min()) ||
                (value > 0 && static_cast<std::uint64_t>(value) >
                                  static_cast<std::uint64_t>(std::numeric_limits<F>::max())))
                context.Fail("number out of range");
            field = static_cast<F>(value);
        }
    } else if constexpr (std::is_same_v<F, float>) {
        field = detail::ReadFloat(json, context);
    } else if constexpr (std::is_same_v<F, double>) {
        if (!json.is_number()) detail::FailKind(json, context, "a number");
        field = json.get<double>();
    } else if constexpr (std::is_same_v<F, std::string>) {
        if (!json.is_string()) detail::FailKind(json, context, "a string");
        field = json.get_ref<const std::string&>();
    } else if constexpr (std::is_enum_v<F> && !NamedEnum<F>) {
        // The condition depends on F, so it stops the build just for an enum that lacks a table.
        static_assert(NamedEnum<F>,
                      "give this enum an engine::EnumNames table (engine/serialize/EnumNames.h)");
    } else if constexpr (std::is_enum_v<F>) {
        if (!json.is_string()) detail::FailKind(json, context, "the name of a value");
        auto value = EnumFromName<F>(json.get_ref<const std::string&>());
        if (!value)
            context.Fail("unknown value " + Quoted(json.get<std::string>()) + " of " +
                         detail::FieldTypeName<F>() + " (expected one of: " + EnumNameList<F>() + ")");
        field = *value;
    } else if constexpr (GlmVecField<F>) {
        constexpr int kLength = detail::IsGlmVec<F>::kSize;
        if (!json.is_array() || json.size() != kLength)
            context.Fail("expected an array of " + std::to_string(kLength) + " numbers");
        for (int i = 0; i < kLength; ++i) {
            ReadContext::Step step(context, static_cast<std::size_t>(i));
            if constexpr (std::is_same_v<typename F::value_type, float>)
                field[i] = detail::ReadFloat(json[i], context);
            else
                ReadValue(json[i], field[i], context);
        }
    } else if constexpr (std::is_same_v<F, glm::quat>) {
        // Files hold three angles, not the four quaternion components; the vec3 branch checks
        // them, so its errors speak of 3 numbers.
        glm::vec3 degrees;
        ReadValue(json, degrees, context);
        field = EulerToQuat(degrees);
    } else if constexpr (VectorField<F>) {
        if (!json.is_array()) detail::FailKind(json, context, "an array");
        // Built aside at its full size, so the array replaces the old elements instead of merging
        // with them. Keys missing from a record in the list keep that record's construction
        // defaults, and [] empties the field.
        F values(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            ReadContext::Step step(context, i);
            if constexpr (std::is_same_v<typename F::value_type, bool>) {
                // std::vector<bool> hands out proxies rather than bool references, so the value is
                // read into a local first.
                bool value = false;
                ReadValue(json[i], value, context);
                values[i] = value;
            } else {
                ReadValue(json[i], values[i], context);
            }
        }
        // The move hands over the buffer, so elements keep their addresses. References deferred
        // while reading them point at those elements and would dangle after a copy.
        field = std::move(values);
    } else if constexpr (RecordField<F>) {
        // Read into the existing record, so under an override its absent keys keep their values.
        ReadFields(json, field, context, detail::FieldTypeName<F>());
    } else if constexpr (RefField<F>) {
        using Target = typename detail::IsRef<F>::Target;
        // An explicit null clears the reference, whereas an absent key never gets here and leaves
        // it as it was.
        if (json.is_null()) {
            field.Reset();
            return;
        }
        if (!json.is_string()) detail::FailKind(json, context, "the path of an object or null");
        if (!context.AcceptsReferences()) context.Fail("a data asset cannot refer to scene objects");
        field.Reset();
        // The setter runs later, when references are resolved, and holds the field by address, so
        // the field must not move or be destroyed before then. It returns an empty string on
        // success and otherwise the problem.
        context.DeferReference(json.get<std::string>(), [&field](GameObject& object) -> std::string {
            if constexpr (std::is_base_of_v<GameObject, Target>) {
                field = &object;
                return {};
            } else {
                Target* component = object.GetComponent<Target>();
                if (!component) return "has no component " + detail::FieldTypeName<Target>();
                field = component;
                return {};
            }
        });
    } else if constexpr (AssetField<F>) {
        using Target = typename detail::IsSharedPtr<F>::Target;
        if (json.is_null()) {
            field.reset();
            return;
        }
        if (!json.is_string()) detail::FailKind(json, context, "an asset id or null");
        const auto& id = json.get_ref<const std::string&>();
        // The flag says whether the field expects a prefab.
        auto asset = context.ReadAsset(id, std::is_base_of_v<Prefab, Target>);
        // The cast checks the asset's real type. The field is assigned after that check, so a
        // mismatch leaves its old asset in place.
        auto typed = std::dynamic_pointer_cast<Target>(asset);
        if (!typed)
            context.Fail("asset " + Quoted(id) + " is a " + context.AssetTypeName(*asset) + ", not a " +
                         detail::FieldTypeName<Target>());
        field = std::move(typed);
    } else {
        // Written in terms of F so that it fails when an unsupported type reaches this branch, not
        // whenever the header is included.
        static_assert(sizeof(F) == 0,
                      "this field type cannot be serialised (see engine/serialize/FieldKinds.h)");
    }
}

}  // namespace engine

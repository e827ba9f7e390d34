#pragma once
// Type names used in files → C++ types, for components and data assets.
//
// The game registers its types once at start-up, one line per type, in one file per subsystem
// (game/register/Core.cpp, Engine.cpp, Gameplay.cpp, Items.cpp, Ads.cpp, Pooling.cpp, Ui.cpp):
//
//   #include "core/LevelManager.h"
//   #include "game/register/Register.h"
//   namespace game {
//   void RegisterCore(engine::TypeRegistry& types) {
//       types.AddComponent<Templates::LevelManager>();   // {"LevelManager": {...}} in a scene
//       types.AddAsset<Templates::LevelsQueue>();        // {"LevelsQueue": {...}} in assets/data
//   }
//   }
//
// The file name of a type is its C++ name without scopes unless given: AddComponent<X>("Other").
// Components need a default constructor; a component without a Fields list has no fields. A type
// with `void OnFieldsCopied()` has it called on a copy once its fields are in, before any hook: what
// it derives from them is then made with the copy, not when the copy wakes.
// "enabled" is reserved on components: it is the behaviour's enabled flag.
// Tests that copy or load their own components register them on engine::Types() the same way.
// Registering one type twice under its name is harmless; one name for two types is an error.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/serialize/CopyFields.h"
#include "engine/serialize/JsonRead.h"
#include "engine/serialize/JsonWrite.h"
#include "engine/serialize/RequiredFields.h"

namespace engine {

struct ComponentType {
    std::string name;
    std::type_index type;
    std::unique_ptr<Component> (*create)();
    // Applies the keys present (fields; "enabled" for behaviours); errors on any other key.
    void (*read)(Component& component, const Json& fields, ReadContext& context);
    // "enabled" when a behaviour is disabled, then every field.
    Json (*write)(const Component& component, const WriteContext& context);
    void (*copy)(Component& to, const Component& from, const CopyContext& context);
    // The first required reference left empty; null when the type marks none.
    UnsetRequiredCheck<Component> unsetRequired;
};

struct AssetType {
    std::string name;
    std::type_index type;
    std::shared_ptr<Asset> (*create)();
    void (*read)(Asset& asset, const Json& json, ReadContext& context);
    Json (*write)(const Asset& asset, const WriteContext& context);
    UnsetRequiredCheck<Asset> unsetRequired;
};

class TypeRegistry {
  public:
    template <class T>
    const ComponentType& AddComponent(std::string name = detail::FieldTypeName<T>());
    template <class T>
    const AssetType& AddAsset(std::string name = detail::FieldTypeName<T>());

    const ComponentType* FindComponent(std::string_view name) const;
    const ComponentType* FindComponent(std::type_index type) const;
    const AssetType* FindAsset(std::string_view name) const;
    const AssetType* FindAsset(std::type_index type) const;

  private:
    const ComponentType& Add(ComponentType type, const std::vector<std::string_view>& fieldNames);
    const AssetType& Add(AssetType type, const std::vector<std::string_view>& fieldNames);

    std::vector<std::unique_ptr<ComponentType>> components_;
    std::vector<std::unique_ptr<AssetType>> assets_;
    std::unordered_map<std::string, const ComponentType*> componentsByName_;
    std::unordered_map<std::type_index, const ComponentType*> componentsByType_;
    std::unordered_map<std::string, const AssetType*> assetsByName_;
    std::unordered_map<std::type_index, const AssetType*> assetsByType_;
};

// The process-wide registry: the set of types is a property of the program.
TypeRegistry& Types();

// The dynamic type of a component.
inline std::type_index DynamicType(const Component& component) {
    return typeid(component);
}

// "Templates.LevelManager" for a type known only at run time, as in messages.
std::string RuntimeTypeName(std::type_index type);

namespace detail {
template <class T>
std::vector<std::string_view> FieldNamesOf() {
    T probe;
    FieldNameList names;
    VisitFields(probe, names);
    return names.names;
}
void ReadEnabled(Component& component, const Json& json, ReadContext& context);
void WriteEnabled(const Component& component, Json& json);
}  // namespace detail

template <class T>
const ComponentType& TypeRegistry::AddComponent(std::string name) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes component types");
    static_assert(std::is_default_constructible_v<T>,
                  "a component loaded from files needs a default constructor");
    ComponentType type{
        std::move(name),
        std::type_index(typeid(T)),
        []() -> std::unique_ptr<Component> { return MakeComponent<T>(); },
        [](Component& component, const Json& json, ReadContext& context) {
            detail::ReadEnabled(component, json, context);
            T& target = static_cast<T&>(component);
            JsonFieldReader reader(json, context);
            VisitFields(target, reader);
            reader.RejectUnknown(target, detail::FieldTypeName<T>(), {"enabled"});
            CheckContent(target, context);
        },
        [](const Component& component, const WriteContext& context) {
            Json json = Json::object();
            detail::WriteEnabled(component, json);
            WriteFields(static_cast<const T&>(component), json, context);
            return json;
        },
        [](Component& to, const Component& from, const CopyContext& context) {
            T& copy = static_cast<T&>(to);
            CopyFields(copy, static_cast<const T&>(from), context);
            if constexpr (requires { copy.OnFieldsCopied(); }) copy.OnFieldsCopied();
        },
        UnsetRequiredCheckOf<T, Component>(),
    };
    return Add(std::move(type), detail::FieldNamesOf<T>());
}

template <class T>
const AssetType& TypeRegistry::AddAsset(std::string name) {
    static_assert(std::is_base_of_v<Asset, T>, "AddAsset takes data asset types");
    AssetType type{
        std::move(name),
        std::type_index(typeid(T)),
        []() -> std::shared_ptr<Asset> { return std::make_shared<T>(); },
        [](Asset& asset, const Json& json, ReadContext& context) {
            ReadFields(json, static_cast<T&>(asset), context, detail::FieldTypeName<T>());
        },
        [](const Asset& asset, const WriteContext& context) {
            Json json = Json::object();
            WriteFields(static_cast<const T&>(asset), json, context);
            return json;
        },
        UnsetRequiredCheckOf<T, Asset>(),
    };
    return Add(std::move(type), detail::FieldNamesOf<T>());
}

}  // namespace engine

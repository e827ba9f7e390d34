/*
 * Keeps the tables that link a type's name in files and its C++ type to the functions that create,
 * read and write it. Registration goes through Add, which vets the field names and then has
 * AddEntry refuse clashes before anything is stored. Lookups work from either key and give null on
 * a miss. The vectors own the entries, and the maps only point into them.
 */
#include "engine/serialize/TypeRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

TypeRegistry& Types() {
    // Built on the first call, so it is ready even for code that runs during static
    // initialisation.
    static TypeRegistry registry;
    return registry;
}

std::string RuntimeTypeName(std::type_index type) {
    int status = 0;
    // __cxa_demangle allocates with malloc, hence std::free as the deleter. If it fails, the raw
    // type name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Each search resumes at the dot just written, so "A::B::C" becomes "A.B.C" in two steps.
    for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at))
        name.replace(at, 2, ".");
    return name;
}

namespace {
// Field names become JSON keys, so a repeated or reserved name would make two values share one
// key. Comparing each name only with earlier ones checks every pair once.
void CheckFieldNames(const std::string& owner, const std::vector<std::string_view>& names,
                     std::initializer_list<std::string_view> reserved) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        for (auto word : reserved)
            if (names[i] == word)
                throw GameError(owner + " cannot have a field named '" + std::string(word) +
                                "': the name is reserved");
        for (std::size_t j = 0; j < i; ++j)
            if (names[i] == names[j])
                throw GameError(owner + " lists the field '" + std::string(names[i]) + "' twice");
    }
}

template <class Entry>
const Entry& AddEntry(std::vector<std::unique_ptr<Entry>>& entries,
                      std::unordered_map<std::string, const Entry*>& byName,
                      std::unordered_map<std::type_index, const Entry*>& byType, Entry entry,
                      const char* kind) {
    auto named = byName.find(entry.name);
    if (named != byName.end()) {
        // Same name and same type: the stored entry stays and the new one is dropped, so
        // references returned earlier remain valid.
        if (named->second->type == entry.type) return *named->second;
        throw GameError(std::string("Two ") + kind + " types are registered as '" + entry.name + "'");
    }
    // A type may have one name only, because writing finds the name by type.
    if (byType.count(entry.type))
        throw GameError(std::string("The ") + kind + " type '" + byType.at(entry.type)->name +
                        "' is registered again as '" + entry.name + "'");
    // Each entry has its own heap block, so pointers in the maps and returned references survive
    // growth of the vector. `entry` is moved from here, so the map keys come from the stored
    // object.
    entries.push_back(std::make_unique<Entry>(std::move(entry)));
    const Entry* added = entries.back().get();
    byName.emplace(added->name, added);
    byType.emplace(added->type, added);
    return *added;
}

template <class Key, class Entry>
const Entry* Lookup(const std::unordered_map<Key, const Entry*>& entries, const Key& key) {
    auto it = entries.find(key);
    return it == entries.end() ? nullptr : it->second;
}
}  // namespace

const ComponentType& TypeRegistry::Add(ComponentType type, const std::vector<std::string_view>& fieldNames) {
    // ReadEnabled and WriteEnabled use this key beside the fields, so no component field may take
    // it.
    CheckFieldNames(type.name, fieldNames, {"enabled"});
    return AddEntry(components_, componentsByName_, componentsByType_, std::move(type), "component");
}

const AssetType& TypeRegistry::Add(AssetType type, const std::vector<std::string_view>& fieldNames) {
    CheckFieldNames(type.name, fieldNames, {});
    return AddEntry(assets_, assetsByName_, assetsByType_, std::move(type), "asset");
}

const ComponentType* TypeRegistry::FindComponent(std::string_view name) const {
    return Lookup(componentsByName_, std::string(name));
}

const ComponentType* TypeRegistry::FindComponent(std::type_index type) const {
    return Lookup(componentsByType_, type);
}

const AssetType* TypeRegistry::FindAsset(std::string_view name) const {
    return Lookup(assetsByName_, std::string(name));
}

const AssetType* TypeRegistry::FindAsset(std::type_index type) const {
    return Lookup(assetsByType_, type);
}

namespace detail {
void ReadEnabled(Component& component, const Json& json, ReadContext& context) {
    auto it = json.find("enabled");
    // Without the key the flag keeps whatever value the component already has.
    if (it == json.end()) return;
    ReadContext::Step step(context, "enabled");
    auto* behaviour = dynamic_cast<Behaviour*>(&component);
    if (!behaviour) context.Fail("this component has no enabled flag");
    bool enabled = true;
    ReadValue(*it, enabled, context);
    behaviour->SetEnabled(enabled);
}

// Components that are not behaviours, and behaviours that are enabled, get no key.
void WriteEnabled(const Component& component, Json& json) {
    auto* behaviour = dynamic_cast<const Behaviour*>(&component);
    if (behaviour && !behaviour->enabled()) json["enabled"] = false;
}
}  // namespace detail

}  // namespace engine

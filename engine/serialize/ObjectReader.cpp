/*
 * Builds live GameObjects from JSON nodes, recursing through children and prefabs. Read sends a
 * node with a "prefab" key to ReadInstance and any other to ReadPlain. A plain node creates its
 * object and then applies common keys, components and children; an instance first builds the whole
 * prefab, then applies its own keys to the prefab's root and its overrides last. The depth, the
 * object count and the chain of open prefabs belong to the reader, so they run on through nested
 * prefab files, while each file gets its own ReadContext. Errors leave as exceptions, with
 * ReadContext::Step objects marking the place.
 */
#include "engine/serialize/ObjectReader.h"

#include <algorithm>

#include "engine/Excerpt.h"
#include "engine/Runtime.h"
#include "engine/serialize/AssetDatabase.h"

namespace engine {

namespace {
// Accepted on plain objects, instances and override entries alike. A key added here also needs
// code that reads it, in ReadCommon or in its callers, or it would be accepted and then ignored.
constexpr std::string_view kCommonKeys[] = {"name",     "tag",      "layer", "active",
                                            "position", "rotation", "scale"};

// Stops at the first key that is neither common nor in extra, so a misspelt key is reported rather
// than skipped. The step is opened before failing so that the pointer ends at the offending key.
void RejectUnknownKeys(const Json& node, ReadContext& context, std::initializer_list<std::string_view> extra,
                       const char* what) {
    for (auto it = node.begin(); it != node.end(); ++it) {
        const std::string& key = it.key();
        bool known =
            std::find(std::begin(kCommonKeys), std::end(kCommonKeys), key) != std::end(kCommonKeys) ||
            std::find(extra.begin(), extra.end(), key) != extra.end();
        if (!known) {
            ReadContext::Step step(context, key);
            context.Fail("unknown key " + Quoted(key) + " of " + what);
        }
    }
}

// An absent key returns false and leaves value as it was, so the caller's default stands. The step
// covers ReadValue, which puts the key into the pointer of an error raised there.
template <class T>
bool ReadKey(const Json& node, const char* key, T& value, ReadContext& context) {
    auto it = node.find(key);
    if (it == node.end()) return false;
    ReadContext::Step step(context, key);
    ReadValue(*it, value, context);
    return true;
}

// Null means the key is absent, which callers treat as an empty list; a value of another kind
// fails. The result points into node and is valid only as long as the document is.
const Json* FindArray(const Json& node, const char* key, ReadContext& context) {
    auto it = node.find(key);
    if (it == node.end()) return nullptr;
    if (!it->is_array()) {
        ReadContext::Step step(context, key);
        detail::FailKind(*it, context, "an array");
    }
    return &*it;
}
}  // namespace

GameObject* ObjectReader::Read(const Json& node, GameObject* parent, ReadContext& context) {
    if (!node.is_object()) detail::FailKind(node, context, "an object");
    // With a limit of 64, a node entered at depth 63 is read and its child is refused. An instance
    // uses two levels, one for its own node and one for the root node of the prefab, which comes
    // back through Read.
    if (depth_ >= kMaxObjectDepth)
        context.Fail("objects nested deeper than " + std::to_string(kMaxObjectDepth) + " levels");
    ++depth_;
    GameObject* object =
        node.contains("prefab") ? ReadInstance(node, parent, context) : ReadPlain(node, parent, context);
    --depth_;  // a refused file ends the whole read, so only success needs this
    return object;
}

GameObject* ObjectReader::ReadPlain(const Json& node, GameObject* parent, ReadContext& context) {
    RejectUnknownKeys(node, context, {"components", "children"}, "an object");
    std::string name = "GameObject";
    ReadKey(node, "name", name, context);
    // Counted before the object is created, so the one over the limit is never built. Instances
    // need no count of their own, since their objects come from plain nodes inside the prefab.
    if (++objects_ > kMaxObjects) context.Fail("more than " + std::to_string(kMaxObjects) + " objects");
    GameObject* object = runtime_.CreateGameObject(name, parent);
    ReadCommon(node, *object, context);
    ReadComponents(node, *object, context);
    ReadChildren(node, *object, context);
    return object;
}

GameObject* ObjectReader::ReadInstance(const Json& node, GameObject* parent, ReadContext& context) {
    RejectUnknownKeys(node, context, {"prefab", "components", "children", "overrides"}, "a prefab instance");
    std::string id;
    ReadKey(node, "prefab", id, context);
    // Taken before the "prefab" step opens, so a missing required reference is later reported at
    // the instance, such as "/objects/3", and not at "/objects/3/prefab".
    const std::string instancePointer = context.Pointer();
    GameObject* root = nullptr;
    {
        ReadContext::Step step(context, "prefab");
        // The id is checked before it is used to look for a prefab or to build a path.
        if (!IsSafeAssetId(id)) context.Fail("invalid prefab id " + Quoted(id));
        if (!assets_.HasPrefab(id))
            context.Fail("no prefab " + Quoted(id) + " (" + assets_.PrefabPath(id).string() + ")");
        // Only prefabs still being built are in the list. If A holds B and B holds A, the list is
        // {A, B} when A comes up again, and the read fails; two instances of A side by side pass,
        // because ReadPrefab removes A after each.
        if (std::find(prefabs_.begin(), prefabs_.end(), id) != prefabs_.end())
            context.Fail("prefab " + Quoted(id) + " contains itself");
        root = ReadPrefab(id, parent, context, instancePointer);
    }
    std::string renamed;
    // Without a "name" key the root keeps the name the prefab gave it.
    if (ReadKey(node, "name", renamed, context)) root->SetName(renamed);
    ReadCommon(node, *root, context);
    ReadComponents(node, *root, context);
    ReadChildren(node, *root, context);
    // Overrides run last, so their paths also see the children added just above. If the prefab and
    // the instance each have a child "Wall", the key "Wall" is ambiguous and needs an index.
    ReadOverrides(node, *root, context);
    return root;
}

GameObject* ObjectReader::ReadPrefab(const std::string& id, GameObject* parent, ReadContext& instance,
                                     const std::string& instancePointer) {
    // The id is pushed before Read so that nested instances can see it. The inner context makes
    // errors name the prefab's file, and its references are resolved before the instance adds or
    // renames anything, so its paths meet only the tree the prefab describes. AdoptRequired must
    // then move the checks out, because inner ends with this call.
    auto prefab = assets_.LoadPrefab(id);
    prefabs_.push_back(id);
    ReadContext inner(prefab->file(), &assets_);
    GameObject* root = Read(prefab->document(), parent, inner);
    inner.ResolveReferences(root, {});
    // Checked where the whole read ends: the instance's overrides may still set what the prefab leaves empty.
    instance.AdoptRequired(inner, instancePointer, id, *root);
    prefabs_.pop_back();  // a refused file ends the whole read, so only success needs this
    return root;
}

// Sets only what the node names, which lets instances and overrides change one property and keep
// the rest. The name is left to the callers, since ReadPlain needs it before the object exists.
void ObjectReader::ReadCommon(const Json& node, GameObject& object, ReadContext& context) {
    std::string tag;
    if (ReadKey(node, "tag", tag, context)) object.SetTag(tag);
    int layer = 0;
    if (ReadKey(node, "layer", layer, context)) object.SetLayer(layer);
    bool active = true;
    if (ReadKey(node, "active", active, context)) object.SetActive(active);
    // Shared by three keys; each setter runs only after its own key was read, so a leftover value
    // is never applied.
    glm::vec3 value{0, 0, 0};
    Transform& transform = *object.transform();
    if (ReadKey(node, "position", value, context)) transform.SetLocalPosition(value);
    if (ReadKey(node, "rotation", value, context)) transform.SetLocalEulerAngles(value);
    if (ReadKey(node, "scale", value, context)) transform.SetLocalScale(value);
}

// Each entry is {"TypeName": {fields}}.
void ObjectReader::ReadComponents(const Json& node, GameObject& object, ReadContext& context) {
    const Json* components = FindArray(node, "components", context);
    if (!components) return;
    ReadContext::Step list(context, "components");
    for (std::size_t i = 0; i < components->size(); ++i) {
        ReadContext::Step step(context, i);
        const Json& entry = (*components)[i];
        // The single key is the type name, and begin() below relies on there being exactly one.
        if (!entry.is_object() || entry.size() != 1) context.Fail("expected {\"ComponentType\": {fields}}");
        const std::string& name = entry.begin().key();
        ReadContext::Step typeStep(context, name);
        if (name == "Transform")
            context.Fail("every object has its Transform already: use position, rotation, scale");
        const ComponentType* type = assets_.types().FindComponent(name);
        if (!type) context.Fail("unknown component type " + Quoted(name));
        const Json& fields = entry.begin().value();
        if (!fields.is_object()) detail::FailKind(fields, context, "an object of fields");
        Component* component = object.AttachMade(type->create);
        type->read(*component, fields, context);
        // Must run while typeStep is open, because it records the current pointer, such as
        // "/objects/0/components/1/TypeName".
        context.NoteRequired(*component, *type);
    }
}

void ObjectReader::ReadChildren(const Json& node, GameObject& object, ReadContext& context) {
    const Json* children = FindArray(node, "children", context);
    if (!children) return;
    ReadContext::Step list(context, "children");
    for (std::size_t i = 0; i < children->size(); ++i) {
        ReadContext::Step step(context, i);
        // The same context is passed on, so references in the children wait with those of the rest
        // of the file.
        Read((*children)[i], &object, context);
    }
}

void ObjectReader::ReadOverrides(const Json& node, GameObject& root, ReadContext& context) {
    auto overrides = node.find("overrides");
    if (overrides == node.end()) return;
    ReadContext::Step list(context, "overrides");
    if (!overrides->is_object()) detail::FailKind(*overrides, context, "an object of paths");
    // Two keys may name the same object ("Wall" and "Wall[0]"); each component is changed once, so a
    // reference read the first time never points into a list replaced the second time.
    std::vector<const Component*> changed;
    for (auto it = overrides->begin(); it != overrides->end(); ++it) {
        ReadContext::Step step(context, it.key());
        std::string problem;
        // Paths start below the root, and "" is the root itself. Each is looked up in the tree as
        // it stands at that moment, so later keys see a name set by an earlier one.
        GameObject* target = FindByPath(&root, {}, it.key(), problem);
        if (!target) context.Fail("no object " + Quoted(it.key()) + " in the prefab: " + problem);
        const Json& change = it.value();
        if (!change.is_object()) detail::FailKind(change, context, "an object");
        // "children" and "prefab" are refused here: an override changes what exists and adds no
        // objects.
        RejectUnknownKeys(change, context, {"components"}, "an override");
        std::string name;
        if (ReadKey(change, "name", name, context)) target->SetName(name);
        ReadCommon(change, *target, context);
        ReadComponentOverrides(change, *target, context, changed);
    }
}

// Changes components already on the object and adds none. The changed list is shared by all
// entries of one overrides block, so a component reached through two paths is caught as well.
void ObjectReader::ReadComponentOverrides(const Json& node, GameObject& object, ReadContext& context,
                                          std::vector<const Component*>& changed) {
    auto components = node.find("components");
    if (components == node.end()) return;
    ReadContext::Step list(context, "components");
    if (!components->is_object()) detail::FailKind(*components, context, "an object of component types");
    for (auto it = components->begin(); it != components->end(); ++it) {
        ReadContext::Step step(context, it.key());
        // "Type" is the first component of that type on the object, "Type[1]" the second.
        const IndexedName key = SplitIndexedName(it.key());
        const std::string name(key.name);
        const std::size_t index = key.index.value_or(0);
        const ComponentType* type = assets_.types().FindComponent(name);
        if (!type) context.Fail("unknown component type " + Quoted(name));
        Component* match = nullptr;
        std::size_t seen = 0;
        // Counts only components whose exact type matches, in the object's order. For "T[1]" on
        // components T, U, T, the first T raises seen to 1, U is skipped, and the second T is the
        // match.
        for (auto& component : object.components()) {
            if (DynamicType(*component) != type->type) continue;
            if (seen++ == index) {
                match = component.get();
                break;
            }
        }
        if (!match) context.Fail("object " + Quoted(object.name()) + " has no component " + Quoted(it.key()));
        if (std::find(changed.begin(), changed.end(), match) != changed.end())
            context.Fail("this component is already overridden under another key");
        changed.push_back(match);
        if (!it.value().is_object()) detail::FailKind(it.value(), context, "an object of fields");
        // Needs no new NoteRequired: components attached by ReadComponents were noted there, and
        // CheckRequired looks at their state at the end.
        type->read(*match, it.value(), context);
    }
}

}  // namespace engine

/*
 * Turns live object trees into JSON and puts finished JSON on disk. WriteScene and WritePrefab
 * first index the paths of their objects in a WriteContext, then WriteObject recurses through the
 * tree with it, so a reference can name an object that is written later. SaveJson stands apart and
 * takes any document.
 */
#include "engine/serialize/SceneWriter.h"

#include <cstdio>
#include <fstream>

#include "engine/serialize/JsonLayout.h"
#include "engine/serialize/JsonWrite.h"

namespace engine {

namespace {
Json WriteObject(GameObject& object, const WriteContext& context, const TypeRegistry& types) {
    Json node = Json::object();
    node["name"] = object.name();
    if (object.tag() != "Untagged") node["tag"] = object.tag();
    if (object.layer() != 0) node["layer"] = object.layer();
    if (!object.activeSelf()) node["active"] = false;
    const Transform& transform = *object.transform();
    if (transform.localPosition() != glm::vec3(0))
        node["position"] = WriteValue(transform.localPosition(), context);
    // The test compares quaternions while the value written is Euler angles. The negated identity
    // is the same rotation but differs from this constant, so it is written out.
    if (transform.localRotation() != glm::quat(1, 0, 0, 0))
        node["rotation"] = WriteValue(transform.localEulerAngles(), context);
    if (transform.localScale() != glm::vec3(1)) node["scale"] = WriteValue(transform.localScale(), context);
    Json components = Json::array();
    for (auto& component : object.components()) {
        // Position, rotation and scale above already cover the transform, so it gets no entry
        // here.
        if (component.get() == &transform || !component->IsAlive()) continue;
        // The list holds base pointers, so the lookup goes by dynamic type. An unregistered type
        // is an error because leaving it out would lose data silently.
        const ComponentType* type = types.FindComponent(DynamicType(*component));
        if (!type)
            detail::FailWrite("'" + object.name() + "': a component type that is not registered (" +
                              RuntimeTypeName(DynamicType(*component)) + ")");
        Json entry = Json::object();
        entry[type->name] = type->write(*component, context);
        components.push_back(std::move(entry));
    }
    if (!components.empty()) node["components"] = std::move(components);
    Json children = Json::array();
    for (auto& child : object.children())
        if (child->IsAlive()) children.push_back(WriteObject(*child, context, types));
    if (!children.empty()) node["children"] = std::move(children);
    return node;
}
}  // namespace

Json WriteScene(const Scene& scene, const TypeRegistry& types) {
    std::vector<GameObject*> roots;
    // Roots that are no longer alive are dropped before paths are made, so the index in "Name[i]"
    // counts only roots that are written.
    for (auto& root : scene.roots())
        if (root->IsAlive()) roots.push_back(root.get());
    WriteContext context = WriteContext::ForRoots(roots);
    Json objects = Json::array();
    for (GameObject* root : roots) objects.push_back(WriteObject(*root, context, types));
    Json document = Json::object();
    document["objects"] = std::move(objects);
    return document;
}

Json WritePrefab(GameObject& root, const TypeRegistry& types) {
    return WriteObject(root, WriteContext::ForTree(root), types);
}

void SaveJson(const Json& json, const std::filesystem::path& file) {
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    {
        // The inner block closes the stream before the rename. A failed open or write throws
        // first, leaving the target as it was.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) throw GameError("Cannot write " + temporary.string());
        out << FormatJson(json);
        out.flush();
        if (!out) throw GameError("Cannot write " + temporary.string());
    }
    std::filesystem::rename(temporary, file);
}

}  // namespace engine

#pragma once
// Writing loaded objects back to JSON in the scene format (docs/scene-format.md). Prefab instances
// are written out in full; keys at their defaults (tag "Untagged", layer 0, active, no rotation ...)
// are left out so files stay short.
#include <filesystem>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/serialize/Json.h"
#include "engine/serialize/TypeRegistry.h"

namespace engine {

Json WriteScene(const Scene& scene, const TypeRegistry& types = Types());
// One object tree, references taken relative to it (the prefab format).
Json WritePrefab(GameObject& root, const TypeRegistry& types = Types());
// Writes the document in the house layout (FormatJson, engine/serialize/JsonLayout.h) atomically:
// a temporary file, then a rename.
void SaveJson(const Json& json, const std::filesystem::path& file);

}  // namespace engine

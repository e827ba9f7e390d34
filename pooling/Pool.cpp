#include "pooling/Pool.h"

#include "engine/serialize/AssetDatabase.h"

namespace pooling {

std::string TemplateName(const engine::Prefab& prefab) {
    const engine::Json& root = prefab.document();
    if (root.contains("name") && root["name"].is_string()) return root["name"].get<std::string>();
    // A prefab variant without a name of its own keeps the name of the prefab it builds on.
    if (root.contains("prefab") && root["prefab"].is_string())
        return TemplateName(*prefab.database().LoadPrefab(root["prefab"].get<std::string>()));
    return "GameObject";
}

}  // namespace pooling

void Pool::CheckContent(engine::ReadContext& context) const {
    engine::ReadContext::Step step(context, "templateObject");
    if (!templateObject) context.Fail("a pool needs a template object");
}

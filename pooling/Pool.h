#pragma once
// One pool: copies of a template object, handed out and taken back for reuse. The run-time fields
// live on the shared asset, so every pooler that lists the asset shares the idle queue and the
// container.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_set>

#include "engine/Asset.h"
#include "engine/BlockPool.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/serialize/FieldMark.h"
#include "engine/serialize/Prefab.h"
#include "engine/serialize/ReadContext.h"

class Pool : public engine::Asset {
  public:
    std::shared_ptr<engine::Prefab> templateObject;
    // The pool tag is the template's name.
    bool nameAsTag = true;
    std::string poolTag;
    // Every handed-out object comes back by itself after autoReturnDelay seconds of wall clock.
    bool autoReturn = false;
    float autoReturnDelay = 1;

    template <class V>
    void Fields(V& v) {
        v("templateObject", templateObject, engine::kRequired);
        v("nameAsTag", nameAsTag);
        v("poolTag", poolTag);
        v("autoReturn", autoReturn);
        v("autoReturnDelay", autoReturnDelay);
    }

    // A pool makes copies of its template, so it needs one.
    void CheckContent(engine::ReadContext& context) const;

    // Idle objects, oldest first; an object destroyed while idle reads as empty.
    std::deque<engine::Ref<engine::GameObject>> poolQueue;
    // The instance ids of the objects in poolQueue, so a return tells at once whether its object is
    // idle already; pooled nodes, so returns allocate nothing once it has grown.
    engine::BlockPool idleNodes;
    engine::PooledUnorderedSet<std::uint64_t> idleIds{idleNodes};
    // The container new copies are made under; missing once its object is destroyed.
    engine::Ref<engine::Transform> parent;
};

namespace pooling {

// The name of the template's root object, which every copy carries.
std::string TemplateName(const engine::Prefab& prefab);

}  // namespace pooling

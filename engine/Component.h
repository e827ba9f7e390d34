#pragma once
// A component sits on one GameObject; Behaviours add the lifecycle hooks.
#include "engine/Object.h"

namespace engine {

class GameObject;
class Transform;
class Runtime;

class Component : public Object {
  public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const { return transform_; }
    Runtime& runtime() const { return *runtime_; }

    template <class T>
    T* GetComponent() const;

    bool isBehaviour() const { return isBehaviour_; }
    // Its object's activeInHierarchy, kept here by the object.
    bool objectActive() const { return objectActive_; }
    // Its object's structureVersion, kept here by the object.
    std::uint32_t objectStructure() const { return objectStructure_; }

  protected:
    Component() = default;
    void SetIsBehaviour() { isBehaviour_ = true; }

  private:
    friend class GameObject;
    // Kept here, not read through the object, so a hook reaching its transform or runtime, asking
    // whether it is active, or a lookup checking it still holds, touches no memory beyond its own.
    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;
    Runtime* runtime_ = nullptr;
    std::uint32_t objectStructure_ = 0;
    bool isBehaviour_ = false;
    bool objectActive_ = true;
};

}  // namespace engine

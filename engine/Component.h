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
    Transform* transform() const;
    Runtime& runtime() const;

    template <class T>
    T* GetComponent() const;

    bool isBehaviour() const { return isBehaviour_; }

  protected:
    Component() = default;
    void SetIsBehaviour() { isBehaviour_ = true; }

  private:
    friend class GameObject;
    GameObject* gameObject_ = nullptr;
    bool isBehaviour_ = false;
};

}  // namespace engine

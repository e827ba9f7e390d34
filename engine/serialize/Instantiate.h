#pragma once
// Copies of template objects. The copy has the original's name, tag, layer, active flag, local pose,
// components (serialised fields copied through their Fields lists) and children, in order.
// References inside the copied tree point into the copy; references outside it stay as they are.
// The copy joins `parent` (or the active scene's roots) and gets its hooks as a new active object:
// Awake and OnEnable now, Start before its first update. Every component type on the original
// must be registered in engine::Types() (a GameError names the one that is not), and every required
// reference must be set in the copy: a prefab that leaves one empty throws LoadError, an object copy
// a GameError. A refused copy leaves nothing behind.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace engine {

class Prefab;

GameObject* Instantiate(GameObject* original, Transform* parent = nullptr);
// Places the copy at a world position and rotation.
GameObject* Instantiate(GameObject* original, glm::vec3 position, glm::quat rotation,
                        Transform* parent = nullptr);
// A new object built from a prefab file, optionally placed at a world position and rotation.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, glm::vec3 position, glm::quat rotation,
                        Transform* parent = nullptr);

// Copies the component's object and returns the copy's matching component.
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(T* original, Transform* parent = nullptr);

namespace detail {
// The copy of `component` inside a copy of its object, by position among the object's components.
Component* MatchingComponent(const GameObject& original, const GameObject& copy, const Component& component);
}  // namespace detail

template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(T* original, Transform* parent) {
    GameObject* copy = Instantiate(original->gameObject(), parent);
    return static_cast<T*>(detail::MatchingComponent(*original->gameObject(), *copy, *original));
}

}  // namespace engine

#pragma once
// Position, rotation and scale, local to the parent; world values follow the parent chain.
//
// The world pose is kept, worked out on the first read after a change: a change marks the
// transform and everything under it stale, stopping at a part already stale (what is under a stale
// transform is stale too), and a read refreshes the parent first. So a frame's many reads of
// positions cost one matrix product per transform that moved, not a walk up the chain per read.
// A transform also knows when all its children are stale: moving it again before any of them is
// read touches none of them, so a moving object whose parts nobody reads costs the same as a bare one.
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "engine/Component.h"

namespace engine {

// Euler angles in degrees, applied as roll (z), then pitch (x), then yaw (y).
glm::quat EulerToQuat(glm::vec3 degrees);
glm::vec3 QuatToEuler(glm::quat rotation);
// Local +z along forward, local +y towards up (left-handed).
glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = {0, 1, 0});

class Transform : public Component {
  public:
    glm::vec3 localPosition() const { return localPosition_; }
    glm::quat localRotation() const { return localRotation_; }
    glm::vec3 localScale() const { return localScale_; }
    glm::vec3 localEulerAngles() const { return QuatToEuler(localRotation_); }
    void SetLocalPosition(glm::vec3 p) {
        localPosition_ = p;
        Moved();
    }
    void SetLocalRotation(glm::quat r) {
        localRotation_ = glm::normalize(r);
        Moved();
    }
    void SetLocalScale(glm::vec3 s) {
        localScale_ = s;
        Moved();
    }
    void SetLocalEulerAngles(glm::vec3 degrees) { SetLocalRotation(EulerToQuat(degrees)); }

    glm::vec3 position() const { return glm::vec3(World().matrix[3]); }
    glm::quat rotation() const { return World().rotation; }
    glm::vec3 eulerAngles() const { return QuatToEuler(rotation()); }
    glm::vec3 lossyScale() const { return World().scale; }
    void SetPosition(glm::vec3 p);
    void SetRotation(glm::quat r);
    void SetEulerAngles(glm::vec3 degrees) { SetRotation(EulerToQuat(degrees)); }

    // Moves on each time the world pose is worked out anew: what a reader made from the pose holds
    // while this stands.
    std::uint32_t poseVersion() const {
        World();
        return poseVersion_;
    }

    // Works out the world pose now if it is stale, so that reading it writes nothing until the next
    // move: threads may then read it side by side.
    void SettleWorld() const { World(); }
    glm::mat4 localToWorldMatrix() const { return World().matrix; }
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 TransformPoint(glm::vec3 p) const { return glm::vec3(World().matrix * glm::vec4(p, 1)); }
    glm::vec3 InverseTransformPoint(glm::vec3 p) const;
    glm::vec3 TransformDirection(glm::vec3 d) const { return rotation() * d; }

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    void Rotate(glm::vec3 eulerDegrees);  // in local space
    void LookAt(glm::vec3 worldTarget, glm::vec3 up = {0, 1, 0});

    Transform* parent() const { return parent_; }
    // Keeps the world pose by default, as a designer moving an object to a new parent expects.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    // Room for `count` children in all: a parent that gathers many (a pile of swallowed food) takes
    // them in mid-run without allocating.
    void ReserveChildren(int count);
    // Moves the object to the end of its siblings: drawn and hit above them in the UI.
    void SetAsLastSibling();
    // A child by name, or a path of names separated by '/'.
    Transform* Find(const std::string& path) const;

  private:
    friend class Runtime;  // sets the parent of an object it creates under one
    struct WorldPose {
        glm::mat4 matrix{1.0f};
        glm::quat rotation{1, 0, 0, 0};
        glm::vec3 scale{1, 1, 1};
    };
    const WorldPose& World() const {
        if (stale_) Refresh();
        return world_;
    }
    void Refresh() const;
    void Moved() {
        if (!stale_) MarkStale();
    }
    void MarkStale();

    glm::vec3 localPosition_{0, 0, 0};
    glm::quat localRotation_{1, 0, 0, 0};
    glm::vec3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;  // the parent object's, kept here so a pose reads no object
    mutable WorldPose world_;
    mutable std::uint32_t poseVersion_ = 0;
    mutable bool stale_ = true;
    mutable bool childrenStale_ = false;  // every child is stale; cleared when one refreshes
};

}  // namespace engine

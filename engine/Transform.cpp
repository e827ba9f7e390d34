/*
 * Turns each object's local position, rotation and scale into a world pose on demand, and moves
 * objects about the hierarchy. Setters write local values and mark the pose stale; the world
 * setters first convert through the parent's pose. The next read goes through World() to Refresh,
 * which brings the parent up to date first. Stale marks spread downwards and refreshing goes
 * upwards, so nothing under a stale transform may count as fresh.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"

namespace engine {

glm::quat EulerToQuat(glm::vec3 d) {
    glm::vec3 r = glm::radians(d);
    return glm::quat_cast(glm::eulerAngleYXZ(r.y, r.x, r.z));
}

glm::vec3 QuatToEuler(glm::quat q) {
    float y, x, z;
    glm::extractEulerAngleYXZ(glm::mat4_cast(q), y, x, z);
    glm::vec3 d = glm::degrees(glm::vec3(x, y, z));
    // A negative angle is moved up one turn: -90 comes out as 270.
    for (int i = 0; i < 3; ++i)
        if (d[i] < 0) d[i] += 360.0f;
    return d;
}

glm::quat LookRotation(glm::vec3 forward, glm::vec3 up) {
    if (glm::length(forward) < 1e-6f) return glm::quat(1, 0, 0, 0);
    forward = glm::normalize(forward);
    // An up that is zero or parallel to forward gives no sideways axis, so another is chosen:
    // forward (0, 1, 0) with up (0, 1, 0) falls back to (0, 0, 1).
    if (glm::length(glm::cross(up, forward)) < 1e-6f) {
        up = std::abs(forward.y) < 0.99f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1);
    }
    return glm::quatLookAtLH(forward, up);
}

void Transform::Refresh() const {
    ++poseVersion_;
    // Translation times rotation times scale, written out: the rotation's columns scaled.
    const glm::mat3 turn = glm::mat3_cast(localRotation_);
    glm::mat4 local(1.0f);
    for (int column = 0; column < 3; ++column)
        local[column] = glm::vec4(turn[column] * localScale_[column], 0);
    local[3] = glm::vec4(localPosition_, 1);
    if (const Transform* p = parent()) {
        const WorldPose& above = p->World();
        // This child is about to be fresh, so the parent's shortcut must go; left set, the
        // parent's next move would skip this child.
        p->childrenStale_ = false;
        world_ = {above.matrix * local, above.rotation * localRotation_, above.scale * localScale_};
    } else {
        world_ = {local, localRotation_, localScale_};
    }
    stale_ = false;
}

void Transform::MarkStale() {
    stale_ = true;
    if (childrenStale_) return;
    for (const auto& child : gameObject()->children()) child->transform()->Moved();
    childrenStale_ = true;
}

glm::mat4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

void Transform::SetPosition(glm::vec3 p) {
    const Transform* par = parent();
    SetLocalPosition(par ? par->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(glm::quat r) {
    const Transform* par = parent();
    // World rotation is parent times local, so the parent's inverse goes on the left: yaw 120
    // under a parent at yaw 90 stores yaw 30.
    SetLocalRotation(par ? glm::inverse(par->rotation()) * r : r);
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 p) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1));
}

void Transform::Rotate(glm::vec3 eulerDegrees) {
    SetLocalRotation(localRotation_ * EulerToQuat(eulerDegrees));
}

void Transform::LookAt(glm::vec3 target, glm::vec3 up) {
    glm::vec3 direction = target - position();
    if (glm::length(direction) < 1e-6f) return;
    SetRotation(LookRotation(direction, up));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* self = gameObject();
    if ((newParent ? newParent->gameObject() : nullptr) == self->parent()) return;
    // The world pose must be read here: once parent_ changes and Moved() runs, the same calls
    // answer for the new parent.
    glm::vec3 worldPosition = position();
    glm::quat worldRotation = rotation();
    glm::vec3 worldScale = lossyScale();
    const bool wasActive = self->activeInHierarchy();
    // owned keeps the object alive between leaving one list of siblings and joining the other.
    std::unique_ptr<GameObject> owned = self->DetachFromOwner();
    if (newParent) {
        GameObject* p = newParent->gameObject();
        self->parent_ = p;
        parent_ = newParent;
        self->scene_ = p->scene();
        p->children_.push_back(std::move(owned));
    } else {
        self->parent_ = nullptr;
        parent_ = nullptr;
        self->scene_->roots_.push_back(std::move(owned));
    }
    Moved();
    self->RefreshActiveInHierarchy();
    self->runtime().StructureChanged(*self);
    // Moving under an inactive parent (or out of one) switches the object's hooks as SetActive would.
    Runtime& runtime = self->runtime();
    if (!runtime.building() && wasActive != self->activeInHierarchy()) {
        if (wasActive) {
            runtime.Deactivate(self);
        } else {
            runtime.Activate(self);
        }
    }
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        glm::vec3 parentScale = newParent ? newParent->lossyScale() : glm::vec3(1);
        // Only the ratio is stored: world scale 2 under a parent of scale 4 gives local scale 0.5.
        SetLocalScale(worldScale / parentScale);
    }
}

int Transform::childCount() const {
    return static_cast<int>(gameObject()->children().size());
}

void Transform::ReserveChildren(int count) {
    if (count > 0) gameObject()->children_.reserve(static_cast<std::size_t>(count));
}

Transform* Transform::GetChild(int index) const {
    return gameObject()->children().at(index)->transform();
}

void Transform::SetAsLastSibling() {
    GameObject* self = gameObject();
    auto& siblings = self->parent_ ? self->parent_->children_ : self->scene_->roots_;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [self](const auto& o) { return o.get() == self; });
    // Rotating by one keeps the others in order: moving A in A, B, C gives B, C, A.
    if (it != siblings.end()) std::rotate(it, std::next(it), siblings.end());
}

Transform* Transform::Find(const std::string& path) const {
    auto slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (auto& child : gameObject()->children()) {
        if (child->name() != head) continue;
        if (slash == std::string::npos) return child->transform();
        // With several children of one name, a failed search below the first goes on to the next.
        if (Transform* t = child->transform()->Find(path.substr(slash + 1))) return t;
    }
    return nullptr;
}

}  // namespace engine

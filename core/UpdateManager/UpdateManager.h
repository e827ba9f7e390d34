/*
 * Other code hands in callbacks, which wait in one of three separate lists until the matching
 * engine hook runs that list. Start and stop calls must name the same phase, since stopping in one
 * leaves the other two lists untouched.
 */
#pragma once
// One dispatcher for per-frame, per-physics-step and after-frame callbacks, and the frame-rate lock.
#include "core/Singleton.h"
#include "core/UpdateManager/UpdateCallback.h"
#include "core/UpdateManager/UpdateList.h"

namespace Templates::UpdateManager {

class UpdateManager : public Singleton<UpdateManager> {
  public:
    static constexpr std::size_t kInitialCapacity = 1000;

    // Awake reads this, so set it earlier; while false, targetFrameRate is not applied there.
    bool lockFrameRate = false;
    int targetFrameRate = 60;

    UpdateList customUpdates{kInitialCapacity};
    UpdateList customFixedUpdates{kInitialCapacity};
    UpdateList customLateUpdates{kInitialCapacity};

    template <class V>
    void Fields(V& v) {
        v("lockFrameRate", lockFrameRate);
        v("targetFrameRate", targetFrameRate);
    }

    void StartUpdate(UpdateCallback obj) { customUpdates.Add(std::move(obj)); }
    void StartFixedUpdate(UpdateCallback obj) { customFixedUpdates.Add(std::move(obj)); }
    void StartLateUpdate(UpdateCallback obj) { customLateUpdates.Add(std::move(obj)); }
    void StopUpdate(const UpdateCallback& obj) { customUpdates.Remove(obj); }
    void StopFixedUpdate(const UpdateCallback& obj) { customFixedUpdates.Remove(obj); }
    void StopLateUpdate(const UpdateCallback& obj) { customLateUpdates.Remove(obj); }

    void Awake() override;
    // Overriding all three frame hooks makes FrameHooksOf yield 2 | 1 | 4 = 7, even while the
    // lists are empty.
    void Update() override { customUpdates.Run(); }
    void FixedUpdate() override { customFixedUpdates.Run(); }
    void LateUpdate() override { customLateUpdates.Run(); }
};

}  // namespace Templates::UpdateManager

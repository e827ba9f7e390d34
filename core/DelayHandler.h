#pragma once
// One-shot delayed callbacks on game time, real time or the wall clock.
#include "core/Singleton.h"
#include "engine/InlineFunction.h"

namespace Templates {

class DelayHandler : public Singleton<DelayHandler> {
  public:
    // Game time: stands still while the time scale is 0. Never fires in the frame of the call,
    // even for a delay of 0 or less. Dropped when this object is deactivated or destroyed.
    void DelayedCallCoroutine(float delay, engine::InlineFunction<void()> action);
    // The same on real time, which runs on whatever the time scale.
    void DelayedCallCoroutineRealtime(float delay, engine::InlineFunction<void()> action);
    // Wall clock, in whole milliseconds: a delay that rounds to 0 calls the action before this
    // returns, otherwise it runs on the main thread in a following frame, even after this scene
    // has been unloaded. The action must not be empty.
    void DelayedCallAsync(float delay, engine::InlineFunction<void()> action);
};

}  // namespace Templates

#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/Guard.h"
#include "engine/Transform.h"
#include "engine/tween/TweenState.h"

namespace engine {

Tweens::~Tweens() = default;

void Tweens::Add(std::shared_ptr<tween::TweenState> tween) {
    running_.push_back(std::move(tween));
}

void Tweens::End(tween::TweenState& tween, bool complete) {
    if (tween.ended) return;
    tween.ended = true;
    if (!complete || tween.Orphaned()) return;
    bool applied = true;
    if (!tween.begun) {
        tween.begun = true;
        applied = Guarded([&] { tween.Begin(); });
    }
    tween.elapsed = tween.duration;
    if (applied) applied = Guarded([&] { tween.Apply(1.0f); });
    if (applied && tween.onComplete) {
        // The callback may start tweens; keep it alive while it runs.
        auto callback = std::move(tween.onComplete);
        Guarded(callback);
    }
}

void Tweens::Update(float dt) {
    const std::size_t count = running_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Owned by the list until the sweep below, even when a completion adds tweens meanwhile.
        tween::TweenState* tween = running_[i].get();
        if (tween->ended) continue;
        if (tween->Orphaned()) {
            tween->ended = true;
            continue;
        }
        float step = dt;
        if (tween->waited < tween->delay) {
            tween->waited += step;
            if (tween->waited < tween->delay) continue;
            step = tween->waited - tween->delay;
            tween->waited = tween->delay;
        }
        if (!tween->begun) {
            tween->begun = true;
            if (!Guarded([&] { tween->Begin(); })) {
                tween->ended = true;
                continue;
            }
        }
        tween->elapsed += step;
        if (tween->elapsed >= tween->duration) {
            End(*tween, true);
        } else if (!Guarded([&] { tween->Apply(tween->elapsed / tween->duration); })) {
            tween->ended = true;
        }
    }
    std::erase_if(running_, [](const auto& tween) { return tween->ended; });
}

int Tweens::Kill(const Transform& transform, bool complete) {
    // Those running when it began: a completion may add tweens, which lie beyond the count, and only
    // Update's sweep removes any, so each stays owned by the list meanwhile.
    const std::size_t count = running_.size();
    int ended = 0;
    for (std::size_t i = 0; i < count; ++i) {
        tween::TweenState* tween = running_[i].get();
        if (tween->ended || tween->target != &transform) continue;
        End(*tween, complete);
        ++ended;
    }
    return ended;
}

int Tweens::Complete(const Transform& transform) {
    return Kill(transform, true);
}

int Tweens::CountOf(const Transform& transform) const {
    return static_cast<int>(std::count_if(running_.begin(), running_.end(), [&](const auto& tween) {
        return !tween->ended && tween->target == &transform;
    }));
}

int Tweens::Count() const {
    return static_cast<int>(
        std::count_if(running_.begin(), running_.end(), [](const auto& tween) { return !tween->ended; }));
}

}  // namespace engine

#pragma once
// Plays a sound when a collider of a tagged object enters this object's trigger: the splash of
// water, or any sound a level designer hangs on a volume.
#include <memory>
#include <string>

#include "core/Tags.h"
#include "engine/Behaviour.h"
#include "engine/audio/SoundEffect.h"
#include "engine/serialize/FieldMark.h"

namespace gameplay {

class SoundOnTrigger : public engine::Behaviour {
  public:
    std::shared_ptr<engine::audio::SoundEffect> sound;
    std::string tag = Templates::Tags::Player;
    float gain = 1;

    template <class V>
    void Fields(V& v) {
        v("sound", sound, engine::kRequired);
        v("tag", tag);
        v("gain", gain);
    }

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace gameplay

/*
 * Computes the yaw afresh from the clock each frame, so no error builds up.
 */
#include "gameplay/props/SimpleRot.h"

#include <cmath>

#include "engine/Runtime.h"
#include "engine/Transform.h"

void SimpleRot::Update() {
    const double t = runtime().time().time();
    transform()->SetRotation(engine::EulerToQuat({0, kAmplitude * static_cast<float>(std::sin(t)), 0}));
}

#pragma once
// The one light of every lit pass: a late-morning sun from behind the camera's right shoulder, a blue
// sky above and a warm ground below, and fog into the camera's clear colour.
#include "render/FrameView.h"
#include "render/ShaderProgram.h"

namespace render {

// Sets uToLight, uLightColour, uSkyColour, uGroundColour, uEye, uForward, uFog and uFogColour on
// the program in use; a program without one of them ignores it.
void SetLightAndFog(const ShaderProgram& program, const FrameView& view);

}  // namespace render

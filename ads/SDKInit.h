#pragma once
// A marker a scene may carry where the publisher's layer is set up; it has no behaviour of its own.
#include "engine/Behaviour.h"

class SDKInit : public engine::Behaviour {};

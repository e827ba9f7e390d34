/*
 * Polls the keyboard and sends two progress values through channels tied to the bar types, so it
 * holds no reference to either bar. Enabling joins the finish events, and Start sends the range 0
 * to 100 with the starting values. After that each Update sends both values, whether or not a key
 * changed them.
 */
#include "ui/progress/examples/ExampleController.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

using FirstChannel = SceneLineProgressBar<FirstExampleProgressBar>;
using SecondChannel = SceneLineProgressBar<SecondExampleProgressBar>;

void ExampleController::OnEnable() {
    FirstChannel::OnProgressFinished.Join(this, [this](OnFinishProgress<FirstExampleProgressBar>) {
        Finish("<color=green> Finish on green progressBar! </color>");
    });
    SecondChannel::OnProgressFinished.Join(this, [this](OnFinishProgress<SecondExampleProgressBar>) {
        Finish("<color=red> Finish on red progressBar! </color>");
    });
}

void ExampleController::Start() {
    firstInitialData = {0, 100, progress1};
    FirstChannel::InitializeProgress.Raise(firstInitialData);
    secondInitialData = {0, 100, progress2};
    SecondChannel::InitializeProgress.Raise(secondInitialData);
}

void ExampleController::Update() {
    const engine::Input& input = runtime().input();
    // Q and E are applied before D and A, so holding D together with Q sends one step above 0
    // instead of 0.
    if (input.GetKey(engine::Key::Q)) progress1 = progress2 = 0;
    if (input.GetKey(engine::Key::E)) progress1 = progress2 = 100;
    // Scaling by the frame time keeps the speed the same at any frame rate: a frame of 0.02
    // seconds gives a step of 50 * 0.02 = 1.
    const float step = kSpeed * runtime().time().deltaTime();
    if (input.GetKey(engine::Key::D)) {
        progress1 += step;
        progress2 += step;
    }
    if (input.GetKey(engine::Key::A)) {
        progress1 -= step;
        progress2 -= step;
    }
    firstUpdateData.CurrentValue = progress1;
    FirstChannel::UpdateProgress.Raise(firstUpdateData);
    secondUpdateData.CurrentValue = progress2;
    SecondChannel::UpdateProgress.Raise(secondUpdateData);
    // The bars were sent the values before this clamp.
    progress1 = std::clamp(progress1, 0.0f, 100.0f);
    // A value such as 100.4 is pulled back to 100, so holding a key at a limit builds up no excess
    // to undo later.
    progress2 = std::clamp(progress2, 0.0f, 100.0f);
}

void ExampleController::Finish(const std::string& message) const {
    engine::Log::Info(message);
}

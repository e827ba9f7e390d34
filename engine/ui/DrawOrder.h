#pragma once
// The drawing order of the UI, shared by drawing and hit-testing: enabled root canvases by sorting
// order (stable, so equal orders keep scene order), then each canvas tree depth first, parents
// before children, earlier siblings before later ones. Inactive objects are skipped with their subtree.
#include <functional>

namespace engine {
class Runtime;
class GameObject;
}  // namespace engine

namespace engine::ui {

void ForEachInDrawOrder(Runtime& runtime, const std::function<void(GameObject&)>& visit);

}  // namespace engine::ui

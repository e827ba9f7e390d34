#pragma once
// Hashed ids of the animator parameters the code addresses, computed once per run of the app.
namespace engine {
class Runtime;
}

namespace Templates::AnimatorHashes {

inline int Idle = 0;
inline int FinishStarPopup = 0;
inline int FatValue = 0;

// Fills the three ids from their parameter names.
void CacheHashes();

// Runs CacheHashes once, right after the first scene of this runtime has loaded and before any
// of its behaviours run a frame. Any onSceneLoaded handler already set keeps running; install the
// app's own handler first.
void CacheHashesAfterFirstSceneLoad(engine::Runtime& runtime);

}  // namespace Templates::AnimatorHashes

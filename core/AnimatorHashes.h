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

// Runs CacheHashes once, right after the first scene of this runtime has loaded: after its objects
// were created and enabled, before its first frame. The app calls this once at start-up, after it
// set its own onSceneLoaded handler, which keeps running.
void CacheHashesAfterFirstSceneLoad(engine::Runtime& runtime);

}  // namespace Templates::AnimatorHashes

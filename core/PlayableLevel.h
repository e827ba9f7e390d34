#pragma once
// One entry of the level list.
#include <string>

namespace Templates {

struct PlayableLevel {
    std::string sceneName;
    // Played again after the first pass through the list.
    bool isRepeatable = true;

    template <class V>
    void Fields(V& v) {
        v("sceneName", sceneName);
        v("isRepeatable", isRepeatable);
    }
};

}  // namespace Templates

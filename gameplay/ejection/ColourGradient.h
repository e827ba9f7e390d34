#pragma once
// Colours along 0 … 1, blended linearly between keys; before the first key and after the last the
// end colours hold.
#include <glm/vec4.hpp>
#include <vector>

namespace gameplay {

struct ColourKey {
    float time = 0;
    glm::vec4 colour{1, 1, 1, 1};

    template <class V>
    void Fields(V& v) {
        v("time", time);
        v("colour", colour);
    }
};

struct ColourGradient {
    std::vector<ColourKey> keys;  // in rising time

    glm::vec4 Evaluate(float t) const;

    template <class V>
    void Fields(V& v) {
        v("keys", keys);
    }
};

}  // namespace gameplay

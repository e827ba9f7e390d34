/*
 * Samples a colour gradient by walking its keys in order and blending inside the first segment
 * that ends at or after t.
 */
#include "gameplay/ejection/ColourGradient.h"

#include <glm/common.hpp>

namespace gameplay {

glm::vec4 ColourGradient::Evaluate(float t) const {
    // A gradient without keys gives opaque white.
    if (keys.empty()) return {1, 1, 1, 1};
    if (t <= keys.front().time) return keys.front().colour;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const ColourKey& a = keys[i - 1];
        const ColourKey& b = keys[i];
        if (t > b.time) continue;
        // Here t lies past a and not past b. With keys at 0.2 and 0.6, t = 0.3 blends 0.1 / 0.4, a
        // quarter of the way. Two keys at the same time make a hard step.
        const float span = b.time - a.time;
        return span > 0 ? glm::mix(a.colour, b.colour, (t - a.time) / span) : b.colour;
    }
    return keys.back().colour;
}

}  // namespace gameplay

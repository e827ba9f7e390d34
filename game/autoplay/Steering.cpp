#include "game/autoplay/Steering.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/physics/BoxCollider.h"
#include "gameplay/inflation/Food.h"
#include "gameplay/inflation/Inflating.h"
#include "gameplay/obstacles/Wall.h"
#include "gameplay/player/SplineSideMovement.h"

namespace game::autoplay {

namespace {
constexpr float kLookAhead = 28;         // people further ahead than this do not count yet
constexpr float kWallLookAhead = 24;     // walls this close ahead are avoided
constexpr float kCrossingLookAhead = 8;  // walls this close ahead are not crossed on the way to a lane
constexpr float kLaneStep = 0.2f;
constexpr float kBodyRadius = 0.8f;  // the creature's trigger at size 1
constexpr float kMargin = 0.25f;

struct Frame {
    glm::vec3 position, forward, right;
    float offset;  // applied sideways offset now
};

float Lateral(const Frame& f, glm::vec3 p) {
    return f.offset + glm::dot(p - f.position, f.right);
}
float Ahead(const Frame& f, glm::vec3 p) {
    return glm::dot(p - f.position, f.forward);
}
}  // namespace

float ChooseLane(engine::Runtime& runtime) {
    ::Inflating* creature = runtime.FindObjectOfType<::Inflating>();
    if (!creature) return 0;
    auto* side = creature->GetComponent<Player::SplineSideMovement>();
    if (!side) return 0;
    const engine::Transform* t = creature->transform();
    const Frame frame{t->position(), t->forward(), t->right(), side->CurrentSideOffset()};
    const float limit = side->MaxSideOffset();
    const float reach = kBodyRadius * creature->currentSize;

    struct Span {
        float from, to;
        bool close;  // near enough that moving across it now runs into it
    };
    std::vector<Span> blocked;
    for (Obstacles::Wall* wall : runtime.FindObjectsOfType<Obstacles::Wall>()) {
        const glm::vec3 p = wall->transform()->position();
        const float ahead = Ahead(frame, p);
        float half = 1.5f, halfDepth = 0.6f;
        if (auto* box = wall->GetComponent<engine::BoxCollider>()) {
            half = 0.5f * box->size.x * wall->transform()->lossyScale().x;
            halfDepth = 0.5f * box->size.z * wall->transform()->lossyScale().z;
        }
        // A wall counts until the creature is past it, not only its middle.
        if (ahead < -(halfDepth + reach) || ahead > kWallLookAhead) continue;
        const float lateral = Lateral(frame, p);
        blocked.push_back({lateral - half - reach - kMargin, lateral + half + reach + kMargin,
                           ahead < kCrossingLookAhead + reach});
    }
    struct Target {
        float lane, weight;
    };
    std::vector<Target> food;
    for (::Food* f : runtime.FindObjectsOfType<::Food>()) {
        if (f->_isEaten) continue;
        const glm::vec3 p = f->transform()->position();
        const float ahead = Ahead(frame, p);
        if (ahead < 0.5f || ahead > kLookAhead) continue;
        food.push_back({Lateral(frame, p), 1.0f / (1.0f + ahead / 8.0f)});
    }

    const float wanted = side->WantedOffset().x;
    const auto walls = [&](float lane, bool closeOnly) {
        int count = 0;
        for (const Span& s : blocked)
            if ((s.close || !closeOnly) && lane > s.from && lane < s.to) ++count;
        return count;
    };
    const int here = walls(frame.offset, true);
    float best = wanted, bestScore = -1e9f;
    for (float lane = -limit; lane <= limit + 1e-4f; lane += kLaneStep) {
        // A lane is as bad as the walls in it, and the way there as bad as the walls close ahead that
        // it runs into beyond those the creature is in front of already (those it is getting away from).
        int onTheWay = 0;
        const float step = lane > frame.offset ? kLaneStep : -kLaneStep;
        for (float on = frame.offset; (lane - on) * step > 0; on += step)
            onTheWay = std::max(onTheWay, walls(on, true));
        const int cost = walls(lane, false) + std::max(0, onTheWay - here);
        float score = -0.02f * std::abs(lane - wanted) - 100.0f * static_cast<float>(cost);
        for (const Target& target : food)
            if (std::abs(target.lane - lane) < reach + 0.35f) score += target.weight;
        if (score > bestScore) {
            bestScore = score;
            best = lane;
        }
    }
    return std::clamp(best, -limit, limit);
}

}  // namespace game::autoplay

#pragma once
// A level's plan: the path, the finish, the difficulty and the course laid along the path, each thing
// at a distance along it ("at", world units from the start) and a lane across it ("lane", world
// units to the right of the path). tools/levels/README.md describes the file.
#include <filesystem>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

namespace levels {

enum class FinishKind { Jump, SkinRun };
enum class Theme { Meadow, Autumn, Beach, Snow };

struct Crowd {  // people in a loose bunch
    float lane = 0;
    int count = 4;
    float spread = 0.8f;  // half the width of the bunch
    float depth = 2;      // its length along the path
};
struct Line {  // people one behind the other
    float lane = 0;
    int count = 5;
    float spacing = 1.4f;
};
struct Row {  // people side by side across the path
    int count = 5;
    float from = -2.8f, to = 2.8f;
};
struct Wall {
    float lane = 0;
    float yaw = 0;  // degrees, turned from across the path
};
struct Gate {        // two walls with a gap between them
    float lane = 0;  // the gap's middle
    float gap = 2.4f;
};
struct Water {
    float length = 14;
};
struct Sign {  // a swinging sign beside the path
    std::string text;
    float lane = 6;
};

struct Item {
    float at = 0;
    std::optional<Crowd> crowd;
    std::optional<Line> line;
    std::optional<Row> row;
    std::optional<Wall> wall;
    std::optional<Gate> gate;
    std::optional<Water> water;
    std::optional<Sign> sign;
};

struct Plan {
    std::string scene;  // the plan file's name
    FinishKind finish = FinishKind::Jump;
    Theme theme = Theme::Meadow;
    unsigned seed = 1;
    std::vector<glm::vec2> path;  // x, z of the path's points
    float loseAtOrBelowSize = 1;
    int jumpStep = 6;               // the stair step a jump lands on
    bool tutorial = false;          // the drag hint and the gull of the first level
    std::optional<float> laneHint;  // a dial before the start pointing to the side of the free lane
    std::vector<Item> course;
};

// Throws std::runtime_error naming the file, the place in it and what is wrong.
Plan ReadPlan(const std::filesystem::path& file);

}  // namespace levels

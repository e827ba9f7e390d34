// make_levels: writes each level scene from its plan, in the house JSON layout:
//   make_levels [--check] PLANS_FOLDER FRAME_FILE SCENES_FOLDER
// A plan tools/levels/plans/<Name>.json becomes assets/scenes/<Name>.json: the frame's objects (the
// services and screens every level has), then the ground, the path, the creature and its camera, the
// trees, the course and the finish. The scene is an ordinary file; change the plan and run it again
// (make levels), or drop the plan and edit the scene by hand. --check writes nothing and names every
// scene that its plan would change; exit 1 when one would.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <glm/trigonometric.hpp>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/serialize/Json.h"
#include "engine/serialize/JsonLayout.h"
#include "engine/spline/SplinePath.h"
#include "gameplay/camera/FinishCameraMovement.h"
#include "tools/levels/Plan.h"
#include "tools/levels/Scenery.h"
#include "tools/levels/Track.h"

namespace {

using engine::Json;
using levels::Place;
using levels::Plan;
using levels::Track;
using levels::Vec;

// The finish line stands this far before the end of the path.
constexpr float kFinishBeforeEnd = 8;
// A wall is 3 units wide (prefabs/gameplay/Wall.json); a gate's walls stand beside its gap.
constexpr float kWallHalfWidth = 1.5f;
// Water's own length (prefabs/gameplay/Water.json); longer or shorter water is scaled along z.
constexpr float kWaterLength = 14;
// The stair (prefabs/gameplay/Stair.json) starts 14 ahead of the finish line; each step rises 0.5
// and runs 2.5.
constexpr float kStairStart = 14, kStepRise = 0.5f, kStepRun = 2.5f;
// The finish camera stands this far back from the finish's Frame (prefabs/gameplay/FinishJump.json),
// which lies between the take-off and the stair's top: the whole flight and every step's multiplier
// are on screen wherever the creature lands.
constexpr float kFrameDistance = 40;
// People keep this far apart, so a bunch reads as people and not a blob.
constexpr float kPersonRoom = 0.6f;

Json Instance(const std::string& prefab, glm::vec3 position, float yaw) {
    return {{"prefab", prefab}, {"position", Vec(position)}, {"rotation", Vec({0, levels::Round(yaw), 0})}};
}

struct Builder {
    const Track& track;
    engine::Random& random;
    Json objects = Json::array();

    void Person(const Place& p, float lane, float ahead) {
        objects.push_back(Instance("gameplay/Pedestrian", p.Across(lane, ahead), p.yaw));
    }

    void Crowd(const Place& p, const levels::Crowd& c) {
        std::vector<glm::vec2> taken;
        for (int i = 0; i < c.count; ++i) {
            glm::vec2 spot(c.lane, 0);
            // A few tries for a free spot; a bunch packed too tight takes what it gets.
            for (int attempt = 0; attempt < 12; ++attempt) {
                spot = {c.lane + random.Range(-c.spread, c.spread), random.Range(-c.depth / 2, c.depth / 2)};
                const bool free = std::all_of(taken.begin(), taken.end(), [&](glm::vec2 t) {
                    return glm::length(t - spot) >= kPersonRoom;
                });
                if (free) break;
            }
            taken.push_back(spot);
            Person(p, spot.x, spot.y);
        }
    }

    void Add(const levels::Item& item) {
        const Place p = track.At(item.at);
        if (item.crowd) Crowd(p, *item.crowd);
        if (item.line)
            for (int i = 0; i < item.line->count; ++i)
                Person(p, item.line->lane, item.line->spacing * static_cast<float>(i));
        if (item.row)
            for (int i = 0; i < item.row->count; ++i) {
                const float t = item.row->count > 1
                                    ? static_cast<float>(i) / static_cast<float>(item.row->count - 1)
                                    : 0.5f;
                Person(p, item.row->from + (item.row->to - item.row->from) * t, 0);
            }
        if (item.wall)
            objects.push_back(Instance("gameplay/Wall", p.Across(item.wall->lane), p.yaw + item.wall->yaw));
        if (item.gate)
            for (float side : {-1.0f, 1.0f})
                objects.push_back(Instance(
                    "gameplay/Wall", p.Across(item.gate->lane + side * (item.gate->gap / 2 + kWallHalfWidth)),
                    p.yaw));
        if (item.water) {
            // Water is laid from its distance on, so "at" is where the creature enters it.
            Json water =
                Instance("gameplay/Water", track.At(item.at + item.water->length / 2).position, p.yaw);
            if (item.water->length != kWaterLength)
                water["scale"] = Vec({1, 1, item.water->length / kWaterLength});
            objects.push_back(water);
        }
        if (item.sign) {
            Json sign = Instance("gameplay/Sign", p.Across(item.sign->lane), 0);
            sign["overrides"] = {{"Board/Label", {{"components", {{"Text", {{"text", item.sign->text}}}}}}}};
            objects.push_back(sign);
        }
    }
};

Json Player(const Plan& plan) {
    Json components = {{"SplineFollower", {{"spline", "Path"}}},
                       {"MovementStarter", {{"_playerFollowers", {"Player", "RunCamera"}}}}};
    if (plan.finish == levels::FinishKind::Jump)
        components["Ejection"] = {{"jumpPoint", "FinishJump/JumpPoint"}};
    if (plan.loseAtOrBelowSize != 1)
        components["LoseOnWallHit"] = {{"loseAtOrBelowSize", plan.loseAtOrBelowSize}};
    return {
        {"prefab", plan.finish == levels::FinishKind::Jump ? "gameplay/JumpingPlayer" : "gameplay/Player"},
        {"overrides", {{"", {{"components", components}}}}}};
}

// The jump's landing on the stair, in the finish's own axes.
glm::vec3 JumpPoint(const Plan& plan) {
    const float step = static_cast<float>(plan.jumpStep);
    return {0, kStepRise * (step + 1), kStairStart + kStepRun * step};
}

// The finish camera turns to a fixed yaw and keeps its pitch (gameplay/camera/FinishCameraMovement);
// it stands back from the finish's Frame along its view.
glm::vec3 FinishCameraOffset(float cameraPitch) {
    const float pitch = glm::radians(cameraPitch), yaw = glm::radians(CameraMovement::kFinishYaw);
    const glm::vec3 forward(std::cos(pitch) * std::sin(yaw), -std::sin(pitch),
                            std::cos(pitch) * std::cos(yaw));
    return -forward * kFrameDistance;
}

Json RunCamera(const Plan& plan, float cameraPitch) {
    Json camera = {{"target", "Player"}};
    // In a skin run the creature carries the camera itself; a jump is framed whole.
    if (plan.finish == levels::FinishKind::SkinRun)
        camera = {{"enabled", false}, {"target", "Player"}};
    else
        camera = {{"target", "FinishJump/Frame"}, {"offset", Vec(FinishCameraOffset(cameraPitch))}};
    return {{"prefab", "gameplay/RunCamera"},
            {"overrides",
             {{"", {{"components", {{"CameraLogic.CameraMovement", {{"_playerMovement", "Player"}}}}}}},
              {"Camera", {{"components", {{"CameraMovement", camera}}}}}}}};
}

Json Finish(const Plan& plan, const Place& p) {
    if (plan.finish == levels::FinishKind::SkinRun) {
        Json finish = Instance("gameplay/FinishSkinRun", p.position, p.yaw);
        finish["overrides"] = {
            {"", {{"components", {{"SkinRunOnFinish", {{"skinChanger", "Player/Model/SkinHolder"}}}}}}}};
        return finish;
    }
    Json finish = Instance("gameplay/FinishJump", p.position, p.yaw);
    finish["overrides"] = {{"JumpPoint", {{"position", Vec(JumpPoint(plan))}}}};
    return finish;
}

Json Scene(const Plan& plan, const Json& frame, float cameraPitch) {
    engine::Runtime runtime{engine::RuntimeOptions{}};
    engine::SplinePath* path = nullptr;
    std::vector<glm::vec3> points;
    for (glm::vec2 p : plan.path) points.push_back({p.x, 0, p.y});
    runtime.scenes().Add("plan", [&](engine::Runtime& rt, engine::Scene&) {
        path = rt.CreateGameObject("Path")->AddComponent<engine::SplinePath>();
        path->points = points;
    });
    runtime.LoadSceneNow("plan");
    const Track track(*path);
    const float finishAt = track.Length() - kFinishBeforeEnd;
    engine::Random random(plan.seed);

    Json objects = frame.at("objects");
    if (plan.laneHint) {
        for (Json& object : objects)
            if (object.value("name", "") == "StartOnClick")
                object["children"].push_back(
                    {{"prefab", "ui/LaneHint"},
                     {"overrides",
                      {{"Panel/Dial", {{"components", {{"Slider", {{"value", *plan.laneHint}}}}}}}}}});
    }
    objects.push_back(levels::Ground(track, plan.theme, finishAt));
    Json pathPoints = Json::array();
    for (const glm::vec3& p : points) pathPoints.push_back(Json::array({p.x, 0, p.z}));
    objects.push_back(
        {{"name", "Path"}, {"components", Json::array({Json{{"SplinePath", {{"points", pathPoints}}}}})}});
    objects.push_back(Player(plan));
    objects.push_back(RunCamera(plan, cameraPitch));
    objects.push_back(levels::Trees(track, plan.theme, finishAt, random));
    Builder course{track, random};
    for (const levels::Item& item : plan.course) course.Add(item);
    for (Json& object : course.objects) objects.push_back(std::move(object));
    objects.push_back(Finish(plan, track.At(finishAt)));
    if (plan.tutorial) {
        objects.push_back({{"prefab", "gameplay/Gull"}});
        objects.push_back({{"prefab", "gameplay/DragHint"}});
    }
    return {{"objects", objects}};
}

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The run camera's pitch, as its prefab sets it: the finish camera keeps it.
float RunCameraPitch(const std::filesystem::path& prefab) {
    const Json json = Json::parse(Read(prefab));
    for (const Json& child : json.at("children"))
        if (child.value("prefab", "") == "gameplay/FinishCamera")
            return child.at("rotation").at(0).get<float>();
    throw std::runtime_error(prefab.string() + ": no finish camera among its children");
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const bool check = !args.empty() && args.front() == "--check";
    if (check) args.erase(args.begin());
    if (args.size() != 3) {
        std::cerr << "usage: make_levels [--check] PLANS_FOLDER FRAME_FILE SCENES_FOLDER\n";
        return 2;
    }
    const std::filesystem::path plans = args[0], frameFile = args[1], scenes = args[2];
    int differing = 0;
    try {
        const Json frame = Json::parse(Read(frameFile));
        const std::filesystem::path assets = std::filesystem::weakly_canonical(scenes).parent_path();
        const float pitch = RunCameraPitch(assets / "prefabs" / "gameplay" / "RunCamera.json");
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(plans))
            if (entry.path().extension() == ".json") files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const std::filesystem::path& file : files) {
            const Plan plan = levels::ReadPlan(file);
            const std::string text = engine::FormatJson(Scene(plan, frame, pitch));
            const std::filesystem::path scene = scenes / (plan.scene + ".json");
            if (check) {
                if (Read(scene) != text) {
                    std::cout << scene.string() << ": differs from its plan " << file.string() << "\n";
                    ++differing;
                }
                continue;
            }
            std::ofstream(scene, std::ios::binary | std::ios::trunc) << text;
            std::cout << scene.string() << "\n";
        }
    } catch (const std::exception& error) {
        std::cerr << "make_levels: " << error.what() << "\n";
        return 2;
    }
    if (differing > 0) std::cerr << "make levels writes them\n";
    return differing > 0 ? 1 : 0;
}

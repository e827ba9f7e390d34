/*
 * Checks the coin counter, the coins that fly to it and the follower of Bezier routes, all by
 * stepping frames by hand. The coin tests start a stream on the animator and then judge it by the
 * animator's active children, comparing canvas positions with the source and the counter icon. The
 * follower tests build their own routes, switch the follower on after the load and read its route,
 * parameter and position after the frames. The frame lengths passed in are 1/8 and 1/16 s, which a
 * float holds exactly, so expected frame numbers do not drift by rounding.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "ui/levelend/BezierFollower.h"
#include "ui/levelend/LevelEndFixture.h"

namespace {

using test_support::LevelEndFixture;

struct CoinDisplayTest : LevelEndFixture {
    // The coins on screen now: active children of the animator.
    std::vector<engine::ui::RectTransform*> Flying() {
        // Coins back in the pool may still be children of the animator, so only the active flag
        // tells the flying ones apart.
        std::vector<engine::ui::RectTransform*> coins;
        for (const auto& child : animator_->gameObject()->children())
            if (child->activeSelf()) coins.push_back(child->GetComponent<engine::ui::RectTransform>());
        return coins;
    }
    static bool At(const engine::ui::RectTransform* coin, const engine::ui::RectTransform& place) {
        // Compares pivots in canvas space, so the two may have different parents; half a unit is
        // allowed for rounding.
        return glm::distance(coin->CanvasPivot(), place.CanvasPivot()) < 0.5f;
    }
    // Per frame: how many coins fly, and how many of them sit on the target.
    std::vector<std::string> Watch(int frames, float dt) {
        // An entry of "2/1" means two active coins, one of which has arrived but not yet gone back
        // to the pool.
        std::vector<std::string> seen;
        for (int f = 0; f < frames; ++f) {
            Frames(1, dt);
            int landed = 0;
            for (auto* coin : Flying()) landed += At(coin, target());
            seen.push_back(std::to_string(Flying().size()) + "/" + std::to_string(landed));
        }
        return seen;
    }
};

TEST_F(CoinDisplayTest, TheCounterShowsTheCoinBalanceAndFollowsEveryChange) {
    // Stored before the level loads, so that the counter's first reading finds it.
    runtime.settings().SetInt("CoinAmount", 120);
    LoadLevel();
    EXPECT_EQ(coinsText_->text, "120") << "shown from the first frame";
    wallet().ChangeCurrency("Coin", 5);
    EXPECT_EQ(coinsText_->text, "125") << "at once, without waiting for coins";
    // Any change re-reads the coin balance: a gem change, and a change of nothing.
    runtime.settings().SetInt("CoinAmount", 7);
    wallet().ChangeCurrency("Gem", 2);
    EXPECT_EQ(coinsText_->text, "7");
    runtime.settings().SetInt("CoinAmount", 9);
    wallet().ChangeCurrency("Coin", 0);
    EXPECT_EQ(coinsText_->text, "9");
}

TEST_F(CoinDisplayTest, AStreamSendsItsCoinsOneAfterTheOtherAndEachGoesBackToThePoolWhenItLands) {
    LoadLevel();
    // A period of 0.25 s is two frames of 1/8 s and a life of 0.5 s is four.
    animator_->_spawnPeriod = 0.25f;
    animator_->_lifeTime = 0.5f;
    animator_->SpawnMovingCoins(*source_->transform(), *viewer_->CoinImage());
    ASSERT_EQ(Flying().size(), 1u);
    // The first coin is sent before any frame runs and is already gone in the fourth, just as the
    // third joins, so that entry is 2/0. The second leaves in frame 2, sits on the icon in frame 5
    // (2/1) and is gone in frame 6, when the fourth takes its place. The fifth leaves in frame 8,
    // lands in frame 11 and leaves the screen empty in frame 12.
    EXPECT_TRUE(At(Flying()[0], *source_)) << "the first coin leaves at once, from the source";
    // Frames of 1/8 s: a coin every two frames, five in all; each lands four frames after it left
    // (its tween starts with the frame it is made in) and is back in the pool in the frame after.
    EXPECT_EQ(Watch(13, 0.125f), (std::vector<std::string>{"1/0", "2/0", "2/0", "2/0", "2/1", "2/0", "2/1",
                                                           "2/0", "2/1", "1/0", "1/1", "0/0", "0/0"}));
}

TEST_F(CoinDisplayTest, CoinsFlyStraightFromTheSourceToTheCounterIcon) {
    LoadLevel();
    // With a single coin, the pointer taken below is the one followed through the whole flight.
    animator_->_coinsCount = 1;
    // Eight frames of 1/8 s: the loop watches seven of them and the eighth has to land the coin.
    animator_->_lifeTime = 1.0f;
    animator_->SpawnMovingCoins(*source_->transform(), *viewer_->CoinImage());
    engine::ui::RectTransform* coin = Flying().at(0);
    const glm::vec2 from = source_->CanvasPivot(), to = target().CanvasPivot();
    float last = 0;
    for (int f = 0; f < 7; ++f) {
        Frames(1, 0.125f);
        const glm::vec2 at = coin->CanvasPivot();
        // Projects the coin onto the line from source to target: 0 at the source, 1 at the target.
        // For a line of (10, 0) and a coin 5 along it, that is 50 / 100 = 0.5.
        const float along = glm::dot(at - from, to - from) / glm::dot(to - from, to - from);
        // The distance from the coin to its projection is how far it strays sideways.
        EXPECT_NEAR(glm::distance(from + along * (to - from), at), 0, 0.01f) << "on the line, frame " << f;
        EXPECT_GT(along, last) << "always closer, frame " << f;
        last = along;
    }
    Frames(1, 0.125f);
    EXPECT_TRUE(At(coin, target()));
}

TEST_F(CoinDisplayTest, StreamsRunSideBySideAndAnEmptyStreamSendsNothing) {
    LoadLevel();
    animator_->_spawnPeriod = 0.25f;
    animator_->SpawnMovingCoins(*source_->transform(), *viewer_->CoinImage());
    animator_->SpawnMovingCoins(*source_->transform(), *viewer_->CoinImage());
    EXPECT_EQ(Flying().size(), 2u);
    Frames(2, 0.125f);
    EXPECT_EQ(Flying().size(), 4u) << "both streams sent their second coin";
    // The fifth coin of each stream leaves 1 s after the first, and by now 2.75 s have passed, so
    // both streams have run out.
    Frames(20, 0.125f);
    EXPECT_TRUE(Flying().empty());

    animator_->_coinsCount = 0;
    animator_->SpawnMovingCoins(*source_->transform(), *viewer_->CoinImage());
    Frames(4, 0.125f);
    EXPECT_TRUE(Flying().empty());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(CoinDisplayTest, WithoutTheCoinPoolTheStreamEndsAtItsFirstCoin) {
    withCoinPool_ = false;
    LoadLevel();
    animator_->SpawnMovingCoins(*source_->transform(), *viewer_->CoinImage());
    Frames(10, 0.125f);
    EXPECT_TRUE(Flying().empty());
    // One message for the whole stream of five: it does not try again for the coins that remain.
    EXPECT_EQ(log.Count("Threse is no pool with pooltag == CoinUI"), 1);
}

// The follower, on a world object, over routes whose four children are the control points.
struct BezierFollowerTest : LevelEndFixture {
    Templates::UI::BezierFollower* follower = nullptr;
    std::vector<engine::Transform*> routes;

    // May be called more than once in a test; follower and routes then point into the newest
    // scene.
    void Build(std::vector<std::vector<glm::vec2>> curves, float speed) {
        routes.clear();
        LoadLevel([this, curves, speed](engine::Runtime& rt) {
            for (std::size_t r = 0; r < curves.size(); ++r) {
                engine::GameObject* route = rt.CreateGameObject("Route" + std::to_string(r));
                // The points lie at z = 5 while the follower is expected at z = 0, which shows
                // that it takes only x and y from them.
                for (glm::vec2 p : curves[r])
                    rt.CreateGameObject("P", route)->transform()->SetPosition({p, 5});
                routes.push_back(route->transform());
            }
            engine::GameObject* bird = rt.CreateGameObject("Bird");
            // Kept inactive while speed and routes are filled in and the scene loads, so the curve
            // starts in the first frame that the test steps.
            bird->SetActive(false);
            follower = bird->AddComponent<Templates::UI::BezierFollower>();
            follower->speed = speed;
            for (engine::Transform* route : routes) follower->routes.emplace_back(route);
        });
        // From here on, in the tests' own frames.
        follower->gameObject()->SetActive(true);
    }
    glm::vec3 Position() const { return follower->transform()->position(); }
};

TEST_F(BezierFollowerTest, TheFollowerRunsItsRoutesInOrderForEver) {
    Build({{{0, 0}, {0, 4}, {4, 4}, {4, 0}},
           {{4, 0}, {4, -4}, {0, -4}, {0, 0}},
           {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
          2);
    // Speed 2 in frames of 1/16 s: a curve takes eight frames.
    std::vector<int> routeOf;
    // The parameter grows by 2 / 16 = 0.125 a frame. After four frames it is 0.5, where the curve
    // is (p0 + 3 p1 + 3 p2 + p3) / 8: x = (12 + 4) / 8 = 2 and y = (12 + 12) / 8 = 3.
    for (int f = 0; f < 48; ++f) {
        Frames(1, 1.0f / 16);
        routeOf.push_back(follower->currentRouteIndex);
        if (f == 3) {
            EXPECT_EQ(follower->tParam, 0.5f);
            EXPECT_EQ(Position(), glm::vec3(2, 3, 0)) << "the curve's middle, in the x–y plane at z = 0";
        }
    }
    std::vector<int> expected;
    // Three routes, twice round, eight frames each: the 48 frames stepped above.
    for (int r : {0, 1, 2, 0, 1, 2}) expected.insert(expected.end(), 8, r);
    EXPECT_EQ(routeOf, expected);
}

TEST_F(BezierFollowerTest, ASingleRouteRunsAgainFromItsStart) {
    Build({{{0, 0}, {0, 2}, {2, 2}, {2, 0}}}, 2);
    std::vector<float> xs;
    for (int f = 0; f < 20; ++f) {
        Frames(1, 1.0f / 16);
        xs.push_back(Position().x);
    }
    // Back at the start of the curve each time round, after running its length.
    EXPECT_LT(xs[0], 0.1f);
    // One frame into the curve the parameter is 1/8 and x about 0.086; after eight it is 1 and x
    // is 2. The ninth frame gives 0.086 again, so no frame is lost between rounds.
    EXPECT_GT(xs[7], 1.9f);
    EXPECT_LT(xs[8], 0.1f);
    EXPECT_GT(xs[15], 1.9f);
    EXPECT_LT(xs[16], 0.1f);
}

TEST_F(BezierFollowerTest, DisablingStopsTheFollowerAndEnablingGoesOnFromTheSameRoute) {
    Build({{{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {{5, 5}, {5, 6}, {6, 6}, {6, 5}}}, 2);
    // Eight frames finish the first route and four more reach the middle of the second.
    Frames(12, 1.0f / 16);
    ASSERT_EQ(follower->currentRouteIndex, 1);
    follower->gameObject()->SetActive(false);
    const glm::vec3 stopped = Position();
    Frames(12, 1.0f / 16);
    EXPECT_EQ(Position(), stopped);
    follower->gameObject()->SetActive(true);
    // Two frames from a fresh start give 0.25; going on from the middle would give 0.75.
    Frames(2, 1.0f / 16);
    EXPECT_EQ(follower->currentRouteIndex, 1);
    EXPECT_LT(follower->tParam, 0.3f) << "the curve starts again";
    // The first route has no x above 1, so this also shows that the object is on the second.
    EXPECT_GT(Position().x, 4.9f);
}

TEST_F(BezierFollowerTest, WithoutUsableRoutesTheObjectStaysWhereItIs) {
    Build({}, 2);
    // Placed after the follower was switched on, so any step it took would overwrite this
    // position.
    follower->transform()->SetPosition({1, 2, 3});
    Frames(10, 1.0f / 16);
    EXPECT_EQ(Position(), glm::vec3(1, 2, 3));

    Build({{{0, 0}, {0, 1}}}, 2);
    follower->transform()->SetPosition({1, 2, 3});
    Frames(10, 1.0f / 16);
    EXPECT_EQ(Position(), glm::vec3(1, 2, 3));
    // The log covers both halves of the test, so the empty route list must have raised no error
    // either.
    EXPECT_EQ(Errors().size(), 1u) << "a route without its four points is reported once";
}

}  // namespace

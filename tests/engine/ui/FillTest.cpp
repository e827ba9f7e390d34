/*
 * Checks how much of an image a fill setting shows, both as a yes or no answer for a point and as
 * the triangle fan that is drawn. Image supplies the settings, with its amount held between 0 and
 * 1. FillCovers is first checked against points worked out by hand, and then serves as the
 * reference for BuildFillFan over a grid of points. Points are given in image units from 0 to 1,
 * with y pointing up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string_view>

#include "engine/ui/Fill.h"
#include "engine/ui/Image.h"

namespace {

using engine::ui::BuildFillFan;
using engine::ui::FillCovers;
using engine::ui::FillMethod;
using engine::ui::FillSettings;

TEST(ImageFill, AmountIsKeptInsideZeroToOne) {
    struct Case {
        float set;
        float expected;
    } cases[] = {{-0.5f, 0},
                 {0, 0},
                 {0.25f, 0.25f},
                 {1, 1},
                 {1.75f, 1},
                 {std::numeric_limits<float>::infinity(), 1},
                 {-std::numeric_limits<float>::infinity(), 0}};
    // A new image for each case keeps an earlier amount from hiding a call that had no effect.
    for (const Case& c : cases) {
        engine::ui::Image image;
        image.SetFillAmount(c.set);
        EXPECT_FLOAT_EQ(image.fillAmount(), c.expected) << "set " << c.set;
    }
    engine::ui::Image image;
    image.SetFillAmount(0.4f);
    // NaN compares false with both limits, so an ordinary range check would not catch it. The
    // amount set just before has to survive.
    image.SetFillAmount(std::nanf(""));
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.4f) << "a NaN leaves the fill as it was";
}

// Sets one named float field, as a file reader does.
struct SetFloatField {
    const char* name;
    float value;
    // Taken for float members: when this overload and the template match equally well, C++ prefers
    // the one that is not a template. Only the field with the wanted name is changed.
    void operator()(std::string_view field, float& target) {
        if (field == name) target = value;
    }
    // Accepts fields of other types and ignores them, so the visitor compiles for whatever members
    // Fields passes in.
    template <class F>
    void operator()(std::string_view, F&) {}
};

TEST(ImageFill, AnAmountFromAFileOutsideZeroToOneReadsClamped) {
    engine::ui::Image image;
    SetFloatField set{"fillAmount", 3};
    // The visitor writes 3 straight into the member without going through SetFillAmount. The limit
    // must therefore hold on reading too, both in fillAmount and in the settings from Fill.
    image.Fields(set);
    EXPECT_FLOAT_EQ(image.fillAmount(), 1);
    EXPECT_FLOAT_EQ(image.Fill().amount, 1);
}

TEST(ImageFill, ASimpleImageDrawsWhole) {
    engine::ui::Image image;
    image.fillMethod = FillMethod::Radial360;
    image.SetFillAmount(0.1f);
    // The image's type has not been set to Filled yet, so the method and the amount of 0.1 have no
    // effect and the far corner is covered.
    EXPECT_TRUE(FillCovers(image.Fill(), {0.9f, 0.9f}));
    image.type = engine::ui::ImageType::Filled;
    // Switching the type puts the stored settings into force. A tenth of a turn does not reach the
    // upper right corner.
    EXPECT_FALSE(FillCovers(image.Fill(), {0.9f, 0.9f}));
}

// The meaning of the origin number depends on the method. 0 is left for Horizontal, bottom for
// Vertical, Radial180 and Radial360, and the bottom left corner for Radial90. 1 is right for
// Horizontal, top for Vertical and left for Radial180, while 2 is the top for Radial360 and the
// top right corner for Radial90.
TEST(ImageFill, CoverageByMethodOriginAndDirection) {
    struct Case {
        FillSettings fill;
        glm::vec2 point;
        bool covered;
        const char* what;
    } cases[] = {
        {{FillMethod::Horizontal, 0, 0.3f, true}, {0.2f, 0.5f}, true, "left origin covers the left"},
        {{FillMethod::Horizontal, 0, 0.3f, true}, {0.8f, 0.5f}, false, "left origin leaves the right"},
        {{FillMethod::Horizontal, 1, 0.3f, true}, {0.8f, 0.5f}, true, "right origin fills from the right"},
        {{FillMethod::Horizontal, 1, 0.3f, true}, {0.2f, 0.5f}, false, "right origin leaves the left"},
        {{FillMethod::Vertical, 0, 0.5f, true}, {0.5f, 0.4f}, true, "bottom origin"},
        {{FillMethod::Vertical, 1, 0.5f, true}, {0.5f, 0.4f}, false, "top origin leaves the bottom"},
        {{FillMethod::Horizontal, 0, 0, true}, {0, 0.5f}, false, "empty fill shows nothing"},
        // 360 from the bottom: a quarter clockwise sweeps over the lower left, counter-clockwise the lower
        // right.
        {{FillMethod::Radial360, 0, 0.25f, true}, {0.2f, 0.2f}, true, "360 clockwise quarter, lower left"},
        {{FillMethod::Radial360, 0, 0.25f, true}, {0.8f, 0.2f}, false, "360 clockwise quarter, lower right"},
        {{FillMethod::Radial360, 0, 0.25f, false}, {0.8f, 0.2f}, true, "360 counter-clockwise, lower right"},
        {{FillMethod::Radial360, 0, 0.25f, false}, {0.2f, 0.2f}, false, "360 counter-clockwise, lower left"},
        {{FillMethod::Radial360, 2, 0.5f, true},
         {0.9f, 0.5f},
         true,
         "360 from the top, half clockwise: right"},
        {{FillMethod::Radial360, 2, 0.5f, true},
         {0.1f, 0.5f},
         false,
         "360 from the top, half clockwise: left"},
        {{FillMethod::Radial360, 0, 0.99f, true},
         {0.51f, 0.01f},
         false,
         "just short of full: the start's far side"},
        {{FillMethod::Radial360, 0, 1, true}, {0.51f, 0.01f}, true, "full"},
        // 180 from the bottom edge: clockwise starts pointing left.
        {{FillMethod::Radial180, 0, 0.5f, true}, {0.1f, 0.5f}, true, "180 bottom clockwise, left half"},
        {{FillMethod::Radial180, 0, 0.5f, true}, {0.9f, 0.5f}, false, "180 bottom clockwise, right half"},
        {{FillMethod::Radial180, 0, 0.5f, false},
         {0.9f, 0.5f},
         true,
         "180 bottom counter-clockwise, right half"},
        {{FillMethod::Radial180, 1, 0.5f, true}, {0.5f, 0.9f}, true, "180 left clockwise, upper half"},
        {{FillMethod::Radial180, 1, 0.5f, true}, {0.5f, 0.1f}, false, "180 left clockwise, lower half"},
        // 90 from the bottom left corner: clockwise starts up the left edge.
        {{FillMethod::Radial90, 0, 0.5f, true},
         {0.2f, 0.8f},
         true,
         "90 bottom left clockwise, near the left edge"},
        {{FillMethod::Radial90, 0, 0.5f, true},
         {0.8f, 0.2f},
         false,
         "90 bottom left clockwise, near the bottom"},
        {{FillMethod::Radial90, 0, 0.5f, false}, {0.8f, 0.2f}, true, "90 bottom left counter-clockwise"},
        {{FillMethod::Radial90, 2, 0.5f, true},
         {0.8f, 0.2f},
         true,
         "90 top right clockwise, down the right edge"},
        {{FillMethod::Radial90, 2, 0.5f, true}, {0.2f, 0.8f}, false, "90 top right clockwise, along the top"},
        {{FillMethod::Radial90, 0, 0.5f, true}, {1.2f, 0.5f}, false, "outside the image"},
    };
    for (const Case& c : cases) EXPECT_EQ(FillCovers(c.fill, c.point), c.covered) << c.what;
}

// The fan the renderer draws must cover exactly what FillCovers says.
TEST(ImageFill, FanMatchesCoverage) {
    // Tests the point against each triangle made of the centre and two neighbouring rim points.
    auto inFan = [](const engine::ui::FillFan& fan, glm::vec2 p) {
        auto cross = [](glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; };
        // Written as i + 1 < size so that an empty rim gives no rounds; size() - 1 would wrap
        // around to a huge number.
        for (std::size_t i = 0; i + 1 < fan.rim.size(); ++i) {
            const glm::vec2 a = fan.centre, b = fan.rim[i], c = fan.rim[i + 1];
            // The sign of each cross product tells on which side of an edge the point lies.
            const float d1 = cross(b - a, p - a), d2 = cross(c - b, p - b), d3 = cross(a - c, p - c);
            // A point is inside when the signs do not disagree. This works for triangles wound
            // either way, which matters because fills run in both directions, and a point on an
            // edge counts as inside.
            const bool hasNeg = d1 < 0 || d2 < 0 || d3<0, hasPos = d1> 0 || d2 > 0 || d3 > 0;
            if (!(hasNeg && hasPos)) return true;
        }
        return false;
    };
    // Five methods, four origins, two directions and seven amounts make 280 fills.
    for (FillMethod method : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial90,
                              FillMethod::Radial180, FillMethod::Radial360}) {
        for (int origin = 0; origin < 4; ++origin) {
            for (bool clockwise : {true, false}) {
                for (float amount : {0.0f, 0.1f, 0.3f, 0.5f, 0.62f, 0.9f, 1.0f}) {
                    const FillSettings fill{method, origin, amount, clockwise};
                    const auto fan = BuildFillFan(fill);
                    // An empty fill has no rim at all, rather than a fan of zero area.
                    EXPECT_EQ(fan.rim.empty(), amount == 0);
                    // Sample points away from the sweep's edges, where rounding decides.
                    auto nearEdge = [&](glm::vec2 p) {
                        // A point is near an edge when a step of 0.004 in one of four directions
                        // changes the answer. Such points are skipped, since the fan and
                        // FillCovers may round differently there.
                        const bool here = FillCovers(fill, p);
                        for (glm::vec2 d : {glm::vec2(0.004f, 0), glm::vec2(-0.004f, 0), glm::vec2(0, 0.004f),
                                            glm::vec2(0, -0.004f)})
                            if (FillCovers(fill, p + d) != here) return true;
                        return false;
                    };
                    // Sixteen samples from 0.03 to 0.9675 in each direction. The odd start keeps
                    // them off the image's border and off its middle lines at 0.5.
                    for (float x = 0.03f; x < 1; x += 0.0625f) {
                        for (float y = 0.03f; y < 1; y += 0.0625f) {
                            if (nearEdge({x, y})) continue;
                            // ASSERT rather than EXPECT stops at the first mismatch, so a wrong
                            // fan does not report hundreds of points.
                            ASSERT_EQ(inFan(fan, {x, y}), FillCovers(fill, {x, y}))
                                << "method " << int(method) << " origin " << origin << " clockwise "
                                << clockwise << " amount " << amount << " at " << x << "," << y;
                        }
                    }
                }
            }
        }
    }
}

TEST(ImageFill, RadialFanEndsOnTheEdgesTheSweepReaches) {
    // A clockwise quarter of a 360 fill from the bottom: bottom middle, bottom left corner, left middle.
    const auto fan = BuildFillFan({FillMethod::Radial360, 0, 0.25f, true});
    // The corner has to be a rim point of its own. With just the two ends of the sweep, the fan
    // would be one triangle that cuts off the bottom left corner.
    ASSERT_EQ(fan.rim.size(), 3u);
    EXPECT_NEAR(fan.rim[0].x, 0.5f, 1e-5f);
    EXPECT_NEAR(fan.rim[0].y, 0.0f, 1e-5f);
    EXPECT_NEAR(fan.rim[1].x, 0.0f, 1e-5f);
    EXPECT_NEAR(fan.rim[1].y, 0.0f, 1e-5f);
    EXPECT_NEAR(fan.rim[2].x, 0.0f, 1e-5f);
    EXPECT_NEAR(fan.rim[2].y, 0.5f, 1e-5f);
}

}  // namespace

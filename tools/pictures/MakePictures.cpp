// make_pictures: draws the game's generated pictures (coin, dial, needle, item icons, …) and writes
// them as PNGs under the pictures folder given on the command line:
//   build/make_pictures assets/pictures
// Shapes are signed distance functions in pixels, anti-aliased over one pixel and painted in order.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace {

using glm::vec2;
using glm::vec4;
using Shape = std::function<float(vec2)>;  // signed distance in pixels, negative inside
using Paint = std::function<vec4(vec2)>;   // straight-alpha colour at a point

constexpr float kPi = 3.14159265358979f;

// Unpacks 0xRRGGBB into channels from 0 to 1: 0xF5A623 gives 245, 166 and 35 over 255. Alpha is a
// separate argument, so bits above the lowest 24 are dropped.
vec4 Hex(unsigned rgb, float alpha = 1) {
    return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
}

Paint Solid(vec4 colour) {
    return [colour](vec2) { return colour; };
}
// From `top` at y0 to `bottom` at y1.
Paint Vertical(vec4 top, vec4 bottom, float y0, float y1) {
    // The clamp holds the end colours outside the range. With y0 = 12 and y1 = 112, y = 62 is an
    // even mix and everything above 12 is plain `top`. y0 and y1 must differ, because their
    // difference is the divisor.
    return [=](vec2 p) { return glm::mix(top, bottom, std::clamp((p.y - y0) / (y1 - y0), 0.0f, 1.0f)); };
}

// --- shapes ---------------------------------------------------------------------------------------

Shape Circle(vec2 c, float r) {
    return [=](vec2 p) { return glm::length(p - c) - r; };
}
Shape Ellipse(vec2 c, vec2 radii) {
    // Distance scaled by the smaller radius: close enough for edges one pixel wide.
    return [=](vec2 p) {
        // Dividing by the radii turns the ellipse into a unit circle, so the zero line is exact
        // and only distances away from it are scaled. For radii 54 and 24, growing by 5 adds 5
        // pixels vertically but about 11 horizontally.
        const vec2 q = (p - c) / radii;
        return (glm::length(q) - 1) * std::min(radii.x, radii.y);
    };
}
Shape Box(vec2 c, vec2 half, float radius = 0) {
    return [=](vec2 p) {
        // `half` is the outer half size with the rounding included: the core shrinks by `radius`
        // here and the subtraction at the end gives it back. Keep `radius` no larger than the
        // smaller half size. Half {52, 38} with radius 14 has a 38 by 24 core.
        const vec2 q = glm::abs(p - c) - half + radius;
        // The first term is the distance outside the core and is zero within it; the second is the
        // negative depth inside and is zero outside.
        return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
    };
}
Shape Segment(vec2 a, vec2 b, float r) {
    return [=](vec2 p) {
        const vec2 pa = p - a, ba = b - a;
        // h is how far along a→b the nearest point lies. Clamping it to the end points gives the
        // line round caps. a and b must differ, or this divides by zero.
        const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
        return glm::length(pa - ba * h) - r;
    };
}
// Needs at least one vertex, and no two neighbours equal, since each edge's squared length is a
// divisor. The last vertex joins the first. Concave outlines such as stars work, in either
// winding.
Shape Polygon(std::vector<vec2> v) {
    return [v = std::move(v)](vec2 p) {
        // d stays a squared distance through the loop, so a single square root at the end is
        // enough.
        float d = glm::dot(p - v[0], p - v[0]);
        float s = 1;
        for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
            const vec2 e = v[j] - v[i], w = p - v[i];
            const vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
            d = std::min(d, glm::dot(b, b));
            // Counts the edges crossed by a horizontal ray from p; each crossing flips the sign,
            // and an odd count means inside. One end is tested with >= and the other with <, so a
            // ray through a shared vertex isn't counted twice.
            const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
        }
        return s * std::sqrt(d);
    };
}
std::vector<vec2> StarPoints(vec2 c, float outer, float inner, int points, float turn = 0) {
    std::vector<vec2> v;
    for (int i = 0; i < points * 2; ++i) {
        // Vertices are kPi / points apart, so five points give ten vertices at 36° steps. Since y
        // grows downwards, subtracting kPi / 2 puts the first outer tip straight up.
        const float a = turn + kPi * static_cast<float>(i) / static_cast<float>(points) - kPi / 2;
        const float r = i % 2 == 0 ? outer : inner;
        v.push_back(c + r * vec2(std::cos(a), std::sin(a)));
    }
    return v;
}
Shape Union(Shape a, Shape b) {
    // The operands are captured by value, here and in the combinators below, so a shape built from
    // temporaries can outlive them.
    return [=](vec2 p) { return std::min(a(p), b(p)); };
}
Shape Subtract(Shape a, Shape b) {
    // Negating b swaps its inside and outside, so what remains is inside a and outside b.
    return [=](vec2 p) { return std::max(a(p), -b(p)); };
}
Shape Intersect(Shape a, Shape b) {
    return [=](vec2 p) { return std::max(a(p), b(p)); };
}
Shape Grow(Shape a, float by) {
    // Positive `by` widens the shape. The pictures fill a grown copy in a dark colour first and
    // the shape itself over it, which leaves an outline `by` pixels wide where the distances are
    // true.
    return [=](vec2 p) { return a(p) - by; };
}
Shape Ring(vec2 c, float r, float width) {
    // `width` is the whole band, centred on r: radius 40 with width 5 covers 37.5 to 42.5.
    return [=](vec2 p) { return std::abs(glm::length(p - c) - r) - width / 2; };
}
// Points whose direction from c lies between two angles, in degrees from straight up, clockwise.
Shape Sector(vec2 c, float fromDegrees, float toDegrees) {
    return [=](vec2 p) {
        const vec2 d = p - c;
        // Swapping the arguments and negating y puts 0° straight up and 90° to the right. The
        // result lies between -180 and 180, so a sector must not run across straight down.
        const float a = std::atan2(d.x, -d.y) * 180 / kPi;
        const float mid = (fromDegrees + toDegrees) / 2, half = (toDegrees - fromDegrees) / 2;
        // Approximate distance to the two bounding rays, enough for a one-pixel edge.
        const float off = std::abs(a - mid) - half;
        // Turns the angle past the nearer ray into arc length: at radius 40 one degree is about
        // 0.7 pixels. The lower limit of 1 keeps the scale from shrinking to nothing at c.
        return off * kPi / 180 * std::max(glm::length(d), 1.0f);
    };
}

// --- the picture --------------------------------------------------------------------------------

class Picture {
  public:
    Picture(int width, int height)
        : w_(width), h_(height), pixels_(static_cast<std::size_t>(width * height)) {}

    // Composites the painted shape over what is already there, so the order of calls is the
    // stacking order and later fills cover earlier ones.
    void Fill(const Shape& shape, const Paint& paint) {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                // Samples at the pixel's centre, so an edge on a whole coordinate falls between
                // two pixels and stays sharp.
                const vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                // A centre exactly on the edge is half covered, one 0.2 pixels inside gets 0.7,
                // and one half a pixel or more outside is skipped.
                const float coverage = std::clamp(0.5f - shape(p), 0.0f, 1.0f);
                if (coverage <= 0) continue;
                vec4 src = paint(p);
                src.a *= coverage;
                vec4& dst = pixels_[static_cast<std::size_t>(y * w_ + x)];
                const float a = src.a + dst.a * (1 - src.a);
                // Colours are stored unmultiplied, so the weighted sum is divided by the new
                // alpha. White at half coverage over an empty pixel thus stays white with alpha
                // 0.5 instead of turning grey. The test on a avoids 0 / 0 when both alphas are
                // zero.
                const glm::vec3 rgb =
                    a > 0 ? (glm::vec3(src) * src.a + glm::vec3(dst) * dst.a * (1 - src.a)) / a
                          : glm::vec3(0);
                dst = vec4(rgb, a);
            }
    }
    void Fill(const Shape& shape, vec4 colour) { Fill(shape, Solid(colour)); }
    // The shape with a soft dark copy below it, for pictures that sit on busy backgrounds.
    void Shadow(const Shape& shape, vec2 offset, float alpha = 0.25f) {
        // Sampling at p - offset moves the copy by +offset. Call this before filling the subject,
        // or the shadow lands on top of it.
        Fill([=](vec2 p) { return shape(p - offset); }, vec4(0, 0, 0, alpha));
    }

    bool Write(const std::filesystem::path& file) const {
        std::vector<unsigned char> bytes;
        // Four bytes a pixel, row by row from the top without padding, which is why the stride
        // passed below is w_ * 4.
        bytes.reserve(pixels_.size() * 4);
        for (const vec4& c : pixels_)
            for (int i = 0; i < 4; ++i)
                bytes.push_back(static_cast<unsigned char>(std::lround(std::clamp(c[i], 0.0f, 1.0f) * 255)));
        // The PNG writer only opens the file, so its folder has to exist first.
        std::filesystem::create_directories(file.parent_path());
        return stbi_write_png(file.string().c_str(), w_, h_, 4, bytes.data(), w_ * 4) != 0;
    }

  private:
    int w_, h_;
    std::vector<vec4> pixels_;
};

// --- the game's pictures --------------------------------------------------------------------------

// Every icon is 128 × 128 with its subject centred; the palette follows the game's flat look.
constexpr int kIcon = 128;
const vec2 kMiddle(64, 64);

Picture Coin() {
    Picture p(kIcon, kIcon);
    p.Shadow(Circle(kMiddle, 56), {0, 5}, 0.22f);
    p.Fill(Circle(kMiddle, 56), Hex(0xC8860F));
    // The face is 4 pixels smaller than the rim and sits 3 higher, so the rim shows 1 pixel at the
    // top and 7 at the bottom, like a thick edge.
    p.Fill(Circle(kMiddle - vec2(0, 3), 52), Vertical(Hex(0xFFE066), Hex(0xF5A623), 12, 112));
    p.Fill(Ring(kMiddle - vec2(0, 3), 40, 5), Hex(0xD98E14));
    const Shape star = Polygon(StarPoints(kMiddle - vec2(0, 3), 27, 12, 5));
    // A darker star 2 pixels lower, painted before the bright one so that just its lower edge
    // shows. Capturing by reference is fine because Fill is done with the shape when it returns.
    p.Fill([&](vec2 q) { return star(q - vec2(0, 2)); }, Hex(0xC8860F, 0.8f));
    p.Fill(star, Hex(0xFFF4C2));
    // A gleam on the upper left.
    p.Fill(Intersect(Ring(kMiddle - vec2(0, 3), 46, 5), Sector(kMiddle - vec2(0, 3), -75, -20)),
           Hex(0xFFFFFF, 0.7f));
    return p;
}

// White, so the image colour tints it: a rounded screen with a play triangle cut out.
Picture Video() {
    Picture p(kIcon, kIcon);
    const Shape screen = Box(kMiddle, {52, 38}, 14);
    // The corners average to x = 64, so the triangle looks centred although its box reaches from
    // 52 to 88.
    const Shape play = Polygon({{52, 42}, {52, 86}, {88, 64}});
    // The triangle is subtracted, not painted, so the background shows through it whatever the
    // tint.
    p.Fill(Subtract(screen, Grow(play, 2)), Hex(0xFFFFFF));
    return p;
}

// A ring of dots fading round, white: turned while a video loads.
Picture Spinner() {
    Picture p(kIcon, kIcon);
    // Dots start at the top and go clockwise in 36° steps, growing from radius 5 to 10.4 while
    // alpha rises from 0.15 to 0.915.
    for (int i = 0; i < 10; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 10;
        const vec2 c = kMiddle + 44.0f * vec2(std::sin(a), -std::cos(a));
        p.Fill(Circle(c, 5.0f + static_cast<float>(i) * 0.6f),
               Hex(0xFFFFFF, 0.15f + 0.085f * static_cast<float>(i)));
    }
    return p;
}

// White speakers for the HUD's sound switch: with sound waves, and crossed out.
Shape Speaker() {
    // The box ends at x = 48 and the cone starts at 40; the overlap joins them without a seam.
    return Union(Box({34, 64}, {14, 16}, 3), Polygon({{40, 48}, {66, 24}, {66, 104}, {40, 80}}));
}
Shape Arc(float radius) {
    // 90° is to the right, so 50 to 130 opens the wave towards the right, level with the speaker.
    // A radius of 22 covers 18 to 26.
    return Intersect(Ring({60, 64}, radius, 8), Sector({60, 64}, 50, 130));
}

Picture SoundOn() {
    Picture p(kIcon, kIcon);
    p.Fill(Speaker(), Hex(0xFFFFFF));
    p.Fill(Arc(22), Hex(0xFFFFFF));
    p.Fill(Arc(40), Hex(0xFFFFFF));
    return p;
}

Picture SoundOff() {
    Picture p(kIcon, kIcon);
    p.Fill(Speaker(), Hex(0xFFFFFF));
    p.Fill(Segment({80, 46}, {112, 82}, 5), Hex(0xFFFFFF));
    p.Fill(Segment({80, 82}, {112, 46}, 5), Hex(0xFFFFFF));
    return p;
}

// The multiplier dial: a half ring whose zones match the multiplier zones of a needle swinging
// ±90°: x5 within 25° of straight up, x4 to 50°, x3 to 70°, x2 beyond. Labels are texts on top.
constexpr int kDialWidth = 640, kDialHeight = 340;
Picture Dial() {
    Picture p(kDialWidth, kDialHeight);
    // The centre is 15 pixels above the bottom edge. With outer radius 310 the band spans x 10 to
    // 630 and its top is at y = 15, leaving room for the 6 pixel outline.
    const vec2 c(320, 325);
    const float outer = 310, inner = 120;
    const Shape band = Subtract(Circle(c, outer), Circle(c, inner));
    // Wider than the picture, so it cuts just along y = 326, a pixel below the centre, and makes
    // the flat bottom of the half ring.
    const Shape upper = Box({320, 160}, {330, 166});
    p.Shadow(Intersect(band, upper), {0, 6}, 0.25f);
    // The band grows before the cut, so the outline follows the curves but doesn't extend below
    // the flat bottom.
    p.Fill(Intersect(Grow(band, 6), upper), Hex(0x20243A));
    // Angles use Sector's convention. Each zone starts where the previous one ends; a gap would
    // show the dark outline fill beneath.
    struct Zone {
        float from, to;
        unsigned colour;
    } zones[] = {{-90, -70, 0xFF6B6B}, {-70, -50, 0xFF9F43}, {-50, -25, 0xFFD23F}, {-25, 25, 0x43D17A},
                 {25, 50, 0xFFD23F},   {50, 70, 0xFF9F43},   {70, 90, 0xFF6B6B}};
    for (const Zone& z : zones) {
        const vec4 colour = Hex(z.colour);
        p.Fill(Intersect(Intersect(band, Sector(c, z.from, z.to)), upper),
               Vertical(glm::mix(colour, vec4(1), 0.25f), colour, 0, 330));
    }
    // Thin dark lines between the zones.
    for (float edge : {-70.f, -50.f, -25.f, 25.f, 50.f, 70.f}) {
        // These edges repeat the inner borders of the zones above, so the two lists must change
        // together. The direction matches Sector: -70° gives about (-0.94, -0.34), left and
        // slightly up.
        const float a = edge * kPi / 180;
        const vec2 d(std::sin(a), -std::cos(a));
        p.Fill(Segment(c + d * inner, c + d * outer, 2.5f), Hex(0x20243A));
    }
    // A lighter inner edge.
    p.Fill(Intersect(Ring(c, inner + 10, 6), upper), Hex(0xFFFFFF, 0.35f));
    return p;
}

// The needle, pointing up, its turning point at the middle of the round foot (pivot 0.5, 0.125).
constexpr int kNeedleWidth = 64, kNeedleHeight = 256;
Picture Needle() {
    Picture p(kNeedleWidth, kNeedleHeight);
    // The pivot counts from the bottom: 1 - 224 / 256 = 0.125. Moving the foot means changing the
    // pivot wherever the needle is placed.
    const vec2 foot(32, 224);
    // Radius 27 plus the 4 pixel outline reaches x 1 to 63 and y 255, which just fits the picture.
    const Shape blade = Union(Polygon({{32, 12}, {52, 214}, {12, 214}}), Circle(foot, 27));
    p.Shadow(blade, {3, 5}, 0.35f);
    p.Fill(Grow(blade, 4), Hex(0x20243A));
    p.Fill(blade, Vertical(Hex(0xFFFFFF), Hex(0xDDE3F0), 12, 250));
    p.Fill(Circle(foot, 14), Hex(0x20243A));
    p.Fill(Circle(foot, 9), Hex(0xFFD23F));
    return p;
}

// Colour items: a drop of paint of the colour, with a gleam.
Shape Drop() {
    // At y = 62 the circle is about 33 pixels wide on each side, so the triangle's base corners,
    // 32 out, lie inside it and leave no step.
    return Union(Circle({64, 76}, 36), Polygon({{64, 10}, {96, 62}, {32, 62}}));
}
// `paint` is evaluated in picture pixels, not relative to the drop, which spans y 10 to 112.
// `shade` colours the outline.
Picture PaintDrop(const Paint& paint, unsigned shade) {
    Picture p(kIcon, kIcon);
    const Shape drop = Drop();
    p.Shadow(drop, {0, 5});
    p.Fill(Grow(drop, 4), Hex(shade));
    p.Fill(drop, paint);
    p.Fill(Intersect(Ring({64, 76}, 24, 7), Sector({64, 76}, -80, -20)), Hex(0xFFFFFF, 0.6f));
    return p;
}
Picture ColourDrop(unsigned colour, unsigned shade) {
    return PaintDrop(Vertical(glm::mix(Hex(colour), vec4(1), 0.2f), Hex(colour), 20, 112), shade);
}
// The creature's own colours: the drop halved between the fish's orange and the crocodile's green.
Picture NaturalDrop() {
    const Paint fish = Vertical(Hex(0xFFB25C), Hex(0xF27A12), 20, 112);
    const Paint crocodile = Vertical(Hex(0x7CC46A), Hex(0x3F8C34), 20, 112);
    // Pixel centres are at halves, so the split falls cleanly between columns 63 and 64.
    return PaintDrop([=](vec2 q) { return q.x < 64 ? fish(q) : crocodile(q); }, 0x4A4A2A);
}
Picture RainbowDrop() {
    const unsigned bands[] = {0xFF5A5A, 0xFF9F43, 0xFFD23F, 0x43D17A, 0x4D9DFF, 0x9B6CF0};
    return PaintDrop(
        [bands](vec2 q) {
            // Bands are 17 pixels high from y = 14: y = 40 gives 26 / 17, band 1. The clamp keeps
            // the index inside the six colours for points above or below.
            const int i = std::clamp(static_cast<int>((q.y - 14) / 17), 0, 5);
            return Hex(bands[i]);
        },
        0x5A4A8A);
}

Picture TopHat() {
    Picture p(kIcon, kIcon);
    const Shape hat = Union(Box({64, 58}, {28, 36}, 4), Box({64, 96}, {52, 8}, 8));
    p.Shadow(hat, {0, 5});
    p.Fill(Grow(hat, 3), Hex(0x111320));
    p.Fill(hat, Vertical(Hex(0x3A3F5C), Hex(0x23263A), 20, 104));
    p.Fill(Box({64, 80}, {28, 7}), Hex(0xE0413F));
    p.Fill(Box({46, 52}, {4, 22}, 4), Hex(0xFFFFFF, 0.18f));
    return p;
}

Picture VikingHelmet() {
    Picture p(kIcon, kIcon);
    // A circle minus a circle shifted up and inwards leaves a crescent. The right horn mirrors
    // this one about x = 64.
    const Shape hornL = Subtract(Circle({40, 58}, 34), Circle({52, 44}, 32));
    const Shape hornR = Subtract(Circle({88, 58}, 34), Circle({76, 44}, 32));
    // Keeps the parts above y = 76. The dome is painted later and covers the roots of the horns.
    const Shape horns = Intersect(Union(hornL, hornR), Box({64, 40}, {64, 36}));
    const Shape dome = Intersect(Circle({64, 86}, 38), Box({64, 70}, {40, 32}));
    p.Shadow(Union(horns, dome), {0, 5});
    p.Fill(Grow(horns, 3), Hex(0x8A6A3A));
    p.Fill(horns, Vertical(Hex(0xFFF6E0), Hex(0xE8D4A8), 10, 70));
    p.Fill(Grow(dome, 3), Hex(0x3E4458));
    p.Fill(dome, Vertical(Hex(0xC9D1E0), Hex(0x8C96AC), 48, 100));
    p.Fill(Box({64, 96}, {40, 7}, 3), Hex(0xB07A2A));
    p.Fill(Box({64, 70}, {5, 24}, 3), Hex(0xB07A2A));
    for (float x : {36.f, 50.f, 78.f, 92.f}) p.Fill(Circle({x, 96}, 2.5f), Hex(0xFFE08A));
    return p;
}

Picture Halo() {
    Picture p(kIcon, kIcon);
    // The hole sits 2 pixels higher than the outer ellipse, so the ring is 9 pixels thick at the
    // top and 13 at the bottom, as if its front were nearer.
    const Shape ring = Subtract(Ellipse({64, 66}, {54, 24}), Ellipse({64, 64}, {40, 13}));
    // A wide translucent copy goes under the narrower outline and shows around it as a glow.
    p.Fill(Grow(ring, 5), Hex(0xFFE066, 0.3f));
    p.Fill(Grow(ring, 2.5f), Hex(0xC8860F));
    p.Fill(ring, Vertical(Hex(0xFFF4C2), Hex(0xF5B323), 42, 90));
    for (vec2 s : {vec2(22, 30), vec2(104, 34), vec2(98, 102)})
        p.Fill(Polygon(StarPoints(s, 9, 3, 4)), Hex(0xFFF4C2));
    return p;
}

Picture Cap() {
    Picture p(kIcon, kIcon);
    // The box cuts the circle at y = 86, giving a dome with a flat lower edge for the peak to
    // join.
    const Shape crown = Intersect(Circle({58, 84}, 42), Box({58, 62}, {44, 24}));
    const Shape peak = Ellipse({94, 82}, {30, 9});
    const Shape cap = Union(crown, peak);
    p.Shadow(cap, {0, 5});
    p.Fill(Grow(cap, 3), Hex(0x1F3F8F));
    p.Fill(cap, Vertical(Hex(0x5B8DEF), Hex(0x3D6FD6), 40, 92));
    p.Fill(Circle({58, 43}, 5), Hex(0xFFFFFF));
    p.Fill(Segment({58, 46}, {58, 84}, 1.5f), Hex(0x1F3F8F, 0.6f));
    return p;
}

Picture Crown() {
    Picture p(kIcon, kIcon);
    const Shape crown = Polygon({{18, 96}, {14, 40}, {40, 66}, {64, 30}, {88, 66}, {114, 40}, {110, 96}});
    p.Shadow(crown, {0, 5});
    p.Fill(Grow(crown, 3), Hex(0xC8860F));
    p.Fill(crown, Vertical(Hex(0xFFE066), Hex(0xF5A623), 30, 96));
    p.Fill(Box({64, 88}, {46, 6}), Hex(0xD98E14));
    p.Fill(Circle({64, 70}, 7), Hex(0xE0413F));
    p.Fill(Circle({36, 78}, 5), Hex(0x4D9DFF));
    p.Fill(Circle({92, 78}, 5), Hex(0x43D17A));
    // These are the polygon's three upper points; move them together with the outline.
    for (vec2 tip : {vec2(14, 40), vec2(64, 30), vec2(114, 40)}) p.Fill(Circle(tip, 6), Hex(0xFFF4C2));
    return p;
}

Picture PartyHat() {
    Picture p(kIcon, kIcon);
    const Shape cone = Polygon({{64, 18}, {98, 104}, {30, 104}});
    p.Shadow(cone, {0, 5});
    p.Fill(Grow(cone, 3), Hex(0x7A2E8F));
    p.Fill(cone, Hex(0xE05AB8));
    // The boxes are wider than the cone, so the intersection trims each stripe to the sloping
    // sides.
    for (float y : {46.f, 70.f, 94.f}) p.Fill(Intersect(cone, Box({64, y}, {60, 5})), Hex(0xFFD23F));
    p.Fill(Circle({64, 16}, 10), Hex(0x4D9DFF));
    return p;
}

Picture PirateHat() {
    Picture p(kIcon, kIcon);
    const Shape hat =
        Union(Intersect(Ellipse({64, 86}, {58, 44}), Box({64, 64}, {60, 24})), Ellipse({64, 88}, {58, 12}));
    p.Shadow(hat, {0, 5});
    p.Fill(Grow(hat, 3), Hex(0x0D0F18));
    p.Fill(hat, Vertical(Hex(0x3A3F5C), Hex(0x1B1E2E), 40, 100));
    // The skull and bones.
    p.Fill(Segment({50, 76}, {78, 60}, 3), Hex(0xFFFFFF));
    p.Fill(Segment({50, 60}, {78, 76}, 3), Hex(0xFFFFFF));
    // Painted after the bones so that it hides their crossing at (64, 68).
    p.Fill(Circle({64, 62}, 10), Hex(0xFFFFFF));
    p.Fill(Circle({60, 61}, 2.5f), Hex(0x1B1E2E));
    p.Fill(Circle({68, 61}, 2.5f), Hex(0x1B1E2E));
    p.Fill(Box({64, 90}, {58, 3}), Hex(0xFFD23F));
    return p;
}

// The gem currency: a cut stone in blues, with a gleam.
Picture Gem() {
    Picture p(kIcon, kIcon);
    const Shape stone = Polygon({{36, 24}, {92, 24}, {118, 52}, {64, 112}, {10, 52}});
    p.Shadow(stone, {0, 5}, 0.22f);
    p.Fill(Grow(stone, 3), Hex(0x1B4FA8));
    p.Fill(stone, Vertical(Hex(0x8FE3FF), Hex(0x2F7FE0), 24, 112));
    // The facets share the stone's corners and the points (48, 52) and (80, 52), so they meet
    // without gaps. The two on the right aren't painted: the stone's own gradient serves there.
    p.Fill(Polygon({{36, 24}, {92, 24}, {80, 52}, {48, 52}}), Hex(0xC8F2FF));
    p.Fill(Polygon({{48, 52}, {80, 52}, {64, 112}}), Hex(0x4FA8F0));
    p.Fill(Polygon({{10, 52}, {48, 52}, {64, 112}}), Hex(0x3C8CE6, 0.9f));
    p.Fill(Polygon({{36, 24}, {48, 52}, {10, 52}}), Hex(0xA8EAFF));
    p.Fill(Polygon(StarPoints({40, 36}, 9, 3, 4)), Hex(0xFFFFFF, 0.9f));
    return p;
}

// White, so the image colour tints it: a padlock.
Picture Lock() {
    Picture p(kIcon, kIcon);
    // The box removes everything of the ring below its centre, leaving the arch of the shackle.
    p.Fill(Subtract(Ring({64, 52}, 24, 9), Box({64, 76}, {40, 24})), Hex(0xFFFFFF));
    p.Fill(Subtract(Box({64, 84}, {38, 30}, 8), Union(Circle({64, 78}, 8), Box({64, 92}, {3.5f, 10}))),
           Hex(0xFFFFFF));
    return p;
}

// The shop: a shopping bag with a coin on it.
Picture Bag() {
    Picture p(kIcon, kIcon);
    const Shape bag = Box({64, 76}, {44, 40}, 10);
    p.Shadow(bag, {0, 5});
    // Painted before the bag, whose top edge is at the ring's centre, so only the upper half
    // remains visible as a handle.
    p.Fill(Ring({64, 36}, 20, 6), Hex(0x7A3E12));
    p.Fill(Grow(bag, 3), Hex(0x7A3E12));
    p.Fill(bag, Vertical(Hex(0xFF9F43), Hex(0xE0701F), 36, 116));
    p.Fill(Circle({64, 80}, 20), Hex(0xC8860F));
    p.Fill(Circle({64, 78}, 17), Vertical(Hex(0xFFE066), Hex(0xF5A623), 60, 96));
    p.Fill(Polygon(StarPoints({64, 78}, 10, 4.5f, 5)), Hex(0xFFF4C2));
    return p;
}

// No hat: a head outline crossed out.
Picture NoHat() {
    Picture p(kIcon, kIcon);
    p.Fill(Ring(kMiddle, 44, 10), Hex(0x8C96AC));
    // The ends lie about 42 pixels from the middle, within the ring's 39 to 49, so the stroke
    // joins it on both sides.
    p.Fill(Segment({34, 94}, {94, 34}, 5), Hex(0x8C96AC));
    return p;
}

}  // namespace

// Returns 2 for wrong usage, 1 if at least one picture could not be written and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: make_pictures PICTURES_FOLDER\n", stderr);
        return 2;
    }
    const std::filesystem::path root = argv[1];
    // `id` is the path below the root without its extension. A new picture needs one entry here;
    // lambdas adapt the functions that take arguments.
    struct Output {
        const char* id;
        std::function<Picture()> draw;
    } outputs[] = {
        {"icons/coin", Coin},
        {"icons/video", Video},
        {"icons/gem", Gem},
        {"ui/lock", Lock},
        {"ui/shop", Bag},
        {"ui/spinner", Spinner},
        {"ui/soundOn", SoundOn},
        {"ui/soundOff", SoundOff},
        {"ui/dial", Dial},
        {"ui/needle", Needle},
        {"icons/items/colorNatural", NaturalDrop},
        {"icons/items/colorBlue", [] { return ColourDrop(0x4D9DFF, 0x1F5FB8); }},
        {"icons/items/colorGold", [] { return ColourDrop(0xFFC83D, 0xB07A10); }},
        {"icons/items/colorGreen", [] { return ColourDrop(0x43D17A, 0x1F8A48); }},
        {"icons/items/colorPink", [] { return ColourDrop(0xFF7EB6, 0xB83D78); }},
        {"icons/items/colorPurple", [] { return ColourDrop(0x9B6CF0, 0x5A35A8); }},
        {"icons/items/colorRed", [] { return ColourDrop(0xFF5A5A, 0xA82828); }},
        {"icons/items/colorRainbow", RainbowDrop},
        {"icons/items/hatTopHat", TopHat},
        {"icons/items/hatViking", VikingHelmet},
        {"icons/items/hatHalo", Halo},
        {"icons/items/hatCap", Cap},
        {"icons/items/hatCrown", Crown},
        {"icons/items/hatParty", PartyHat},
        {"icons/items/hatPirate", PirateHat},
        {"icons/items/hatNone", NoHat},
    };
    // A failed write is counted and the loop goes on, so one run reports each file that could not
    // be written.
    int failed = 0;
    for (const Output& out : outputs) {
        const std::filesystem::path file = root / (std::string(out.id) + ".png");
        if (out.draw().Write(file)) {
            std::printf("%s\n", file.string().c_str());
        } else {
            std::fprintf(stderr, "make_pictures: cannot write %s\n", file.string().c_str());
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}

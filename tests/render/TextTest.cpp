/*
 * Checks two steps that turn a label's string into placed glyphs: ParseRichText makes styled
 * characters out of UTF-8 text with tags, and LayoutText sets those in a rectangle using a Font's
 * metrics. The parser is tested alone, as it needs no font; the TextLayout fixture loads one font
 * for its whole suite, and its Layout helper runs both steps together. Layout is judged mostly by
 * line counts and glyph bounds with some slack, not by exact glyph positions.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "render/Font.h"
#include "render/TextLayout.h"
#include "support/SourceTree.h"

namespace {

using engine::ui::TextAlignment;

const glm::vec4 kWhite{1, 1, 1, 1};

std::u32string CodePoints(const std::vector<render::StyledChar>& text) {
    std::u32string out;
    for (const auto& c : text) out += c.codePoint;
    return out;
}

TEST(RichText, ColourTagsColourTheirTextAndOtherTagsAreDroppedOrShown) {
    struct Case {
        const char* text;
        std::u32string shown;
    };
    // The last case holds two kinds of broken UTF-8: 0xFF can never begin a character and gives
    // one U+FFFD, while E2 82 is a three-byte character cut short and gives one for both bytes
    // together.
    const Case cases[] = {
        {"plain", U"plain"},
        {"<b>bold</b> <i>it</i> <size=40>big</size>", U"bold it big"},
        {"a <color=#ff0000>red</color> b", U"a red b"},
        {"a < b > c", U"a < b > c"},                  // not a tag
        {"<color=#zzz>x</color>", U"<color=#zzz>x"},  // a colour that does not parse is shown as written
        {"open <b", U"open <b"},
        {"Уровень 3", U"Уровень 3"},
        {"bad \xff byte \xe2\x82", U"bad \uFFFD byte \uFFFD"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CodePoints(render::ParseRichText(c.text, kWhite)), c.shown) << c.text;
}

TEST(RichText, ColoursNestAndKeepTheLabelsOpacity) {
    const auto text = render::ParseRichText("a<color=#00ff0080>b<color=yellow>c</color>d</color>e</color>f",
                                            {1, 1, 1, 0.5f});
    ASSERT_EQ(text.size(), 6u);
    EXPECT_EQ(text[0].colour, glm::vec4(1, 1, 1, 0.5f));
    EXPECT_NEAR(text[1].colour.g, 1, 1e-6);
    // A tag's alpha multiplies the label's: 0x80 is 128, so 0.5 × 128 / 255 is about 0.25.
    EXPECT_NEAR(text[1].colour.a, 0.5f * 128 / 255.0f, 1e-4);
    EXPECT_NEAR(text[2].colour.r, 1, 1e-6);
    EXPECT_NEAR(text[2].colour.b, 0.016f, 1e-6);
    // Closing a tag returns to the colour around it: d, after the yellow c, is green like b again,
    // and e has the label's own.
    EXPECT_EQ(text[3].colour, text[1].colour);
    EXPECT_EQ(text[4].colour, text[0].colour);
    EXPECT_EQ(text[5].colour, text[0].colour);  // a stray closing tag changes nothing
}

class TextLayout : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { font_ = new render::Font(render::FontFile(test_support::AssetsDir())); }
    static void TearDownTestSuite() { delete font_; }
    // Null until SetUpTestSuite runs, then shared by the suite's tests so that the font file is
    // loaded once.
    static render::Font* font_;

    static render::TextBlock Layout(const char* text, glm::vec2 box, TextAlignment alignment,
                                    float size = 40) {
        return render::LayoutText(*font_, render::ParseRichText(text, kWhite), box, size, alignment);
    }
    // With no glyphs the start values come back, a box turned inside out from 1e9 to -1e9, so the
    // result means something only for a block that drew something.
    static glm::vec4 Bounds(const render::TextBlock& block) {  // min x, min y, max x, max y
        glm::vec4 b(1e9f, 1e9f, -1e9f, -1e9f);
        for (const auto& g : block.glyphs)
            b = {std::min(b.x, g.min.x), std::min(b.y, g.min.y), std::max(b.z, g.max.x),
                 std::max(b.w, g.max.y)};
        return b;
    }
};
render::Font* TextLayout::font_ = nullptr;

// The shipped font is cut to what the assets use (tests/render/FontTest.cpp checks the cut).
TEST_F(TextLayout, ACharacterTheFontLacksIsDrawnAsAQuestionMark) {
    for (char32_t c : {U'A', U'7', U'★'}) {
        const render::GlyphMetrics& g = font_->Glyph(c);
        EXPECT_GT(g.advance, 0) << static_cast<int>(c);
        // Glyph returns a reference, so a character of its own is told from the fallback by
        // address. U+E000 lies in the private use area and plays the character the font lacks.
        EXPECT_NE(&g, &font_->Glyph(U'\uE000')) << "falls back to '?': " << static_cast<int>(c);
    }
    EXPECT_EQ(font_->Glyph(U'\uE000').advance, font_->Glyph(U'?').advance);
    EXPECT_EQ(font_->Glyph(U'\uE000').uvMin, font_->Glyph(U'?').uvMin);
}

TEST_F(TextLayout, AlignmentPlacesTheLineInTheRectangle) {
    const glm::vec2 box(600, 300);
    struct Case {
        TextAlignment alignment;
        int column;  // 0 left, 1 centre, 2 right
        int row;     // 0 upper, 1 middle, 2 lower
    };
    const Case cases[] = {{TextAlignment::UpperLeft, 0, 0},    {TextAlignment::UpperCenter, 1, 0},
                          {TextAlignment::UpperRight, 2, 0},   {TextAlignment::MiddleLeft, 0, 1},
                          {TextAlignment::MiddleCenter, 1, 1}, {TextAlignment::MiddleRight, 2, 1},
                          {TextAlignment::LowerLeft, 0, 2},    {TextAlignment::LowerCenter, 1, 2},
                          {TextAlignment::LowerRight, 2, 2}};
    for (const Case& c : cases) {
        const render::TextBlock block = Layout("Level 12", box, c.alignment);
        ASSERT_EQ(block.lines, 1);
        const glm::vec4 b = Bounds(block);
        // Gaps to the four sides of the box; y runs upward, so the upper one is taken from the
        // largest y.
        const float left = b.x, right = box.x - b.z, bottom = b.y, top = box.y - b.w;
        const float slack = 6;  // side bearings and the font's own spacing
        if (c.column == 0) {
            EXPECT_LT(left, slack);
        }
        if (c.column == 1) {
            EXPECT_NEAR(left, right, slack);
        }
        if (c.column == 2) {
            EXPECT_LT(right, slack);
        }
        if (c.row == 0) {
            EXPECT_LT(top, 40 * 0.35f);
        }
        if (c.row == 1) {
            EXPECT_NEAR(top, bottom, 40 * 0.3f);
        }
        if (c.row == 2) {
            EXPECT_LT(bottom, 40 * 0.35f);
        }
        EXPECT_GT(b.x, -1);
        EXPECT_LT(b.z, box.x + 1);
    }
}

TEST_F(TextLayout, LinesBreakAtNewlinesAndAtSpacesWhenTheyWouldOverflow) {
    // The blank line between the two newlines counts, giving 4 rather than 3.
    EXPECT_EQ(Layout("one\ntwo\n\nfour", {1000, 400}, TextAlignment::UpperLeft).lines, 4);
    const render::TextBlock narrow = Layout("Tap to start the level", {220, 400}, TextAlignment::UpperLeft);
    EXPECT_GT(narrow.lines, 1);
    EXPECT_LE(narrow.width, 220);
    EXPECT_LE(Bounds(narrow).z, 221);
    // A word longer than the line stays whole rather than being cut, and shrinks to stay in its box
    // wherever it is aligned, so a long balance never runs over the coin beside it.
    for (const TextAlignment alignment :
         {TextAlignment::MiddleLeft, TextAlignment::MiddleCenter, TextAlignment::MiddleRight}) {
        // Seven digits in 138 units leave under 20 for each, so at size 60 the word has to be
        // scaled down; the 0.01 below allows for rounding.
        const render::TextBlock word = Layout("1234567", {138, 96}, alignment, 60);
        EXPECT_EQ(word.lines, 1);
        EXPECT_LE(word.width, 138.01f);
        EXPECT_GT(Bounds(word).x, -1);
        EXPECT_LT(Bounds(word).z, 139);
    }
    EXPECT_EQ(Layout("Extraordinarily", {50, 400}, TextAlignment::UpperLeft).lines, 1);
    // Twice the size, twice the width.
    const float w1 = Layout("Coins", {1000, 400}, TextAlignment::UpperLeft, 30).width;
    const float w2 = Layout("Coins", {1000, 400}, TextAlignment::UpperLeft, 60).width;
    EXPECT_NEAR(w2, 2 * w1, 0.01f);
    EXPECT_TRUE(Layout("", {100, 100}, TextAlignment::MiddleCenter).glyphs.empty());
    // Size 0 is accepted and gives no glyphs, as empty text does.
    EXPECT_TRUE(Layout("x", {100, 100}, TextAlignment::MiddleCenter, 0).glyphs.empty());
}

TEST(Font, AFileThatIsNoFontIsRefused) {
    EXPECT_THROW(render::Font("/nonexistent/font.ttf"), std::runtime_error);
    // Meant for a file that exists but holds no font; where /etc/hostname is absent, this becomes
    // a second case of a missing file.
    EXPECT_THROW(render::Font("/etc/hostname"), std::runtime_error);
}

}  // namespace

/*
 * Tests how a picture id is resolved: a few ids name shapes that are drawn, and the rest become a
 * .png path inside the pictures folder, unless the id is refused.
 */
#include <gtest/gtest.h>

#include "render/Pictures.h"

namespace {

TEST(Pictures, TheUiShapesAreDrawnAndOtherIdsComeFromFilesInsideThePicturesFolder) {
    EXPECT_EQ(render::DrawnPicture(""), render::PictureKind::Plain);
    EXPECT_EQ(render::DrawnPicture("ui/circle"), render::PictureKind::Circle);
    EXPECT_EQ(render::DrawnPicture("ui/rounded"), render::PictureKind::Rounded);
    EXPECT_EQ(render::DrawnPicture("ui/ribbon"), render::PictureKind::Ribbon);
    EXPECT_EQ(render::DrawnPicture("ui/ring"), render::PictureKind::Ring);
    EXPECT_EQ(render::DrawnPicture("ui/check"), render::PictureKind::Check);
    // No drawn shape has this id, so the caller has to look for a file.
    EXPECT_EQ(render::DrawnPicture("items/hat"), std::nullopt);

    const std::filesystem::path folder = "/game/pictures";
    struct Case {
        const char* id;
        const char* file;  // nullptr: refused
    };
    // Dots within a name are kept and .png is added after them, so v2 is not taken for an
    // extension. Refused are ids with a parent step, a leading or doubled slash, no name after the
    // slash, a backslash or a control character.
    const Case cases[] = {
        {"items/hat", "/game/pictures/items/hat.png"},
        {"coin_2-big.v2", "/game/pictures/coin_2-big.v2.png"},
        {"../secret", nullptr},
        {"items/../../etc/passwd", nullptr},
        {"/etc/passwd", nullptr},
        {"items//hat", nullptr},
        {"items/", nullptr},
        {".", nullptr},
        {"a\\b", nullptr},
        {"hat\n", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        const auto file = render::PictureFile(folder, c.id);
        if (c.file) {
            // Stops the test here if the id was refused, because the next line reads the value.
            ASSERT_TRUE(file) << c.id;
            EXPECT_EQ(*file, std::filesystem::path(c.file)) << c.id;
        } else {
            EXPECT_FALSE(file) << c.id;
        }
    }
}

}  // namespace

/*
 * Writes pictures as PNG files in the test's temporary folder, then looks at what reached the
 * disk: one is read back and decoded for comparison, and those without pixels must leave no file.
 */
#include "engine/render/Image.h"
#include "engine/io/Files.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;

// Every row starts afresh, so a picture whose rows and columns all differ, with clear, translucent and opaque
// pixels, comes back as it was written, but for the rounding of its translucent pixels' colours.
TEST(ImageTest, APictureSavedAsPngReadsBackPixelForPixel) {
    Image picture(37, 11);
    for (int row = 0; row < picture.height(); ++row) {
        for (int column = 0; column < picture.width(); ++column) {
            const int alpha = column % 3 == 0 ? 0 : (column % 3 == 1 ? kOpaque : 40 + row * 9);
            // Scales each colour by its alpha, so no channel exceeds it: at row 0, column 2, alpha
            // is 40 and red is 14 * 40 / kOpaque. The remainder keeps large sums, up to 562 for
            // red, within a byte.
            const auto shade = [&](int value) { return value % 256 * alpha / kOpaque; };
            picture.line(row)[column] = {shade(column * 7 + row * 31), shade(255 - column * 5),
                                         shade(row * 23), alpha};
        }
    }
    const std::string path = testing::TempDir() + "/picture.png";
    ASSERT_TRUE(picture.savePng(path));

    const std::optional<std::string> bytes = Files::readFile(path);
    ASSERT_TRUE(bytes);
    const std::optional<Image> read = Image::decode(*bytes);
    ASSERT_TRUE(read);
    // The loops below index both pictures by the first one's sides, so a difference must stop the
    // test here.
    ASSERT_EQ(read->width(), picture.width());
    ASSERT_EQ(read->height(), picture.height());
    for (int row = 0; row < picture.height(); ++row) {
        for (int column = 0; column < picture.width(); ++column) {
            const Color wrote = picture.line(row)[column], got = read->line(row)[column];
            // PNG stores colours not multiplied by alpha, so translucent ones are divided and
            // multiplied again, which may shift them by one.
            const int slack = wrote.a == kOpaque ? 0 : 1;
            EXPECT_EQ(got.a, wrote.a) << column << "," << row;
            EXPECT_NEAR(got.r, wrote.r, slack) << column << "," << row;
            EXPECT_NEAR(got.g, wrote.g, slack) << column << "," << row;
            EXPECT_NEAR(got.b, wrote.b, slack) << column << "," << row;
        }
    }
}

TEST(ImageTest, APictureWithoutPixelsIsNotSaved) {
    const std::string path = testing::TempDir() + "/empty.png";
    // A file left by an earlier run would fail the last check.
    std::filesystem::remove(path);
    EXPECT_FALSE(Image().savePng(path));
    EXPECT_FALSE(Image(0, 4).savePng(path));
    EXPECT_FALSE(std::filesystem::exists(path));
}

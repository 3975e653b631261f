#pragma once

#include "engine/io/Files.h"
#include "engine/render/Image.h"
#include "tests/support/EngineTest.h"

/// Has a few tiny pictures: "quarters.png" is 20 by 20, red and green above blue and white, and "tiny.fnt"
/// has a red 'A' and a green 'B' of 10 by 10.
class PictureTest : public EngineTest {
public:
    PictureTest() {
        engine::Image quarters(20, 20);
        for (int row = 0; row < 20; ++row) {
            std::fill_n(quarters.line(row), 10, row < 10 ? engine::kRed : engine::kBlue);
            std::fill_n(quarters.line(row) + 10, 10, row < 10 ? engine::kGreen : engine::kWhite);
        }
        quarters.savePng(folder() + "quarters.png");
        writeFile("tiny.fnt", "common lineHeight=10\npage id=0 file=\"quarters.png\"\nchars count=3\n"
                              "char id=32 width=0 height=0 xadvance=5\n"
                              "char id=65 x=0 y=0 width=10 height=10 xadvance=10\n"
                              "char id=66 x=10 y=0 width=10 height=10 xadvance=10\n"
                              "kerning first=66 second=66 amount=-2\n");
    }
};

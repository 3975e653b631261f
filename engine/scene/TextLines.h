#pragma once

#include "engine/scene/Label.h"

#include <span>

namespace engine {

/// Bytes that are not UTF-8 become the replacement character.
std::u32string decodeUtf8(std::string_view text);

/// The characters from `begin` up to `end`, without the line break or spaces that ended the line.
struct TextLine {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
};

/// Breaks at line feeds and, when `wrapWidth` is positive, after spaces, between Chinese characters, and
/// inside a word too long for a line. `advances` has the width of each character.
std::vector<TextLine> breakLines(std::u32string_view text, std::span<const float> advances, float wrapWidth);

float widestOf(const std::vector<TextLine>& lines);
/// Where a line starts in a box.
float indentOf(const TextLine& line, float boxWidth, Align align);

} // namespace engine

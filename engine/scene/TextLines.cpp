/*
 * Turns UTF-8 into code points and splits them into lines that fit a width, as index ranges into
 * the text and not as copies. The path is decodeUtf8, then breakLines with one advance for each
 * code point, then widestOf and indentOf on the result. Nothing is kept between calls, so the
 * ranges mean something only beside the text they were made from.
 */
#include "engine/scene/TextLines.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr char32_t kFirstIdeograph = 0x2e80;
constexpr std::u32string_view kNeverStartsLine = U"，。、！？：；）」』";

// Reads text[index - 1], so index must be at least 1. A space never starts a line, which leaves it
// at the end of the line before, where breakLines trims it.
bool mayBreakBefore(std::u32string_view text, std::size_t index) {
    const char32_t previous = text[index - 1];
    const char32_t next = text[index];
    if (next == U' ' || kNeverStartsLine.find(next) != std::u32string_view::npos) {
        return false;
    }
    return previous == U' ' || previous >= kFirstIdeograph || next >= kFirstIdeograph;
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string codes;
    codes.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // The leading one bits give the sequence length: 0 for ASCII, 2 to 4 for a longer
        // character. A stray continuation byte gives 1 and is refused below. The bytes E4 BD A0
        // give length 3, and the code grows 4, 0x13D, 0x4F60.
        const int length = std::countl_one(lead);
        char32_t code = lead & (0x7fu >> length);
        int found = 1;
        // Stops before a byte that is not a continuation, so a cut-off sequence costs one
        // replacement and the next character is still read.
        for (; found < length && at < text.size() && (text[at] & 0xc0) == 0x80; ++found) {
            code = code << 6 | (text[at++] & 0x3f);
        }
        const bool valid = length == 0 || (length >= 2 && length <= 4 && found == length);
        codes.push_back(valid ? code : kReplacement);
    }
    return codes;
}

// Needs an advance for each character of text.
std::vector<TextLine> breakLines(std::u32string_view text, std::span<const float> advances, float wrapWidth) {
    std::vector<TextLine> lines;
    std::size_t begin = 0;
    const auto widthUpTo = [&](std::size_t end) {
        return std::accumulate(advances.data() + begin, advances.data() + end, 0.0f);
    };
    std::size_t lastChance = 0;
    float width = 0;
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (text[index] == U'\n') {
            lines.push_back({begin, index, width});
            begin = index + 1;
            width = 0;
            continue;
        }
        if (wrapWidth > 0 && index > begin) {
            if (mayBreakBefore(text, index)) {
                lastChance = index;
            }
            if (text[index] != U' ' && width + advances[index] > wrapWidth) {
                // A chance at or before begin belongs to an earlier line; then the word itself is
                // cut at index. As index > begin here, a line always moves on. With advances of 1
                // and a width of 5, "ab cd ef" overflows at the e: next is 6, end goes back to 5,
                // and the lines are 0 to 5 and 6 to 8.
                const std::size_t next = lastChance > begin ? lastChance : index;
                std::size_t end = next;
                while (end > begin && text[end - 1] == U' ') {
                    --end;
                }
                lines.push_back({begin, end, widthUpTo(end)});
                begin = next;
                // The characters from next up to index have already been passed and now count
                // towards the new line.
                width = widthUpTo(index);
            }
        }
        width += advances[index];
    }
    // Text that ends in a line feed gets an empty last line; empty text gets no line at all.
    if (!text.empty()) {
        lines.push_back({begin, text.size(), width});
    }
    return lines;
}

float widestOf(const std::vector<TextLine>& lines) {
    return lines.empty() ? 0 : std::ranges::max(lines, {}, &TextLine::width).width;
}

float indentOf(const TextLine& line, float boxWidth, Align align) {
    // Negative when the line is wider than the box, so a centred line then sticks out equally on
    // both sides.
    const float spare = boxWidth - line.width;
    return align == Align::Left ? 0 : align == Align::Center ? spare / 2 : spare;
}

} // namespace engine

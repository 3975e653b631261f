// A figure that a feature's popup writes among its words stands as close to them with one digit as with two:
// the "+" of free spins added keeps to the count, where a one-digit count stood alone in the middle of the
// room kept for two and read "+  5".

#include "engine/scene/Label.h"
#include "tests/support/GameTest.h"
#include "tools/dev/ScreenTable.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

struct Figure {
    const char* screen;
    /// The label that the popup writes its figure into.
    const char* member;
};

void PrintTo(const Figure& figure, std::ostream* out) {
    *out << figure.screen;
}

class FiguresAmongWordsTest : public GameTest, public testing::WithParamInterface<Figure> {
protected:
    /// The widest space between neighbouring words of the figure's line, with `text` written into it.
    float widestGapWith(engine::Label& figure, const std::string& text) {
        figure.setText(text);
        wait(0.1f);
        std::vector<engine::Rect> words;
        for (const auto& sibling : figure.parent()->children()) {
            const auto* label = dynamic_cast<const engine::Label*>(sibling.get());
            if (label && label->isShown() && !label->text().empty()) {
                words.push_back(label->worldBounds());
            }
        }
        EXPECT_GE(words.size(), 2U) << "the figure has no words beside it";
        std::ranges::sort(words, {}, &engine::Rect::minX);
        float widest = 0;
        for (std::size_t next = 1; next < words.size(); ++next) {
            widest = std::max(widest, words[next].minX() - words[next - 1].maxX());
        }
        return widest;
    }
};

TEST_P(FiguresAmongWordsTest, KeepsToItsWordsWithAnyCountOfDigits) {
    // Wider than the spacing of any of these lines, narrower than a digit of their figures.
    constexpr float kCloseUp = 20;
    const ScreenTable screens = ScreenTable::all();
    const Screen* moment = screens.find(GetParam().screen);
    ASSERT_NE(moment, nullptr);
    ASSERT_TRUE(moment->bringUp(*this));
    wait(moment->settleSeconds);
    auto* figure = find<engine::Label>(GetParam().member);
    ASSERT_NE(figure, nullptr);

    const float oneDigit = widestGapWith(*figure, "5");
    const float twoDigits = widestGapWith(*figure, "17");
    EXPECT_LE(oneDigit, kCloseUp);
    EXPECT_LE(twoDigits, kCloseUp);
    EXPECT_NEAR(oneDigit, twoDigits, 1.0f);
}

// Free spins added on Chili Rapids and on the twin rapid machines, the reward of Chili Rapids' pepper pick
// and the count above its board.
const Figure kFigures[] = {
    {.screen = "ruvudarav/spins-added", .member = "lab_win_fs_times"},
    {.screen = "razovozuved/spins-added", .member = "m_addFreeSpinNumLabel"},
    {.screen = "zivorivovevizidazizo/spins-added", .member = "m_addFreeSpinNumLabel"},
    {.screen = "ruvudarav/pick-reward", .member = "lab_fsCount"},
    {.screen = "ruvudarav/pick", .member = "lab_fs"},
};

INSTANTIATE_TEST_SUITE_P(Popups, FiguresAmongWordsTest, testing::ValuesIn(kFigures), [](const auto& info) {
    std::string name = info.param.screen;
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

} // namespace

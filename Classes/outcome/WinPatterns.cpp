#include "outcome/WinPatterns.h"

#include "lines/GameLineLogic.h"
#include "lines/Lists.h"
#include "outcome/SymbolDraw.h"
#include "util/Draw.h"

#include <array>
#include <optional>
#include <string_view>

namespace winPatterns {
namespace {

/// Rows from the bottom up. 1, 2 and 3 are three symbols drawn once for the grid; a, b and x are drawn for
/// each cell: a middling symbol, a low one, and any but the top one.
using Pattern = std::array<std::string_view, 3>;

constexpr Pattern kPanningStages[] = {
    {"33x3x", "211xx", "11x1x"}, {"22xxx", "1x1xx", "33xxx"}, {"31xxx", "1111x", "22x2x"},
    {"abxxx", "abxxx", "abxxx"}, {"abxxx", "abxxx", "abxxx"},
};
constexpr Pattern kGoldenDragon{"3321x", "21x12", "1113x"};

TAG_SYMBOL_TYPE middling() {
    return Draw::between(SYMBOL_SCORE_6, SYMBOL_SCORE_4);
}

TAG_SYMBOL_TYPE low() {
    return Draw::between(SYMBOL_SCORE_3, SYMBOL_SCORE_1);
}

void write(const Pattern& pattern, const std::array<TAG_SYMBOL_TYPE, 3>& symbols) {
    for (int reel = 0; reel < lists::count(pattern.front()); ++reel) {
        for (int row = 0; row < lists::count(pattern); ++row) {
            switch (const char mark = pattern[row][reel]) {
            case 'a':
                grid::put({row, reel}, middling());
                break;
            case 'b':
                grid::put({row, reel}, low());
                break;
            case 'x':
                grid::put({row, reel}, symbolDraw::payBelowTop());
                break;
            default:
                grid::put({row, reel}, symbols[mark - '1']);
            }
        }
    }
}

} // namespace

void ctrlBigMegaWinForPanning(int stage) {
    if (stage >= 1 && stage <= lists::count(kPanningStages)) {
        write(kPanningStages[stage - 1], {Draw::between(SYMBOL_SCORE_8, SYMBOL_SCORE_7), middling(), low()});
    }
}

void ctrlBigMegaWinForNewYear(int wildReel, const Cells& wilds) {
    constexpr std::size_t kLinesToPickFrom = 10;
    constexpr int kFirstRun = 4;
    constexpr int kRows = 3;
    constexpr int kReels = 5;
    const TAG_SYMBOL_TYPE symbol = Draw::between(SYMBOL_SCORE_9, SYMBOL_SCORE_8);
    std::vector<LineTypeTag> lines = GameLineLogic::SharedLineInfo()->getLineType();
    lines.resize(kLinesToPickFrom);

    // What the two lines and the wilds take of a window of three rows and five reels; the cells left get
    // their symbols last.
    std::array<std::array<std::optional<TAG_SYMBOL_TYPE>, kRows>, kReels> taken{};
    const auto take = [&](int row, int reel, TAG_SYMBOL_TYPE type) {
        if (row >= 0 && row < kRows && reel >= 0 && reel < kReels) {
            taken[static_cast<std::size_t>(reel)][static_cast<std::size_t>(row)] = type;
        }
    };
    const LineTypeTag first = Draw::take(lines);
    for (int reel = 0; reel < kFirstRun; ++reel) {
        if (reel != wildReel) {
            take(first.rowOnReel[reel], reel, symbol);
        }
    }
    // The second runs over three reels or four: each reel draws afresh whether the run goes on to it.
    const LineTypeTag second = Draw::take(lines);
    for (int reel = 0; reel <= Draw::between(kFirstRun - 2, kFirstRun - 1); ++reel) {
        if (reel != wildReel) {
            take(second.rowOnReel[reel], reel, symbol);
        }
    }
    for (const MatrixPos& wild : wilds) {
        take(wild.x, wild.y, SYMBOL_WILD);
    }
    for (int reel = 0; reel < std::min(kReels, grid::reels()); ++reel) {
        for (int row = 0; row < std::min(kRows, grid::rows()); ++row) {
            const std::optional<TAG_SYMBOL_TYPE>& type =
                taken[static_cast<std::size_t>(reel)][static_cast<std::size_t>(row)];
            grid::put({row, reel}, type ? *type : Draw::between(SYMBOL_SCORE_5, SYMBOL_SCORE_1));
        }
    }
}

void GoldendDragonBigWinCtrl() {
    write(kGoldenDragon,
          {Draw::between(SYMBOL_SCORE_9, SYMBOL_SCORE_8), Draw::between(SYMBOL_SCORE_7, SYMBOL_SCORE_5),
           Draw::between(SYMBOL_SCORE_4, SYMBOL_SCORE_2)});
}

} // namespace winPatterns

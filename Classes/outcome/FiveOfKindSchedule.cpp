#include "outcome/FiveOfKindSchedule.h"

#include "lines/GameLineLogic.h"
#include "lines/Lists.h"
#include "lines/ResultGrid.h"
#include "lines/SpinContext.h"
#include "state/Config.h"
#include "util/Draw.h"

#include <span>

namespace {

/// A line that the symbol completes, with a bit for each reel whose cell it must be written on.
struct Completion {
    TAG_SYMBOL_TYPE symbol = SYMBOL_WILD;
    const LineTypeTag* line = nullptr;
    unsigned missingReels = 0;

    /// In reel order; none without a line.
    Cells missing() const {
        Cells cells;
        for (int reel = 0; line != nullptr && reel < kMaxReels; ++reel) {
            if ((missingReels >> reel & 1U) != 0) {
                cells.push_back({line->rowOnReel[reel], reel});
            }
        }
        return cells;
    }
};

/// Every line that no spoiler lies on, with what it lacks; none when a line is already complete. A line's
/// cells are listed only for the one chosen, so that a look over the lines takes no memory a line, and read
/// from one copy of the window, where each cell of every line asked the set-up for it.
std::vector<Completion> ctrlFiveOfTheKindTrigger(std::initializer_list<TAG_SYMBOL_TYPE> spoilers) {
    const SymbolGrid window = grid::value();
    const int reels = window.reels();
    const TAG_SYMBOL_TYPE wild = Config::SharedConfig()->getWildType();
    const std::vector<LineTypeTag>& lines = GameLineLogic::SharedLineInfo()->getLineType();
    std::vector<Completion> completions;
    completions.reserve(lines.size());
    for (const LineTypeTag& line : lines) {
        TAG_SYMBOL_TYPE types[kMaxReels]{};
        for (int reel = 0; reel < reels; ++reel) {
            types[reel] = window.at({line.rowOnReel[reel], reel});
        }
        const std::span<const TAG_SYMBOL_TYPE> shown(types, reels);
        if (std::ranges::any_of(shown,
                                [&](TAG_SYMBOL_TYPE type) { return lists::contains(spoilers, type); })) {
            continue;
        }
        const auto firstPlain =
            std::ranges::find_if(shown, [=](TAG_SYMBOL_TYPE type) { return type != wild; });
        const TAG_SYMBOL_TYPE symbol = firstPlain == shown.end() ? SYMBOL_WILD : *firstPlain;
        unsigned missing = 0;
        for (int reel = 0; reel < reels; ++reel) {
            if (types[reel] != wild && types[reel] != symbol) {
                missing |= 1U << reel;
            }
        }
        if (missing == 0) {
            return {};
        }
        completions.push_back({.symbol = symbol, .line = &line, .missingReels = missing});
    }
    return completions;
}

} // namespace

void FiveOfKindSchedule::ctrlOnceFiveOfKindRamdom() {
    const bool sparesBigSymbol = spin::modeIn({MODE_BIG_SYMBOL, MODE_SQUARE_SYMBOL, MODE_CHANGE_TO_WILD});
    const TAG_SYMBOL_TYPE big = sparesBigSymbol ? Config::SharedConfig()->getBigSymbolType() : SYMBOL_NONE;
    const Completion chosen = Draw::pick(ctrlFiveOfTheKindTrigger({SYMBOL_SCATTER, SYMBOL_BONUS, big}));
    grid::putAll(chosen.missing(), chosen.symbol);
}

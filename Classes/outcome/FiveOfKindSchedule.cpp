#include "outcome/FiveOfKindSchedule.h"

#include "lines/GameLineLogic.h"
#include "lines/Lists.h"
#include "lines/ResultGrid.h"
#include "lines/SpinContext.h"
#include "state/Config.h"
#include "util/Draw.h"

#include <span>

namespace {

struct Completion {
    TAG_SYMBOL_TYPE symbol = SYMBOL_WILD;
    Cells missing;
};

std::vector<Completion> ctrlFiveOfTheKindTrigger(std::initializer_list<TAG_SYMBOL_TYPE> spoilers) {
    const int reels = grid::reels();
    const TAG_SYMBOL_TYPE wild = Config::SharedConfig()->getWildType();
    std::vector<Completion> completions;
    for (const LineTypeTag& line : GameLineLogic::SharedLineInfo()->getLineType()) {
        TAG_SYMBOL_TYPE types[kMaxReels]{};
        for (int reel = 0; reel < reels; ++reel) {
            types[reel] = grid::at({line.rowOnReel[reel], reel});
        }
        const std::span<const TAG_SYMBOL_TYPE> shown(types, reels);
        if (std::ranges::any_of(shown,
                                [&](TAG_SYMBOL_TYPE type) { return lists::contains(spoilers, type); })) {
            continue;
        }
        const auto firstPlain =
            std::ranges::find_if(shown, [=](TAG_SYMBOL_TYPE type) { return type != wild; });
        const TAG_SYMBOL_TYPE symbol = firstPlain == shown.end() ? SYMBOL_WILD : *firstPlain;
        Cells missing;
        for (int reel = 0; reel < reels; ++reel) {
            if (types[reel] != wild && types[reel] != symbol) {
                missing.push_back({line.rowOnReel[reel], reel});
            }
        }
        if (missing.empty()) {
            return {};
        }
        completions.push_back({symbol, std::move(missing)});
    }
    return completions;
}

} // namespace

void FiveOfKindSchedule::ctrlOnceFiveOfKindRamdom() {
    const bool sparesBigSymbol = spin::modeIn({MODE_BIG_SYMBOL, MODE_SQUARE_SYMBOL, MODE_CHANGE_TO_WILD});
    const TAG_SYMBOL_TYPE big = sparesBigSymbol ? Config::SharedConfig()->getBigSymbolType() : SYMBOL_NONE;
    const Completion chosen = Draw::pick(ctrlFiveOfTheKindTrigger({SYMBOL_SCATTER, SYMBOL_BONUS, big}));
    grid::putAll(chosen.missing, chosen.symbol);
}

#include "outcome/FiveOfKindSchedule.h"

#include "lines/GameLineLogic.h"
#include "lines/ResultGrid.h"
#include "lines/SpinContext.h"
#include "state/Config.h"
#include "util/Draw.h"

namespace {

struct Completion {
    TAG_SYMBOL_TYPE symbol = SYMBOL_WILD;
    Cells missing;
};

std::vector<Completion> ctrlFiveOfTheKindTrigger(std::initializer_list<TAG_SYMBOL_TYPE> spoilers) {
    std::vector<Completion> completions;
    for (const LineInfoTag& line : GameLineLogic::SharedLineInfo()->getSpinLineEmptyInfo()) {
        if (!grid::holding(line.winCells, spoilers).empty()) {
            continue;
        }
        const Cells plain = grid::notHolding(line.winCells, {Config::SharedConfig()->getWildType()});
        const TAG_SYMBOL_TYPE symbol = plain.empty() ? SYMBOL_WILD : grid::at(plain.front());
        Cells missing = grid::notHolding(plain, {symbol});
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

/*
 * Connects the twin rapid rules to the shared objects that the reels and lines read. After each
 * spin's outcome is prepared, the placed symbols are published and the reels' anticipation and
 * lengths are set from the result. A bet change drops the old symbols and runs that same
 * preparation again, while free spins pass through the rules and back to the line logic.
 */
#include "themes/rapid/GameModeTwinRapid.h"

#include "lines/GameLineLogic.h"
#include "outcome/ProbabilityCtrl.h"
#include "state/Config.h"

#include <memory>

namespace {

// Makes a new object for each symbol, so the published lists stay intact when the rules drop or
// redraw their own.
SepcialSymbolList shared(const std::vector<RapidSymbol>& symbols) {
    SepcialSymbolList list;
    for (const RapidSymbol& symbol : symbols) {
        list.push_back(std::make_shared<SepcialSymbolInfo>(symbol));
    }
    return list;
}

} // namespace

void GameModeTwinRapid::operatNextSpinInfo() {
    RulesAdapter::operatNextSpinInfo();
    // The symbols go into the grid before the line logic's calls below, which therefore run with
    // the icon kinds already written.
    handToReels();
    GameLineLogic& lines = *GameLineLogic::SharedLineInfo();
    // Columns count from 0, so with five reels the last is 4.
    lines.setReelNotHaveEffectIdx(Config::SharedConfig()->getReelColumnNum() - 1);
    lines.repeatScatterActionByColLimt();
    lines.setReelLenght();
}

void GameModeTwinRapid::handToReels() const {
    ProbabilityCtrl& outcome = *ProbabilityCtrl::SharedProbaInfo();
    Config& config = *Config::SharedConfig();
    for (const auto* list : {&m_rules.placed(), &m_rules.placedMixed()}) {
        for (const RapidSymbol& symbol : *list) {
            config.saveSelValidSymbolType(symbol.pos.x, symbol.pos.y, symbol.symbolType, symbol.iconType);
        }
    }
    // Both lists were written to the grid above; the theme only decides under which heading they
    // are published. Without mixed symbols, the placed ones go out as the sided list alone.
    if (m_rules.theme().mixedSymbols) {
        outcome.setCountingRapidSymbolInfo(shared(m_rules.placed()));
        outcome.setMixedRapidSymbolInfo(shared(m_rules.placedMixed()));
    } else {
        outcome.setSidedRapidSymbolInfo(shared(m_rules.placed()));
    }
}

void GameModeTwinRapid::addFreeSpinNum(int spins) {
    GameLineLogic& lines = *GameLineLogic::SharedLineInfo();
    // The rules change a local copy of the two counts, so both must be written back or the award
    // is lost.
    FreeSpinCounts counts{.left = lines.getFreeSpinCount(), .awarded = lines.getNextFreeTimes()};
    m_rules.addFreeSpins(counts, spins);
    lines.setFreeSpinCount(counts.left);
    lines.setNextFreeTimes(counts.awarded);
}

void GameModeTwinRapid::changeBet() {
    m_rules.dropPlaced();
    ProbabilityCtrl& outcome = *ProbabilityCtrl::SharedProbaInfo();
    outcome.clearSidedRapidSymbolInfo();
    outcome.clearCountingRapidSymbolInfo();
    operatNextSpinInfo();
}

/*
 * Looks up the drawing order of symbol layouts in a table keyed by layout name, and dresses bonus
 * symbols as one of three medals. Both medal methods store the kind in `variantIndex` and derive
 * the layout from it; one draws the kind from the level table, the other takes it from its caller.
 */
#include "outcome/SymbolTables.h"

#include "outcome/ProbabilityCtrl.h"
#include "state/Config.h"
#include "tables/CsvUtil.h"
#include "tables/SymbolInfoTag.h"

int SymbolTables::getSymbolZorder(const std::string& name) const {
    if (m_zOrders.empty()) {
        return 0;
    }
    const auto found = m_zOrders.find(name.find('.') == std::string::npos ? name + ".ccbi" : name);
    return found == m_zOrders.end() ? 0 : found->second;
}

int SymbolTables::getSymbolMaxZorder() const {
    // Starting at 0 keeps a table of only negative orders from giving less than 0, so -1 tells a
    // missing table apart.
    int highest = m_zOrders.empty() ? -1 : 0;
    for (const auto& [name, zOrder] : m_zOrders) {
        highest = std::max(highest, zOrder);
    }
    return highest;
}

std::string SymbolTables::getBonusTypeName(int kind) {
    constexpr const char* kMedals[] = {"Socre_Riogold1.ccbi", "Socre_Riosilver1.ccbi",
                                       "Socre_Riocopper1.ccbi"};
    return kind >= 0 && kind < std::ssize(kMedals) ? kMedals[kind] : "";
}

SymbolInfoTag SymbolTables::changeBonusCCBName(const SymbolInfoTag& info) {
    SymbolInfoTag changed = info;
    if (info.symbolType == SYMBOL_BONUS) {
        // The drawn index is the medal's kind: 1 gives silver.
        changed.variantIndex =
            ProbabilityCtrl::getRandomInfo(CsvUtil::sharedCsvUtil()->getCsvLevelData()->vecRandomBonusType);
        changed.ccbName = getBonusTypeName(changed.variantIndex);
    }
    return changed;
}

SymbolInfoTag SymbolTables::getBonusCCBNameByType(int kind) {
    const auto& symbols = Config::SharedConfig()->getSymbolTypeInfo();
    const auto found = std::ranges::find(symbols, SYMBOL_BONUS, &SymbolInfoTag::symbolType);
    // Without a configured bonus symbol a bare one is built, so the result is a bonus symbol
    // either way.
    SymbolInfoTag bonus = found == symbols.end() ? SymbolInfoTag::named({}, SYMBOL_BONUS) : *found;
    bonus.ccbName = getBonusTypeName(kind);
    // The cell keeps its kind, which what it becomes next (a medal that flies off, say) follows.
    bonus.variantIndex = kind;
    return bonus;
}

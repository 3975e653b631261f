// The symbol table of the machine in play.

#include "state/Config.h"
#include "state/DataCenter.h"
#include "state/DrawnSpin.h"
#include "state/QueuedEffects.h"
#include "state/StateRow.h"
#include "tables/CsvLevelsInfo.h"

#include <fmt/format.h>

namespace {

// In the order of the types from `SYMBOL_SCATTER` on, because `loadSymbols` adds the index here to
// that type.
constexpr std::string_view kSpecialNames[] = {"Scatter", "Bonus", "Wild"};
constexpr int kAddSymbolCount = 3;

/// The link machines' specials are in no symbol table.
struct LinkSymbol {
    TAG_SYMBOL_TYPE type;
    std::string_view layout;
    std::string_view ownLayout; ///< On a machine whose row asks for its own link symbols' layouts.
};

constexpr LinkSymbol kLinkSymbols[] = {
    {SYMBOL_SPECIAL_1, "Special_1", "Bonus_Light_a"},
    {SYMBOL_SPECIAL_2, "Special_2", "BonusStart"},
    {SYMBOL_SPECIAL_3, "Special_3", "Bonus_fsLight_a"},
    {SYMBOL_SPECIAL_JACKPOT_MINI, "Special_Jackpot_Mini", "Bonus_Light_b1"},
    {SYMBOL_SPECIAL_JACKPOT_MINOR, "Special_Jackpot_Minor", "Bonus_Light_b2"},
    {SYMBOL_SPECIAL_JACKPOT_MAJOR, "Special_Jackpot_Major", "Bonus_Light_b3"},
    {SYMBOL_SPECIAL_JACKPOT_GRAND, "Special_Jackpot_Grand", "Bonus_Light_b4"},
};

bool hasLinkSymbols(TYPE_SLOT_GAME_MODE mode) {
    return mode == MODE_SPECIAL_SYMBOL_HIGHT_LIGHT || mode == MODE_JACKPOT_LOCK_IT_LINK ||
           mode == MODE_JACKPOT_LIGHTNING_LOCK || mode == MODE_SCTTER_CHANGE_WILD ||
           mode == MODE_SPECIAL_SYMBOL_HIGHT_LIGHT_MERGE;
}

/// Whether every wild of the mode is drawn as a big symbol.
bool hasBigWilds(TYPE_SLOT_GAME_MODE mode) {
    // `updataWildType` and `getBigSymbolCCbName` both go by this list, so a mode added here
    // changes its draw count as well as its big layout.
    return mode == MODE_BIG_WILD || mode == MODE_BIG_WILD_AND_FIX_SYMBOL ||
           mode == MODE_BONUS_CHOICE_PLAY_MODE || mode == MODE_FREESPIN_DIVIDE_WILD ||
           mode == MODE_BIG_WILD_MODE_FREESPIN_NORMAL_FIX_SYMBOL_MODE ||
           mode == MODE_BIG_WILD_MODE_FREESPIN_ONE_FULL_WILD || mode == MODE_COMMON_SLOT_GAME_ONE_WILD;
}

/// A record that the table lacks pays nothing.
std::array<int, 4> paysOf(const std::vector<SymbolStructInfo>& records, int index) {
    if (index >= std::ssize(records)) {
        return {};
    }
    const SymbolStructInfo& record = records[index];
    return {record.iPay3, record.iPay4, record.iPay5, record.iPay6};
}

} // namespace

// Appends in type order, pay symbols at 0 to 8, then scatter, bonus and wild at 9 to 11, because
// other code indexes `m_symbols` by type. A new entry must not go in between.
void Config::loadSymbols(const CsvLevelsInfo& level) {
    m_symbols.clear();
    // The reference returned points into `m_symbols` and is good until the next `add`, which may
    // move the entries.
    const auto add = [&](TAG_SYMBOL_TYPE type, const auto& name, std::array<int, 4> pays) -> SymbolInfoTag& {
        SymbolInfoTag info = SymbolInfoTag::named(fmt::format("Socre_{}_{}", m_theme, name), type);
        info.secondType = type;
        info.payValue = pays;
        return m_symbols.emplace_back(std::move(info));
    };

    const AllSymBolInfo& pays = level.stcAllSymbol;
    for (int i = 0; i < kPaySymbolCount; ++i) {
        // Names run against the types: type 0 is named 9 and type 8 is named 1, while the pay
        // records follow the type.
        add(i, kPaySymbolCount - i, paysOf(pays.vecCommonSymbol, i));
    }
    for (int i = 0; i < std::ssize(kSpecialNames); ++i) {
        add(SYMBOL_SCATTER + i, kSpecialNames[i], paysOf(pays.vecSpecialSymbol, i));
    }
    if (!DataCenter::SharedDataCenter()->getCurrIsHaveNewSpecSymbolScore()) {
        return;
    }
    // An added symbol takes the wild's second type, and its pay for six.
    for (int i = 0; i < kAddSymbolCount; ++i) {
        SymbolInfoTag& added =
            add(SYMBOL_ADD_1 + i, fmt::format("Add_Symbol_{}", i + 1), paysOf(pays.vecSpecAddSymbol, i));
        added.secondType = SYMBOL_WILD;
        added.payValue.back() = m_symbols[SYMBOL_WILD].payValue.back();
    }
}

// Types are numbered in order, so a smaller count cuts kinds off the end: 12 keeps them all, 11
// drops the wild, and 10 drops the bonus too. `MODE_NONE` keeps the earlier values.
void Config::updataWildType() {
    constexpr int kAllKinds = SYMBOL_WILD + 1;
    constexpr int kWithoutWild = SYMBOL_WILD;
    constexpr int kWithoutWildOrBonus = SYMBOL_BONUS;
    const auto set = [this](TAG_SYMBOL_TYPE bigSymbol, int kinds) {
        m_bigSymbolType = bigSymbol;
        m_symbolTypeCount = kinds;
    };

    if (hasBigWilds(m_slotMode)) {
        set(SYMBOL_WILD, kWithoutWild);
    } else if (m_slotMode == MODE_BIG_SYMBOL) {
        const bool noBonus = stateRow().bigSymbolWithoutBonus;
        set(SYMBOL_SCORE_9, noBonus ? kWithoutWildOrBonus : kWithoutWild);
    } else if (m_slotMode == MODE_SQUARE_SYMBOL || m_slotMode == MODE_CHANGE_TO_WILD) {
        set(SYMBOL_SCORE_9, kWithoutWild);
    } else if (m_slotMode == MODE_CHANGE_TWO_BIG_WILD) {
        set(SYMBOL_NONE, kWithoutWildOrBonus);
    } else if (m_slotMode != MODE_NONE) {
        set(SYMBOL_NONE, kAllKinds);
    }
}

// Searches by type instead of indexing, so the added symbols' types need not equal their places in
// the table.
SymbolInfoTag Config::getSymbolTypeByEnumSymbolType(TAG_SYMBOL_TYPE type) const {
    const auto entry = std::ranges::find(m_symbols, type, &SymbolInfoTag::symbolType);
    if (entry != m_symbols.end()) {
        return *entry;
    }
    return m_symbols.empty() ? SymbolInfoTag{} : m_symbols.back();
}

// Works on a copy, so a layout chosen for the moment never alters the table, and the next call
// chooses afresh from the current mode and feature.
SymbolInfoTag Config::seachSymbolTypeInfo(TAG_SYMBOL_TYPE type) const {
    SymbolInfoTag info = getSymbolTypeByEnumSymbolType(type);
    const auto show = [&](std::string_view layout) {
        info.ccbName = fmt::format("Socre_{}_{}.ccbi", m_theme, layout);
    };
    if (type == SYMBOL_WILD && showsSecondWild()) {
        show("Wild2");
    } else if (hasLinkSymbols(m_slotMode)) {
        const auto* link = std::ranges::find(kLinkSymbols, type, &LinkSymbol::type);
        if (link != std::end(kLinkSymbols)) {
            show(stateRow().ownLinkSymbolLayouts ? link->ownLayout : link->layout);
            // The lookup above gives the table's last entry for a type it lacks, so the type asked
            // for has to be put back.
            info.symbolType = type;
        }
    }
    return info;
}

/// These modes' wilds are big in the base game and small in a feature.
bool Config::showsSecondWild() const {
    // The spin mode, the flag and the closing effect are asked in turn, so the small wild also
    // stays while `QueuedEffects` reports the end of the free spins as playing.
    const auto inFreeSpins = [] {
        const DataCenter& data = *DataCenter::SharedDataCenter();
        return data.getCurrSpinMode() == SPIN_MODE::Free || data.freeSpin.isInFreeSpin ||
               QueuedEffects::current().isPlayingFreeSpinOver();
    };
    const auto inRewardSpins = [] { return DrawnSpin::current().getIsRewardAutoSpin(); };

    switch (m_slotMode) {
    case MODE_BONUS_CHOICE_PLAY_MODE:
        return inRewardSpins();
    case MODE_FREESPIN_DIVIDE_WILD:
        return inFreeSpins();
    case MODE_BIG_WILD_MODE_FREESPIN_NORMAL_FIX_SYMBOL_MODE:
        return inFreeSpins() || inRewardSpins();
    default:
        return false;
    }
}

std::string Config::getBigSymbolCCbName() const {
    if (m_symbols.empty()) {
        return {};
    }
    if (m_slotMode == MODE_BONUS_CHANGE_BIG_WILD_ZOMBIE) {
        return fmt::format("Score_{}_Big_Wild.ccbi", m_theme);
    }
    // Covers two modes more than `hasBigWilds`: their big layout is the wild's, though
    // `updataWildType` sets no big symbol for them.
    const bool isWild = hasBigWilds(m_slotMode) || m_slotMode == MODE_FREESPIN_FIX_BIG_WILD ||
                        m_slotMode == MODE_RANDOM_CHANGE_WILD_FS_SHOW_BIG_WILD;
    // The type serves as the index, which relies on the order in which `loadSymbols` fills the
    // table.
    return m_symbols[isWild ? SYMBOL_WILD : SYMBOL_SCORE_9].ccbName;
}

TAG_SYMBOL_TYPE Config::getSymBolTypeByCCBName(std::string_view name) {
    // Indexed by type.
    constexpr std::string_view kStems[] = {"socre_levlel9", "socre_levlel8", "socre_levlel7", "socre_levlel6",
                                           "socre_levlel5", "socre_levlel4", "socre_levlel3", "socre_levlel2",
                                           "socre_levlel1", "socre_scatter", "socre_bonus",   "socre_wild"};
    // Cuts the name at its second underscore: "socre_wild_2" gives "socre_wild". With fewer than
    // two, the search ends in `npos` and the whole name is kept.
    const std::string_view stem = name.substr(0, name.find('_', name.find('_') + 1));
    const auto* found = std::ranges::find(kStems, stem);
    return found != std::end(kStems) ? static_cast<TAG_SYMBOL_TYPE>(found - kStems) : SYMBOL_UNKNOWN;
}

/*
 * Decides whether the player's funds are low enough for a relief win, and produces it in the way
 * the slot mode allows: big symbols from the left, a burst of wilds, or symbols placed through the
 * scatter or bonus schedule, with bigWinOwed raised in the shared outcome where the mode calls for
 * it. grantReliefIfDue sets m_reliefLimit first, because isReliefDue and reliefLimit read it. A
 * separate countdown held in this object leads to a first mega win, which a stored setting keeps
 * from being repeated.
 */
#include "outcome/ForcedWins.h"

#include "engine/io/Settings.h"
#include "outcome/BigSymbols.h"
#include "outcome/Placement.h"
#include "outcome/TriggerSchedule.h"
#include "state/DataCenter.h"
#include "util/NumAddAndSub.h"

namespace {

constexpr char kFirstMegaWinKey[] = "first_megawin_ctrl";
constexpr int kLatestFirstMegaWin = 30;
constexpr int kBurstWilds = 8;
constexpr int kBigWinReels = 5;
constexpr int kFullBigWinReels = 3;

// Both level bounds are inclusive, and the bands must not overlap, since the first match wins. The
// column is a random choice among the limits of a band.
struct ReliefBand {
    int firstLevel;
    int lastLevel;
    std::array<int, kReliefColumnCount> millions;
};

constexpr ReliefBand kReliefBands[] = {
    {5, 9, {20, 21, 22, 23, 24}},
    {10, 19, {29, 31, 33, 35, 37}},
    {20, 29, {56, 60, 65, 70, 73}},
    {30, 39, {89, 91, 95, 100, 105}},
};

// Level 12 with column 2 falls in the band 10 to 19 and gives 33 * 1'000'000 = 33'000'000. A
// column out of range is clamped to the nearest end; a level outside the bands gives 0, which
// callers read as no relief.
int reliefLimitFor(int level, int column) {
    for (const ReliefBand& band : kReliefBands) {
        if (level >= band.firstLevel && level <= band.lastLevel) {
            return band.millions[std::clamp(column, 0, kReliefColumnCount - 1)] * 1'000'000;
        }
    }
    return 0;
}

/// A relief win that comes out of the machine's feature.
struct FeatureRelief {
    int scatters = 0;
    int bonuses = 0;
    bool owesBigWin = true;
    bool sparesCycle = true; ///< The spin uses up nothing of its symbol's schedule.
};

constexpr FeatureRelief kThreeScatters{.scatters = 3};
constexpr FeatureRelief kFlagOnly{};
constexpr FeatureRelief kNothing{.owesBigWin = false};

FeatureRelief featureRelief() {
    // Within a free spin the count is 0, so the modes that use it raise the big-win flag and place
    // no scatters.
    const int scattersToStart = spin::isFreeSpin() ? 0 : 3;
    switch (spin::slotMode()) {
    case MODE_FREE_SPIN_CHANGE_WILD:
        return {.scatters = scattersToStart, .sparesCycle = false};
    case MODE_FREESPIN_SPECIAL_CHANGE_BIGWILD:
        return {.scatters = scattersToStart};
    case MODE_MOVE_CHANGE_TO_WILD:
        return {.bonuses = 3, .sparesCycle = false};
    case MODE_CHANGE_TO_BIG_WILD:
        // With sticky bonus reels two bonuses are placed and the flag is raised; otherwise three
        // are placed and bigWinOwed stays as it was.
        return outcomeRow().stickyBonusReels ? FeatureRelief{.bonuses = 2}
                                             : FeatureRelief{.bonuses = 3, .owesBigWin = false};
    case MODE_EXIST_BONUS_CHANGE_TO_BIG_WILD:
        return {.bonuses = 1};
    case MODE_MOVE_ROW_CHANGE_TO_WILD:
    case MODE_BONUS_CHANGE_BIG_WILD:
        return {.bonuses = 3};
    case MODE_BIG_SYMBOL:
    case MODE_CHANGE_RANDOM_TO_BIG_WILD:
    case MODE_ROTARY_BONUS:
    case MODE_FREESPIN_FIX_FIRST_REEL:
    case MODE_FREESPIN_MOVE_BIG_WILD:
    case MODE_FREESPIN_END_LINE_CHANGE_BIG_WILD:
    case MODE_BONUS_COLLECT:
    case MODE_EXIST_BONUS_RANDOM_CHANGE_WILD:
    case MODE_FREESPIN_FIX_BIG_WILD:
    case MODE_SMALL_WILD_FS_CHANGE_BIG_WILD:
    case MODE_FREESPIN_DIVIDE_WILD:
    case MODE_SYMBOL_PAIR_CHANGE_WILD:
    case MODE_FREESPIN_FIX_BIG_WILD_COLLECT_UNIT:
    case MODE_RANDOM_CHANG_WILD_FS_CHANG_BIG_WILD:
        return kThreeScatters;
    case MODE_CHANGE_TWO_BIG_WILD:
        return kFlagOnly;
    case MODE_SYMBOL_PAIR_CHANGE_BIG_WILD_STACKED:
        return outcomeRow().reliefByScattersOverStacks ? kThreeScatters : kFlagOnly;
    default:
        if (outcomeRow().reliefByScatters) {
            return kThreeScatters;
        }
        return spin::slotMode() == MODE_REWARD_AUTOSPIN_STACKED || outcomeRow().reliefByOwnRules ? kFlagOnly
                                                                                                 : kNothing;
    }
}

} // namespace

void ForcedWins::grantReliefIfDue() {
    DataCenter& data = *DataCenter::SharedDataCenter();
    // Only a spin request counts a relief. A respin goes through none, so none is drawn on it (it would pay
    // nothing there, and the last one's would be counted as one of the six); and the mark of the spin that
    // started the respins stands until the next request counts it.
    if (data.respin.rewardSpinNum > 0) {
        return;
    }
    m_relief = false;
    // The limit uses the column drawn at the previous relief. A new column is drawn further down,
    // after the test, so reliefLimit() keeps reporting the limit that this spin was judged by.
    m_reliefLimit = reliefLimitFor(data.getCurrLevelIdx(), data.outcome.reliefColumn);
    if (!isReliefDue()) {
        return;
    }
    ctrlOnceBigMegaWin();
    m_relief = true;
    data.outcome.reliefColumn = Draw::below(kReliefColumnCount);
}

bool ForcedWins::isReliefDue() const {
    const DataCenter& data = *DataCenter::SharedDataCenter();
    if (m_reliefLimit == 0 || spin::isFreeSpin() || spin::inFreeSpins() ||
        GameLineLogic::SharedLineInfo()->getFreeSpinBeginFlag() || data.machine.gemBetMode ||
        data.respin.bigWinCtrlWin != 0) {
        return false;
    }
    // Balance and last win are added as decimal strings, and the comparison is strict: funds equal
    // to the limit bring no relief.
    const std::string funds = NumAddAndSub::addNumber(data.getTotalCoinNum(), data.getLastWin());
    return NumAddAndSub::isLess(funds, reliefLimit()) &&
           engine::Settings::shared().getInt(kReliefFundsTimesKey) <= kLastReliefFundsTime;
}

void ForcedWins::ctrlOnceBigMegaWin() {
    const TYPE_SLOT_GAME_MODE mode = spin::slotMode();
    // A MODE_BIG_SYMBOL machine with reliefByScattersOverMode set passes this test and reaches
    // featureRelief, which gives it three scatters.
    if (mode == MODE_BIG_WILD || (mode == MODE_BIG_SYMBOL && !outcomeRow().reliefByScattersOverMode)) {
        return playFirstGameMegaWin();
    }
    if (mode == MODE_SQUARE_SYMBOL) {
        return m_bigSymbols.placeFromLeft(kFullBigWinReels);
    }
    if (isCascadingMode(mode)) {
        // Eight cells of the window, row by row: each drawn again while it was drawn already.
        const Cells window = grid::byRow();
        for (const int index : placement::distinctRedrawn(kBurstWilds, lists::count(window))) {
            grid::put(window[static_cast<std::size_t>(index)], SYMBOL_WILD);
        }
        return;
    }

    const FeatureRelief relief = featureRelief();
    // Or-ed in, so that a big win already owed is not cancelled by a mode that owes none.
    m_shared.bigWinOwed |= relief.owesBigWin;
    if (relief.scatters + relief.bonuses == 0) {
        return;
    }
    TriggerSchedule& trigger = relief.scatters > 0 ? m_scatters : m_bonuses;
    if (relief.sparesCycle) {
        trigger.skipNextSpin();
    }
    // No mode sets both counts, so the sum is simply the one that is not 0.
    trigger.place(relief.scatters + relief.bonuses);
}

void ForcedWins::ctrlFirstPlayMegaWin() {
    engine::Settings& settings = engine::Settings::shared();
    if (settings.getBool(kFirstMegaWinKey)) {
        return;
    }
    // The call that arms the counter does not count down: if 3 is drawn, the win comes on the
    // third call after it. The counter lives in memory and reset() leaves it alone; a new object
    // starts at 0 and draws again.
    if (m_spinsToFirstMegaWin == 0) {
        m_spinsToFirstMegaWin = Draw::between(1, kLatestFirstMegaWin);
    } else if (--m_spinsToFirstMegaWin == 0) {
        settings.setBool(kFirstMegaWinKey, true);
        playFirstGameMegaWin();
        settings.flush();
    }
}

void ForcedWins::playFirstGameMegaWin() {
    if (spin::modeIn({MODE_BIG_WILD, MODE_BIG_SYMBOL})) {
        // MODE_BIG_SYMBOL passes 3 as the first argument and MODE_BIG_WILD passes 0; in other
        // modes nothing is placed.
        m_bigSymbols.placeFromLeft(spin::slotMode() == MODE_BIG_SYMBOL ? kFullBigWinReels : 0, kBigWinReels);
    }
}

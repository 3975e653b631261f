// The order of one spin's draw, and the controller's life between machines.

#include "outcome/ProbabilityCtrl.h"

#include "engine/core/Registry.h"
#include "outcome/OutcomeFeatures.h"
#include "outcome/StackedColumns.h"
#include "outcome/SymbolDraw.h"
#include "state/Config.h"
#include "state/DataCenter.h"
#include "tables/CsvUtil.h"

namespace {

bool beginsFreeSpins() {
    return GameLineLogic::SharedLineInfo()->getFreeSpinBeginFlag();
}

// True on a running free spin, and also on the spin that opens a round, when only the begin flag
// tells of it.
bool freeSpinOrFirstOfRound() {
    return spin::isFreeSpin() || beginsFreeSpins();
}

template <class... Features>
void resetAll(Features&... features) {
    (features.reset(), ...);
}

} // namespace

// The slow path of `SharedProbaInfo`, taken when the registry does not hold a controller yet.
ProbabilityCtrl* ProbabilityCtrl::makeShared() {
    return &engine::Registry::get<ProbabilityCtrl>();
}

// The features receive a reference to a controller still under construction. `m_features` is
// declared before the flags, so the constructor of `OutcomeFeatures` must not read them: they have
// no values yet.
ProbabilityCtrl::ProbabilityCtrl() : m_features(std::make_unique<OutcomeFeatures>(*this)) {}

// Defined here because the header only declares `OutcomeFeatures`, and `unique_ptr` needs the
// complete type to delete it.
ProbabilityCtrl::~ProbabilityCtrl() = default;

// Runs from the general to the particular: state that must not outlive the last spin, the symbol
// set, a full grid, big symbols, the scheduled bonuses and scatters, and last the rewrites of the
// slot mode. Later steps work on the grid that earlier ones left, so moving one changes the
// outcome.
void ProbabilityCtrl::SlotProbabilityCtrl() {
    OutcomeFeatures& f = *m_features;
    const TYPE_SLOT_GAME_MODE mode = spin::slotMode();
    if (mode == MODE_FREE_SPIN_CHANGE_BIGWILD) {
        f.own().allReelBigWild.reset();
    }
    if ((mode == MODE_FREE_SPIN_CHANGE_WILD || mode == MODE_FREESPIN_FIX_FIRST_REEL) && beginsFreeSpins()) {
        f.own().fixedWilds.initFreeSpinWildCtrl();
    }

    prepareSymbolSet();
    fillGrid();
    // Big symbols are drawn after the fill, since `fillGrid` may reset them and would discard an
    // earlier draw. The square mode passes both tests, so its own draw follows the reel draw.
    if (drawsBigSymbols()) {
        f.bigSymbols.reelBigSymbolProbCtrl();
    }
    if (mode == MODE_SQUARE_SYMBOL) {
        f.bigSymbols.squareSymbolProbCtrl();
    }

    // Relief is settled before the experience bonus is considered, because a relief spin gets
    // none.
    f.forcedWins.grantReliefIfDue();
    f.bonuses.probCtrl();
    // Only the random-wild mode goes without the scatter draw, and only during free spins or on
    // the spin that opens them.
    if (mode != MODE_RANDOM_WILD || !freeSpinOrFirstOfRound()) {
        f.scatters.probCtrl();
    }
    f.fiveOfKind.fiveOfKindProbCtrl();
    if (DataCenter::SharedDataCenter()->getExperienceBonusCtr() && !f.forcedWins.isRelief()) {
        f.experienceBoost.experienceBonusCtrl();
        f.experienceBoost.resetExperienceKeyValue();
    }
    carryFeaturesIntoGrid();
}

// Says whether this spin draws big symbols. Some modes do so on every spin, others only inside or
// only outside free spins. `prepareSymbolSet` relies on the same answer, so a mode changed here
// may also change its symbol set.
bool ProbabilityCtrl::drawsBigSymbols() const {
    switch (spin::slotMode()) {
    case MODE_BIG_WILD:
    case MODE_BIG_SYMBOL:
    case MODE_SQUARE_SYMBOL:
    case MODE_CHANGE_TO_WILD:
    case MODE_BIG_WILD_AND_FIX_SYMBOL:
    case MODE_BIG_WILD_MODE_FREESPIN_ONE_FULL_WILD:
    case MODE_COMMON_SLOT_GAME_ONE_WILD:
        return true;
    case MODE_FREESPIN_DIVIDE_WILD:
    case MODE_BIG_WILD_MODE_FREESPIN_NORMAL_FIX_SYMBOL_MODE:
        return !spin::inFreeSpins();
    case MODE_BONUS_CHANGE_BIG_WILD_ZOMBIE:
        return spin::inFreeSpins();
    case MODE_BONUS_CHOICE_PLAY_MODE:
        // False only while a reward series is flagged and has spins left: with the flag up, 3 left
        // gives false and 0 left gives true.
        return !m_rewardAutoSpin || spin::rewardSpinsLeft() == 0;
    default:
        return false;
    }
}

/// Four slot modes swap their big symbol for the small wild, or the reverse, while their feature runs.
void ProbabilityCtrl::prepareSymbolSet() {
    Config& config = *Config::SharedConfig();
    const bool gainsBigSymbol = spin::slotMode() == MODE_BONUS_CHANGE_BIG_WILD_ZOMBIE;
    if (!gainsBigSymbol &&
        !spin::modeIn({MODE_FREESPIN_DIVIDE_WILD, MODE_BIG_WILD_MODE_FREESPIN_NORMAL_FIX_SYMBOL_MODE,
                       MODE_BONUS_CHOICE_PLAY_MODE})) {
        return;
    }
    // Unequal means that the feature is not running, so the usual wild type applies. The zombie
    // mode gains its big symbol in free spins: outside them false differs from true and it lands
    // here, inside them it takes the second branch. The other three lose theirs: in ordinary play
    // true differs from false, and while their feature runs they reach the last branch.
    if (drawsBigSymbols() != gainsBigSymbol) {
        config.updataWildType();
    } else if (gainsBigSymbol) {
        config.setSymbolTypeNumAddOne();
        config.setBigSymbolType(SYMBOL_SCORE_9);
    } else {
        config.setSymbolTypeNumAddOne();
        config.setBigSymbolType(SYMBOL_NONE);
    }
}

void ProbabilityCtrl::fillGrid() {
    const bool stacked =
        spin::slotMode() == MODE_SYMBOL_PAIR_CHANGE_BIG_WILD_STACKED || outcomeRow().stackedFill;
    // A plain fill always drops the earlier big symbols. A stacked fill keeps them unless the
    // outcome row asks for them to be cleared.
    if (!stacked || outcomeRow().clearsBigSymbolsBeforeStacks) {
        m_features->bigSymbols.reset();
    }
    if (stacked) {
        stackedColumns::setStackedModeSymbolProbCtrl();
    } else {
        symbolDraw::reelSymbolProbCtrl();
    }
}

/// The features that must be in the grid before its first evaluation.
void ProbabilityCtrl::carryFeaturesIntoGrid() {
    // Runs last in the draw, so that what a feature carries over or adds is written over the
    // freshly drawn symbols. Modes without a case leave the grid as it is.
    OutcomeFeatures& f = *m_features;
    switch (spin::slotMode()) {
    case MODE_FREE_SPIN_CHANGE_WILD:
        if (freeSpinOrFirstOfRound()) {
            f.own().fixedWilds.replaceCurrReelToWild();
            f.fixedWilds.freespinWildProbCtrl();
        }
        break;
    // A guaranteed line must not be paid with the last spin's multipliers.
    case MODE_CHANGE_TO_SMALL_WILD:
        f.shared.placedMultiWilds.clear();
        break;
    case MODE_MOVE_CHANGE_TO_WILD:
        f.own().movingWildBonus.reset();
        break;
    case MODE_FREE_SPIN_FIX_SYMBOL:
    case MODE_BIG_WILD_AND_FIX_SYMBOL:
        // Outside a free spin the replacement still runs when first cells are already recorded.
        if (spin::isFreeSpin() || !f.raisedSymbol.firstCells().empty()) {
            f.own().raisedSymbol.replaceValidSymbol();
        }
        break;
    case MODE_CHANGE_TO_BIG_SYMBOL:
        f.randomBigSymbol.randomChangeBigSymbol();
        break;
    case MODE_JACKPOT_LIGHTNING_LOCK:
        // Needs a free spin with no reward spins left, and an outcome row that does not rule the
        // big symbol out.
        if (spin::inFreeSpins() && spin::rewardSpinsLeft() == 0 && !outcomeRow().noFreeSpinBigSymbol) {
            f.randomBigSymbol.randomChangeBigSymbolType(false, SYMBOL_NONE);
        }
        break;
    case MODE_MOVE_ALL_SYMBOL:
        f.own().moveAllSymbols.repeatValidSymbolToNextData();
        break;
    case MODE_FREESPIN_CHANGE_TO_BIGWILD:
        if (freeSpinOrFirstOfRound()) {
            f.own().plantedWilds.randomFreeSpinCahngeToBigWildCtrl();
        }
        break;
    case MODE_FREESPIN_CHANGE_TYPE:
        // A chosen symbol type is enough on its own, so the change also applies on a spin that is
        // not a free spin.
        if (spin::isFreeSpin() || f.shared.m_eChooseSymbolType != SYMBOL_NONE) {
            f.own().changedSymbols.replaceNeedChangeSymbol();
        }
        break;
    case MODE_FREESPIN_FIX_FIRST_REEL:
        // Within free spins the outcome row selects one of two ways: a single fixed-symbol draw,
        // or the earlier fixed symbols carried over first and the free-spin draw after them.
        // Outside free spins neither happens.
        if (spin::inFreeSpins() && outcomeRow().fixedWildFirstReel) {
            f.own().fixedSymbols.randomFixSymbolCtrl();
        } else if (spin::inFreeSpins()) {
            f.own().fixedSymbols.repeatFixSymbolInfoToNextData();
            f.fixedSymbols.randomFreeSpinFixSymbolCtrl();
        }
        break;
    case MODE_BONUS_COLLECT:
    case MODE_WILD_RANDOM_MOVE:
        f.own().bonusCollect.changeNotLineWildPos();
        break;
    case MODE_MOVE_WILD_AND_BIG_WILD:
        f.own().offLineWilds.changeWillWildPos();
        break;
    default:
        break;
    }
}

// Loads the tables first and restarts the counts last, so that no cycle goes on with a position
// reached under the old level's rows.
void ProbabilityCtrl::updataSpecSymProb() {
    OutcomeFeatures& f = *m_features;
    const auto level = CsvUtil::sharedCsvUtil()->getCsvLevelData();
    f.bonuses.load(level->vecBonusAccuProb, TriggerSchedule::kRowSize);
    f.scatters.load(level->vecScatterAccuProb, TriggerSchedule::kRowSize);
    f.scatters.setAllowedReels(level->vecScatterShowColProb);
    f.fiveOfKind.load(level->vecFiveOfTheKindProb, FiveOfKindSchedule::kRowSize);
    f.bigSymbols.load(*level);
    f.own().wildReels.load(level->vecChangeToWildProb);
    f.multiplierWilds.load(level->vecChangeToMultiWildProb);
    DataCenter::SharedDataCenter()->outcome.isScheduleReset = true;
    clearnAllCountBeforNewBigLevel();
}

void ProbabilityCtrl::updataRioFsBonusProb() {
    std::vector<int> row = CsvUtil::sharedCsvUtil()->getCsvLevelData()->vecRandomFreespinBonusProb;
    // Works on a copy and only ever shortens it: a row longer than `kRowSize` loses its tail, a
    // shorter one keeps its length. The level table itself is not altered.
    row.resize(std::min(row.size(), TriggerSchedule::kRowSize));
    m_features->bonuses.load(row, TriggerSchedule::kRowSize);
    clearnAllCountBeforNewBigLevel();
}

// The counterpart of `updataRioFsBonusProb`: puts the level's ordinary bonus row back. Both
// restart the scatter, five-of-a-kind and wild cycles too, not just the bonus one.
void ProbabilityCtrl::updataRioNormalBonusProb() {
    m_features->bonuses.load(CsvUtil::sharedCsvUtil()->getCsvLevelData()->vecBonusAccuProb,
                             TriggerSchedule::kRowSize);
    clearnAllCountBeforNewBigLevel();
}

// Loads no tables; the loaders call it once their new rows are in place.
void ProbabilityCtrl::clearnAllCountBeforNewBigLevel() {
    OutcomeFeatures& f = *m_features;
    f.bonuses.restart();
    f.scatters.restart();
    f.fiveOfKind.restart();
    f.bigSymbols.restartCycles();
    f.own().wildReels.restartCycle();
    f.multiplierWilds.restartCycle();
}

// The bonus, scatter and five-of-a-kind schedules are not reset here;
// `clearnAllCountBeforNewBigLevel` restarts those.
void ProbabilityCtrl::cleanSpecialVec() {
    OutcomeFeatures& f = *m_features;
    resetAll(f.bigSymbols, f.randomBigSymbol, f.forcedWins, f.experienceBoost, f.symbolTables);
    // A machine that clears after every stop most often plays a slot mode that has no feature of its own.
    if (std::exchange(f.ownMayHoldState, false)) {
        resetAll(f.allReelBigWild, f.bigWildMarkers, f.bonusBigWilds, f.bonusChoice, f.bonusCollect,
                 f.booters, f.changedSymbols, f.columnWilds, f.endLineBigWild, f.existingBonus,
                 f.fixedReelWilds, f.fixedSymbols, f.fixedWilds, f.moveAllSymbols, f.movingBigWild,
                 f.movingRows, f.movingWildBonus, f.offLineWilds, f.plantedWilds, f.raisedSymbol,
                 f.randomWilds, f.rewardAutoSpin, f.rotaryBonus, f.rotatingSymbols, f.seededWilds,
                 f.selectedSymbol, f.stickyBonusReels, f.wildReels);
    }
    f.shared.clearKeepingBigWin();

    // The flags that the reward spins' and the fixed symbols' resets lower, which others raise too.
    m_rewardAutoSpin = false;
    m_fixBigWildState = false;
    m_haveBonus = false;
    m_tallReel = false;
    // The one flag here whose resting value is true: the bet buttons work unless a machine turns
    // them off.
    m_betButtonsEnabled = true;
    // The loop goes over pointers, so that the members themselves are emptied and not copies of
    // them.
    for (SepcialSymbolList* list :
         {&m_rapidSymbols, &m_sidedRapidSymbols, &m_countingRapidSymbols, &m_mixedRapidSymbols}) {
        list->clear();
    }
    GameLineLogic::SharedLineInfo()->setReelNotHaveEffectIdx(0);
}

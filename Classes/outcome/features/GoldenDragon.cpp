/*
 * Hands wild reels from one spin step to the next through lists in DataCenter.
 * GameSpinNext_ZORORUZIROVO stores its choice under a "Next" key; GameSpinLast_ZORORUZIROVO must
 * run after it, since it copies the "Next" lists to the current keys, fills those reels with wilds
 * and evaluates again.
 */
#include "outcome/features/GoldenDragon.h"

#include "outcome/Placement.h"
#include "outcome/WinPatterns.h"
#include "state/DataCenter.h"

namespace {

constexpr int kBigWinReels = 3;

std::vector<int> storedReels(const char* key) {
    return DataCenter::SharedDataCenter()->findIntVecForKey(key);
}

void storeReels(const char* key, std::vector<int> reels) {
    DataCenter::SharedDataCenter()->addMapForIntVec(key, std::move(reels));
}

} // namespace

void GoldenDragon::GameSpinNext_ZORORUZIROVO() {
    std::vector<int> chosen;
    if (spin::inFreeSpins()) {
        int reel = m_ctrl.getFSRandomReelBigPro();
        if (m_shared.bigWinOwed) {
            reel = Draw::below(kBigWinReels);
            winPatterns::GoldendDragonBigWinCtrl();
        }
        chosen.push_back(reel);
        for (const TAG_SYMBOL_TYPE symbol : {SYMBOL_BONUS, SYMBOL_SCATTER}) {
            if (grid::reelShows(reel, symbol)) {
                resetSpecialSymbolToVaildLine(symbol, reel);
            }
        }
    }
    // Stored outside free spins too, as an empty list, so that an earlier choice does not turn a
    // reel wild again.
    storeReels(featureKey::kFreeSpinWildReelsNext, chosen);
    lines().repetCalcKeeping({EFFECT_FREE_SPIN_OVER, EFFECT_LEVELUP});
    lines().repeatScatterAndBonusAction();
    lines().setReelLenght();
}

void GoldenDragon::resetSpecialSymbolToVaildLine(TAG_SYMBOL_TYPE symbol, int wildReel) {
    // The symbol leaves the whole grid, not just the wild reel, and the same count is then dealt
    // over the cells of one valid line.
    const int count = placement::removeAll(symbol);
    placement::scatterOverOffReel(Draw::pick(lines().getSpinInValidLineInfo()).winCells, wildReel, symbol,
                                  count);
}

void GoldenDragon::GameSpinLast_ZORORUZIROVO() {
    const std::vector<int> newlyFixed = storedReels(featureKey::kWildReelsNext);
    const std::vector<int> chosen = storedReels(featureKey::kFreeSpinWildReelsNext);
    std::vector<int> wildReels = GetFixReelId();
    lists::append(wildReels, newlyFixed);
    storeReels(featureKey::kWildReels, newlyFixed);
    storeReels(featureKey::kFreeSpinWildReels, chosen);
    // Stored before the chosen reel is appended, so that one stays wild for this spin only. With
    // reel 0 fixed, 2 new and 1 chosen, the list keeps 0 and 2 while all three are filled.
    storeReels(featureKey::kFixedReels, wildReels);

    lists::append(wildReels, chosen);
    for (const int reel : wildReels) {
        grid::fillReel(reel, SYMBOL_WILD);
    }
    if (!storedReels(featureKey::kAutoWildReelsNext).empty()) {
        queue(CHANGET_FS_TO_WILD);
    }
    if (wildReels.empty()) {
        return;
    }

    // Read before the second evaluation and put back after it, because the wild reels may have
    // covered scatters that earned the award.
    const int award = lines().getNextFreeTimes();
    lines().repetCalcKeeping({EFFECT_FREE_SPIN, EFFECT_FREE_SPIN_OVER, EFFECT_LEVELUP});
    lines().setNextFreeTimes(award);
    if (!chosen.empty()) {
        queue(CHANGET_FS_TO_WILD);
    }
}

std::vector<int> GoldenDragon::GetFixReelId() {
    return storedReels(featureKey::kFixedReels);
}

void GoldenDragon::CleanFixReelIdByID(int reel) {
    std::vector<int> reels = GetFixReelId();
    lists::removeFirst(reels, reel);
    storeReels(featureKey::kFixedReels, reels);
}

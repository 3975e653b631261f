/*
 * Provides the shared looks and payments of the result popups. The label helpers pick a scale from
 * the amount or from a range node's width. The money helpers change the balance in the game state
 * and keep the stored record of owed wins in step with it, and the path they take depends on
 * whether a free-spin round is running. Coins paid between a round's entry and its first spin are
 * tallied in the registry until takePaidAheadOfRound collects them.
 */
#include "machine/freespins/results/ResultSteps.h"

#include "dialogs/NodeSetters.h"
#include "engine/core/Registry.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/Particles.h"
#include "machine/MachineServices.h"
#include "machine/screen/SpinSettlement.h"
#include "outcome/OddsManager.h"
#include "rewards/NewAdsControl.h"
#include "state/UserDataCenter.h"
#include "tables/CsvUtil.h"
#include "util/SafeMath.h"

#include <utility>

using namespace machine;

namespace ResultSteps {

engine::Label* addWinLabel(engine::Node* holder, std::int64_t win) {
    // Without a holder the label is null, which the other helpers here accept.
    engine::Label* label = holder ? holder->add<engine::BitmapLabel>("0", "big_and_mega_num.fnt") : nullptr;
    scaleLabel(win, label);
    return label;
}

void showAmount(engine::Label* label, std::int64_t amount) {
    setLabel(label, DataCenter::changeNumToString(amount));
}

void scaleLabel(std::int64_t amount, engine::Label* label) {
    scaleLabel(amount, label, {{1'000'000'000'000, 0.8f}, {100'000'000'000, 0.9f}, {10'000'000'000, 0.95f}});
}

void scaleLabel(std::int64_t amount, engine::Label* label,
                std::initializer_list<std::pair<std::int64_t, float>> scales) {
    // The first match wins, which is why the steps must run from the largest down. With the
    // default steps 250,000,000,000 gets 0.9. An amount below all of them leaves the scale as it
    // was.
    for (const auto& [from, scale] : scales) {
        if (label && amount >= from) {
            label->setScale(scale);
            return;
        }
    }
}

void fitToRange(engine::Label* label, const engine::Node* range) {
    if (label && range) {
        const bool tooWide = label->width() > range->width();
        // A label 250 wide in a range 200 wide gets 200 / 250 = 0.8 of the range's scale. One that
        // fits takes the range's scale as it is, replacing any scale set before.
        label->setScale(range->scale() * (tooWide ? range->width() / label->width() : 1));
    }
}

void celebrate(engine::Node* holder) {
    sound().playEffectMusic(kFanfareSound);
    if (holder) {
        for (const char* file :
             {"Orchard_levelup1.plist", "Orchard_levelup2.plist", "Orchard_levelup3.plist"}) {
            holder->add<engine::Particles>(file)->setAutoRemove(true);
        }
    }
}

std::int64_t lineBet() {
    const DataCenter& state = gameState();
    if (betsInGems()) {
        return SafeMath::divide(state.getTotalBetNum(),
                                std::int64_t{CsvUtil::sharedCsvUtil()->getLineTotalNum()});
    }
    const std::vector<std::int64_t>& bets = reelConfig().getBetCoinNum();
    const auto index = static_cast<std::size_t>(state.getLastBetValueIdx());
    // A negative index turns into a huge unsigned one, so it fails this test as well and gives 0.
    return index < bets.size() ? bets[index] : 0;
}

namespace {

/// Coins that `payJoinedWin` paid at once between a round's entry and its first spin. The machine screen may
/// be covered then (by a bonus game's scene), so the run keeps the figure rather than the screen.
struct PaidAheadOfRound {
    std::int64_t coins = 0;
};

} // namespace

void oweFeatureWin(std::int64_t winSoFar) {
    if (isInFreeSpinRound()) {
        SpinSettlement::storeRoundWin(winSoFar);
    } else {
        // Outside a round the amount is stored together with the key of the machine it was won on.
        UserDataCenter::ShareUserDataCenter()->setWaitingRoundWin(winSoFar, {winSoFar, levelKey()});
    }
}

void payJoinedWin(std::int64_t win) {
    // No coins are credited in this branch; payRoundWin does that when the round is over.
    if (isInFreeSpinRound()) {
        SpinSettlement::storeRoundWin();
        return;
    }
    gameState().addTotalCoinNum(win);
    // Outside a round nothing is owed but what a feature kept of this win.
    UserDataCenter& record = *UserDataCenter::ShareUserDataCenter();
    // When a win is still recorded as owed, the balance must be saved by the call that also
    // settles that record. A plain save would leave the win to be paid again at the next launch.
    if (record.getWaitingRoundWin() > 0) {
        record.setCoinNumWithRoundWinPaid(gameState().getTotalCoinNum());
    } else {
        gameState().saveTotalCoinNumToXml();
    }
    // Rounds in progress have returned above, so this holds only after free spins have been
    // entered and before the round itself has begun.
    if (isFreeSpinning()) {
        engine::Registry::get<PaidAheadOfRound>().coins += win;
    }
}

std::int64_t takePaidAheadOfRound() {
    // Reading also resets the tally, so a second call returns 0 and the coins are left out of the
    // round's win only once.
    return std::exchange(engine::Registry::get<PaidAheadOfRound>().coins, 0);
}

void payRoundWin(std::int64_t win) {
    // The balance is raised first, because the next line saves the total it reads back.
    gameState().addTotalCoinNum(win);
    UserDataCenter::ShareUserDataCenter()->setCoinNumWithRoundWinPaid(gameState().getTotalCoinNum());
}

void feedOddsPool(std::int64_t win) {
    // The bet is added to the win: 5,000 won at a total bet of 1,000 is passed on as 6,000.
    OddsManager::getInstance()->updateAfterSpin(gameState().getTotalBetNum() + win, false);
}

void askForInterstitial() {
    constexpr int kLastLevelWithoutAds = 8;
    // Level index 9 is the first that can ask, and only if the ads table has entries.
    if (gameState().getCurrLevelIdx() > kLastLevelWithoutAds &&
        CsvUtil::sharedCsvUtil()->getMapAdsSize() > 0) {
        NewAdsControl::SharedNewAdsControl()->adjustAppType(ADS_TYPE::ADS_GAME_AD);
    }
}

} // namespace ResultSteps

#include "themes/vuvavorovurura/VuvavorovUruraSavedRound.h"

#include "engine/io/Settings.h"
#include "lines/GameLineLogic.h"
#include "machine/MachineServices.h"
#include "machine/screen/ScreenControls.h"
#include "machine/screen/SpinBtnNode.h"
#include "outcome/OddsManager.h"
#include "state/Config.h"
#include "state/UserDataCenter.h"
#include "themes/vuvavorovurura/VuvavorovUruraGameLayer.h"

#include <algorithm>

using namespace machine;

namespace {

std::string winKey() {
    return VuvavorovUruraSavedRound::kWinKeyPrefix + levelKey();
}

} // namespace

void VuvavorovUruraSavedRound::saveRound() {
    m_screen.displaySpecLineActionEnd();
    m_screen.trade().setFreeSpinInterrupted(false);
    if (!gameState().freeSpin.isInFreeSpin) {
        return;
    }
    engine::Settings& store = settings();
    // Counted before this spin is taken off: what is left once it has played.
    const int spinsLeft = std::max(lineLogic().getFreeSpinCount() - 1, 0);
    if (spinsLeft == 0) {
        // The last spin leaves nothing to resume: should the game end before the round's result, the next
        // launch pays what the round's end would, as it does on every other machine. The win owed travels in
        // the same write as the round's end, and the record adopts it from there; written to the database
        // beside it, a game ended between the two stores was paid the round twice, or not at all.
        store.setInt64(UserDataCenter::kFreeSpinFirstWinKey, owedAtLaunch());
    } else {
        // A round that goes on again owes nothing at launch.
        UserDataCenter::ShareUserDataCenter()->setWaitingRoundWin(0);
    }
    store.setInt(kSpinsLeftKey, spinsLeft);
    store.setInt(kBetKey, gameState().getLastBetValueIdx());
    store.setInt(kAwardsKey, m_screen.rules().rules().specLineFreespinTotal());
    storeRepeat(store, spinsLeft > 0);
    store.flush();
}

void VuvavorovUruraSavedRound::storeRepeat(engine::Settings& store, bool resumes) const {
    const DataCenter& state = gameState();
    store.setInt64(kRepeatFirstWinKey,
                   resumes && state.freeSpin.repeatRunning ? state.getFreeSpinWinCoinFirst() : -1);
}

std::int64_t VuvavorovUruraSavedRound::owedAtLaunch() const {
    const std::int64_t win = settings().getInt64(winKey());
    // A bought repeat's result pays the better of its two rounds.
    return gameState().freeSpin.repeatRunning ? std::max(gameState().getFreeSpinWinCoinFirst(), win) : win;
}

void VuvavorovUruraSavedRound::saveAward() {
    if (gameState().freeSpin.isInFreeSpin) {
        return;
    }
    engine::Settings& store = settings();
    store.setInt(kSpinsLeftKey, m_screen.rules().rules().specLineFreespinNum());
    store.setInt(kBetKey, gameState().getLastBetValueIdx());
    store.setInt(kAwardsKey, m_screen.rules().rules().specLineFreespinTotal());
    // A new award has won nothing yet; a resumed one keeps the win it came back with.
    if (m_resumedWin == 0) {
        store.setInt64(winKey(), 0);
    }
    storeRepeat(store, true);
    store.flush();
}

void VuvavorovUruraSavedRound::saveAddedSpins() {
    UserDataCenter& user = *UserDataCenter::ShareUserDataCenter();
    // Spins added on the round's last spin join a round whose win the next launch already owes: the write
    // that stores the round to resume also lets that go, and the record clears what it owes from there. A
    // game ended before the write is paid the round at launch; one ended after it resumes the round with its
    // win.
    const bool owedAtLaunch = user.getWaitingRoundWin() > 0;
    engine::Settings& store = settings();
    store.setInt(kSpinsLeftKey, lineLogic().getFreeSpinCount());
    store.setInt(kAwardsKey, m_screen.rules().rules().specLineFreespinTotal());
    if (owedAtLaunch) {
        store.setInt64(UserDataCenter::kFreeSpinFirstWinKey, kRoundGoesOn);
        // The last spin stored no repeat to resume.
        storeRepeat(store, true);
    }
    store.flush();
    if (owedAtLaunch) {
        // The record reads the mark at once: from here nothing is owed.
        user.getWaitingRoundWin();
    }
}

void VuvavorovUruraSavedRound::resumeOrChooseMode() {
    const engine::Settings& store = settings();
    // A damaged store brings back no more than a round can hold: a bet on the ladder, no more spins than a
    // round's most, and no count or win below nothing.
    const int lastBet = std::max(static_cast<int>(reelConfig().getBetCoinNum().size()) - 1, 0);
    const int awards = std::max(store.getInt(kAwardsKey), 0);
    const int spinsLeft = std::min(store.getInt(kSpinsLeftKey), VuvavorovUruraRules::kMostFreeSpins);
    const int bet = std::clamp(store.getInt(kBetKey), 0, lastBet);
    const std::int64_t win = std::max<std::int64_t>(store.getInt64(winKey()), 0);
    const std::int64_t repeatFirstWin = store.getInt64(kRepeatFirstWinKey, -1);
    if (spinsLeft < 1) {
        m_screen.modeSwitch().openModePopup();
        return;
    }
    DataCenter& state = gameState();
    state.setLastBetValueIdx(bet);
    m_screen.updateBetLable();
    m_screen.setBetChangeData();
    OddsManager::getInstance()->updateInfoByBet();
    m_screen.rules().rules().setSpecLineFreespinTotal(awards);
    if (bet < VuvavorovUruraModeSwitch::kFirstTallBet) {
        m_screen.modeSwitch().updateReelData();
    }
    // A bought repeat comes back as one: its spins' win is the second total again, and its result weighs it
    // against the first round's. The first total is set in memory alone; its setter would store it as the
    // round's win.
    state.freeSpin.repeatRunning = repeatFirstWin >= 0;
    state.addFreeSpinWinCoinFirst(std::max<std::int64_t>(repeatFirstWin, 0) -
                                  state.getFreeSpinWinCoinFirst());
    if (state.freeSpin.repeatRunning) {
        state.addFreeSpinWinCoinSecond(win - state.getFreeSpinWinCoinSecond());
    }
    if (win > 0) {
        state.addLastWin(win);
        m_screen.updateFSOverAddCoin();
        m_resumedWin = win;
    }
    if (SpinBtnNode* button = m_screen.part<ScreenControls>().spinButton()) {
        button->hideEffect();
    }
    m_screen.rules().rules().setSpecLineFreespinNum(spinsLeft);
    lineLogic().setCurrFreeSpinTimes(spinsLeft);
    m_screen.addShieldLayer();
    m_screen.showFreeSpinView();
}

void VuvavorovUruraSavedRound::forget(std::int64_t owedAtLaunch) {
    engine::Settings& store = settings();
    if (owedAtLaunch > 0) {
        // In the write that lets go of the round, as the last spin's is, so that it is owed once.
        store.setInt64(UserDataCenter::kFreeSpinFirstWinKey, owedAtLaunch);
    }
    store.setInt64(winKey(), 0);
    store.setInt(kSpinsLeftKey, 0);
    store.setInt64(kRepeatFirstWinKey, -1);
    store.flush();
}

void VuvavorovUruraSavedRound::roundStarted() {
    if (std::exchange(m_resumedWin, 0) > 0) {
        // The round's win so far stays the round's: nothing of it was paid at its start.
        gameState().freeSpin.isFirstFreeSpin = false;
    } else {
        // A new round has won nothing yet, whatever a round that the next launch paid left stored.
        engine::Settings& store = settings();
        store.setInt64(winKey(), 0);
        store.flush();
    }
}

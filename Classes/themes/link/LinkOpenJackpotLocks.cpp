/*
 * Forwards every call to `m_locks`, which holds all the state; no bet is weighed here.
 */
#include "themes/link/LinkOpenJackpotLocks.h"

void LinkOpenJackpotLocks::setTopJackpotLockState(std::int64_t /*bet*/) {
    m_locks.showLocks(false, false);
}

void LinkOpenJackpotLocks::jackpotLockAni(JACKPOT_TYPE tier) {
    m_locks.showTierLock(tier, true);
}

void LinkOpenJackpotLocks::jackpotUnlokAni(JACKPOT_TYPE tier) {
    m_locks.showTierLock(tier, false);
}

void LinkOpenJackpotLocks::initJackpotUnlokPrompt() {
    // Needs `attach` first: without its "jackpotLayer" no prompt is loaded.
    m_locks.loadPrompt("Socre_%s_Lefbar.ccbi");
}

void LinkOpenJackpotLocks::updateJackpotPromptItemShowAni(JACKPOT_TYPE tier, bool unlocked, bool withSound) {
    // `unlocked` is true for opening, the reverse of the `locked` flag that `showTierLock` takes.
    m_locks.showPrompt(tier, unlocked, withSound);
}

void LinkOpenJackpotLocks::updateJackpotPromptItemCloseAni() {
    m_locks.closePrompt();
}

void LinkOpenJackpotLocks::hideJackpotPrompt() {
    m_locks.hidePrompt();
}

/*
 * Compares two bet indexes, the one the wilds belong to and the one the player is moving to.
 * Confirming applies the new bet at once, but the wilds go only when the next spin finds the
 * indexes different; keepBet() makes them equal again.
 */
#include "themes/rovivazad2018/Rovivazad2018BetLock.h"

#include "dialogs/PopUpLayer.h"
#include "machine/MachineServices.h"
#include "machine/screen/SlotGameModeOne.h"
#include "reels/SlotReelLayer.h"
#include "themes/rovivazad2018/Rovivazad2018GameLayer.h"

using namespace machine;

bool Rovivazad2018BetLock::betIsCanChange(int kind) {
    m_betChangeKind = kind;
    if (m_isBetChangeConfirmed || m_screen.wilds().sprites().empty()) {
        return true;
    }
    const int last = static_cast<int>(reelConfig().getBetCoinNum().size()) - 1;
    const int current = gameState().getLastBetValueIdx();
    int wanted = m_pendingBetIdx;
    // Steps wrap round: with 5 bets, raising from index 4 gives 0 and lowering from 0 gives 4.
    switch (kind) {
    case kRaise:
        wanted = current + 1 > last ? 0 : current + 1;
        break;
    case kLower:
        wanted = current - 1 < 0 ? last : current - 1;
        break;
    case kMaxBet:
        if (m_pendingBetIdx == last) {
            return true;
        }
        wanted = last;
        break;
    case kSantaStep:
        if (m_pendingBetIdx == m_screen.sled().firstThreshold()) {
            return true;
        }
        wanted = m_screen.sled().firstThreshold();
        break;
    default:
        break;
    }
    m_pendingBetIdx = wanted;
    // Going back to the wilds' own bet costs no wilds, so it needs no question.
    if (m_pendingBetIdx == m_wildBetIdx) {
        return true;
    }
    if (PopUpLayer* popup = PopUpLayer::createLayer("Rovivazad2018_activate.ccbi", kConfirmation)) {
        rootLayer().addChild(popup);
        return false;
    }
    // Without the question the change goes ahead, as if confirmed.
    confirmed();
    return false;
}

void Rovivazad2018BetLock::confirmed() {
    // Until spinStarted() clears this, betIsCanChange() returns before touching the pending index,
    // so the wilds stay given up.
    m_isBetChangeConfirmed = true;
    m_screen.setBetCoinNum(m_pendingBetIdx, true);
}

// With the indexes equal again, the next spin leaves the wilds alone.
void Rovivazad2018BetLock::cancelled() {
    m_pendingBetIdx = m_wildBetIdx;
}

void Rovivazad2018BetLock::spinAfterChangeData() {
    if (m_wildBetIdx != m_pendingBetIdx) {
        resetNextData();
    }
}

void Rovivazad2018BetLock::resetNextData() {
    m_screen.wilds().removeAllWild();
    // This also rewrites the stored wilds, so they don't return on a later visit.
    m_screen.rules().removeAllWild();
    lineLogic().setFreeSpinBeginFlag(false);
    m_screen.gameModeOne()->redrawIdleReels();
}

void Rovivazad2018BetLock::keepBet() {
    m_wildBetIdx = m_pendingBetIdx = gameState().getLastBetValueIdx();
    if (settings().getInt(kBetIdxKey, -1) != m_wildBetIdx) {
        settings().setInt(kBetIdxKey, m_wildBetIdx);
    }
}

void Rovivazad2018BetLock::restoreBet() {
    // -1 means nothing is stored. An index beyond the present bets is ignored too: with 5 bets, a
    // stored 5 changes nothing.
    if (const int stored = settings().getInt(kBetIdxKey, -1);
        stored >= 0 && stored < std::ssize(reelConfig().getBetCoinNum())) {
        m_screen.setBetCoinNum(stored, true);
    }
}

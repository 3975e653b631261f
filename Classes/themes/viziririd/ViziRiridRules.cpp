/*
 * Makes tall wilds on plain base spins and adds their effect to a stop that has some to present.
 */
#include "themes/viziririd/ViziRiridRules.h"

// Clears before the early return, so no spin inherits the last one's wilds.
void ViziRiridRules::afterSpecials(Spin& spin, int specials) {
    m_bigWilds.clear();
    if (phase() != Phase::Base || spin.respins.left != 0 || spin.mode.inFreeSpins ||
        specials >= row().specialsToStart) {
        return;
    }
    m_bigWilds.make(spin);
}

void ViziRiridRules::present() {
    LinkRules::present();
    m_bigWilds.present();
}

void ViziRiridRules::stopping(Spin& spin) {
    if (!m_bigWilds.presented().empty()) {
        spin.effects.add(kBigWild);
    }
}

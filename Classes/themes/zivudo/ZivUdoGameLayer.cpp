/*
 * Plays the throw of wilds in free spins. The effect table ties the rules' throw effect to
 * playThrow, which stands the big wild up and passes it, with the cells that the rules presented,
 * to the shared throw.
 */
#include "themes/zivudo/ZivUdoGameLayer.h"

#include "reels/SymbolSpriteUnit.h"
#include "themes/common/MachineScreen.h"
#include "themes/zivudo/BonusZivUdoGame.h"
#include "themes/zivudo/ZivUdoMachine.h"

namespace {

constexpr WildThrowLook kThrowLook{
    .bigWildTimeline = ANIM_ACTION,
    .throwAfter = 1,
    .flightSound = "sound_zivudo_lizi.mp3",
    .trail = "zivudo_particle.plist",
    .flightSeconds = 0.9f,
    .landingSound = "sound_zivudo_change_wild.mp3",
};

} // namespace

ZivUdoGameLayer::ZivUdoGameLayer() : m_throw(*this, kThrowLook) {}

std::vector<OwnEffect> ZivUdoGameLayer::ownEffects() {
    using namespace screenstep;
    return {{ZivUdoRules::kThrow, nextFrame<&ZivUdoGameLayer::playThrow>}};
}

// ---- 64: the throw.

void ZivUdoGameLayer::playThrow() {
    SymbolSpriteUnit* bigWild = m_bigWild.stand();
    m_bigWild.showInLines();
    // With no big wild there is nowhere to throw from, so the next effect follows without delay
    // and the spin does not wait on this one.
    if (!bigWild) {
        showNextEffectTime(0);
        return;
    }
    m_throw.start(*bigWild, rules().rules().presentedCells(), {});
}

MachineScreen ZivUdoMachine::screen() {
    return screenOf<ZivUdoGameLayer>(&BonusZivUdoGame::scene);
}

/*
 * Plays the free-spin wild effect in timed steps. The marked cells are copied, the big wild is
 * raised, the cells are swapped for wilds half a second later, and the spin's next effect follows
 * after two more seconds. A copy of the big wild takes its place around the end of a round.
 */
#include "themes/retired/zuverev/ZuverevGameLayer.h"

#include "engine/scene/Particles.h"
#include "lines/GameLineLogic.h"
#include "machine/MachineServices.h"
#include "reels/SymbolSpriteUnit.h"

#include "themes/common/MachineScreen.h"
#include "themes/retired/zuverev/ZuverevMachine.h"
#include <fmt/format.h>

using namespace machine;

namespace {

constexpr float kChangeAfter = 0.5f;
constexpr float kLinesAfter = 2;
constexpr int kNpcZOrder = 3;
constexpr int kOverReels = 1;

std::string bigWildLayout() {
    return fmt::format("Score_{}_Big_Wild.ccbi", themeName());
}

} // namespace

std::vector<OwnEffect> ZuverevGameLayer::ownEffects() {
    using namespace screenstep;
    return {{ZuverevRules::kChangeToWild, now<&ZuverevGameLayer::playChangeToWild>}};
}

void ZuverevGameLayer::bind(engine::LayoutBinder& layout) {
    ThemeScreenWith::bind(layout);
    layout.member("zuverev_particle", m_particleNode);
}

void ZuverevGameLayer::onEnter() {
    ThemeScreenWith::onEnter();
    if (m_particleNode) {
        // The rain falls from the marker itself.
        m_particleNode->add<engine::Particles>("Zuverev_Rian.plist");
    }
}

void ZuverevGameLayer::onExit() {
    if (m_particleNode) {
        // Entering adds the rain anew, so leaving takes it away to keep one set at a time.
        m_particleNode->removeAllChildren();
    }
    ThemeScreenWith::onExit();
}

void ZuverevGameLayer::playChangeToWild() {
    // The cells are copied now because showChangeBigSymbol reads them later, after the delay.
    m_specialPos = rules().rules().getSpecialSymbolPosStore();
    runLater(&ZuverevGameLayer::addBigSymbol);
    runLater(&ZuverevGameLayer::showChangeBigSymbol, kChangeAfter);
}

void ZuverevGameLayer::addBigSymbol() {
    sound().playEffectMusic("sound_kingkong_big_wild.mp3");
    if (engine::Node* npc = getNpcLayer()) {
        npc->setZOrder(kNpcZOrder);
    }
    // The big wild is made once and used again by later free spins.
    if (!m_bigWild.wild()) {
        m_bigWild.make(bigWildLayout(), kOverReels);
    }
    // The last free spin of a round leaves a copy in the reel, which goes as the reel stops again; the big
    // wild stands over the reel on every other.
    SymbolSpriteUnit* wild = lineLogic().checkCurrSpinEffectType(EFFECT_FREE_SPIN_OVER)
                                 ? m_bigWild.leaveCopyIn(ZuverevRules::kWildReel)
                                 : m_bigWild.standOver(ZuverevRules::kWildReel);
    if (wild) {
        wild->runAnimation(ANIM_ACTION);
    }
}

void ZuverevGameLayer::showBgKuangAni() {
    playTimeline("xing");
}

void ZuverevGameLayer::showChangeBigSymbol() {
    showBgKuangAni();
    for (const MatrixPos& cell : m_specialPos) {
        // A cell that yields no wild is skipped, and its old sprite stays registered.
        if (SymbolSpriteUnit* wild = changeSpiteToWild(getReelCopySymbol(cell), cell)) {
            // The cell's y is passed before its x.
            gameState().pushSprite(wild, cell.y, cell.x);
        }
    }
    // This runs even when no cell was marked; without it the effect would never hand over and the
    // spin's lines would stay held back.
    showNextEffectTime(kLinesAfter);
}

void ZuverevGameLayer::showGameAnima() {
    // The big wild may not have been made yet, so its presence is checked before it is hidden and
    // copied.
    if (lineLogic().checkCopyCurrSpinEffectType(EFFECT_FREE_SPIN_OVER) && m_bigWild.wild()) {
        m_bigWild.hide();
        m_bigWild.leaveCopyIn(ZuverevRules::kWildReel);
    }
}

MachineScreen ZuverevMachine::screen() {
    return screenOf<ZuverevGameLayer>();
}

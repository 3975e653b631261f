/*
 * Plays the two-reel wild as a chain of delayed steps: the rules' stored result is copied, the big
 * symbol, the nine and the flying figure are animated, then one wild is laid over both reels and
 * the next effect is released. The steps share the copied wild reel and nine cells, so the copy
 * must come first. The screen entry at the end also names the pick bonus scene.
 */
#include "themes/rererinew/RereriNewGameLayer.h"

#include "machine/MachineServices.h"
#include "machine/screen/LevelBgLayer.h"
#include "machine/screen/WindowFit.h"
#include "reels/ReelTags.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "state/CellLists.h"
#include "util/SoundEffectControl.h"

#include "themes/common/MachineScreen.h"
#include "themes/rererinew/BonusGameRereriNew.h"
#include "themes/rererinew/RereriNewMachine.h"
#include <algorithm>

using namespace machine;

namespace {

// Above the resting orders, which are the reel numbers: 0 to 4 on five reels.
constexpr int kNineReelZOrder = 10;
constexpr int kTwoReelWildZOrder = 10009;

} // namespace

std::vector<OwnEffect> RereriNewGameLayer::ownEffects() {
    using namespace screenstep;
    return {{RereriNewRules::kTwoReels, now<&RereriNewGameLayer::playTwoReels>}};
}

void RereriNewGameLayer::bind(engine::LayoutBinder& layout) {
    ThemeScreenWith::bind(layout);
    layout.member("flyperson", m_flyPersonMarker);
}

void RereriNewGameLayer::onEnter() {
    ThemeScreenWith::onEnter();
    // The figure is made once; entering again keeps the one already there.
    if (m_flyPerson) {
        return;
    }
    m_flyPerson = SymbolSpriteUnit::createWithName("RereriNewfly.ccbi");
    engine::Node& root = rootLayer();
    root.addChild(m_flyPerson.get());
    if (m_flyPersonMarker) {
        // The marker sits elsewhere in the node tree, so its place goes through world coordinates
        // into the root's.
        m_flyPerson->setPosition(root.toLocal(m_flyPersonMarker->worldPosition()));
    }
    // It waits beside the frame's left, which a narrow window's edge would cut.
    fitBesideTheReels(*m_flyPerson);
}

void RereriNewGameLayer::showGameSpecialEffect(SymbolLinkTypeTag effect) {
    // Any other effect only refreshes what the presentation shows.
    copyPresentation();
    ThemeScreenWith::showGameSpecialEffect(effect);
}

// ---- 88: the two reels.

void RereriNewGameLayer::copyPresentation() {
    m_bigWildIdx = rules().rules().getBigWildIdxStore();
    m_symbol9 = rules().rules().getvecSymbol9Store();
}

void RereriNewGameLayer::playTwoReels() {
    copyPresentation();
    runLater(&RereriNewGameLayer::playBigWildAni);
}

void RereriNewGameLayer::playBigWildAni() {
    // The wild reel's big symbol is not there when its reel came to rest without one.
    SlotReelLayer* wildReel = reelLayer(m_bigWildIdx);
    if (SymbolSpriteUnit* big = wildReel ? wildReel->getBigSymbolSp() : nullptr) {
        big->runAnimation(ANIM_ACTION);
    }
    resetReelZOrders();
    sound().playEffectMusic("sound_rererinew_symbol_nine.mp3");
    for (const MatrixPos& nine : m_symbol9) {
        // Lifts the nine's reel over its neighbours, so that they do not cover its animation.
        setReelZOrder(nine.y, kNineReelZOrder);
        if (SymbolSpriteUnit* symbol = getReelCopySymbol(nine)) {
            symbol->runAnimation(ANIM_ACTION_1);
        }
    }
    sound().playEffectMusic("sound_rererinew_fly_person.mp3");
    if (m_flyPerson) {
        m_flyPerson->runAnimation(ANIM_ACTION);
    }
    runLater(&RereriNewGameLayer::showChangeTowWildAni, kJoinAfter);
}

void RereriNewGameLayer::showChangeTowWildAni() {
    // The wild hangs on the right reel of the pair, hence the larger number: a nine on reel 1
    // beside the wild reel 2 gives 2. With no nine the wild reel stands in for both.
    const int nineReel = m_symbol9.empty() ? m_bigWildIdx : m_symbol9.front().y;
    createTwoBigWild(std::max(nineReel, m_bigWildIdx));
    showNextEffectTime(kLinesAfter);
}

void RereriNewGameLayer::createTwoBigWild(int reel) {
    // Back in number order the right reel lies over the left one. Were a nine on the left still
    // lifted, its reel would cover the wild, which is a child of the right reel's layer.
    resetReelZOrders();
    SlotReelLayer* layer = reelLayer(reel);
    const SymbolSpriteUnit* bottom = getReelCopySymbol({.x = 0, .y = reel});
    if (!layer || !bottom) {
        return;
    }
    SymbolSpriteUnit* wild = SymbolSpriteUnit::createWithName("Socre_" + themeName() + "_Wild2.ccbi");
    // The wild stands on the foot of the right reel and reaches over the left one.
    const float rowHeight = reelConfig().getReelHeigth() / static_cast<float>(reelConfig().getReelRowNum());
    // Half a row below the centre of row 0: 50 lower when a row is 100 high.
    wild->setPosition(bottom->positionIn(layer) - engine::Vec2{0, rowHeight / 2});
    layer->addChild(wild, kTwoReelWildZOrder, ReelTag::kRowOverlay);
    // Each cell of both reels is given the same sprite, so with three rows a reel one wild is
    // pushed six times.
    for (const int each : {m_symbol9.empty() ? reel : m_symbol9.front().y, m_bigWildIdx}) {
        for (int row = 0; row < reelConfig().getReelSymbolNum(each); ++row) {
            gameState().pushSprite(wild, each, row);
        }
    }
    sound().playEffectMusic("sound_rererinew_flush_big_wild.mp3");
    wild->runAnimation(ANIM_ACTION_1);
    // Kept weakly, as the reel layer owns the wild; the pointer goes null when the layer lets it
    // go.
    m_twoReelWild = wild;
}

void RereriNewGameLayer::resetReelZOrders() {
    for (int reel = 0; reel < reelConfig().getReelColumnNum(); ++reel) {
        setReelZOrder(reel, reel);
    }
}

MachineScreen RereriNewMachine::screen() {
    return screenOf<RereriNewGameLayer>(&BonusGameRereriNew::scene);
}

/*
 * Stands up to two big wild figures over the reels and keeps them there between spins. A figure
 * starts in the clip node above a reel whose own cells are hidden, and counts for the line wins
 * each time it is pushed. When the respins or free spins end, it is handed over to the reel's own
 * layer. The outcome control's flag for each reel chooses the art and lowers the stacking order,
 * and the two weak pointers tell whether a figure already stands.
 */
#include "themes/zudeviviveved/ZudevivIvEvedGameLayer.h"

#include "engine/scene/Sprite.h"
#include "lines/GameLineLogic.h"
#include "machine/MachineServices.h"
#include "machine/screen/SpinState.h"
#include "outcome/ProbabilityCtrl.h"
#include "reels/ReelContext.h"
#include "reels/ReelTags.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolArt.h"
#include "reels/SymbolSpriteUnit.h"
#include "state/Config.h"
#include "themes/common/MachineScreen.h"
#include "themes/zudeviviveved/ZudevivIvEvedMachine.h"

using namespace machine;

namespace {

constexpr int kHandedOverZOrder = 10000;
constexpr int kWildReelZOrder = 20;
constexpr int kSecondFigureLower = 5;
// Derived from the rules' last reel, so the flags can be cleared without asking the reel
// configuration.
constexpr int kReels = ZudevivIvEvedRules::kLastReel + 1;

ProbabilityCtrl& outcome() {
    return *ProbabilityCtrl::SharedProbaInfo();
}

// The flags live in the shared outcome control, which outlasts this screen, so they are cleared
// both when it is made and when it is destroyed.
void clearFigureFlags() {
    for (int reel = 0; reel < kReels; ++reel) {
        outcome().setBigWildIsWoman(reel, false);
    }
}

/// The middle of a reel's foot, in the reel node's space.
engine::Vec2 reelFoot() {
    return {reelConfig().getReelWidth() / 2, 0};
}

bool spinShows(SymbolLinkTypeTag effect) {
    return lineLogic().checkCopyCurrSpinEffectType(effect);
}

} // namespace

ZudevivIvEvedGameLayer::ZudevivIvEvedGameLayer() {
    clearFigureFlags();
}

ZudevivIvEvedGameLayer::~ZudevivIvEvedGameLayer() {
    clearFigureFlags();
}

std::vector<OwnEffect> ZudevivIvEvedGameLayer::ownEffects() {
    using namespace screenstep;
    return {
        {ZudevivIvEvedRules::kRespinWilds, now<&ZudevivIvEvedGameLayer::showRespinWilds>, settleRespinWilds},
        {ZudevivIvEvedRules::kFreeSpinWilds, now<&ZudevivIvEvedGameLayer::showFreeSpinWilds>}};
}

// ---- A spin starts.

void ZudevivIvEvedGameLayer::showGameAnima() {
    // The reordering of the reels is only scheduled here; it reads the flags as they stand when it
    // runs, after the loop below has cleared them.
    rellScrollBegin();
    for (int reel = 0; reel < reelConfig().getReelColumnNum(); ++reel) {
        outcome().setBigWildIsWoman(reel, false);
    }
}

void ZudevivIvEvedGameLayer::rellScrollBegin() {
    m_haveWildCols = rules().getHaveWildCol();
    runLater(&ZudevivIvEvedGameLayer::setReelUnitZOrder, kReelOrderAfter);
}

// Levels all reels, then raises the wild ones by rank. For wild reels 1 and 3, reel 1 gets 20 and
// reel 3 gets 19, or 14 if its flag is set. The free-spin and respin steps come last because they
// override those values with 20.
void ZudevivIvEvedGameLayer::setReelUnitZOrder() {
    for (int reel = 0; reel < reelConfig().getReelColumnNum(); ++reel) {
        setReelZOrder(reel, 0);
    }
    for (std::size_t rank = 0; rank < m_haveWildCols.size(); ++rank) {
        const int reel = m_haveWildCols[rank];
        int zOrder = kWildReelZOrder - static_cast<int>(rank);
        if (outcome().getBigWildIsWoman(reel)) {
            zOrder -= kSecondFigureLower;
        }
        setReelZOrder(reel, zOrder);
    }
    if (isInFreeSpinRound()) {
        setReelZOrder(ZudevivIvEvedRules::kFirstReel, kWildReelZOrder);
        setReelZOrder(ZudevivIvEvedRules::kLastReel, kWildReelZOrder);
    }
    if (outcome().getIsReSpin()) {
        setReelZOrder(outcome().getType1WildCol(), kWildReelZOrder);
        setReelZOrder(outcome().getType2WildCol(), kWildReelZOrder);
    }
}

// ---- 45: the special play's two reels and their respin.

void ZudevivIvEvedGameLayer::showRespinWilds() {
    m_firstBigWildCol = rules().getFirstColNum();
    m_secondBigWildCol = rules().getSecondColNum();
    normalSpecialPlay();
}

/// The measuring tools go straight on to the respin.
void ZudevivIvEvedGameLayer::settleRespinWilds(GameMainLayer& screen) {
    screen.spinState().m_bRewardSpinMode = gameState().respin.rewardSpinNum > 0;
}

// Runs once for each stopped spin that shows the effect. While reward spins are left, the figures
// are fixed and the next spin is started; at none left, they are handed back to their reels.
void ZudevivIvEvedGameLayer::normalSpecialPlay() {
    const bool respinLeft = gameState().respin.rewardSpinNum > 0;
    spinState().m_bRewardSpinMode = respinLeft;
    endAutoSpin();
    if (respinLeft) {
        runLater(&ZudevivIvEvedGameLayer::normalFixDoubleBigWild);
        showNextEffectTime(kNextEffectAfter);
        startRewardSpins(kRewardSpinTimer);
    } else {
        runLater(&ZudevivIvEvedGameLayer::removeFixBigWild);
        showNextEffectTime(kNextEffectAfter);
    }
}

void ZudevivIvEvedGameLayer::normalFixDoubleBigWild() {
    // A figure that still stands from the spin before is kept, so a second one is never laid over
    // it.
    if (!m_firstBigWild) {
        m_firstBigWild = createBigWild(m_firstBigWildCol, 1);
    }
    if (!m_secondBigWild) {
        m_secondBigWild = createBigWild(m_secondBigWildCol, 2);
    }
    // Hides the reel's own cells, which would otherwise show along with the figure.
    fixColCanShow(false, m_firstBigWildCol);
    fixColCanShow(false, m_secondBigWildCol);
}

// ---- 47: the free spins' outer reels.

void ZudevivIvEvedGameLayer::showFreeSpinWilds() {
    m_firstBigWildCol = ZudevivIvEvedRules::kFirstReel;
    m_secondBigWildCol = ZudevivIvEvedRules::kLastReel;
    runLater(&ZudevivIvEvedGameLayer::freespinPlay);
}

// The closing free spin hands the figures over. The first one creates them, which also pushes them
// for the lines. In the spins between, the standing figures must be pushed again, since each spin
// has its own winning lines.
void ZudevivIvEvedGameLayer::freespinPlay() {
    if (spinShows(EFFECT_FREE_SPIN_OVER)) {
        removeFixBigWild();
        showNextEffectTime(kNextEffectAfter);
    } else if (!m_firstBigWild && !m_secondBigWild) {
        freespinFixDoubleBigWild();
        showNextEffectTime(kNextEffectAfterFirstFreeSpin);
    } else {
        pushSprite(m_firstBigWild.get(), m_firstBigWildCol);
        pushSprite(m_secondBigWild.get(), m_secondBigWildCol);
        showNextEffectTime(kNextEffectAfter);
    }
}

void ZudevivIvEvedGameLayer::freespinFixDoubleBigWild() {
    if (!m_firstBigWild) {
        m_firstBigWild = createBigWild(ZudevivIvEvedRules::kFirstReel, 1);
    }
    if (!m_secondBigWild) {
        m_secondBigWild = createBigWild(ZudevivIvEvedRules::kLastReel, 2);
    }
    fixColCanShow(false, ZudevivIvEvedRules::kFirstReel);
    fixColCanShow(false, ZudevivIvEvedRules::kLastReel);
}

// ---- The figures.

std::string ZudevivIvEvedGameLayer::getWildNameByReel(int reel) {
    return reels::themed(outcome().getBigWildIsWoman(reel) ? reels::art::kBigWild : reels::art::kWild);
}

// Returns null when the clip node or the reel is absent. Otherwise the clip owns the figure and
// callers keep only a weak pointer, which empties once the figure is gone.
SymbolSpriteUnit* ZudevivIvEvedGameLayer::createBigWild(int reel, int /*figure*/) {
    engine::Node* clip = createClipNpc();
    const engine::Sprite* unit = reelUnit(reel);
    if (!clip || !unit) {
        return nullptr;
    }
    SymbolSpriteUnit* figure = SymbolSpriteUnit::create(SymbolInfoTag::named(getWildNameByReel(reel)));
    // The foot is given in the reel's space, so it goes through world space into the clip's.
    figure->setPosition(clip->toLocal(unit->toWorld(reelFoot())));
    figure->setScale(unit->scaleX(), unit->scaleY());
    clip->addChild(figure);
    figure->runAnimationByName("waiting");
    pushSprite(figure, reel);
    return figure;
}

void ZudevivIvEvedGameLayer::fixColCanShow(bool visible, int reel) {
    if (engine::Sprite* unit = reelUnit(reel)) {
        for (const engine::RefPtr<engine::Node>& child : unit->children()) {
            child->setVisible(visible);
        }
    }
}

// One winning cell is enough for the figure to stand in for the whole reel. On three rows with a
// win in row 1, it is pushed for rows 0, 1 and 2, and the return stops a second winning row from
// pushing it again. With no cell in a line, nothing is pushed.
void ZudevivIvEvedGameLayer::pushSprite(SymbolSpriteUnit* unit, int reel) {
    if (!unit) {
        return;
    }
    const int rows = reelConfig().getReelRowNum();
    for (int row = 0; row < rows; ++row) {
        if (judgePosIsInLine({.x = row, .y = reel})) {
            for (int covered = 0; covered < rows; ++covered) {
                gameState().pushSprite(unit, reel, covered);
            }
            return;
        }
    }
}

void ZudevivIvEvedGameLayer::showCoveredReels() {
    fixColCanShow(true, m_firstBigWildCol);
    fixColCanShow(true, m_secondBigWildCol);
}

void ZudevivIvEvedGameLayer::removeFixBigWild() {
    // Comes first so that a reel without a figure gets its cells back; a reel that takes a figure
    // over has them hidden again below.
    showCoveredReels();
    const std::pair<engine::WeakPtr<SymbolSpriteUnit>*, int> figures[] = {
        {&m_firstBigWild, m_firstBigWildCol}, {&m_secondBigWild, m_secondBigWildCol}};
    for (const auto& [figure, reel] : figures) {
        SlotReelLayer* layer = reelLayer(reel);
        if (!*figure) {
            continue;
        }
        // The member is a weak pointer, so this reference keeps the figure alive between leaving
        // the clip and joining the reel's layer.
        const engine::RefPtr<SymbolSpriteUnit> held{figure->get()};
        held->removeFromParent();
        // Empties the member itself through the pointer in the array, so the next special play or
        // free-spin round creates a new figure.
        figure->reset();
        // Without a layer to take it, the figure is released here when the held reference ends.
        if (!layer) {
            continue;
        }
        // The position was in the clip's space; under the reel's layer it has to be set anew.
        held->setPosition(reelFoot());
        layer->addChild(held.get(), kHandedOverZOrder, ReelTag::kRowOverlay);
        pushSprite(held.get(), reel);
        if (engine::Node* own = layer->getBigSymbolSp()) {
            own->setVisible(false);
        }
        // The reel's own wild cells each stand a figure's height from their row, so those of the upper rows
        // would show above the figure's head: it alone stands over the reel until the reel stops again.
        layer->hideAllSymbol();
        held->runAnimationByName("waiting");
    }
}

MachineScreen ZudevivIvEvedMachine::screen() {
    return screenOf<ZudevivIvEvedGameLayer>();
}

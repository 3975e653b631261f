/*
 * Draws the big wild and the small wilds over the reels when the effects of a stopped spin come
 * up. Each effect first copies what the rules stored for that spin, then places and animates its
 * sprites, and finally calls showNextEffectTime with the time to wait. Two floating sprites, made
 * once and reused, stand for the big wild in free spins. The anchors they stood on are carried
 * from one effect to the next, so that a jump knows where to leave a fixed copy. The same copies
 * replace the floating sprites when the free spins end.
 */
#include "themes/zurozarore/ZurozarOreGameLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "machine/MachineServices.h"
#include "machine/setpieces/SymbolServices.h"
#include "reels/ReelTags.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "state/Config.h"
#include "state/DataCenter.h"
#include "themes/common/MachineScreen.h"
#include "themes/zurozarore/ZurozarOreBonusGame.h"
#include "themes/zurozarore/ZurozarOreMachine.h"
#include "util/SoundEffectControl.h"

namespace act = engine::act;
using namespace machine;

namespace {

constexpr const char* kSecondKindWild = "Socre_ZurozarOre_Wild.ccbi";
constexpr const char* kFirstKindWild = "Socre_ZurozarOre_Wild1.ccbi";
constexpr const char* kSmallWild = "Score_ZurozarOre_Wild.ccbi";
constexpr int kOverCellZ = 1;
constexpr int kLiftedReelZ = 6;
constexpr int kReelZTop = 5;
constexpr int kReels = 5;

// Lets two layout names be compared whether or not they carry the extension; a name without it
// comes back unchanged.
std::string withoutExtension(const std::string& name) {
    const auto dot = name.rfind(".ccbi");
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// The distance from a cell's centre to its lower edge: a height of 500 over 5 rows gives 50.
float halfRow() {
    return reelConfig().getReelHeigth() / static_cast<float>(reelConfig().getReelRowNum()) * 0.5f;
}

} // namespace

ZurozarOreGameLayer::ZurozarOreGameLayer() {
    holdLinesFor(
        {ZurozarOreRules::kFirstBigWild, ZurozarOreRules::kSmallWilds, ZurozarOreRules::kBigWildJumps});
}

void ZurozarOreGameLayer::addScreenHooks(ScreenHooks::Rows rows) {
    using namespace screenstep;
    rows.effect(ZurozarOreRules::kSmallWilds, nextFrame<&ZurozarOreGameLayer::showSmallWilds>)
        .effect(ZurozarOreRules::kFirstBigWild, nextFrame<&ZurozarOreGameLayer::showFirstBigWild>)
        .effect(ZurozarOreRules::kBigWildJumps, nextFrame<&ZurozarOreGameLayer::showBigWildJump>);
}

void ZurozarOreGameLayer::onEnter() {
    ThemeScreenWith::onEnter();
    // The flag falls on the first entry, even when there is no npc layer, so the sprites are made
    // at most once. A later entry keeps them with the place and kind they already have.
    if (!std::exchange(m_isFirstEnter, false)) {
        return;
    }
    m_vecBigWildSprite.clear();
    engine::Node* npc = getNpcLayer();
    if (!npc) {
        return;
    }
    const engine::Sprite* middleUnit = reelUnit(2);
    for (int index = 0; index < kFloatingSprites; ++index) {
        SymbolSpriteUnit* sprite = SymbolSpriteUnit::createWithName(kSecondKindWild);
        npc->addChild(sprite);
        npc->setZOrder(kNpcZOrder);
        sprite->setVisible(false);
        if (middleUnit) {
            sprite->setScale(middleUnit->scaleX(), middleUnit->scaleY());
        }
        m_vecBigWildSprite.emplace_back(sprite);
    }
}

// ---- Places.

engine::Vec2 ZurozarOreGameLayer::convertToNodePointZurozarOre(const SymbolSpriteUnit* sprite) {
    engine::Node* npc = getNpcLayer();
    return sprite && npc ? sprite->positionIn(npc) : engine::Vec2{};
}

// Uses the computed cell position when the reel has no symbol at the anchor. Half a row is then
// taken off, because a big wild is placed by its foot and not by a cell's centre.
engine::Vec2 ZurozarOreGameLayer::anchorFoot(const MatrixPos& anchor) {
    const SymbolSpriteUnit* symbol = getReelCopySymbol(anchor);
    const engine::Vec2 centre = symbol ? convertToNodePointZurozarOre(symbol)
                                       : getSymbolMatrixPosChangeNpcLayerPos(anchor.x, anchor.y);
    return {centre.x, centre.y - halfRow()};
}

// Enters the same sprite for four rows upward from the anchor, so an anchor in row 1 registers
// rows 1 to 4. pushSprite takes the reel before the row.
void ZurozarOreGameLayer::registerBigWild(SymbolSpriteUnit* sprite, const MatrixPos& anchor) {
    for (int row = anchor.x; row < anchor.x + ZurozarOreRules::kBigWildRows; ++row) {
        gameState().pushSprite(sprite, anchor.y, row);
    }
}

// Gives the floating sprites the layout of m_curBigWildType, which must be set first, and hides
// them. The caller shows as many as it has anchors, so after a jump from reels 1 and 3 to reel 2
// the second sprite stays hidden.
void ZurozarOreGameLayer::reloadPreBigSymbol() {
    const bool firstKind = m_curBigWildType == ZurozarOreRules::kFirstKind;
    sound().playEffectMusic(firstKind ? "sound_vampire_change_big_Wild_nan.mp3"
                                      : "sound_vampire_change_big_Wild_nv.mp3");
    for (SymbolSpriteUnit* sprite : m_vecBigWildSprite) {
        sprite->reLoadeSymbolSprite(SymbolInfoTag::named(firstKind ? kFirstKindWild : kSecondKindWild));
        sprite->setVisible(false);
    }
}

// Copies the layout of the first floating sprite. In a jump it therefore has to run before
// reloadPreBigSymbol, or the copy would show the new kind instead of the one that is leaving.
void ZurozarOreGameLayer::createBigSymbolZurozarOre(const MatrixPos& anchor) {
    SlotReelLayer* layer = reelLayer(anchor.y);
    const SymbolSpriteUnit* symbol = getReelCopySymbol(anchor);
    if (m_vecBigWildSprite.empty() || !layer || !symbol || !symbol->parent()) {
        return;
    }
    SymbolSpriteUnit* wild = SymbolSpriteUnit::createWithName(m_vecBigWildSprite.front()->getCCBName());
    // The wild becomes a child of the reel layer, so the symbol's place is taken through world
    // coordinates into that layer's own.
    const engine::Vec2 centre = layer->toLocal(symbol->worldPosition());
    wild->setPosition({centre.x, centre.y - halfRow()});
    registerBigWild(wild, anchor);
    layer->addChild(wild, kOverCellZ, ReelTag::kRowOverlay);
}

// ---- 87: big wild columns and small wilds.

void ZurozarOreGameLayer::showSmallWilds() {
    m_vecBigWildCol = rules().getFullBigColStore();
    m_vecSmallWildPos = rules().getVecSymbolStore();
    playBigSymbolAni();
}

void ZurozarOreGameLayer::playBigSymbolAni() {
    for (const int reel : m_vecBigWildCol) {
        SlotReelLayer* layer = reelLayer(reel);
        SymbolSpriteUnit* big = layer ? layer->getBigSymbolSp() : nullptr;
        // A reel without a big symbol is skipped, but the sound and the timer below still run, so
        // the small wilds follow in any case.
        if (!big) {
            continue;
        }
        const bool secondKind = withoutExtension(big->getCCBName()) == withoutExtension(kSecondKindWild);
        big->reLoadeSymbolSprite(
            SymbolInfoTag::named(secondKind ? "Socre_ZurozarOre_Wild2.ccbi" : "Socre_ZurozarOre_Wild3.ccbi"));
        big->runAnimationByName("actionframe1");
    }
    sound().playEffectMusic("sound_vampire_change_small_wild.mp3");
    runLater(&ZurozarOreGameLayer::playChangeSmallAni, kSmallWildsAfter);
}

void ZurozarOreGameLayer::playChangeSmallAni() {
    for (const MatrixPos& cell : m_vecSmallWildPos) {
        SymbolSpriteUnit* symbol = getReelCopySymbol(cell);
        if (!symbol || !symbol->parent()) {
            continue;
        }
        SymbolSpriteUnit* wild = SymbolSpriteUnit::createWithName(kSmallWild);
        wild->setPosition(symbol->position());
        // The wild shares the symbol's parent, which is why the symbol's position can be copied
        // without conversion.
        symbol->parent()->addChild(wild, kOverCellZ, ReelTag::kRowOverlay);
        wild->runAnimationByName("actionframe2");
        gameState().pushSprite(wild, cell.y, cell.x);
        // The symbol stays for 0.6 s under the wild's animation and is dealt with before the 1 s
        // given to showNextEffectTime has passed.
        symbol->run(act::sequence(act::delay(kSymbolHiddenAfter), act::call([](engine::Node* node) {
                                      SymbolServices::setSpDisVisable(node);
                                  })));
    }
    showNextEffectTime(kSmallWildsShown);
}

// ---- 86: the first free spin's big wild.

void ZurozarOreGameLayer::showFirstBigWild() {
    m_vecBigWildPos = rules().getVecChangeToBigWildPosStore();
    m_curBigWildType = rules().getEnumTypeStore();
    fixBigWildAni();
}

void ZurozarOreGameLayer::fixBigWildAni() {
    reloadPreBigSymbol();
    // Anchors and sprites are paired by index and the shorter list ends the loop, so nothing
    // happens if onEnter made no sprites.
    for (std::size_t index = 0; index < m_vecBigWildPos.size() && index < m_vecBigWildSprite.size();
         ++index) {
        const MatrixPos& anchor = m_vecBigWildPos[index];
        SymbolSpriteUnit* sprite = m_vecBigWildSprite[index];
        SlotReelLayer* layer = reelLayer(anchor.y);
        const SymbolSpriteUnit* big = layer ? layer->getBigSymbolSp() : nullptr;
        // A big symbol's position is used as it stands; only a single cell's has to be lowered to
        // the foot.
        sprite->setPosition(big ? convertToNodePointZurozarOre(big) : anchorFoot(anchor));
        sprite->setVisible(true);
        registerBigWild(sprite, anchor);
    }
    m_vecPreBigWildPos = m_vecBigWildPos;
    showNextEffectTime(0);
}

// ---- 112: the big wild jumps.

void ZurozarOreGameLayer::showBigWildJump() {
    m_vecBigWildPos = rules().getVecChangeToBigWildPosStore();
    m_curBigWildType = rules().getEnumTypeStore();
    showChangeToBigAni();
}

// For a jump from reel 2 to reels 1 and 3, a fixed copy of the old kind goes on reel 2, then both
// sprites change kind and appear on reels 1 and 3. The old anchors are overwritten last, since the
// copies are placed from them.
void ZurozarOreGameLayer::showChangeToBigAni() {
    for (const MatrixPos& anchor : m_vecPreBigWildPos) {
        createBigSymbolZurozarOre(anchor);
    }
    reloadPreBigSymbol();
    for (std::size_t index = 0; index < m_vecBigWildPos.size() && index < m_vecBigWildSprite.size();
         ++index) {
        const MatrixPos& anchor = m_vecBigWildPos[index];
        SymbolSpriteUnit* sprite = m_vecBigWildSprite[index];
        sprite->setVisible(true);
        sprite->setPosition(anchorFoot(anchor));
        registerBigWild(sprite, anchor);
        sprite->runAnimationByName("actionframe3");
    }
    m_vecPreBigWildPos = m_vecBigWildPos;
    showNextEffectTime(kJumpShown);
}

// ---- Each spin.

void ZurozarOreGameLayer::liftReelUnits() {
    for (int reel = 0; reel < kReels; ++reel) {
        // Reels 0 to 4 get the orders 5 down to 1, each above its right neighbour.
        setReelZOrder(reel, kReelZTop - reel);
    }
}

void ZurozarOreGameLayer::showGameAnima() {
    if (gameState().freeSpin.isInFreeSpin) {
        liftReelUnits();
        for (const MatrixPos& anchor : rules().getNextBigWildPos()) {
            // Order 6 lies above the 5 of reel 0, so a reel that holds a big wild is drawn over
            // all the others.
            setReelZOrder(anchor.y, kLiftedReelZ);
        }
    }
    if (lineLogic().checkCopyCurrSpinEffectType(EFFECT_FREE_SPIN_OVER)) {
        // The round has ended: its last big wild is handed to the reels.
        for (SymbolSpriteUnit* sprite : m_vecBigWildSprite) {
            // Hiding leaves the layout alone, so the copies made next still show the kind that
            // stood last.
            sprite->setVisible(false);
        }
        for (const MatrixPos& anchor : m_vecPreBigWildPos) {
            createBigSymbolZurozarOre(anchor);
        }
        liftReelUnits();
    }
}

MachineScreen ZurozarOreMachine::screen() {
    return screenOf<ZurozarOreGameLayer>(&ZurozarOreBonusGame::scene);
}

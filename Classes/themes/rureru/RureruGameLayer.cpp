/*
 * Plays the pair effect as a chain of timed steps that share `m_pairs`. `playPairs` copies the
 * spin's pairs, the small wilds reach out for 2 seconds, a big wild rises over the reels, and 1
 * second later its twin is put on the reel itself and registered for the wins. The overlays leave
 * 2 seconds after they were added, when the twins already stand, and the last to go starts the
 * kiss. Where the pair effect is not among the spin's effects, `setDisplayVaildLine` lays wilds
 * over the pairs' reels instead.
 */
#include "themes/rureru/RureruGameLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "machine/MachineServices.h"
#include "machine/wins/WinFrames.h"
#include "reels/ReelContext.h"
#include "reels/ReelTags.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolArt.h"
#include "reels/SymbolSpriteUnit.h"
#include "util/SoundEffectControl.h"

#include "themes/common/MachineScreen.h"
#include "themes/rureru/RureruMachine.h"
#include <fmt/printf.h>

using namespace machine;
namespace act = engine::act;

namespace {

constexpr float kReachSeconds = 2;
// Must stay below `kOverlayStays`: the reels' wilds have to be there when the last overlay goes
// and starts their kiss.
constexpr float kRiseSeconds = 1;
constexpr float kOverlayStays = 2;
constexpr float kNextEffectAfter = 4.5f;
constexpr int kOverReelsZOrder = 1;
/// A pair's Romeo reel lies over its neighbours while its big wild reaches over the reel to its left.
constexpr int kPairReelZOrder = 10;
constexpr int kReelBigWildZOrder = 10009;

std::string bigWildLayout() {
    return reels::themed(reels::art::kBigWild);
}

} // namespace

RureruGameLayer::~RureruGameLayer() {
    // The frames are children of the npc layer, so they are taken off here; one that is already
    // gone reads as null.
    for (const engine::WeakPtr<SymbolSpriteUnit>& frame : m_choiceFrames) {
        if (frame) {
            frame->removeFromParent();
        }
    }
}

std::vector<OwnEffect> RureruGameLayer::ownEffects() {
    using namespace screenstep;
    return {{RureruRules::kPair, now<&RureruGameLayer::playPairs>}};
}

void RureruGameLayer::onEnter() {
    ThemeScreenWith::onEnter();
    createChoiceFrame();
}

void RureruGameLayer::showGameAnima() {
    for (int reel = 0; reel < reelConfig().getReelColumnNum(); ++reel) {
        // Undoes the raise of a pair's reel: reel 2, lifted to 12, goes back to 2.
        setReelZOrder(reel, reel);
    }
}

void RureruGameLayer::setDisplayVaildLine() {
    if (!lineLogic().checkCopyCurrSpinEffectType(RureruRules::kPair)) {
        for (const ChangeWildPair& pair : GameModeRureru::pairsInPlay()) {
            for (const int reel : {pair.first.y, pair.second.y}) {
                // With 4 rows on both reels a pair gives 8 wilds, all laid before the base class
                // does its part.
                for (int row = 0; row < reelConfig().getReelSymbolNum(reel); ++row) {
                    putWildOver({.x = row, .y = reel});
                }
            }
        }
    }
    ThemeScreenWith::setDisplayVaildLine();
}

std::vector<SymbolSpriteUnit*> RureruGameLayer::reelBigWilds() const {
    std::vector<SymbolSpriteUnit*> wilds;
    for (const engine::WeakPtr<SymbolSpriteUnit>& wild : m_bigWilds) {
        if (wild) {
            wilds.push_back(wild.get());
        }
    }
    return wilds;
}

SymbolSpriteUnit* RureruGameLayer::choiceFrame(int reel) const {
    // Null for a reel outside the array and for a frame that was not made or is gone.
    return reel >= 0 && reel < kReels ? m_choiceFrames[static_cast<std::size_t>(reel)].get() : nullptr;
}

void RureruGameLayer::createChoiceFrame() {
    engine::Node* npc = getNpcLayer();
    if (!npc) {
        return;
    }
    for (int reel = 0; reel < std::min(kReels, reelConfig().getReelColumnNum()); ++reel) {
        engine::WeakPtr<SymbolSpriteUnit>& frame = m_choiceFrames[static_cast<std::size_t>(reel)];
        const engine::Sprite* unit = reelUnit(reel);
        // A frame that still lives is kept, so entering the screen again adds no second one.
        if (frame || !unit) {
            continue;
        }
        // Nothing plays when a frame is added: it lights up only for a pair.
        SymbolInfoTag info = SymbolInfoTag::named("ChoseFrameRureru.ccbi");
        info.animName[ANIM_IDLE].clear();
        SymbolSpriteUnit* made = SymbolSpriteUnit::create(info);
        if (!made) {
            continue;
        }
        const engine::Vec2 centre{reelConfig().getReelWidth() / 2, reelConfig().getReelHeigth() / 2};
        made->setPosition(npc->toLocal(unit->toWorld(centre)));
        npc->addChild(made);
        frame = made;
    }
}

// ---- 37: the pair.

void RureruGameLayer::playPairs() {
    m_bigWilds.clear();
    m_iRemovedCount = 0;
    // A copy, so that the later steps and the count of overlays work on the same pairs to the end.
    m_pairs = GameModeRureru::pairsInPlay();
    runLater(&RureruGameLayer::playSmallWildChangeToBigWild);
}

void RureruGameLayer::playSmallWildChangeToBigWild() {
    for (const ChangeWildPair& pair : m_pairs) {
        for (const MatrixPos& cell : {pair.first, pair.second}) {
            if (SymbolSpriteUnit* frame = choiceFrame(cell.y)) {
                frame->runAnimation(ANIM_ACTION);
            }
            SlotReelLayer* reel = reelLayer(cell.y);
            if (SymbolSpriteUnit* symbol = reel ? reel->getSpUnitInRow(cell.x) : nullptr) {
                symbol->setZOrder(kOverReelsZOrder);
                setSmallSymbolChangeToBigWild(*symbol, cell.x);
            }
        }
    }
    sound().playEffectMusic("sound_rureru_change_rose.mp3");
    runLater(&RureruGameLayer::addBigWildToCopyLayer, kReachSeconds);
}

void RureruGameLayer::setSmallSymbolChangeToBigWild(SymbolSpriteUnit& symbol, int row) {
    // The row picks the animation: `action0` on the bottom row, `action2` two rows up.
    symbol.runAnimationByName(fmt::sprintf("action%d", row));
}

engine::Node* RureruGameLayer::romeoReel(const ChangeWildPair& pair) const {
    SlotReelLayer* reel = reelLayer(pair.second.y);
    SymbolSpriteUnit* bottom = reel ? reel->getSpUnitInRow(0) : nullptr;
    // The node that holds the reel's symbols, found through the symbol on row 0; its origin places
    // both big wilds.
    return bottom ? bottom->parent() : nullptr;
}

void RureruGameLayer::addBigWildToCopyLayer() {
    engine::Node* npc = getNpcLayer();
    for (const ChangeWildPair& pair : m_pairs) {
        engine::Node* reel = romeoReel(pair);
        SymbolSpriteUnit* wild = npc && reel ? SymbolSpriteUnit::createWithName(bigWildLayout()) : nullptr;
        if (!wild) {
            // Counted as gone at once, so that the reels' wilds still kiss.
            removeNpcBigWild(nullptr);
            continue;
        }
        wild->setPosition(npc->toLocal(reel->toWorld({0, 0})));
        npc->addChild(wild, kOverReelsZOrder, ReelTag::kRowOverlay);
        wild->runAnimation(ANIM_ACTION_2);
        // Counted from the effect's first step, the overlay comes at 2 seconds and goes at 4,
        // while the reels' wilds come at 3.
        wild->run(act::sequence(act::delay(kOverlayStays),
                                act::call([this](engine::Node* node) { removeNpcBigWild(node); })));
    }
    runLater(&RureruGameLayer::playChangeBigWildRureru, kRiseSeconds);
}

void RureruGameLayer::playChangeBigWildRureru() {
    for (const ChangeWildPair& pair : m_pairs) {
        // On the reel's own layer, which does not clip it to its column, at the origin of its symbols' node.
        engine::Node* symbols = romeoReel(pair);
        SlotReelLayer* reel = reelLayer(pair.second.y);
        SymbolSpriteUnit* wild =
            symbols && reel ? SymbolSpriteUnit::createWithName(bigWildLayout()) : nullptr;
        if (!wild) {
            continue;
        }
        wild->setPosition(reel->toLocal(symbols->toWorld({0, 0})));
        reel->addChild(wild, kReelBigWildZOrder, ReelTag::kRowOverlay);
        // Reel 2 gets 12 and reel 4 gets 14, so raised reels keep their order among themselves.
        setReelZOrder(pair.second.y, kPairReelZOrder + pair.second.y);
        m_bigWilds.emplace_back(wild);
        std::vector<MatrixPos> covered;
        for (const int each : {pair.first.y, pair.second.y}) {
            for (int row = 0; row < reelConfig().getReelSymbolNum(each); ++row) {
                // One sprite stands for the cells of both reels, so it is registered for each of
                // them and framed as one symbol.
                gameState().pushSprite(wild, each, row);
                covered.push_back({.x = row, .y = each});
            }
        }
        winFrames().setBigSymbolFrame(covered, wild);
    }
    playTimeline("thunder");
    sound().playEffectMusic("sound_rureru_frame_rose.mp3");
    // Reached also when no wild could be made, so the effect still ends.
    endEffectCallBack(kNextEffectAfter);
}

void RureruGameLayer::removeNpcBigWild(engine::Node* wild) {
    if (wild) {
        wild->removeFromParent();
    }
    // Counts one call for each pair, overlay made or not: with two pairs the first call gives 1
    // and returns, the second gives 2 and starts the kiss.
    if (++m_iRemovedCount != std::ssize(m_pairs)) {
        return;
    }
    for (SymbolSpriteUnit* each : reelBigWilds()) {
        each->runAnimation(ANIM_ACTION);
        sound().playEffectMusic("sound_rureru_kiss.mp3");
    }
}

MachineScreen RureruMachine::screen() {
    return screenOf<RureruGameLayer>();
}

/*
 * Plays the stopped spin's bonus symbols, then stands a big wild over each reel that turned wild,
 * before the lines show. The effect enters at `playBigWilds`, which copies the presented cells;
 * `playBonusAnima` and, half a second later, `addBigWildSp` work from those copies. The chain has
 * to end in `showNextEffectTime`, or the effects after it would not go on.
 */
#include "themes/ziruvidu/ZiruViduGameLayer.h"

#include "machine/MachineServices.h"
#include "reels/ReelContext.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolArt.h"
#include "reels/SymbolSpriteUnit.h"
#include "state/CellLists.h"
#include "state/Config.h"
#include "themes/common/MachineScreen.h"
#include "themes/ziruvidu/ZiruViduMachine.h"
#include "util/SoundEffectControl.h"

using namespace machine;

namespace {

/// The layout child of the big wild that plays its rise.
constexpr int kBigWildBody = 135;

} // namespace

std::vector<OwnEffect> ZiruViduGameLayer::ownEffects() {
    using namespace screenstep;
    return {{ZiruViduRules::kBigWilds, now<&ZiruViduGameLayer::playBigWilds>}};
}

// ---- 87: the big wilds.

void ZiruViduGameLayer::playBigWilds() {
    m_bonusCells = rules().rules().getBonusPos();
    m_changeCells = rules().rules().getChangeBigWildPos();
    runLater(&ZiruViduGameLayer::playBonusAnima);
}

void ZiruViduGameLayer::playBonusAnima() {
    for (const MatrixPos& cell : m_bonusCells) {
        sound().playEffectSound("sound_ziruvidu_bonus.mp3");
        if (SlotReelLayer* reel = reelLayer(cell.y)) {
            if (SymbolSpriteUnit* bonus = reel->getSpUnitInRow(cell.x)) {
                bonus->runAnimation(ANIM_ACTION);
            }
        }
    }
    runLater(&ZiruViduGameLayer::addBigWildSp, kBigWildAfter);
}

void ZiruViduGameLayer::addBigWildSp() {
    sound().playEffectSound("sound_ziruvidu_big_wild.mp3");
    engine::Node* clip = createClipNpc();
    // Runs backwards, so the wild of the first change cell is added last.
    for (auto cell = m_changeCells.rbegin(); cell != m_changeCells.rend(); ++cell) {
        SlotReelLayer* reel = reelLayer(cell->y);
        const SymbolSpriteUnit* bottom = reel ? reel->getSpUnitInRow(0) : nullptr;
        SymbolSpriteUnit* wild = clip && bottom && bottom->parent()
                                     ? SymbolSpriteUnit::createWithName(reels::keyed(reels::art::kBigWild))
                                     : nullptr;
        // A reel without its bottom symbol or clip goes without a big wild, but the loop and the
        // effect still finish.
        if (!wild) {
            continue;
        }
        engine::Vec2 place = clip->toLocal(bottom->parent()->toWorld(bottom->position()));
        // Half a cell below the bottom symbol's position: with cells 100 high and that symbol at y
        // 50, the wild is placed at y 0.
        place.y -= reelConfig().getOneUnitHeigh() * 0.5f;
        wild->setPosition(place);
        wild->setSymbolPos(*cell);
        clip->addChild(wild);
        if (engine::Node* body = wild->layoutChild(kBigWildBody)) {
            body->playTimeline("action0");
        }
        // The one sprite is entered for every row of its reel, so a line through any of them finds
        // the big wild.
        for (int row = 0; row < reelConfig().getReelSymbolNum(cell->y); ++row) {
            gameState().pushSprite(wild, cell->y, row);
        }
        m_bigWilds.add(wild, cell->y);
    }
    showNextEffectTime(kLinesAfter);
}

MachineScreen ZiruViduMachine::screen() {
    return screenOf<ZiruViduGameLayer>();
}

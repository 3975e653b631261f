/*
 * Plays the moving rows as a chain of timed steps, each scheduling the next: the bonus symbols
 * open, the tractors drive, and the wilds replace the drawn cells. The first step copies the
 * spin's cells and rows into members that the later ones read. The last step ends the effect,
 * which releases the win lines held back for it.
 */
#include "themes/zevo/ZevoGameLayer.h"

#include "engine/actions/Actions.h"
#include "machine/MachineServices.h"
#include "machine/screen/CCShake.h"
#include "machine/screen/GameMainBgLayer.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "util/SoundEffectControl.h"

#include "themes/common/MachineScreen.h"
#include "themes/zevo/BonusZevoGame.h"
#include "themes/zevo/ZevoMachine.h"
#include <fmt/format.h>

using namespace machine;
namespace act = engine::act;

std::vector<OwnEffect> ZevoGameLayer::ownEffects() {
    using namespace screenstep;
    return {{ZevoRules::kMoveRows, now<&ZevoGameLayer::showMoveRows>}};
}

engine::Vec2 ZevoGameLayer::cellOnRoot(const MatrixPos& cell) const {
    const SymbolSpriteUnit* sprite = getReelCopySymbol(cell);
    // A cell without a placed sprite gives the root layer's origin.
    if (!sprite || !sprite->parent()) {
        return {};
    }
    return rootLayer().toLocal(sprite->parent()->toWorld(sprite->position()));
}

void ZevoGameLayer::showMoveRows() {
    // The later steps run seconds apart, so they work on copies taken here and not on whatever the
    // rules present by then.
    m_bonusCells = rules().rules().presented().bonusCells;
    m_wildCells = rules().rules().presented().wildCells;
    m_rows = rules().rules().presented().rows;
    // The stopped cells are redrawn after the first effect starts.
    runLater(&ZevoGameLayer::playBonusAnimation);
}

void ZevoGameLayer::playBonusAnimation() {
    for (const MatrixPos& cell : m_bonusCells) {
        if (SlotReelLayer* reel = reelLayer(cell.y)) {
            reel->openSpecialSymbol(cell.x);
        }
        sound().playEffectMusic("sound_zevo_bonus_unit.mp3");
    }
    runLater(&ZevoGameLayer::playMoveRowAnimaOne, kOpenSeconds);
}

void ZevoGameLayer::playMoveRowAnimaOne() {
    // One reel's width beyond the visible width takes the tractor past the right edge before it is
    // removed.
    const float width = engine::visibleSize().width + reelConfig().getReelWidth();
    for (const int row : m_rows) {
        SymbolSpriteUnit* tractor = SymbolSpriteUnit::createWithName(fmt::format("Socre_{}", levelKey()));
        if (!tractor) {
            continue;
        }
        m_tractors.emplace_back(tractor);
        const engine::Vec2 start = cellOnRoot({row, 0});
        tractor->setScale(scale());
        tractor->setPosition(start);
        rootLayer().addChild(tractor, kZTractor);
        tractor->run(act::moveTo(kDriveSeconds, {width, start.y}));
        tractor->runAnimation(ANIM_ACTION_0);
    }
    // However many rows drive, the wilds show once.
    runLater(&ZevoGameLayer::clearOxChangeWild, kDriveSeconds);
    const float strength = shakeStrength(static_cast<int>(m_rows.size()));
    // The shake lasts 5 seconds, half a second longer than the drive, and the background gets a
    // shake of its own at the same strength.
    run(CCFallOffShake::create(kShakeSeconds, strength));
    if (GameMainBgLayer* background = GameMainBgLayer::Instance()) {
        background->run(CCFallOffShake::create(kShakeSeconds, strength));
    }
    sound().playEffectMusic("sound_zevo_tractor_run.mp3");
}

void ZevoGameLayer::clearOxChangeWild() {
    // The exchange empties the member first, while the temporary list keeps the tractors alive
    // until the loop has removed them.
    for (SymbolSpriteUnit* tractor : std::exchange(m_tractors, {})) {
        tractor->removeFromParent();
    }
    for (const MatrixPos& cell : m_wildCells) {
        if (SlotReelLayer* reel = reelLayer(cell.y)) {
            reel->reloadSpriteToWild(cell.x);
            reel->playSmallSymbolNormalAnima(cell.x);
        }
    }
    if (!m_wildCells.empty()) {
        sound().playEffectMusic("sound_zevo_change_wild.mp3");
    }
    // The effect ends only here, so the earlier steps have to schedule the next one even when
    // their lists are empty, or the lines would keep waiting.
    endEffectCallBack(kAfterWilds);
}

MachineScreen ZevoMachine::screen() {
    return screenOf<ZevoGameLayer>(&BonusZevoGame::scene);
}

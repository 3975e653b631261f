/*
 * Throws a coin from the bonus symbol towards each cell that turns wild, and stands a big wild
 * over the fixed reel. The coins' effect goes from `playBonusAnima` through `createThrowCoin` to
 * `throwCoin`, which calls itself again from each coin's action sequence until the coins run out.
 * `m_changeCells`, `m_coins` and `m_thrown` carry the throw between those steps. Both effects must
 * reach `showNextEffectTime` on every path, or the effects after them would not go on.
 */
#include "themes/zivevozo/ZivevozoGameLayer.h"

#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "machine/MachineServices.h"
#include "reels/ReelContext.h"
#include "reels/SymbolArt.h"
#include "reels/SymbolSpriteUnit.h"
#include "themes/common/MachineScreen.h"
#include "themes/zivevozo/ZivevozoMachine.h"
#include "util/Draw.h"
#include "util/SoundEffectControl.h"

using namespace machine;
namespace act = engine::act;

namespace {

constexpr float kCoinsAfter = 0.6f;
constexpr float kSoundAfter = 0.7f;
constexpr float kCoinGap = 0.3f;
constexpr float kTurnAfterLanding = 0.5f;
constexpr float kLinesAfterLastCoin = 2;

std::string wildLayout() {
    return reels::keyed(reels::art::kWild);
}

} // namespace

std::vector<OwnEffect> ZivevozoGameLayer::ownEffects() {
    using namespace screenstep;
    return {{ZivevozoRules::kCoins, nextFrame<&ZivevozoGameLayer::playBonusAnima>},
            {ZivevozoRules::kBigWild, nextFrame<&ZivevozoGameLayer::addBigSymbol>}};
}

void ZivevozoGameLayer::showGameAnima() {
    m_bigWild.spinStarts();
    m_lineSoundPlayed = false;
}

void ZivevozoGameLayer::playLineEffectSound(SymbolSpriteUnit* node) {
    // Several lines may play the same big wild; the flag lets its sound through once, until
    // `showGameAnima` resets it for the next spin.
    if (node && node == m_bigWild.wild() && !m_lineSoundPlayed) {
        m_lineSoundPlayed = true;
        sound().playEffectMusic("sound_zivevozo_line_effect.mp3");
    }
}

// ---- 55: the coins.

void ZivevozoGameLayer::playBonusAnima() {
    m_changeCells = rules().rules().presentedChangeCells();
    // Thrown coins remove themselves from the layer, so their old entries are dropped here before
    // new ones are stored.
    m_coins.clear();
    const std::vector<MatrixPos>& bonuses = rules().rules().presentedBonusCells();
    if (bonuses.empty() || m_changeCells.empty()) {
        showNextEffectTime(0);
        return;
    }
    if (SymbolSpriteUnit* bonus = getReelCopySymbol(bonuses.front())) {
        bonus->runAnimation(ANIM_ACTION);
    }
    // From the start of the effect, the coins are made at 0.6 seconds, the throw sounds at 0.7,
    // and the first coin shows at 0.9, after its own gap of 0.3.
    runLater(&ZivevozoGameLayer::createThrowCoin, kCoinsAfter);
    runLater(&ZivevozoGameLayer::playThrowSound, kSoundAfter);
}

void ZivevozoGameLayer::playThrowSound() {
    sound().playEffectMusic("sound_zivevozo_rotate_gold.mp3");
}

void ZivevozoGameLayer::createThrowCoin() {
    const std::vector<MatrixPos>& bonuses = rules().rules().presentedBonusCells();
    const SymbolSpriteUnit* bonus = bonuses.empty() ? nullptr : getReelCopySymbol(bonuses.front());
    const engine::Vec2 origin = bonus ? bonus->positionIn(&rootLayer()) : rootLayer().toLocal({0, 0});
    for (std::size_t coin = 0; coin < m_changeCells.size(); ++coin) {
        SymbolSpriteUnit* node = SymbolSpriteUnit::createWithName(wildLayout());
        if (!node) {
            continue;
        }
        node->setPosition(origin);
        // The coins all wait at the same origin, so each stays hidden until `playCoinAnima` shows
        // it on its turn.
        node->setVisible(false);
        rootLayer().addChild(node);
        m_coins.emplace_back(node);
    }
    m_thrown = 0;
    throwCoin();
}

void ZivevozoGameLayer::throwCoin() {
    const std::size_t count = m_coins.size();
    if (m_thrown >= count) {
        // Reached as the last coin takes off, not as it lands: its jump and the half second before
        // it turns have to fit into these 2 seconds for the wild to lie there before the lines.
        showNextEffectTime(kLinesAfterLastCoin);
        return;
    }
    SymbolSpriteUnit& coin = *m_coins[m_thrown];
    const MatrixPos cell = m_changeCells[m_thrown];
    // Earlier coins lie over later ones: three coins get the orders 3, 2 and 1.
    coin.setZOrder(static_cast<int>(count - m_thrown));
    coin.setSymbolPos(cell);
    const SymbolSpriteUnit* target = getReelCopySymbol(cell);
    // With no symbol at the cell, the coin hops on the spot and the throw goes on.
    const engine::Vec2 to = target ? target->positionIn(&rootLayer()) : coin.position();
    // The last coin hops; the others arc one cell high, or half the way up to a cell above them.
    const float unit = reelConfig().getOneUnitHeigh();
    // With cells 100 high, the last coin jumps 20, a coin rising 300 jumps 150, and one going
    // level or down jumps 100.
    float height = unit;
    if (m_thrown + 1 == count) {
        height = unit / 5;
    } else if (coin.position().y < to.y) {
        height = (to.y - coin.position().y) / 2;
    }
    // Moved on before the sequence runs, because the sequence calls `throwCoin` for the next coin.
    // That call comes after this coin's gap and before its jump, so coins leave 0.3 seconds apart
    // while earlier ones are still flying.
    ++m_thrown;
    coin.run(act::sequence(act::delay(kCoinGap), act::call([&coin] { playCoinAnima(coin); }),
                           act::call([this] { throwCoin(); }), act::jumpTo(kJumpSeconds, to, height),
                           act::call(&ZivevozoGameLayer::playChangeSound), act::delay(kTurnAfterLanding),
                           act::call([this, &coin] { changeWildAnima(coin); }), act::removeSelf()));
}

void ZivevozoGameLayer::playCoinAnima(SymbolSpriteUnit& coin) {
    // Which way a coin turns is look alone: drawn from the decoration's stream, so that the spins after the
    // throw draw as they would have.
    coin.runAnimationByName(Draw::below(engine::Random::decoration(), 2) == 1 ? "change" : "change1");
    coin.setVisible(true);
}

void ZivevozoGameLayer::playChangeSound() {
    sound().playEffectMusic("sound_zivevozo_gold_change_ox.mp3");
}

void ZivevozoGameLayer::changeWildAnima(SymbolSpriteUnit& coin) {
    // Reads the cell that `throwCoin` stored in the coin, so it has to run before the sequence's
    // `removeSelf`.
    layOverCell(coin.getSymbolPos(), wildLayout());
}

// ---- 56: the big wild over the fixed reel.

void ZivevozoGameLayer::addBigSymbol() {
    m_bigWild.stand();
    // The lines play the big wild only when one of them wins through its reel; otherwise the reel's own
    // symbols stay the cells' nodes.
    const int reel = m_bigWild.reel();
    // One winning cell on the reel is enough, so the search stops at the first.
    for (int row = 0; row < reelConfig().getReelRowNum(); ++row) {
        if (judgePosIsInLine({.x = row, .y = reel})) {
            m_bigWild.showInLines();
            break;
        }
    }
    showNextEffectTime(0);
}

MachineScreen ZivevozoMachine::screen() {
    return screenOf<ZivevozoGameLayer>();
}

/*
 * Plays two shows that end in wilds, each a chain of timed steps begun by the effect queue. In the
 * bonus show the bonus symbol acts, wilds fly out of it one after another, and the symbols they
 * reach reload as wilds. In the big wild's show it stands, throws a spark at each presented cell,
 * and a stone animation plays where the spark lands. The steps read the cells from the rules
 * afresh each time, so the lists must not change until the show has passed the queue on through
 * showNextEffectTime.
 */
#include "themes/nilequeennew/NilequeenNewGameLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Particles.h"
#include "machine/MachineServices.h"
#include "reels/ReelContext.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolArt.h"
#include "reels/SymbolSpriteUnit.h"
#include "util/SoundEffectControl.h"

#include "themes/common/MachineScreen.h"
#include "themes/nilequeennew/NilequeenNewMachine.h"
#include <fmt/printf.h>

using namespace machine;
namespace act = engine::act;

namespace {

constexpr float kBonusCall = 1;
constexpr float kWildGap = 0.2f;
constexpr float kWildFlight = 1.1f;
constexpr float kReloadAfter = 0.3f;
constexpr float kLeaveAfter = 0.5f;
constexpr float kLinesAfterBonus = 2;
constexpr float kThrowAfter = 1.2f;
constexpr float kSparkFlight = 1;
constexpr float kLinesAfterStone = 1.5f;
constexpr int kToTheLeft = 1;
constexpr int kToTheRight = 2;

// Both the flying wild and the symbol it lands on load this one layout, so the swap at landing
// shows no change of art.
std::string wildLayout() {
    return reels::themed(reels::art::kWild);
}

} // namespace

std::vector<OwnEffect> NilequeenNewGameLayer::ownEffects() {
    using namespace screenstep;
    // Each handler passes the queue on itself, on every path: after its show, or with a delay of 0
    // when there is nothing to play.
    return {{NilequeenNewRules::kBigWild, nextFrame<&NilequeenNewGameLayer::addBigSymbol>},
            {NilequeenNewRules::kBonusWilds, nextFrame<&NilequeenNewGameLayer::playBonusAnima>}};
}

void NilequeenNewGameLayer::showGameAnima() {
    if (SymbolSpriteUnit* wild = m_bigWild.wild(); wild && isFreeSpinning()) {
        wild->runAnimationByName("wait");
    }
    m_bigWild.spinStarts();
}

// ---- 105: the bonus symbol's wilds.

void NilequeenNewGameLayer::playBonusAnima() {
    if (rules().rules().presentedBonusCells().empty()) {
        showNextEffectTime(0);
        return;
    }
    if (SymbolSpriteUnit* bonus = getBonusUnit()) {
        bonus->runAnimation(ANIM_ACTION);
    }
    runLater(&NilequeenNewGameLayer::playChangeWildAnima, kBonusCall);
}

SymbolSpriteUnit* NilequeenNewGameLayer::getBonusUnit() {
    const std::vector<MatrixPos>& bonuses = rules().rules().presentedBonusCells();
    if (bonuses.empty()) {
        return nullptr;
    }
    // A cell's y is its reel and its x is its row on that reel.
    SlotReelLayer* reel = reelLayer(bonuses.front().y);
    return reel ? reel->getSpUnitInRow(bonuses.front().x) : nullptr;
}

void NilequeenNewGameLayer::playChangeWildAnima() {
    const std::vector<MatrixPos>& cells = rules().rules().presentedChangeCells();
    const MatrixPos bonusCell = rules().rules().presentedBonusCells().empty()
                                    ? MatrixPos{}
                                    : rules().rules().presentedBonusCells().front();
    if (!cells.empty()) {
        sound().playEffectMusic("sound_nilequeennew_sun_fly_bug.mp3");
    }
    engine::Node& root = rootLayer();
    const SymbolSpriteUnit* bonus = getBonusUnit();
    const engine::Vec2 origin = bonus ? bonus->positionIn(&root) : root.toLocal({0, 0});
    for (std::size_t index = 0; index < cells.size(); ++index) {
        const MatrixPos cell = cells[index];
        const SymbolSpriteUnit* stopped = getReelCopySymbol(cell);
        SymbolSpriteUnit* wild = SymbolSpriteUnit::createWithName(wildLayout());
        // A skipped cell still keeps its turn, since the launch delay goes by index and not by the
        // number of wilds launched.
        if (!stopped || !wild) {
            continue;
        }
        wild->setPosition(origin);
        wild->setSymbolPos(cell);
        // Hidden until its own turn comes, or all the waiting wilds would lie stacked on the bonus
        // symbol.
        wild->setVisible(false);
        // A cell on the bonus symbol's own reel counts as right: with the bonus on reel 2, reel 1
        // flies left and reels 2 and 3 fly right.
        wild->setTag(cell.y < bonusCell.y ? kToTheLeft : kToTheRight);
        root.addChild(wild);
        // The sequence runs on the flying wild itself, so flyEnd, which removes that wild, has to
        // be the last step.
        wild->run(act::sequence(
            act::delay(kWildGap * static_cast<float>(index)), act::call([wild] { playFlyAnima(*wild); }),
            act::moveTo(kWildFlight, stopped->positionIn(&root)), act::delay(kReloadAfter),
            act::call([this, wild] { reloadChangeSymbol(*wild); }), act::delay(kLeaveAfter),
            act::call([wild] { flyEnd(*wild); })));
    }
    // The wait outlasts the last flight. With 3 cells the last wild leaves at 0.4 s, lands at 1.5,
    // reloads its symbol at 1.8 and is removed at 2.3; the queue goes on at 2.6.
    showNextEffectTime(kLinesAfterBonus + kWildGap * static_cast<float>(cells.size()));
}

void NilequeenNewGameLayer::playFlyAnima(SymbolSpriteUnit& wild) {
    wild.setVisible(true);
    wild.runAnimationByName(wild.tag() == kToTheLeft ? "action" : "action0");
}

void NilequeenNewGameLayer::reloadChangeSymbol(const SymbolSpriteUnit& wild) {
    // The symbol is looked up again by cell, not kept from the launch, and a cell that has none by
    // now is left alone.
    if (SymbolSpriteUnit* landed = getReelCopySymbol(wild.getSymbolPos())) {
        landed->reLoadeSymbolSprite(SymbolInfoTag::named(wildLayout(), SYMBOL_WILD));
    }
}

void NilequeenNewGameLayer::flyEnd(SymbolSpriteUnit& wild) {
    wild.removeFromParent();
}

// ---- 104: the big wild and its stone wilds.

void NilequeenNewGameLayer::addBigSymbol() {
    // Counts the cells done in this show; left over from an earlier one, it would miss the total
    // that ends the show.
    m_changed = 0;
    m_bigWild.stand();
    m_bigWild.showInLines();
    if (!m_bigWild.wild() || rules().rules().presentedFreeSpinCells().empty()) {
        showNextEffectTime(0);
        return;
    }
    playBigWildAnima();
}

void NilequeenNewGameLayer::playBigWildAnima() {
    sound().playEffectMusic("sound_nilequeennew_wave_crutch.mp3");
    // Needs no null check, because addBigSymbol comes here only when the big wild exists.
    m_bigWild.wild()->runAnimation(ANIM_ACTION);
    runLater(&NilequeenNewGameLayer::playParticalFlyAnima, kThrowAfter);
}

void NilequeenNewGameLayer::playParticalFlyAnima() {
    constexpr float kStartLeft = 27;
    engine::Node& root = rootLayer();
    engine::Vec2 from = root.toLocal({0, 0});
    if (const SymbolSpriteUnit* wild = m_bigWild.wild(); wild && wild->parent()) {
        // Above the queen's hands in the big wild's own space, which a narrow window scales with the reels.
        const engine::Vec2 hands{-kStartLeft, reelConfig().getReelHeigth() * 0.7f};
        from = root.toLocal(wild->parent()->toWorld(wild->position() + hands));
    }
    for (const MatrixPos& cell : rules().rules().presentedFreeSpinCells()) {
        const SymbolSpriteUnit* stopped = getReelCopySymbol(cell);
        if (!stopped) {
            // With no symbol to aim at, the cell is still counted at once, or the total would
            // never be reached and the queue would stall.
            playFsChangWildAnima(cell);
            continue;
        }
        const engine::Vec2 to = stopped->positionIn(&root);
        // The glow leaves a trail of sparkles, which die out where it lands rather than with it.
        auto* glow = root.add<engine::Particles>("nilequeen_xin.plist");
        glow->setScale(0.5f);
        glow->setPosition(from);
        glow->setAutoRemove(true);
        glow->run(act::moveTo(kSparkFlight, to));
        auto* spark = root.add<engine::Particles>("nilequeen_xin2.plist");
        spark->setScale(0.3f);
        spark->setPosition(from);
        // The spark carries the timing: its landing starts the stone and counts the cell, while
        // the glow beside it is only for show.
        spark->run(act::sequence(act::moveTo(kSparkFlight, to),
                                 act::call([this, cell] { playFsChangWildAnima(cell); }),
                                 act::call([spark] { removePartical(*spark); })));
    }
}

void NilequeenNewGameLayer::removePartical(engine::Node& particle) {
    particle.removeFromParent();
}

void NilequeenNewGameLayer::playFsChangWildAnima(const MatrixPos& cell) {
    sound().playEffectMusic("sound_nilequeennew_petrity_block.mp3");
    // The stone of the symbol that it was: symbols 1, 2 and 3 show changes 8, 7 and 6.
    if (const SymbolSpriteUnit* stopped = getReelCopySymbol(cell)) {
        const std::string layout =
            "NilequeenNew_Change_" + std::to_string(9 - stopped->symbolType()) + ".ccbi";
        if (SymbolSpriteUnit* stone = layOverCell(cell, layout)) {
            stone->runAnimationByName("change");
        }
    }
    // Runs once for each presented cell, with or without a stone, so only the last cell to finish
    // passes the queue on.
    if (++m_changed == std::ssize(rules().rules().presentedFreeSpinCells())) {
        showNextEffectTime(kLinesAfterStone);
    }
}

MachineScreen NilequeenNewMachine::screen() {
    return screenOf<NilequeenNewGameLayer>();
}

/*
 * Plays Zarer's two effects as chains of delayed steps. The first step of each copies the cells it
 * needs from the rules, each later step is booked by `runLater`, and the last calls
 * `showNextEffectTime` to hand control on, so every path has to reach that call. The dice panel
 * and the big wild are held by weak pointers, so a step checks them and carries on without them.
 */
#include "themes/retired/zarer/ZarerGameLayer.h"

#include "engine/scene/Layer.h"
#include "machine/MachineServices.h"
#include "reels/SlotReelLayer.h"
#include "reels/SpecialSymbolUnit.h"
#include "reels/SymbolSpriteUnit.h"

#include <fmt/format.h>

#include "themes/common/MachineScreen.h"
#include "themes/retired/zarer/ZarerMachine.h"
#include <numeric>

using namespace machine;

namespace {

// The dice take 1 + 3 + 2.5 = 6.5 seconds, from the bonus symbol's animation to the hiding of the
// panel.
constexpr float kBonusSeconds = 1;
constexpr float kRollSeconds = 3;
constexpr float kOutSeconds = 2.5f;
constexpr float kBigWildAfter = 1;
constexpr int kRaisedReel = 10;
constexpr int kOtherReels = 1;

} // namespace

std::vector<OwnEffect> ZarerGameLayer::ownEffects() {
    using namespace screenstep;
    return {{ZarerRules::kDice, now<&ZarerGameLayer::playDice>},
            {ZarerRules::kWildReel, now<&ZarerGameLayer::playWildReel>}};
}

void ZarerGameLayer::onEnter() {
    ThemeScreenWith::onEnter();
    // Entering the screen again keeps the panel that is already there instead of adding a second
    // one.
    if (m_dicePanel) {
        return;
    }
    if (SpecialSymbolUnit* panel = SpecialSymbolUnit::create("Socre_Zarer_Guzi.ccbi")) {
        panel->setPosition(engine::screenCenter());
        panel->setVisible(false);
        rootLayer().addChild(panel);
        m_dicePanel = panel;
    }
}

void ZarerGameLayer::playDice() {
    m_wildPos = rules().rules().getWildPos();
    m_bonusPos = rules().rules().getBonuPosStore();
    runLater(&ZarerGameLayer::playBonusAni);
}

void ZarerGameLayer::playWildReel() {
    m_wildPos = rules().rules().getWildPos();
    m_bonusPos = rules().rules().getBonuPosStore();
    runLater(&ZarerGameLayer::playWildAni);
}

// ---- The dice.

void ZarerGameLayer::playBonusAni() {
    m_dice = rules().rules().getDiceScore();
    if (SpecialSymbolUnit* panel = m_dicePanel.get()) {
        // The faces are loaded while the panel is hidden, a second before `playDiceAni` shows it.
        panel->reloadSprite1(fmt::format("Zarer_guzi_{}.png", m_dice[0]));
        panel->reloadSprite2(fmt::format("Zarer_guzi_{}.png", m_dice[1]));
        panel->reloadSprite3(fmt::format("Zarer_guzi_{}.png", m_dice[2]));
        // The same sum that `ZarerRules::stopped` pays: dice of 2, 3 and 5 at a total bet of 100
        // show 1000.
        panel->reloadLable2(gameState().getTotalBetNum() * std::accumulate(m_dice.begin(), m_dice.end(), 0));
    }
    if (SymbolSpriteUnit* bonus = getReelCopySymbol(m_bonusPos)) {
        bonus->runAnimation(ANIM_ACTION);
    }
    runLater(&ZarerGameLayer::playDiceAni, kBonusSeconds);
}

void ZarerGameLayer::playDiceAni() {
    sound().playEffectMusic("sound_firehorse_guzi.mp3");
    if (SpecialSymbolUnit* panel = m_dicePanel.get()) {
        panel->setVisible(true);
        panel->playAnim("ru");
    }
    runLater(&ZarerGameLayer::playDiceAniChu, kRollSeconds);
}

void ZarerGameLayer::playDiceAniChu() {
    if (SpecialSymbolUnit* panel = m_dicePanel.get()) {
        panel->playAnim("chu");
    }
    runLater(&ZarerGameLayer::disPlaySpecialSymbol, kOutSeconds);
}

void ZarerGameLayer::disPlaySpecialSymbol() {
    if (SpecialSymbolUnit* panel = m_dicePanel.get()) {
        panel->setVisible(false);
    }
    showNextEffectTime(0);
}

// ---- The wild reel.

void ZarerGameLayer::playWildAni() {
    // A cell's `y` is its reel and `x` its row. The wild's reel is raised above the others, so
    // that the big wild isn't drawn under its neighbours.
    for (int reel = 0; reel < reelConfig().getReelColumnNum(); ++reel) {
        setReelZOrder(reel, reel == m_wildPos.y ? kRaisedReel : kOtherReels);
    }
    // While a big wild still stands, the seed isn't animated; the wait that follows is the same
    // either way.
    if (!m_bigWild) {
        if (SymbolSpriteUnit* seed = getReelCopySymbol(m_wildPos)) {
            seed->runAnimation(ANIM_ACTION);
        }
    }
    runLater(&ZarerGameLayer::createBigSymbol, kBigWildAfter);
}

void ZarerGameLayer::createBigSymbol() {
    sound().playEffectMusic("sound_firehorse_change_big_wild.mp3");
    // The base's name is needed here: this class's own `createBigSymbol`, which takes no
    // arguments, hides it.
    if (SymbolSpriteUnit* wild = GameMainLayer::createBigSymbol(m_wildPos.y, reelLayer(m_wildPos.y))) {
        wild->runAnimation(ANIM_ACTION_2);
        m_bigWild = wild;
    }
    showNextEffectTime(1);
}

MachineScreen ZarerMachine::screen() {
    return screenOf<ZarerGameLayer>();
}

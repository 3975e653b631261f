/*
 * Plays the werewolf effect as a chain of delayed steps. The first step copies the men and moons
 * from the rules, and the later steps work from those copies. Thunder and the opening moons come
 * first, the men turn 2 seconds later, and 4.3 seconds after that the next effect and the win
 * lines are released.
 */
#include "themes/zadavivadiz/WerewolfGameLayer.h"

#include "machine/MachineServices.h"
#include "outcome/ProbabilityCtrl.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "util/SoundEffectControl.h"

#include "themes/common/MachineScreen.h"
#include "themes/zadavivadiz/ZadavivaDizMachine.h"
#include <algorithm>

using namespace machine;

namespace {

constexpr int kManReelZOrder = 1;
constexpr int kReelZOrder = 2;

} // namespace

void WerewolfGameLayer::addScreenHooks(ScreenHooks::Rows rows) {
    using namespace screenstep;
    rows.effect(WerewolfRules::kWerewolves, now<&WerewolfGameLayer::playWildChangeToBigWild>);
}

void WerewolfGameLayer::showGameSpecialEffect(SymbolLinkTypeTag /*effect*/) {
    playWildChangeToBigWild();
}

// Shows the lines at once only for a spin without men. With men they stay back until
// playExistBonusWildChangeToBigWildAnimaTwo schedules displayValidLine, so a broken chain would
// leave them unshown.
void WerewolfGameLayer::setDisplayVaildLine() {
    if (ProbabilityCtrl::SharedProbaInfo()->getVecExistBonusChangeBigWildPos().empty()) {
        displayValidLine();
    }
}

// ---- 34: the werewolves.

void WerewolfGameLayer::playWildChangeToBigWild() {
    m_changeWild = rules().getVecMatrixChangeWildPos();
    m_men = rules().rules().getVecExistBonusChangeBigWildPos();
    m_bonuses = rules().rules().getVecMatrixBonusSymbolPos();
    runLater(&WerewolfGameLayer::playExistBonusWildChangeToBigWildAnimaOne);
}

void WerewolfGameLayer::playExistBonusWildChangeToBigWildAnimaOne() {
    playTimeline("thunder");
    for (const MatrixPos& moon : m_bonuses) {
        if (SlotReelLayer* reel = reelLayer(moon.y)) {
            reel->openSpecialSymbol(moon.x);
        }
    }
    setManPain();
    // The men's animation is started a second time by a put-off call, after the one just made
    // directly.
    runLater(&WerewolfGameLayer::setManPain);
    runLater(&WerewolfGameLayer::playExistBonusWildChangeToBigWildAnimaTwo, kTurnAfter);
    sound().playEffectMusic("sound_zadavivadiz_moon.mp3");
}

void WerewolfGameLayer::setManPain() {
    for (const MatrixPos& man : m_men) {
        SlotReelLayer* reel = reelLayer(man.y);
        // A man whose reel or sprite is not there is passed over, and the others still play.
        if (SymbolSpriteUnit* sprite = reel ? reel->getSpUnitInRow(man.x) : nullptr) {
            sprite->runAnimation(ANIM_IDLE);
        }
    }
}

void WerewolfGameLayer::playExistBonusWildChangeToBigWildAnimaTwo() {
    for (const MatrixPos& man : m_men) {
        if (SlotReelLayer* reel = reelLayer(man.y)) {
            // The man's row names his turning timeline; its end lays the big wild over the reel.
            reel->playWildChangeToBigWildAnima(man.x, man.x);
        }
        setReelZOrder(man.y, kManReelZOrder);
    }
    if (!m_men.empty()) {
        // The appearing sound falls 1.7 seconds into the turn, well before the queue moves on at
        // 4.3.
        runLater(&WerewolfGameLayer::playEffectWerewolfAppear, kAppearAfter);
        setReelUnitZorder();
    }
    sound().playEffectMusic("sound_zadavivadiz_change_to_three.mp3");
    runLater(&GameMainLayer::showNewAllEffect, kNextEffectAfter);
    runLater(&GameMainLayer::displayValidLine, kNextEffectAfter);
}

// Resets the reels to order 2 and then lifts each man's reel to its own index plus 2, so a big
// wild further right has the higher order. Men on reels 0 and 3 give orders 2 and 5, while the
// other reels stay at 2.
void WerewolfGameLayer::setReelUnitZorder() {
    for (int reel = 0; reel < reelConfig().getReelColumnNum(); ++reel) {
        setReelZOrder(reel, kReelZOrder);
    }
    std::vector<int> manReels;
    for (const MatrixPos& man : m_men) {
        manReels.push_back(man.y);
    }
    std::ranges::sort(manReels);
    for (const int reel : manReels) {
        setReelZOrder(reel, reel + kReelZOrder);
    }
}

void WerewolfGameLayer::playEffectWerewolfAppear() {
    sound().playEffectMusic("sound_zadavivadiz_turned_appear.mp3");
}

MachineScreen ZadavivaDizMachine::screen() {
    return screenOf<WerewolfGameLayer>();
}

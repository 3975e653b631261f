/*
 * Plays two timed effects on Voltaic's stopped reels, and keeps one sound repeating in the base
 * game and another in free spins. The first effect animates the bonus symbol and lays wild sprites
 * over the planted cells; the second redraws the scatters by value and updates a counter at the
 * screen's centre. Each effect copies its cells from the rules, then runs as a chain of delayed
 * steps that hand data on through members. A chain has to end by calling for the next effect, or
 * the spin's queue stands still.
 */
#include "themes/retired/voltaic/VoltaicGameLayer.h"

#include "engine/core/Notifications.h"
#include "engine/scene/Layer.h"
#include "lines/GameLineLogic.h"
#include "machine/MachineServices.h"
#include "machine/screen/ScreenMessages.h"
#include "reels/SlotReelLayer.h"
#include "reels/SpecialSymbolUnit.h"
#include "reels/SymbolSpriteUnit.h"
#include "themes/common/LinesThenNextEffect.h"
#include "themes/retired/voltaic/BonusVoltaicReward.h"

#include "themes/common/MachineScreen.h"
#include "themes/retired/voltaic/VoltaicMachine.h"
#include <fmt/format.h>

using namespace machine;

namespace {

constexpr float kDischargeSeconds = 1.5f;
constexpr float kWildsSeconds = 2;
constexpr float kValuesSeconds = 1.5f;
constexpr float kCountSeconds = 1;
constexpr float kGoOnAfterCount = 1.5f;
constexpr float kRewardGoOn = 0.5f;
constexpr float kSoundStart = 0.5f;
constexpr float kTrainEvery = 10;
constexpr float kDingEvery = 2.9f;

} // namespace

std::vector<OwnEffect> VoltaicGameLayer::ownEffects() {
    using namespace screenstep;
    return {{VoltaicRules::kChangeToWild, now<&VoltaicGameLayer::playChangeToWild>},
            {VoltaicRules::kScatterValues, now<&VoltaicGameLayer::playScatterValues>}};
}

void VoltaicGameLayer::onEnter() {
    ThemeScreenWith::onEnter();
    // A screen that is entered again keeps the counter it still has instead of adding a second
    // one.
    if (!m_counter) {
        if (SpecialSymbolUnit* counter = SpecialSymbolUnit::create("Voltaicjiesuan.ccbi")) {
            counter->setPosition(engine::screenCenter());
            rootLayer().addChild(counter);
            m_counter = counter;
        }
    }
    // The ding schedules itself again each time it plays, so a call still pending is dropped
    // before a new chain starts; otherwise two could overlap.
    cancel(&VoltaicGameLayer::playDingSound);
    runLater(&VoltaicGameLayer::playDingSound, kSoundStart);
}

void VoltaicGameLayer::onExit() {
    // Either chain may be the one waiting, so both are cancelled before the screen leaves.
    cancel(&VoltaicGameLayer::playDingSound);
    cancel(&VoltaicGameLayer::playTrainSound);
    ThemeScreenWith::onExit();
}

// ---- The sounds of the base game and of free spins, each repeating until the other takes over.

void VoltaicGameLayer::playDingSound() {
    sound().playEffectMusic("sound_voltaic_ding_wave.mp3");
    runLater(&VoltaicGameLayer::playDingSound, kDingEvery);
}

void VoltaicGameLayer::playTrainSound() {
    sound().playEffectMusic("sound_voltaic_train.mp3");
    runLater(&VoltaicGameLayer::playTrainSound, kTrainEvery);
}

// Cancels the train's own chain as well as the ding's, so that one chain is left however often
// this runs: the train sounds after 0.5 s and then every 10 s.
void VoltaicGameLayer::setFsEffectChange() {
    OwnEffectsScreenWith::setFsEffectChange();
    cancel(&VoltaicGameLayer::playDingSound);
    cancel(&VoltaicGameLayer::playTrainSound);
    runLater(&VoltaicGameLayer::playTrainSound, kSoundStart);
}

void VoltaicGameLayer::setFsOverEffectChange() {
    OwnEffectsScreenWith::setFsOverEffectChange();
    displayHideAllLine();
    cancel(&VoltaicGameLayer::playTrainSound);
    cancel(&VoltaicGameLayer::playDingSound);
    runLater(&VoltaicGameLayer::playDingSound, kSoundStart);
}

// ---- The discharge.

void VoltaicGameLayer::playChangeToWild() {
    // Kept in members because the delayed steps read them after this call has returned.
    m_bonusPos = rules().rules().getBonusPos();
    m_plantedPos = rules().rules().getVecSymbol9Pos();
    // A negative x means that there is no bonus cell. In these positions x is the row and y the
    // reel, as the lookups in electricCloseAnima show.
    if (m_bonusPos.x >= 0) {
        runLater(&VoltaicGameLayer::electricCloseAnima);
    } else {
        // Queued only with a bonus that planted something; a queue must go on all the same.
        showNextEffectTime(0);
    }
}

// A bonus symbol that cannot be found loses only its animation; the sound and the wilds still
// follow. With this step at 0 s, the wilds appear at 1.5 s and the next effects are called for at
// 3.5 s.
void VoltaicGameLayer::electricCloseAnima() {
    if (SlotReelLayer* reel = reelLayer(m_bonusPos.y)) {
        if (SymbolSpriteUnit* bonus = reel->getSymbolCopy(m_bonusPos.x)) {
            bonus->runAnimation(ANIM_ACTION);
        }
    }
    sound().playEffectMusic("sound_voltaic_bonus.mp3");
    runLater(&VoltaicGameLayer::playChangeToWildAnima, kDischargeSeconds);
}

void VoltaicGameLayer::playChangeToWildAnima() {
    const std::string layout = fmt::format("Socre_{}_10.ccbi", themeName());
    for (const MatrixPos& cell : m_plantedPos) {
        SymbolSpriteUnit* copy = getReelCopySymbol(cell);
        // The wild is attached to the copy's parent, so a cell whose copy is missing or detached
        // is passed over.
        if (!copy || !copy->parent()) {
            continue;
        }
        SymbolSpriteUnit* wild = SymbolSpriteUnit::create(SymbolInfoTag::named(layout));
        wild->setPosition(copy->position());
        wild->runAnimation(ANIM_ACTION);
        copy->parent()->addChild(wild, 1, ReelTag::kRowOverlay);
        // Takes the reel before the row, the reverse of the cell's own x and y.
        gameState().pushSprite(wild, cell.y, cell.x);
    }
    // When the scatters' values are also due this spin, the lines are left to showMultySymbol,
    // which shows them after the count. Otherwise they are shown here, scheduled ahead of the next
    // effects for the same moment.
    if (!lineLogic().checkCopyCurrSpinEffectType(VoltaicRules::kScatterValues)) {
        runLater(&GameMainLayer::displayValidLine, kWildsSeconds);
    }
    runLater(&GameMainLayer::showNewAllEffect, kWildsSeconds);
}

// ---- The scatters' values.

void VoltaicGameLayer::playScatterValues() {
    m_scatterPos = rules().rules().getVecSymbolScatterPos();
    if (m_scatterPos.empty()) {
        showNextEffectTime(0);
        return;
    }
    runLater(&VoltaicGameLayer::playScatterMultipAnima);
}

void VoltaicGameLayer::playScatterMultipAnima() {
    // Drops the last spin's units, so that playScatterAnima runs on the scatters found now.
    m_scatterUnits.clear();
    for (const VoltaicRules::ValuedScatter& scatter : m_scatterPos) {
        if (SymbolSpriteUnit* shown = getReelCopySymbol(scatter.cell)) {
            // A value of 2 takes the second picture and any other value the first.
            shown->reLoadeSymbolSprite(SymbolInfoTag::named(
                scatter.value == 2 ? "Socre_Voltaic_Scatter2.ccbi" : "Socre_Voltaic_Scatter1.ccbi",
                SYMBOL_SCATTER));
            m_scatterUnits.emplace_back(shown);
        }
    }
    playScatterAnima();
    runLater(&VoltaicGameLayer::showMultySymbol, kValuesSeconds);
}

void VoltaicGameLayer::playScatterAnima() {
    for (const auto& unit : m_scatterUnits) {
        if (unit) {
            unit->runAnimation(ANIM_ACTION_1);
        }
    }
}

void VoltaicGameLayer::showMultySymbol() {
    // A spin that itself won free spins skips the count, its sound and the message; the lines and
    // the next effect follow in both cases.
    if (!lineLogic().checkCopyCurrSpinEffectType(EFFECT_FREE_SPIN)) {
        if (SpecialSymbolUnit* counter = m_counter.get()) {
            counter->reloadLable1(rules().rules().getNextFreeSpinTimeStore());
            counter->playAnim("actionframe");
        }
        sound().playEffectMusic("sound_voltaic_multy.mp3");
        runLater(&VoltaicGameLayer::postChangeFreespinNum, kCountSeconds);
    }
    showLinesThenNextEffect(*this, kCountSeconds, kGoOnAfterCount);
}

void VoltaicGameLayer::postChangeFreespinNum() {
    if (!lineLogic().checkNextSpinEffectType(EFFECT_FREE_SPIN)) {
        engine::post(ScreenMessage::kShowFreeSpins);
    }
}

void VoltaicGameLayer::removeBonusRewardLayer() {
    // Resetting the member makes a repeated call do nothing, so each panel moves the queue on
    // once.
    if (BonusVoltaicReward* reward = m_rewardLayer.get()) {
        reward->removeFromParent();
        m_rewardLayer.reset();
        showNextEffectTime(kRewardGoOn);
    }
}

MachineScreen VoltaicMachine::screen() {
    return screenOf<VoltaicGameLayer>();
}

/*
 * Shows the tall symbols and the reward round over the shared machine screen. Each of the two
 * effects first takes its cells from the rules, then plays them in delayed steps that read the
 * members. The sprites stand in the reels' clip and are held here across spins: tall symbols move
 * to their reel layers and go at the next stop, while fixed sprites stay until the round closes.
 * The count of reward spins left decides whether the round opens, goes on or closes.
 */
#include "themes/zazadozuraviz/ZazadozurAvizGameLayer.h"

#include "engine/layout/Layout.h"
#include "lines/GameLineLogic.h"
#include "machine/MachineServices.h"
#include "machine/freespins/RewardSpins.h"
#include "machine/screen/GameMainBgLayer.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "state/Config.h"
#include "state/DataCenter.h"
#include "util/SoundEffectControl.h"

#include "themes/common/MachineScreen.h"
#include "themes/zazadozuraviz/ZazadozurAvizMachine.h"
#include <fmt/format.h>

using namespace machine;

namespace {

/// The screen's own overlay, over the reels.
constexpr int kOverlayZ = 1000;
// Orders inside the reels' clip: tall symbols sit at minus their reel number, so the symbol over
// reel 0 and then the fixed sprites are drawn above them.
constexpr int kFirstReelZ = 2;
constexpr int kFixedZ = 10000;
constexpr int kMovedZ = 100000;
constexpr float kBigSymbolPause = 2.0f;
constexpr float kFirstFixDelay = 3.0f;
constexpr float kFixDelay = 0.5f;
constexpr float kAfterFix = 0.5f;
constexpr float kTipDelay = 1.8f;
constexpr float kRoundCloseDelay = 2.0f;
/// Fixed cells from which their laying crackles.
constexpr std::size_t kShockFrom = 4;

} // namespace

bool ZazadozurAvizGameLayer::init() {
    if (!ThemeScreenWith::init()) {
        return false;
    }
    m_bigSymbolsMoved = false;
    if (engine::Node* overlay = engine::loadOptionalLayout("GameScreenZazadozurAviz2.ccbi")) {
        overlay->playTimeline("actionframe");
        addChild(overlay, kOverlayZ);
    }
    return true;
}

std::vector<OwnEffect> ZazadozurAvizGameLayer::ownEffects() {
    using namespace screenstep;
    return {{ZazadozurAvizRules::kBigSymbols, now<&ZazadozurAvizGameLayer::showBigSymbols>,
             [](GameMainLayer&) {}},
            {ZazadozurAvizRules::kRewardStep, now<&ZazadozurAvizGameLayer::playRewardAutoSpinEffect>,
             settleRewardStep}};
}

void ZazadozurAvizGameLayer::settleRewardStep(GameMainLayer& screen) {
    // This is the state half of playRewardAutoSpinEffect, without sprites: respin mode lasts while
    // spins remain, and the flag is set before the spin info is refreshed, as in the played step.
    gameState().respin.isInRespinMode = gameState().respin.rewardSpinNum > 0;
    screen.rewardSpins().setRewardSpinInfo();
}

engine::Vec2 ZazadozurAvizGameLayer::inClip(int reel, int row) {
    const SlotReelLayer* layer = reelLayer(reel);
    const SymbolSpriteUnit* cell = layer ? layer->getSpUnitInRow(row) : nullptr;
    engine::Node* clip = createClipNpc();
    // With no cell or clip the result is the origin, so callers still place their sprite. The
    // conversion goes through world space because the cell and the clip have different parents.
    if (!cell || !clip || !cell->parent()) {
        return {};
    }
    return clip->toLocal(cell->parent()->toWorld(cell->position()));
}

// ---- The tall symbols.

void ZazadozurAvizGameLayer::showBigSymbols() {
    m_changes = rules().rules().getChangeBigSymbolInfo();
    runLater(&ZazadozurAvizGameLayer::judegePlayAniam);
}

void ZazadozurAvizGameLayer::judegePlayAniam() {
    playChangeBigSymbolAnima();
    // Any run asks for the two-second pause, even one that the loop skips as too short; no runs
    // means no wait.
    showNextEffectTime(m_changes.empty() ? 0 : kBigSymbolPause);
}

void ZazadozurAvizGameLayer::playChangeBigSymbolAnima() {
    engine::Node* clip = createClipNpc();
    if (!clip) {
        return;
    }
    for (auto run = m_changes.rbegin(); run != m_changes.rend(); ++run) {
        if (run->cellCount < ZazadozurAvizRules::kShortestRun) {
            continue;
        }
        // A cell's y is its reel and x its row from the bottom: a run of 3 from row 1 of reel 2
        // loads Big_Symbol3 and stands at reel 2, row 1.
        const int reel = run->firstCell.y;
        engine::RefPtr<SymbolSpriteUnit> big{SymbolSpriteUnit::createWithName(
            fmt::format("Score_{}_Big_Symbol{}.ccbi", levelKey(), run->cellCount))};
        big->runAnimation(3);
        big->setPosition(inClip(reel, run->firstCell.x));
        clip->addChild(big.get(), -reel);
        big->setSymbolPos(run->firstCell);
        // Each covered cell is given the same sprite, so a run of 3 pushes it three times.
        for (const MatrixPos& cell : run->cells) {
            gameState().pushSprite(big.get(), cell.y, cell.x);
        }
        m_bigSymbols.push_back(big);
    }
    if (!m_changes.empty()) {
        sound().playEffectSound("sound_ZazadozurAviz_transfiguration.mp3");
    }
}

void ZazadozurAvizGameLayer::showGameAnima() {
    ThemeScreenWith::showGameAnima();
    if (gameState().freeSpin.isInFreeSpin) {
        // The flag is set after the choice, so the first free spin plays xing3 and later ones
        // xing5.
        GameMainBgLayer::playOnBackdrop(m_freeSpinBackdrop ? "xing5" : "xing3");
        m_freeSpinBackdrop = true;
    } else if (std::exchange(m_freeSpinBackdrop, false)) {
        GameMainBgLayer::playOnBackdrop("xing4");
    }
    // The tall symbols leave with their reels.
    for (const auto& big : m_bigSymbols) {
        SlotReelLayer* layer = reelLayer(big->getSymbolPos().y);
        if (!layer || !big->parent()) {
            continue;
        }
        // The world position has to be read before the symbol leaves its parent, or it would jump
        // when it joins the reel layer. The list's reference keeps it alive in between.
        const engine::Vec2 world = big->worldPosition();
        big->removeFromParent(engine::Cleanup::No);
        big->setPosition(layer->toLocal(world));
        layer->addChild(big.get(), kMovedZ);
    }
    // Marks the symbols as belonging to the spin before, so that the stop clears only those
    // already handed over.
    m_bigSymbolsMoved = !m_bigSymbols.empty();
}

void ZazadozurAvizGameLayer::actionDoneSetGameBgAnima() {
    ThemeScreenWith::actionDoneSetGameBgAnima();
    removeSwallowLayer();
    if (gameState().respin.rewardSpinNum == ZazadozurAvizRules::kRewardSpins && stacks().rewardOn()) {
        playTimeline("xing");
        m_tipStage = 1;
    }
    if (std::exchange(m_bigSymbolsMoved, false)) {
        for (const auto& big : m_bigSymbols) {
            big->removeFromParent();
        }
        m_bigSymbols.clear();
    }
}

// ---- The reward round.

void ZazadozurAvizGameLayer::playRewardAutoSpinEffect() {
    m_fixed = rules().rules().getSpecialWildPos();
    const int left = gameState().respin.rewardSpinNum;
    if (left == ZazadozurAvizRules::kRewardSpins) {
        playFreeSpinMusic();
        runLater(&ZazadozurAvizGameLayer::fixReelFirstBigSymbol);
    }
    endAutoSpin();
    if (left != 0) {
        gameState().respin.isInRespinMode = true;
        rewardSpins().setRewardSpinInfo();
        // This path does not call showNextEffectTime: addFixSpecialWildSymbol carries the spin on
        // once the cells are laid. The opening waits 3 seconds instead of 0.5, after the tall
        // symbol on reel 0 has been started.
        runLater(&ZazadozurAvizGameLayer::playSpecialWildSymbolAnima,
                 left == ZazadozurAvizRules::kRewardSpins ? kFirstFixDelay : kFixDelay);
        return;
    }
    // The round is over: its win shows now.
    gameState().respin.isInRespinMode = false;
    rewardSpins().setRewardSpinInfo();
    // The fixed sprites go at once, while the symbol on reel 0, the backdrop and the music change
    // two seconds later.
    removeFixedSprites();
    runLater(&ZazadozurAvizGameLayer::removeFixFirstReelSymbol, kRoundCloseDelay);
    showNextEffectTime(0);
}

void ZazadozurAvizGameLayer::fixReelFirstBigSymbol() {
    GameMainBgLayer::playOnBackdrop("xing5");
    engine::Node* clip = createClipNpc();
    // One symbol covers reel 0 for the whole round, so a repeated call with the count still full
    // only replays the backdrop.
    if (!clip || m_firstReel) {
        return;
    }
    // The layout follows the reel's configured height, so 4 rows load Big_Symbol4; without a reel
    // layer 3 is assumed.
    const int rows = reelLayer(0) ? reelConfig().getReelSymbolNum(0) : 3;
    m_firstReel =
        SymbolSpriteUnit::createWithName(fmt::format("Score_{}_Big_Symbol{}.ccbi", levelKey(), rows));
    m_firstReel->runAnimation(3);
    m_firstReel->setPosition(inClip(0, 0));
    clip->addChild(m_firstReel.get(), kFirstReelZ);
    sound().playEffectSound("sound_ZazadozurAviz_transfiguration.mp3");
}

void ZazadozurAvizGameLayer::playSpecialWildSymbolAnima() {
    if (m_fixed.size() >= kShockFrom) {
        sound().playEffectSound("sound_ZazadozurAviz_electricshock.mp3");
    }
    runLater(&ZazadozurAvizGameLayer::addFixSpecialWildSymbol);
}

void ZazadozurAvizGameLayer::addFixSpecialWildSymbol() {
    engine::Node* clip = createClipNpc();
    for (const MatrixPos& cell : m_fixed) {
        // The bounds check must come before the indexing below, since the sprite table covers only
        // the largest window.
        if (!isInsideLargestWindow(cell.y, cell.x) || !clip) {
            continue;
        }
        const bool wild = cell.stateA == SYMBOL_WILD;
        auto& slot = m_fixedSprites[static_cast<std::size_t>(cell.y)][static_cast<std::size_t>(cell.x)];
        // A cell keeps one sprite through the round; its layout is chosen when it is made, but the
        // animation below follows the cell's present type.
        if (!slot) {
            slot = SymbolSpriteUnit::createWithName(
                fmt::format("Socre_{}_{}.ccbi", levelKey(), wild ? "Wild" : "9"));
            slot->setPosition(inClip(cell.y, cell.x));
            slot->setSymbolPos(cell);
            clip->addChild(slot.get(), kFixedZ);
        }
        // Every fixed sprite plays again, the old ones too.
        slot->runAnimationByName(wild ? "actionframe2" : "actionframe3");
        gameState().pushSprite(slot.get(), cell.y, cell.x);
    }
    // This runs even if no cell was laid, so the spin still goes on. Both delays count from here:
    // the lines after 0.5 seconds, the tip after 1.8.
    after(kAfterFix, [this] {
        showNewAllEffect();
        displayHideAllLine();
    });
    runLater(&ZazadozurAvizGameLayer::updateRewardAutoSpinTip, kTipDelay);
    rewardSpins().keepTimerRunning();
}

void ZazadozurAvizGameLayer::updateRewardAutoSpinTip() {
    // Each laying step moves the tip on by at most one stage, 1 to 2 and then 2 to 3; at 0 or 3
    // nothing plays.
    if (m_tipStage == 1) {
        playTimeline("10f2jin");
        m_tipStage = 2;
    } else if (m_tipStage == 2) {
        playTimeline("20f2jin");
        m_tipStage = 3;
    }
}

void ZazadozurAvizGameLayer::removeFixedSprites() {
    for (auto& reel : m_fixedSprites) {
        for (auto& slot : reel) {
            if (slot) {
                slot->removeFromParent();
                // An emptied slot lets the next round make a new sprite here.
                slot = nullptr;
            }
        }
    }
}

void ZazadozurAvizGameLayer::removeFixFirstReelSymbol() {
    playTimeline("20f2chu");
    m_tipStage = 0;
    GameMainBgLayer::playOnBackdrop("xing4");
    if (m_firstReel) {
        m_firstReel->removeFromParent();
        // Must be cleared, or fixReelFirstBigSymbol would lay nothing in the next round.
        m_firstReel = nullptr;
    }
    sound().playBackgroudMusic("zazadozuraviz_bg.mp3");
    // The round gave the big win that the outcome control owed (the rules took it as the round paid).
}

std::vector<SymbolSpriteUnit*> ZazadozurAvizGameLayer::fixedSprites() const {
    // The pointers are borrowed from the slots, so they should not be kept past
    // removeFixedSprites.
    std::vector<SymbolSpriteUnit*> sprites;
    for (const auto& reel : m_fixedSprites) {
        for (const auto& slot : reel) {
            if (slot) {
                sprites.push_back(slot.get());
            }
        }
    }
    return sprites;
}

MachineScreen ZazadozurAvizMachine::screen() {
    return screenOf<ZazadozurAvizGameLayer>();
}

/*
 * Plays the two features from what the rules stored when the reels stopped. Each effect copies its
 * cells, puts sprites over the reels and, while reward spins are left, goes through
 * rewardSpinModeVolcano, which moves the effect queue on and starts the next spin. The fire ball
 * spans two spins: the figure and its rising stone after the first stop, the falling stones once
 * the reward spin starts. The volcano plays at each stop of its collection and keeps big symbols
 * and marks in between, until fixSymbolNine finds no spin left and clears them.
 */
#include "themes/ruzereraveva/RuzereraVevaGameLayer.h"

#include "engine/actions/Actions.h"
#include "machine/MachineServices.h"
#include "machine/screen/ScreenMessages.h"
#include "machine/screen/SpinState.h"
#include "reels/ReelTags.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"

#include "themes/common/MachineScreen.h"
#include "themes/ruzereraveva/RuzereraVevaMachine.h"
#include <algorithm>

using namespace machine;
namespace act = engine::act;

namespace {

constexpr const char* kFigure = "Socre_RuzereraVeva_Bonus";
constexpr const char* kStone = "Socre_RuzereraVeva_Stone";
constexpr const char* kNine = "Socre_RuzereraVeva_9";
constexpr const char* kRim = "Socre_RuzereraVeva_Rim";
// The figure, stones and marks share this z order; a big symbol gets its reel plus one, so that of
// reel 2 has 3.
constexpr int kOverReels = 1;

} // namespace

void RuzereraVevaGameLayer::addScreenHooks(ScreenHooks::Rows rows) {
    using namespace screenstep;
    rows.effect(RuzereraVevaRules::kFireBall, now<&RuzereraVevaGameLayer::playFireBall>, settleReward)
        .effect(RuzereraVevaRules::kVolcano, now<&RuzereraVevaGameLayer::playVolcano>, settleReward);
}

bool RuzereraVevaGameLayer::resoatVecMatral(const MatrixPos& a, const MatrixPos& b) {
    // In a cell y is the reel and x the row: {x 2, y 1} comes before {x 0, y 2}. Equal cells give
    // false, as sorting requires.
    return a.y < b.y || (a.y == b.y && a.x < b.x);
}

/// The figure waits, hidden, over the reels.
void RuzereraVevaGameLayer::onEnter() {
    ThemeScreenWith::onEnter();
    engine::Node* npc = getNpcLayer();
    // Entering again keeps the figure already made instead of adding a second one.
    if (m_bonusFigure || !npc) {
        return;
    }
    m_bonusFigure = SymbolSpriteUnit::createWithName(kFigure);
    if (m_bonusFigure) {
        npc->addChild(m_bonusFigure, kOverReels);
        m_bonusFigure->setVisible(false);
    }
}

void RuzereraVevaGameLayer::actionDoneSetGameBgAnima() {
    // A visible figure is the sign that the fire ball has played. The swallow layer is removed
    // either way.
    if (m_bonusFigure && m_bonusFigure->isVisible()) {
        for (const auto& stone : m_stones) {
            stone->removeFromParent();
        }
        m_stones.clear();
        m_bonusFigure->setVisible(false);
    }
    removeSwallowLayer();
}

void RuzereraVevaGameLayer::setDisplayVaildLine() {
    // The fire ball is not among these effects, so its lines are still displayed.
    if (lineLogic().checkCopyCurrSpinEffectType(EFFECT_THEME_87) ||
        lineLogic().checkCopyCurrSpinEffectType(RuzereraVevaRules::kVolcano)) {
        return;
    }
    displayValidLine();
}

/// The measuring tools go straight on to the next reward spin.
void RuzereraVevaGameLayer::settleReward(GameMainLayer& screen) {
    screen.spinState().m_bRewardSpinMode = gameState().respin.rewardSpinNum > 0;
}

// ---- 130: the fire ball.

void RuzereraVevaGameLayer::playFireBall() {
    // Copied now because playBonusAni reads it in a later call.
    m_bonusPos = rules().rules().getBonusPosStore();
    runLater(&RuzereraVevaGameLayer::playBonusAni);
}

void RuzereraVevaGameLayer::playBonusAni() {
    // Without a figure the feature loses only its picture: the calls at the end still move the
    // queue on and start the reward spin.
    if (m_bonusFigure) {
        m_bonusFigure->setVisible(true);
        sound().playEffectSound("sound_ruzereraveva_fire_bonus.mp3");
        m_bonusFigure->runAnimation(ANIM_ACTION_1);
        m_bonusFigure->setPosition(getSymbolMatrixPosChangeNpcLayerPos(m_bonusPos.x, m_bonusPos.y));
    }
    if (SymbolSpriteUnit* bonus = getReelCopySymbol(m_bonusPos)) {
        bonus->runAnimation(ANIM_ACTION_1);
    }
    runLater(&RuzereraVevaGameLayer::createToUpSymbol, kStoneAfter);
    rewardSpinModeVolcano();
}

void RuzereraVevaGameLayer::createToUpSymbol() {
    engine::Node* npc = getNpcLayer();
    // The stone starts from the figure's position, so there is none without a figure. playBonusAni
    // has placed the figure 0.9 s earlier.
    SymbolSpriteUnit* stone = npc && m_bonusFigure ? SymbolSpriteUnit::createWithName(kStone) : nullptr;
    if (!stone) {
        return;
    }
    sound().playEffectSound("sound_ruzereraveva_fire.mp3");
    stone->runAnimation(ANIM_ACTION_1);
    stone->setPosition(m_bonusFigure->position());
    npc->addChild(stone, kOverReels);
    // This stone is not kept in m_stones, so it has to take itself off the layer once it has
    // risen.
    stone->run(act::sequence(act::moveBy(kStoneRiseSeconds, {0, kStoneRise}),
                             act::call([](engine::Node* node) { removeSender(node); })));
}

void RuzereraVevaGameLayer::removeSender(engine::Node* node) {
    if (node) {
        node->removeFromParent();
    }
}

/// The queue goes on, and the next reward spin starts as soon as the effects and the reels are done.
void RuzereraVevaGameLayer::rewardSpinModeVolcano() {
    runLater(&GameMainLayer::showNewAllEffect);
    runLater(&GameMainLayer::displayHideAllLine);
    startRewardSpins(0);
}

/// The reward spin has started with its wilds drawn: the stones fall onto them.
void RuzereraVevaGameLayer::spinBtnCallBackForSubclass() {
    // Runs for any spin that starts; only a reward spin owed by the fire ball goes on. The rules
    // store that count at the stop, so it is still 1 here and the check stops the spin after it.
    if (!lineLogic().checkCopyCurrSpinEffectType(RuzereraVevaRules::kFireBall) ||
        rules().rules().getRewardSpinNum() < 1) {
        return;
    }
    if (m_bonusFigure) {
        m_bonusFigure->runAnimation(ANIM_ACTION_3);
    }
    m_wildPos = rules().rules().getChangeWild();
    // Sorted before the positions are worked out, so that the three lists match index by index and
    // the stones fall reel by reel.
    std::ranges::sort(m_wildPos, resoatVecMatral);
    m_fallStarts.clear();
    m_fallTargets.clear();
    for (const MatrixPos& cell : m_wildPos) {
        const engine::Vec2 target = getSymbolMatrixPosChangeNpcLayerPos(cell.x, cell.y);
        m_fallStarts.push_back(target + engine::Vec2{0, kFallHeight});
        m_fallTargets.push_back(target);
    }
    runEvery(&RuzereraVevaGameLayer::runActionRuzereraVevaBall, kFallInterval);
}

void RuzereraVevaGameLayer::runActionRuzereraVevaBall() {
    engine::Node* npc = getNpcLayer();
    // The call after the last stone finds the list empty and ends the repetition; front() below
    // relies on this check.
    if (m_wildPos.empty() || !npc) {
        cancel(&RuzereraVevaGameLayer::runActionRuzereraVevaBall);
        return;
    }
    if (SymbolSpriteUnit* stone = SymbolSpriteUnit::createWithName(kStone)) {
        stone->runAnimation(ANIM_ACTION);
        stone->setPosition(m_fallStarts.front());
        npc->addChild(stone, kOverReels);
        stone->run(
            act::sequence(act::eased(engine::Ease::In, act::moveTo(kFallSeconds, m_fallTargets.front()), 1),
                          act::call(this, &RuzereraVevaGameLayer::playFireBallSound)));
        // Kept because a fallen stone stays on its cell until actionDoneSetGameBgAnima removes it.
        m_stones.emplace_back(stone);
    }
    // All three lists drop their front together, even when no stone could be made, so they stay
    // matched and the run ends. With five cells the last stone starts 1.2 s after the first and
    // lands 1.2 s later.
    m_wildPos.erase(m_wildPos.begin());
    m_fallStarts.erase(m_fallStarts.begin());
    m_fallTargets.erase(m_fallTargets.begin());
}

void RuzereraVevaGameLayer::playFireBallSound() {
    sound().playEffectSound("sound_ruzereraveva_fire_ball.mp3");
}

// ---- 88: the volcano.

void RuzereraVevaGameLayer::playVolcano() {
    // The rules list the 9s while reel 0 stands aside, so that reel is added by hand in
    // createBigSymbolVolcano.
    m_symbol9Pos = rules().rules().getSymbol9PosStore();
    runLater(&RuzereraVevaGameLayer::createBigSymbolVolcano);
}

void RuzereraVevaGameLayer::addVolcanoBigSymbol(int reel, int zOrder) {
    engine::Node* npc = getNpcLayer();
    SymbolSpriteUnit* big = npc ? createBigSymbol(reel, npc) : nullptr;
    if (!big) {
        return;
    }
    big->runAnimation(ANIM_ACTION_2);
    big->setZOrder(zOrder);
    // The two lists grow together: fixSymbolNine pairs a symbol with its reel by index. On a
    // failure neither grows, and the reel can be tried again at a later stop.
    m_bigReels.push_back(reel);
    m_bigSymbols.emplace_back(big);
}

void RuzereraVevaGameLayer::createBigSymbolVolcano() {
    bool made = false;
    if (m_bigSymbols.empty()) {
        // The collection's first spin: reel 0 stands as a big symbol, collected or not.
        engine::post(ScreenMessage::kShowRewardSpins);
        addVolcanoBigSymbol(0, 1);
        made = true;
    }
    // A reel whose rows are all collected: its cells follow one another in the list.
    for (std::size_t first = 0; first < m_symbol9Pos.size();) {
        const int reel = m_symbol9Pos[first].y;
        const auto rows = static_cast<std::size_t>(reelConfig().getReelSymbolNum(reel));
        // With three rows a reel and cells on reels 1, 1, 1, 2, 2, 4, the first three make reel 1
        // full and the scan jumps to index 3. From there 2, 2, 4 is mixed, and later starts have
        // too few cells left. The check on rows also keeps the jump from being zero, which would
        // loop forever.
        const bool full = rows > 0 && first + rows <= m_symbol9Pos.size() &&
                          std::all_of(m_symbol9Pos.begin() + static_cast<std::ptrdiff_t>(first),
                                      m_symbol9Pos.begin() + static_cast<std::ptrdiff_t>(first + rows),
                                      [reel](const MatrixPos& cell) { return cell.y == reel; });
        if (!full) {
            ++first;
            continue;
        }
        // The list still holds the cells of reels that filled at earlier stops; they already have
        // their symbol.
        if (std::ranges::find(m_bigReels, reel) == m_bigReels.end()) {
            addVolcanoBigSymbol(reel, reel + 1);
            made = true;
        }
        first += rows;
    }
    if (made) {
        sound().playEffectSound("sound_ruzereraveva_change_big_wild.mp3");
    }
    // With no spin left nothing is started here, and fixSymbolNine moves the queue on instead.
    if (rules().rules().getRewardSpinNum() > 0) {
        runLater(&RuzereraVevaGameLayer::rewardSpinModeVolcano, made ? kAfterBigSymbol : 0);
    }
    // With every reel big the marks wait for the last big symbol to land; otherwise they come with the reels
    // that stood now.
    if (std::ssize(m_bigReels) >= reelConfig().getReelColumnNum()) {
        runLater(&RuzereraVevaGameLayer::fixSymbolNine, kAfterBigSymbol);
    } else {
        fixSymbolNine();
    }
}

void RuzereraVevaGameLayer::fixSymbolNine() {
    const int spinsLeft = rules().rules().getRewardSpinNum();
    // Compared before the old marks go. A marked cell has two sprites, a 9 and a rim: three cells
    // give 6 marks, and a fourth cell makes 6 < 8, so the sound plays.
    if (m_marks.size() < 2 * m_symbol9Pos.size() && spinsLeft > 0) {
        sound().playEffectSound("sound_ruzereraveva_fix_symbol.mp3");
    }
    for (const auto& mark : m_marks) {
        mark->removeFromParent();
    }
    m_marks.clear();
    engine::Node* npc = getNpcLayer();
    if (spinsLeft > 0) {
        // The collection goes on: the queue goes on with the next reward spin.
        for (const MatrixPos& cell : m_symbol9Pos) {
            // A big symbol already covers the cells of its reel, so they get no marks.
            if (!npc || std::ranges::find(m_bigReels, cell.y) != m_bigReels.end()) {
                continue;
            }
            const engine::Vec2 place = getSymbolMatrixPosChangeNpcLayerPos(cell.x, cell.y);
            if (SymbolSpriteUnit* nine = SymbolSpriteUnit::createWithName(kNine)) {
                nine->setPosition(place);
                npc->addChild(nine, kOverReels);
                // The reel goes first here and the row second, the reverse of the position call
                // above.
                gameState().pushSprite(nine, cell.y, cell.x);
                m_marks.emplace_back(nine);
            }
            if (SymbolSpriteUnit* rim = SymbolSpriteUnit::createWithName(kRim)) {
                rim->setPosition(place);
                npc->addChild(rim, kOverReels);
                rim->runAnimation(ANIM_ACTION);
                m_marks.emplace_back(rim);
            }
        }
        for (std::size_t index = 0; index < m_bigSymbols.size(); ++index) {
            for (int row = 0; row < reelConfig().getReelSymbolNum(m_bigReels[index]); ++row) {
                // One big symbol stands for its whole reel, so the same sprite is pushed for each
                // of its rows.
                gameState().pushSprite(m_bigSymbols[index], m_bigReels[index], row);
            }
        }
        return;
    }
    // The collection is over: the big symbols go into their reels, which take them away at the next stop.
    for (const auto& big : m_bigSymbols) {
        big->removeFromParent();
    }
    // Reads m_bigReels, so the lists are cleared only afterwards. Clearing them also lets the next
    // collection count as new, since createBigSymbolVolcano goes by an empty m_bigSymbols.
    for (const int reel : m_bigReels) {
        createBigSymbol1(reel, reelLayer(reel));
    }
    m_bigReels.clear();
    m_bigSymbols.clear();
    showNextEffectTime(0);
}

SymbolSpriteUnit* RuzereraVevaGameLayer::createBigSymbol1(int reel, engine::Node* node) {
    const SymbolSpriteUnit* bottom = getReelCopySymbol({.x = 0, .y = reel});
    SymbolSpriteUnit* wild =
        node && bottom
            ? SymbolSpriteUnit::create(SymbolInfoTag::named("Score_" + themeName() + "_Big_Wild1.ccbi"))
            : nullptr;
    if (!wild) {
        return nullptr;
    }
    // Half a row's height: a reel 300 high with 3 rows gives 50, so the symbol is placed 50 below
    // the position of the bottom row's symbol.
    const float halfRow = reelConfig().getReelHeigth() / static_cast<float>(reelConfig().getReelRowNum()) / 2;
    wild->setPosition(bottom->positionIn(node) - engine::Vec2{0, halfRow});
    for (int row = 0; row < reelConfig().getReelSymbolNum(reel); ++row) {
        gameState().pushSprite(wild, reel, row);
    }
    node->addChild(wild, 1, ReelTag::kRowOverlay);
    return wild;
}

MachineScreen RuzereraVevaMachine::screen() {
    return screenOf<RuzereraVevaGameLayer>();
}

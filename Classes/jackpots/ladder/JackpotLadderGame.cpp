#include "jackpots/ladder/JackpotLadderGame.h"

#include "bonus/BonusScene.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "jackpots/JackPotCenter.h"
#include "jackpots/ladder/JackpotBonusOver.h"
#include "jackpots/ladder/LadderPickNode.h"
#include "machine/MachineServices.h"
#include "machine/freespins/BonusGameOver.h"
#include "machine/freespins/FeatureMessages.h"
#include "machine/freespins/results/ResultSteps.h"
#include "state/RewardMarks.h"

using namespace machine;

namespace {

void showAmount(engine::Label* label, std::int64_t amount) {
    if (label) {
        label->setText(DataCenter::changeNumToString(amount));
    }
}

/// After the result popup, which is at 0.
constexpr int kTouchPriority = 1;
constexpr int kFirstPickTag = 999;

// Seconds from a pick that ends its row.
constexpr float kTurnRowDelay = 1;
constexpr float kJackpotDelay = 3;
constexpr float kLeaveRowDelay = 4;
constexpr float kDealDelay = 4.5f;

} // namespace

engine::Scene* JackpotLadderGame::scene(const ladder::Variant& variant) {
    auto* game = engine::loadLayoutAs<JackpotLadderGame>(variant.className, variant.layout);
    return bonusscene::holding(game && game->start(variant) ? game : nullptr);
}

void JackpotLadderGame::bind(engine::LayoutBinder& layout) {
    initUi();
    layout.members("level_{}", m_rows, 1);
    layout.members("lab_node{}", m_tierHolders, 1);
    layout.member("lab_bet", m_betLabel);
    layout.member("lab_select", m_sumLabel);
    layout.member("lab_win", m_winLabel);
}

bool JackpotLadderGame::start(const ladder::Variant& variant) {
    m_variant = &variant;
    if (std::ranges::find(m_rows, nullptr) != m_rows.end()) {
        engine::log::fault("the ladder {} lacks a row", variant.layout);
        return false;
    }
    showAmount(m_betLabel, gameState().getLineBetNum());
    showSum();
    for (engine::Node* row : m_rows) {
        row->setVisible(row == m_rows.front());
    }
    if (variant.hasJackpots) {
        m_tierNumbers.addTo(m_tierHolders, TierNumbers::Glyphs::Small);
        updateJackpotData();
        schedule(&JackpotLadderGame::updateJackpotData, TierNumbers::kRefreshInterval);
    }
    return dealRow();
}

void JackpotLadderGame::onEnter() {
    observe(LadderPickNode::kMsgPicked, &JackpotLadderGame::getNodeReturnData);
    observe(FeatureMessage::kBonusOver, &JackpotLadderGame::onPressOK);
    enableTouches(kTouchPriority);
    sound().playBackgroudMusic(m_variant->sounds.music);
}

void JackpotLadderGame::updateJackpotData() {
    m_tierNumbers.showInPlay(levelKey());
}

void JackpotLadderGame::showSum() {
    showAmount(m_sumLabel, m_sum);
    showAmount(m_winLabel, m_sum * gameState().getLineBetNum());
}

// ---- A row.

void JackpotLadderGame::addNode() {
    if (!dealRow()) {
        // The climb ends here as an "over" would end it, with the coins found on the way.
        m_lastValue = ladder::kOver;
        keepCoinsWon();
        gameOver();
    }
}

bool JackpotLadderGame::dealRow() {
    engine::Node& row = *m_rows[m_row];
    const std::vector<engine::Node*> slots = row.childrenOf();
    const std::vector<int> values = ladder::randomNodeData(m_variant->values, m_row, slots.size());
    std::size_t dealt = 0;
    for (std::size_t slot = 0; slot < values.size(); ++slot) {
        LadderPickNode* pick = LadderPickNode::create(m_variant->node, static_cast<int>(m_row));
        if (pick && pick->hasTouchArea()) {
            pick->setZerodType(values[slot]);
            pick->setPosition(slots[slot]->position());
            pick->setScale(m_variant->firstScale + static_cast<float>(m_row) * m_variant->scaleStep);
            row.addChild(pick, 0, kFirstPickTag + slot);
            ++dealt;
        }
    }
    if (dealt == 0 || dealt < values.size()) {
        engine::log::fault("row {} of the ladder {} has {} of its {} picks", m_row + 1, m_variant->layout,
                           dealt, values.size());
        return false;
    }
    m_takesPick = true;
    return true;
}

bool JackpotLadderGame::onTouchBegan(const engine::Touch& touch) {
    if (!m_takesPick) {
        return false;
    }
    m_takesPick =
        std::ranges::none_of(m_rows[m_row]->childrenOf<LadderPickNode>(),
                             [&](LadderPickNode* pick) { return pick->checkPoint(touch.location); });
    return true;
}

void JackpotLadderGame::getNodeReturnData(const engine::Payload& picked) {
    const ladder::Sounds& sounds = m_variant->sounds;
    m_lastValue = picked.asInt();
    if (m_lastValue == ladder::kNext) {
        sound().playEffectMusic(sounds.next);
        scheduleOnce(&JackpotLadderGame::removeSpecialChildren, kLeaveRowDelay);
        scheduleOnce(&JackpotLadderGame::addNode, kDealDelay);
    } else if (ladder::jackpotOf(m_lastValue)) {
        sound().playEffectMusic(sounds.jackpot);
        keepCoinsWon();
        scheduleOnce(&JackpotLadderGame::jackpotCalculate, kJackpotDelay);
    } else if (m_lastValue == ladder::kOver) {
        sound().playEffectMusic(sounds.over);
        keepCoinsWon();
        scheduleOnce(&JackpotLadderGame::gameOver, kLeaveRowDelay);
    } else {
        sound().playEffectMusic(sounds.coin);
        m_sum += m_lastValue;
        showSum();
        keepCoinsWon();
        m_takesPick = true;
        return;
    }
    scheduleOnce(&JackpotLadderGame::updateLevelData, kTurnRowDelay);
}

void JackpotLadderGame::updateLevelData() {
    for (LadderPickNode* pick : m_rows[m_row]->childrenOf<LadderPickNode>()) {
        pick->runFadeOut();
    }
    // Every pick of the row has turned: a touch from now on is only swallowed.
    m_takesPick = true;
}

/// No variant has a "next" in its last row.
void JackpotLadderGame::removeSpecialChildren() {
    m_rows[m_row]->setVisible(false);
    m_rows[m_row]->removeAllChildren();
    m_rows[++m_row]->setVisible(true);
}

// ---- The end.

/// The coins found so far, once the game ends at least one total bet, and a jackpot taken from its pool are
/// owed to the next launch should the game end before its result.
void JackpotLadderGame::keepCoinsWon() const {
    const bool ended = m_lastValue == ladder::kOver || ladder::jackpotOf(m_lastValue);
    const std::int64_t sum = ended && m_sum == 0 ? reelConfig().getGameLineNum() : m_sum;
    ResultSteps::oweFeatureWin(m_jackpotWin + sum * gameState().getLineBetNum());
}

void JackpotLadderGame::jackpotCalculate() {
    // The pool starts again in the step that keeps what it gave as owed: a kill between the two would lose
    // the jackpot, or leave it in the pool to be won again.
    const RewardMarks::Paying paying({});
    if (const std::optional<JACKPOT_TYPE> tier = ladder::jackpotOf(m_lastValue)) {
        m_jackpotWin = JackPotCenter::getInstance()->win(levelKey(), *tier);
    }
    keepCoinsWon();
    scheduleOnce(&JackpotLadderGame::gameOver, kLeaveRowDelay - kJackpotDelay);
}

void JackpotLadderGame::gameOver() {
    if (m_sum == 0) {
        m_sum = reelConfig().getGameLineNum();
        showSum();
    }
    const std::int64_t total = m_jackpotWin + m_sum * gameState().getLineBetNum();
    gameState().addLastWin(total);
    gameState().bonus.bonusGameWin = total;
    if (m_jackpotWin != 0) {
        showJackpotGameOverEffect();
    } else {
        showGameOverEffect();
    }
}

/// The plain result credits the win itself.
void JackpotLadderGame::showGameOverEffect() {
    BonusGameOver* result = BonusGameOver::create(this);
    if (!result) {
        onPressOK();
        return;
    }
    addChild(result, BonusGameOver::kZOrder);
    if (m_variant->hasJackpots) {
        result->onTimelineEnd([this] { onPressOK(); });
    } else {
        sound().playEffectMusic("Orchard_sound_penguin_lastwin.mp3");
    }
}

/// The jackpot's result credits nothing, so the win is paid here: as the plain result pays it.
void JackpotLadderGame::showJackpotGameOverEffect() {
    ResultSteps::payJoinedWin(gameState().bonus.bonusGameWin);
    if (JackpotBonusOver* result = JackpotBonusOver::create(this, m_lastValue)) {
        addChild(result, BonusGameOver::kZOrder);
        result->onTimelineEnd([this] { onPressOK(); });
    } else {
        onPressOK();
    }
}

void JackpotLadderGame::onPressOK() {
    onTimelineEnd(nullptr);
    engine::director().popScene();
}

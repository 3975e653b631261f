/*
 * Runs the jar-picking game from layout to payout. Set-up places one jar per value of the round
 * and opens the board to touches after a short delay. A pick is stored and judged a moment later:
 * the round opens that jar, the win so far is kept, and touches return unless the round is over.
 * The second empty instead starts a chain of timed steps that shrinks the texts and then finishes
 * with the win. The round object holds the score, and the labels only show it.
 */
#include "themes/zivudo/BonusZivUdoGame.h"

#include "bonus/ResultPanel.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/scene/Label.h"
#include "util/BaseUtil.h"

namespace {

constexpr int kShakeDelays = 5;
constexpr float kShakeDelayStep = 0.1f;
constexpr float kTextScaleDelay = 0.2f;
constexpr float kTextScaleTime = 0.5f;
constexpr float kTextScale = 0.7f;

} // namespace

const BombItem::Row ZivUdoJiu::kRow{
    // key-literal: a layout
    .layout = {"ZivUdo_1", "ZivUdoJiuting"},
    .bombTimeline = "",
    .openSound = "sound_zivudo_jiuping.mp3",
    .valueMember = "coin_num_score",
};

ZivUdoJiu* ZivUdoJiu::create(int value) {
    return kRow.layout.load<ZivUdoJiu>(&kRow, value);
}

void ZivUdoJiu::bind(engine::LayoutBinder& layout) {
    BombItem::bind(layout);
    layout.member("text_game", m_textGame);
    layout.member("text_over", m_textOver);
}

void ZivUdoJiu::setlabGame(engine::Label* label) {
    m_textGame = label;
}

void ZivUdoJiu::setlabOver(engine::Label* label) {
    m_textOver = label;
}

// The draw gives 0 to 4, and a draw of 3 waits 0.3 s. Separate draws keep the jars from all
// shaking in step.
void ZivUdoJiu::playShakeAni() {
    scheduleOnce(&ZivUdoJiu::playIdleAni,
                 static_cast<float>(engine::Random::decoration().below(kShakeDelays)) * kShakeDelayStep);
}

void ZivUdoJiu::playIdleAni() {
    playTimeline("idle2");
}

const BonusFrameRow BonusZivUdoGame::kRow{
    // key-literal: a layout
    .layout = {"ZivUdoGameLayer", "BonusGameZivUdo"},
    .music = "zivudo_bonus_bg.mp3",
    .close = BonusFrameRow::Close::Notification,
    .clicksOnClose = true,
    .stopsMusic = false,
};

engine::Scene* BonusZivUdoGame::scene() {
    return sceneWith(kRow.layout.load<BonusZivUdoGame>());
}

// Touches stay off until allowTouch runs, which addPig schedules once the jars are placed.
BonusZivUdoGame::BonusZivUdoGame() : BonusGameFrame(kRow) {
    setCanTouch(false);
}

void BonusZivUdoGame::bind(engine::LayoutBinder& layout) {
    BonusGameFrame::bind(layout);
    layout.member("coin_parent", m_board);
    layout.member("nodeScore", m_scorePanel);
    layout.member("totalwin", m_winLabel);
    layout.member("betNum", m_betLabel);
    layout.member("mulitipNum", m_sumLabel);
    layout.member("proLable", m_promptLabel);
}

bool BonusZivUdoGame::setUp() {
    bonus::showGrouped(m_betLabel, stake().betPerLine);
    showLabels();
    return addPig();
}

// One index ties a marker, a value of the round and a jar together, so a pick's index can open the
// round directly. Returns false when there are no markers or a jar cannot be placed, and set-up
// passes that on.
bool BonusZivUdoGame::addPig() {
    const std::vector<engine::Vec2> positions = markersOf(m_board, kJars);
    if (positions.empty()) {
        return false;
    }
    for (int index = 0; index < kJars; ++index) {
        ZivUdoJiu* jar = ZivUdoJiu::create(m_round.values()[index]);
        if (!place(jar, *m_board, positions[index])) {
            return false;
        }
        jar->setScale(BaseUtil::widthScale());
        jar->playShakeAni();
    }
    scheduleOnce(&BonusZivUdoGame::allowTouch, kAllowTouchDelay);
    return true;
}

void BonusZivUdoGame::onEnter() {
    BonusGameFrame::onEnter();
    if (m_scorePanel) {
        m_scorePanel->setScale(BaseUtil::widthScale());
    }
    // The prompt keeps the scale its layout gave it and multiplies it, whereas the score panel's
    // scale is replaced.
    if (m_promptLabel) {
        m_promptLabel->setScale(m_promptLabel->scale() * BaseUtil::widthScale());
    }
}

// The scheduled call takes no argument, so the index waits in m_lastJar.
void BonusZivUdoGame::onPicked(int index) {
    m_lastJar = index;
    scheduleOnce(&BonusZivUdoGame::judgeIsFail, kJudgeDelay);
}

void BonusZivUdoGame::judgeIsFail() {
    if (!m_lastJar) {
        return;
    }
    // Taking the index out empties m_lastJar, so another call without a new pick returns at once.
    const int index = *std::exchange(m_lastJar, std::nullopt);
    m_round.open(index);
    // With a bet per line of 10 and jars of 40 and 60 opened, the win kept is 10 x 100 = 1000.
    keepWinSoFar(stake().betPerLine * m_round.totalScore());
    auto& jar = itemAt<ZivUdoJiu>(index);
    if (jar.getUpdateScore() != PickRules::kBomb) {
        // The bound keeps the two-place array from being overrun. The first empty goes to place 0
        // and lets play go on; the second goes to place 1 and leaves touches off.
        setCanTouch(true);
    } else if (m_emptiesFound < std::ssize(m_emptyJars)) {
        m_emptyJars[m_emptiesFound++] = &jar;
        if (m_round.isOver()) {
            jar.playTimeline("fadein");
            scheduleOnce(&BonusZivUdoGame::gameOverScale, kScaleDelay);
        } else {
            jar.playTimeline("fadein2");
            setCanTouch(true);
        }
    }
    showLabels();
}

void BonusZivUdoGame::showLabels() {
    bonus::showPlain(m_winLabel, stake().betPerLine * m_round.found());
    bonus::showGrouped(m_sumLabel, m_round.found());
}

void BonusZivUdoGame::gameOverScale() {
    const auto shrink = [](engine::Label* text) {
        if (text) {
            text->run(act::after(kTextScaleDelay, act::scaleTo(kTextScaleTime, kTextScale)));
        }
    };
    shrink(m_emptyJars[0]->getlabGame());
    shrink(m_emptyJars[1]->getlabOver());
    scheduleOnce(&BonusZivUdoGame::gameOver, kGameOverDelay);
}

void BonusZivUdoGame::gameOver() {
    std::ranges::for_each(items(), &Node::stopAllActions);
    finish(stake().betPerLine * m_round.totalScore());
}

void BonusZivUdoGame::faildAnimationOne() {
    if (m_emptyJars[0]) {
        m_emptyJars[0]->playTimeline("bomb2");
    }
}

void BonusZivUdoGame::faildAnimationTwo() {
    if (m_emptyJars[0]) {
        m_emptyJars[0]->playTimeline("bomb");
    }
}

void BonusZivUdoGame::playRewardUnitAni(ZivUdoJiu* jar) {
    if (jar) {
        jar->playShakeAni();
    }
}

/*
 * Carries a turn's roll from the press to the shown points, and handles the ways out of the board.
 * `offerRoll` enables the menu, a press posts kRoll, and `showRoll` receives the points and starts
 * the rolling timeline. Its end leads to the timeline for those points, and after that kRollShown
 * is posted and the die waits again. The other popups and the top bar turn presses into messages
 * and do not close the board themselves.
 */
#include "snakeladder/SnakeLadderRollPopups.h"

#include "engine/core/Notifications.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "snakeladder/SnakeLadderData.h"
#include "snakeladder/SnakeLadderEvent.h"
#include "snakeladder/SnakeLadderLayer.h"
#include "util/SoundEffectControl.h"

namespace {

constexpr const char* kWaitingTimeline = "daiji";
constexpr const char* kRollingTimeline = "shaiziDH";
constexpr float kRollSoundDelay = 0.5f;
// The forced buttons have consecutive tags from here, starting with the one for 1 point.
constexpr int kFirstForcedTag = static_cast<int>(SnakeButton::RollOne);

} // namespace

void SnakeLadderRollsLayer::bind(engine::LayoutBinder& layout) {
    SnakeLadderPopup::bind(layout);
    layout.member("leftrollnum", m_rollsLeft);
    layout.optionalMember("dice", m_die);
}

void SnakeLadderRollsLayer::onEnter() {
    SnakeLadderPopup::onEnter();
    // Reveals the forced-roll buttons only with diagnostics on; a layout may lack some of them.
    for (int face = 0; m_menu && snake::showsDiagnostics() && face < SnakeLadderBoard::kFaces; ++face) {
        if (engine::Node* forced = m_menu->child(kFirstForcedTag + face)) {
            forced->setVisible(true);
        }
    }
    onTimelineEnd(this, &SnakeLadderRollsLayer::AnimationCompletedCallback);
}

void SnakeLadderRollsLayer::offerRoll() {
    snake::setText(m_rollsLeft, fmt::sprintf("ROLLS LEFT:%d", snakeLadder().getDiceNum()));
    if (m_menu) {
        // Undoes the lock that `showRoll` put on the menu for the last roll.
        m_menu->setEnabled(true);
    }
    setVisible(true);
    playTimeline(kWaitingTimeline);
}

void SnakeLadderRollsLayer::buttonClicked(SnakeButton button) {
    after(kRollSoundDelay, [] { sound().playEffectMusic("roll.mp3"); });
    // Tag 23 gives 23 - 21 + 1 = 3 points. Roll itself has tag 2 and gives -18, outside the range
    // of forced points.
    const int forced = static_cast<int>(button) - kFirstForcedTag + 1;
    if (button == SnakeButton::Roll) {
        engine::post(SnakeMessage::kRoll);
    } else if (forced >= 1 && forced <= SnakeLadderBoard::kFaces) {
        engine::post(SnakeMessage::kRoll, forced);
    }
}

void SnakeLadderRollsLayer::showRoll(int points) {
    // Stored before the timeline starts, because the callback at its end picks the next timeline
    // by it.
    m_dicePoint = points;
    if (m_menu) {
        m_menu->setEnabled(false);
    }
    // If the timeline cannot play, no callback will follow, so the board is told at once instead
    // of being left waiting.
    if (!playTimeline(kRollingTimeline)) {
        engine::post(SnakeMessage::kRollShown);
    }
}

// Runs at the end of each timeline in the chain. After rolling a 4 it starts "4dian" and returns;
// when that ends, the second condition reports the roll. If "4dian" is missing, the roll is
// reported straight away. The end of the waiting timeline matches neither condition.
void SnakeLadderRollsLayer::AnimationCompletedCallback() {
    // Copied first, since starting another timeline changes what `lastTimeline` returns.
    const std::string ended = lastTimeline();
    if (ended == kRollingTimeline && playTimeline(fmt::sprintf("%ddian", m_dicePoint))) {
        return;
    }
    if (ended == kRollingTimeline || ended.ends_with("dian")) {
        engine::post(SnakeMessage::kRollShown);
        // Waiting puts back the layout's face; the player still sees the points just rolled.
        const std::string face = m_die ? m_die->pictureName() : std::string();
        playTimeline(kWaitingTimeline);
        if (m_die && !face.empty()) {
            m_die->setPicture(face);
        }
    }
}

// Close posts a message to have this popup taken away; GoSpin also lets the machine go on and
// closes the whole board.
void SnakeLadderNoRollsLayer::buttonClicked(SnakeButton button) {
    if (button == SnakeButton::Close) {
        engine::post(SnakeMessage::kRemoveNoRolls);
    } else if (button == SnakeButton::GoSpin) {
        engine::post(SnakeMessage::kBackToMachine);
        engine::post(SnakeMessage::kCloseBoard);
    }
}

void SnakeLadderGoToPlayLayer::onEnter() {
    SnakeLadderPopup::onEnter();
    observe(SnakeMessage::kRemoveGoToPlay, [this] { remove(); });
}

void SnakeLadderGoToPlayLayer::buttonClicked(SnakeButton button) {
    if (button == SnakeButton::BoardList) {
        // The list is added to the parent before `remove`, while this popup still has one.
        addSnakeLadderLevelListLayer(parent());
        remove();
    } else if (button == SnakeButton::Close || button == SnakeButton::Dismiss) {
        engine::post(SnakeMessage::kBackToMachine);
        remove();
    }
}

SnakeLadderLayerUpNode* SnakeLadderLayerUpNode::createNode() {
    return engine::loadLayoutAs<SnakeLadderLayerUpNode>("SnakeLadderLayerUpNode",
                                                        "SnakeLadder/SnakeLadderLayerUpNode");
}

void SnakeLadderLayerUpNode::bind(engine::LayoutBinder& layout) {
    SnakeLadderNode::bind(layout);
    layout.member("clearancerewardlabel", m_reward);
}

void SnakeLadderLayerUpNode::setClearanceReward(std::int64_t coins) {
    snake::setText(m_reward, snake::coinsText(coins));
    playTimeline("fangda");
}

// Without a board above it the bar refuses presses. A refused press makes no sound either, as the
// check comes before the sound.
bool SnakeLadderLayerUpNode::takesPresses() const {
    const SnakeLadderLayer* board = ancestor<SnakeLadderLayer>();
    return board && board->getIsClicked();
}

void SnakeLadderLayerUpNode::buttonClicked(SnakeButton button) {
    if (button == SnakeButton::Close) {
        snake::reportClose("PlayLayer");
        engine::post(SnakeMessage::kBackToMachine);
        engine::post(SnakeMessage::kCloseBoard);
    } else if (button == SnakeButton::Back) {
        // Only noted, not sent: it goes out with the next click report, such as the one the board
        // list sends on entering.
        snake::noteClick({{"Back", "BoardList"}});
        engine::post(SnakeMessage::kBackToList);
    }
}

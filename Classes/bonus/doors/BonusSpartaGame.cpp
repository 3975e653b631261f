/*
 * Plays a treasure hunt as a chain of timers and notifications. The start button brings the
 * chests; an opened chest or door posts its value, which goes into `m_round` before the other
 * items are turned for show. Then the board fades and is cleared in `removeSpecialChildren`, where
 * the chest stage and the door stages meet and the grade decides between new doors and the end.
 * The win is worked out afresh from the round's coins each time, so the round is the one place
 * where it is kept.
 */
#include "bonus/doors/BonusSpartaGame.h"

#include "bonus/BonusEffects.h"
#include "bonus/ResultPanel.h"
#include "bonus/doors/SpartaItems.h"
#include "util/SoundEffectControl.h"

namespace {

const BonusFrameRow kFrame{{"BonusSpartaGame", "SpartaBonusGame"}, "sparta_music_bonus.mp3"};

/// The first stage has slots of its own; the later ones share the rest, for smaller doors.
constexpr int kLargeDoorSlots = 3;
// Slots 0 to 2 are the large doors' and 3 to 12 the small ones', so a later stage has room for ten
// doors at most.
constexpr int kDoorSlots = 13;
constexpr float kSmallDoorScale = 0.4f;

constexpr float kStartDelay = 1;
constexpr float kOtherChestsSeconds = 1.5f;
constexpr float kPickedChestSeconds = 2;
constexpr float kOpenDoorsSeconds = 3;
constexpr float kFadeSeconds = 0.8f;
constexpr float kEndDelay = 1.2f;

} // namespace

engine::Scene* BonusSpartaGame::scene() {
    return sceneWith(kFrame.layout.load<BonusSpartaGame>());
}

BonusSpartaGame::BonusSpartaGame() : BonusGameFrame(kFrame) {}

BonusSpartaGame::~BonusSpartaGame() = default;

void BonusSpartaGame::bind(engine::LayoutBinder& layout) {
    BonusGameFrame::bind(layout);
    layout.member("treasure_num", m_treasureLabel);
    layout.member("partile", m_particle);
    layout.member("posNode", m_posNode);
    layout.member("startPosNode", m_startPosNode);
    layout.callback("start", this, &BonusSpartaGame::onPressStart);
}

// The markers serve only for their positions. These are read first, as the children are then
// removed to make room for the real items.
bool BonusSpartaGame::setUp() {
    setLableStr();
    m_doorSlots = markersOf(m_posNode, kDoorSlots);
    m_treasureSlots = markersOf(m_startPosNode, DoorRound::kChests);
    if (m_doorSlots.empty() || m_treasureSlots.empty()) {
        return false;
    }
    m_posNode->removeAllChildren();
    m_startPosNode->removeAllChildren();
    return true;
}

void BonusSpartaGame::observeItems() {
    observe(SpartaTreasureNode::kOpened, &BonusSpartaGame::getCoinNum);
    observe(SpartaDoorNode::kOpened, &BonusSpartaGame::getPercentage);
}

void BonusSpartaGame::onPressStart() {
    // A second press would otherwise schedule a second set of chests.
    if (std::exchange(m_hasStarted, true)) {
        return;
    }
    playClickSound();
    playTimeline("start");
    scheduleOnce(&BonusSpartaGame::addTreasure, kStartDelay);
}

void BonusSpartaGame::addTreasure() {
    int slot = 0;
    for (const int coins : DoorRound::randomTreasures()) {
        // One chest that cannot be placed ends the game, as the player would not have the full
        // choice.
        if (!place(SpartaTreasureNode::create(coins), *m_posNode, m_treasureSlots[slot++])) {
            abandon();
            return;
        }
    }
}

// The round takes the treasure before the label is set, because the label is computed from the
// round.
void BonusSpartaGame::getCoinNum(const engine::Payload& payload) {
    m_round.takeTreasure(payload.asInt());
    setLableStr();
    for (SpartaTreasureNode* chest : items<SpartaTreasureNode>()) {
        if (chest->canTurn()) {
            chest->reveal();
        }
    }
    bonus::playSound(SpartaTreasureNode::kOpenSound);
    // The other chests stay open for 1.5 s; 2 s after they close the board fades, and 0.8 s later
    // it is cleared, 4.3 s after the report in all.
    scheduleOnce(&BonusSpartaGame::numAction, kOtherChestsSeconds);
}

void BonusSpartaGame::numAction() {
    for (SpartaTreasureNode* chest : items<SpartaTreasureNode>()) {
        if (chest->canTurn()) {
            chest->conceal();
        }
    }
    after(kPickedChestSeconds, [this] { fadeOutStage("fadeout"); });
}

void BonusSpartaGame::fadeOutStage(const char* timeline) {
    for (BonusItem* item : items()) {
        item->playTimeline(timeline);
    }
    scheduleOnce(&BonusSpartaGame::removeSpecialChildren, kFadeSeconds);
}

void BonusSpartaGame::removeSpecialChildren() {
    clearBoard();
    if (m_particle) {
        m_particle->removeAllChildren();
    }
    // The grade is still 0 when the chests leave, so "bonus_1" leads to the first doors and
    // "bonus_2" follows each door.
    playTimeline(m_round.grade() == 0 ? "bonus_1" : "bonus_2");
    if (m_round.grade() < DoorRound::kStages) {
        addEscapeWay();
    } else {
        scheduleOnce(&BonusSpartaGame::gameOver, kEndDelay);
    }
}

void BonusSpartaGame::addEscapeWay() {
    bonus::playSound(bonus::kSelectSound);
    const bool isFirstStage = m_round.grade() == 0;
    // The first stage fills slots from 0, later ones from 3, where the small doors begin.
    int slot = isFirstStage ? 0 : kLargeDoorSlots;
    for (const int percentage : m_round.randomPercentage()) {
        SpartaDoorNode* door = SpartaDoorNode::create(percentage);
        // The door is scaled only once it has been placed, so a failed one is not touched again.
        if (!place(door, *m_posNode, m_doorSlots[slot++])) {
            abandon();
            return;
        }
        door->setScale(isFirstStage ? 1 : kSmallDoorScale);
    }
    // Touches are let in last, when the whole row of doors stands.
    setCanTouch(true);
}

void BonusSpartaGame::getPercentage(const engine::Payload& payload) {
    m_round.passDoor(payload.asInt());
    setLableStr();
    for (SpartaDoorNode* door : items<SpartaDoorNode>()) {
        if (door->canTurn()) {
            door->reveal();
        }
    }
    bonus::playSound(SpartaDoorNode::kOpenSound);
    // Leaves time for the other doors to open and show their percentages before the fade.
    after(kOpenDoorsSeconds, [this] { fadeOutStage("disappear"); });
}

void BonusSpartaGame::setLableStr() {
    // Kept on every change, with the same amount as the label: 50 coins at 10 a line make 500.
    keepWinSoFar(stake().betPerLine * m_round.treasureCoins());
    bonus::showPlain(m_treasureLabel, stake().betPerLine * m_round.treasureCoins());
}

void BonusSpartaGame::gameOver() {
    finish(stake().betPerLine * m_round.treasureCoins());
    sound().stopBackgroudMusic();
}

/*
 * Builds the scrolling row of boards and the row of help pages. On entering, the list makes an
 * entry for each configured board, scrolls to the board in play, and opens a popup for the
 * all-boards reward if that is waiting. An entry picks one of three faces by its board's saved
 * state. For a fresh change it also saves the next state and plays a timeline, whose end makes it
 * read the state again. A press on an entry posts the board's name, and the list, which observes
 * that message, replaces itself with the board's layer.
 */
#include "snakeladder/SnakeLadderLevelListLayer.h"

#include "engine/core/Notifications.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "snakeladder/SnakeLadderData.h"
#include "snakeladder/SnakeLadderLayer.h"
#include "snakeladder/SnakeLadderRewardPopups.h"
#include "state/RewardMarks.h"
#include "util/SoundEffectControl.h"

using Entry = SnakeLadderLevelListLevelNode;

namespace {

constexpr const char* kChangeTimeline = "dongyixia";
constexpr float kUnlockSoundDelay = 1.0f;
constexpr float kWidestCoins = 220;

} // namespace

// Null when the layout does not load. The name must be in place before the entry is added to a
// running parent, because `onEnter` looks up the saved state by it.
Entry* Entry::createNode(std::string board, int number) {
    auto* entry = engine::loadLayoutAs<Entry>("SnakeLadderLevelListLevelNode",
                                              "SnakeLadder/SnakeLadderLevelListLevelNode");
    if (entry) {
        entry->m_board = std::move(board);
        // The three faces have a number label each, and a change of state can swap the face later,
        // so all of them are filled now.
        for (engine::Label* label : entry->m_numbers) {
            snake::setText(label, std::to_string(number));
        }
    }
    return entry;
}

void Entry::bind(engine::LayoutBinder& layout) {
    SnakeLadderNode::bind(layout);
    layout.member("bgsprite", m_background);
    layout.member("lockednode", m_lockedFace);
    layout.member("unlockednode", m_unlockedFace);
    layout.member("clearancenode", m_clearedFace);
    layout.member("levelcoin", m_coins);
    layout.member("lockedlevelcoin", m_lockedCoins);
    layout.member("lockedlevelnum", m_numbers[0]);
    layout.member("unlockedlevelnum", m_numbers[1]);
    layout.member("clearancelevelnum", m_numbers[2]);
    layout.member("leftrollsnum", m_rollsLeft);
}

void Entry::onEnter() {
    SnakeLadderNode::onEnter();
    // Set before the first `setLevelState`, which may already start the timeline. The check of the
    // name keeps the end of a different timeline from moving the state on.
    onTimelineEnd([this] {
        if (lastTimeline() == kChangeTimeline) {
            setLevelState();
        }
    });
    setLevelState();

    const SnakeLadderLevelData& board = *snakeLadder().getLevelData(m_board);
    const int tier = snakeLadder().getDangWei();
    // The label of an open board includes what chests have added; the one for a locked board shows
    // the plain reward.
    for (const auto& [label, coins] :
         {std::pair{m_coins.get(), board.reward(tier)}, {m_lockedCoins.get(), board.baseReward(tier)}}) {
        if (label) {
            label->setMaxWidth(kWidestCoins);
            label->setText(snake::coinsText(coins));
        }
    }
    snake::setText(m_rollsLeft, fmt::sprintf("ROLLS LEFT:%d", snakeLadder().getDiceNum()));
}

// Compares pointers, so a face that the layout lacks (null) leaves the other faces hidden.
void Entry::showFace(const engine::Node* shown) {
    for (engine::Node* face : {m_lockedFace.get(), m_unlockedFace.get(), m_clearedFace.get()}) {
        if (face) {
            face->setVisible(face == shown);
        }
    }
}

// Moves at most one step per call; the end of the timeline calls it again. A board at Unlocked (1)
// keeps the locked face while the timeline runs and is saved as Unlocking (2). The next call shows
// the unlocked face, saves Open (3) and plays the timeline again, and the call after that changes
// nothing. JustCleared (4) shows the cleared face at once and becomes Cleared (5).
void Entry::setLevelState() {
    SnakeLadderLevelData& board = *snakeLadder().getLevelData(m_board);
    const auto changeTo = [&](BoardState state) {
        board.setState(state);
        // Written before the timeline starts, so a player who leaves halfway does not see the same
        // step again.
        board.flushLevelData();
        playTimeline(kChangeTimeline);
    };
    const BoardState state = board.state();
    // Relies on the numeric order of BoardState: a new state has to be placed so that these
    // thresholds still hold.
    showFace(state >= BoardState::JustCleared ? m_clearedFace
             : state >= BoardState::Unlocking ? m_unlockedFace
                                              : m_lockedFace);
    if (state == BoardState::Unlocked) {
        after(kUnlockSoundDelay, [] { sound().playEffectMusic("snakeladder_levelunlock.mp3"); });
        changeTo(BoardState::Unlocking);
    } else if (state == BoardState::Unlocking) {
        changeTo(BoardState::Open);
    } else if (state == BoardState::JustCleared) {
        changeTo(BoardState::Cleared);
    }
}

void Entry::buttonClicked(SnakeButton button) {
    if (button == SnakeButton::Play) {
        engine::post(SnakeMessage::kEnterBoard, engine::box(m_board));
    }
}

void SnakeLadderLevelListLayer::bind(engine::LayoutBinder& layout) {
    SnakeLadderPopup::bind(layout);
    layout.member("scrollnode", m_area);
    layout.member("levelcoinsum", m_allBoardsCoins);
    layout.member("timecountdown", m_timeLeft);
}

void SnakeLadderLevelListLayer::onEnter() {
    SnakeLadderPopup::onEnter();
    observe(SnakeMessage::kEnterBoard, &SnakeLadderLevelListLayer::enterLevel);
    addLevel(*snake::addScrollView(m_area, false));
    setRewardLabel();
    snake::showTimeLeft(*this, m_timeLeft);
    snake::reportClick({{"ui", "BoardList"}, {"RollLeft", std::to_string(snakeLadder().getDiceNum())}});
}

// `right` is the right edge of the row so far, including the gap after the last entry. With a gap
// of 20 and entries 200 wide, the first centre is at 20 + 100 = 120, `right` becomes 240, and the
// second centre is at 340.
void SnakeLadderLevelListLayer::addLevel(engine::ScrollView& view) {
    const SnakeLadderConfig& config = snakeLadder().config();
    float right = config.levelListSpace;
    float focus = 0;
    int number = 0;
    for (const std::string& board : config.levelList) {
        Entry* entry = Entry::createNode(board, ++number);
        if (!entry) {
            return;
        }
        entry->setPosition(right + entry->entrySize().width / 2, view.height() / 2);
        right += entry->entrySize().width + config.levelListSpace;
        view.container()->addChild(entry);
        // The last board from Unlocked to Open wins, and with none the focus stays 0, which shows
        // the start of the row. The range covers the steps an entry may take as it is added, so it
        // does not matter whether the entry has already moved the state on.
        if (const BoardState state = snakeLadder().getLevelData(board)->state();
            state >= BoardState::Unlocked && state <= BoardState::Open) {
            focus = entry->x();
        }
    }
    view.setContentSize({right, view.height()});
    view.setOffset({rowOffset(view.width(), right, focus), view.offset().y});
}

// In a view 1000 wide with a row of 3000, a focus of 300 gives 500 - 300 = 200, so the row stays
// at 0. A focus of 1500 gives -1000, which centres the board. A focus of 2800 gives -2300, held at
// 1000 - 3000 = -2000 so that the row's end meets the view's edge.
float SnakeLadderLevelListLayer::rowOffset(float viewWidth, float rowWidth, float focus) {
    const float centred = viewWidth / 2 - focus;
    if (centred > 0) {
        return 0;
    }
    return std::max(centred, viewWidth - rowWidth);
}

void SnakeLadderLevelListLayer::setRewardLabel() {
    snake::setText(m_allBoardsCoins, snake::coinsText(snakeLadder().allBoardsReward()));
    if (!snakeLadder().getisHaveAdditionalReward()) {
        return;
    }
    // The waiting reward is taken only once the popup exists. If the popup does not open, the
    // reward stays waiting for the next visit.
    if (auto* reward = SnakeLadderChestCoinRewardLayer::open(parent())) {
        // Tells the popup not to report a finished chest when the coins are collected, since no
        // board is waiting for that here.
        reward->setCoinSource(SnakeLadderChestCoinRewardLayer::Source::AllBoards);
        // Taken in one step with its coins.
        const RewardMarks::Paying paying({});
        reward->setCoinNum(snakeLadder().takeAdditionalReward());
    }
}

// The list stays open if the payload is not a boxed name or the board's layer cannot be created.
void SnakeLadderLevelListLayer::enterLevel(const engine::Payload& board) {
    if (const auto* name = board.as<engine::Boxed<std::string>>()) {
        if (SnakeLadderLayer* layer = SnakeLadderLayer::createLayer(name->value)) {
            replaceWith(layer);
        }
    }
}

void SnakeLadderLevelListLayer::buttonClicked(SnakeButton button) {
    if (button == SnakeButton::Close) {
        snake::reportClose("BoardList");
        engine::post(SnakeMessage::kBackToMachine);
        remove();
    } else if (button == SnakeButton::Help) {
        SnakeLadderExplainLayer::open(parent());
    }
}

void SnakeLadderExplainLayer::bind(engine::LayoutBinder& layout) {
    SnakeLadderPopup::bind(layout);
    layout.member("scrollnode", m_area);
}

// Lays the pages edge to edge from 0, so the content is as wide as the pages together. Page files
// are numbered from 1.
void SnakeLadderExplainLayer::onEnter() {
    SnakeLadderPopup::onEnter();
    engine::ScrollView* view = snake::addScrollView(m_area, false);
    float right = 0;
    for (int number = 1; number <= snakeLadder().config().helpPagesNum; ++number) {
        auto* page =
            view->container()->add<engine::Sprite>(fmt::sprintf("image/snakeladder_help%d.png", number));
        // A picture without width counts as absent and ends the row, even if the config promises
        // more pages.
        if (page->width() == 0) {
            break;
        }
        page->setPosition(right + page->width() / 2, view->height() / 2);
        right += page->width();
    }
    view->setContentSize({right, view->height()});
}

void SnakeLadderExplainLayer::buttonClicked(SnakeButton button) {
    if (button == SnakeButton::Close) {
        remove();
    }
}

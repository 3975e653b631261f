/*
 * Runs what the bonus games share: their music, touches on their items, the booking of the win,
 * the result popup and the way out. A derived game places its items, gets each pick through
 * `onPicked`, and calls `finish` with its total. The win is booked once, the popup shown once and
 * the scene popped once, each behind a flag or an optional of its own. Several routes may
 * therefore end the game without paying or leaving twice.
 */
#include "bonus/BonusGameFrame.h"

#include "bonus/BonusScene.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Particles.h"
#include "machine/freespins/BonusGameOver.h"
#include "machine/freespins/FeatureMessages.h"
#include "machine/freespins/results/ResultSteps.h"
#include "state/DataCenter.h"
#include "util/BaseUtil.h"
#include "util/SoundEffectControl.h"

namespace {

/// After the result popup, which takes every touch at priority 0.
constexpr int kTouchPriority = 1;

DataCenter& gameState() {
    return *DataCenter::SharedDataCenter();
}

} // namespace

BonusGameFrame::BonusGameFrame(const BonusFrameRow& row)
    : m_frame(row), m_stake(BonusStake::ofSpin(row.lineBet)) {}

// A game that is null or fails its `setUp` is passed on as null, so a half-built board is never
// shown.
engine::Scene* BonusGameFrame::sceneWith(BonusGameFrame* game) {
    return bonusscene::holding(game && game->setUp() ? game : nullptr);
}

void BonusGameFrame::bind(engine::LayoutBinder& layout) {
    layout.optionalMember("particle", m_particle);
    layout.callback("pressOK", this, &BonusGameFrame::onPressOK);
}

void BonusGameFrame::onEnter() {
    takeTouches();
    // A game without music of its own keeps the machine's playing.
    if (m_frame.music != nullptr) {
        sound().playBackgroudMusic(m_frame.music);
    }
    observe(FeatureMessage::kBonusOver, &BonusGameFrame::onPressOK);
    observeItems();
}

void BonusGameFrame::onExit() {
    if (m_frame.stopsMusic) {
        sound().stopBackgroudMusic();
    }
    unobserveAll();
}

void BonusGameFrame::takeTouches() {
    enableTouches(kTouchPriority);
}

bool BonusGameFrame::onTouchBegan(const engine::Touch& touch) {
    if (!m_canTouch) {
        return false;
    }
    for (int index = 0; index < std::ssize(m_items); ++index) {
        if (m_items[index]->checkIsTouch(touch.location)) {
            // Locked before `onPicked` runs, so one touch gives one pick; the lock stays until
            // `m_canTouch` is set again. A touch that hits no item is still claimed but leaves the
            // lock open.
            m_canTouch = false;
            onPicked(index);
            break;
        }
    }
    return true;
}

std::vector<engine::Node*> BonusGameFrame::touchTargets() const {
    std::vector<Node*> targets;
    for (const BonusItem* item : m_items) {
        if (m_canTouch && item->canTurn()) {
            targets.push_back(item->touchArea());
        }
    }
    return targets;
}

// Gives either all the children's positions, which may be more than `needed`, or none, so a caller
// must check for an empty list before indexing.
std::vector<engine::Vec2> BonusGameFrame::markersOf(const Node* parent, int needed) const {
    std::vector<engine::Vec2> positions;
    if (parent && parent->childCount() >= needed) {
        for (const Node* marker : parent->children()) {
            positions.push_back(marker->position());
        }
    } else {
        engine::log::fault("{} has too few markers: {} are needed", m_frame.layout.file, needed);
    }
    return positions;
}

bool BonusGameFrame::place(BonusItem* item, Node& parent, engine::Vec2 position, int z) {
    // An item whose layout lacks the picture that takes its touches could never be picked, and the game
    // would hold the player for good.
    if (!item || !item->touchArea()) {
        return false;
    }
    item->setPosition(position);
    parent.addChild(item, z);
    m_items.emplace_back(item);
    return true;
}

void BonusGameFrame::clearBoard() {
    // The list is emptied before the nodes are removed, so it never holds an item already taken
    // off the board.
    for (BonusItem* item : std::exchange(m_items, {})) {
        item->removeFromParent();
    }
}

void BonusGameFrame::fitNarrowScreen(Node* node) {
    if (const float scale = BaseUtil::aspectScale(); node && scale < 1) {
        node->setScale(scale);
    }
}

void BonusGameFrame::finish(std::int64_t win) {
    addWin(win);
    showGameOverEffect();
}

void BonusGameFrame::keepWinSoFar(std::int64_t win) {
    // Notes a running total, not an addition, and only when it changes: 500, 500, 800 is noted as
    // 500 and then 800. Once the final win is booked, later totals are ignored.
    if (!m_win && win != std::exchange(m_winSoFar, win)) {
        ResultSteps::oweFeatureWin(win);
    }
}

void BonusGameFrame::addWin(std::int64_t win) {
    if (!m_win) {
        // Must come before `m_win` is set, or its own guard would skip the final total.
        keepWinSoFar(win);
        m_win = win;
        gameState().addLastWin(win);
    }
}

void BonusGameFrame::showGameOverEffect() {
    if (std::exchange(m_resultShown, true)) {
        return;
    }
    gameState().bonus.bonusGameWin = m_win.value_or(0);
    Node* popup = BonusGameOver::create(this);
    // Without a popup nothing would be left to close the game, so it leaves at once.
    if (!popup) {
        onPressOK();
        return;
    }
    addChild(popup, BonusGameOver::kZOrder);
    if (m_frame.close == BonusFrameRow::Close::Completion) {
        popup->onTimelineEnd(this, &BonusGameFrame::onPressOK);
    }
}

// Ends without a popup and takes the noted total back to 0, unless a final win has already been
// booked.
void BonusGameFrame::abandon() {
    m_canTouch = false;
    keepWinSoFar(0);
    gameState().bonus.bonusGameWin = 0;
    onPressOK();
}

void BonusGameFrame::onPressOK() {
    // The button, the bonus-over message and the popup's end can all arrive here. A second pop
    // would take away the scene beneath.
    if (std::exchange(m_hasLeft, true)) {
        return;
    }
    onTimelineEnd(nullptr);
    if (m_frame.clicksOnClose) {
        playClickSound();
    }
    engine::director().popScene();
}

void BonusGameFrame::addParticle() {
    if (!m_particle) {
        return;
    }
    for (const char* shower : {"Aleft", "Bleft", "Cleft", "Aright", "Bright", "Cright"}) {
        m_particle->add<engine::Particles>(fmt::format("CoinsFly{}.plist", shower))->setAutoRemove(true);
    }
}

/*
 * Runs the quest's map: it hangs machine tiles and reward coins on the layout's anchors, lets the
 * player tap the current level, and plays the steps after a level is won. QuestDataManager owns
 * the progress, and the layer asks it for a level's status when it has to decide something. A
 * finished level passes through levelCompleted and coinCanCollect, then waits for a tap on its
 * coin; messages later trigger newLevelUnLock and autoMoveMap. m_gate decides whether a tapped
 * machine is downloaded or entered, and m_downloads reports progress back to the tiles.
 */
#include "quests/QuestMapLayer.h"

#include "devtools/ShowLogLayer.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "lobby/LobbyMessages.h"
#include "lobby/NormalLevelLayer.h"
#include "net/UserBehaviorAnalyze.h"
#include "quests/QuestCollectCoin.h"
#include "quests/QuestDataManager.h"
#include "quests/QuestRewardCoin.h"
#include "state/DataCenter.h"
#include "state/LevelInfoManager.h"

namespace {

constexpr float kCompletionDelay = 1.0f;
constexpr float kCollectDelay = 1.5f;
constexpr float kMoveTime = 0.5f;
constexpr float kTouchMargin = 60;

QuestDataManager& quest() {
    return *QuestDataManager::getInstance();
}

QuestLevelStatus statusOf(int index) {
    return static_cast<QuestLevelStatus>(quest().getLevelStatusByID(index));
}

/// The lobby's tag of a level's machine; -1 for a machine that the lobby does not list.
int tagOf(const Quest_Info& level) {
    return LevelInfoManager::SharedLevelInfoManager()->getLevelIndexByName(level.levelName);
}

// The node's bounds are compared in its parent's space, so the touch is converted there first. A
// null node or one without a parent holds no touch.
bool holds(const engine::Node* node, const engine::Touch& touch) {
    return node && node->parent() && node->bounds().contains(node->parent()->toLocal(touch.location));
}

} // namespace

QuestMapLayer* QuestMapLayer::create(engine::Node* /*owner*/) {
    return engine::loadLayoutAs<QuestMapLayer>("QuestMapLayer", "Orchard_Quest_Map");
}

QuestMapLayer::QuestMapLayer() : m_levelCount(quest().getTotalQuestNum()) {
    // Both lists get their size here, before bind() hands them to the layout, and buildLevels
    // stays within that size.
    m_levelAnchors.resize(static_cast<std::size_t>(m_levelCount));
    m_coinAnchors.resize(static_cast<std::size_t>(m_levelCount));
}

void QuestMapLayer::bind(engine::LayoutBinder& layout) {
    layout.members("Level_{}", m_levelAnchors);
    layout.members("coin_{}", m_coinAnchors);
    layout.callback("clickBtn", [] {});
}

/// The map is laid out as it is made, a map for each visit: the leftovers of downloads unpacked, its tiles
/// and coins on it and its current level in the middle, since the scene change fades it in before it enters.
void QuestMapLayer::onNodeLoaded() {
    // Unpacking comes before buildLevels, because the gate is refreshed for each machine as its
    // tile is added.
    m_gate.checkAndUncompress();
    buildLevels();
    if (const float x = targetX(); x < 0) {
        setX(x);
    }
}

void QuestMapLayer::onEnter() {
    engine::Layer::onEnter();
    enableTouches(kTouchPriority);
    // Touches also reach what lies behind the map, except while swallowTouches(true) is in force
    // during the steps after a win.
    setSwallowsTouches(false);
    observe(QuestCollectCoin::kMsgLevelUnlocked, &QuestMapLayer::newLevelUnLock);
    observe(LobbyMessage::kQuestTileCompleted, &QuestMapLayer::autoMoveMap);
    // Both handlers are set before watch() is called below, so a report that comes at once finds
    // them in place.
    m_downloads.onProgress = [this](int tag, int percent) { showProgress(tag, percent); };
    m_downloads.onEnd = [this](int tag, bool succeeded) { downloadEnded(tag, succeeded); };

    DataCenter::SharedDataCenter()->getUserBehaviorAnalyze()->sendQuestError(
        "end", quest().getQuestInfo().size(), m_levelAnchors.size());
    const engine::Size window = engine::director().visibleSize();
    // The margin is taken off both sides: in a window 1136 wide, touches count from x = 60 to x =
    // 1076.
    m_touchArea = {kTouchMargin, 0, window.width - 2 * kTouchMargin, window.height};
    m_downloads.watch();
    scheduleOnce(&QuestMapLayer::levelCompleted, kCompletionDelay);
    // The level was won but its completion has not been played yet, so touches are held back from
    // now on, before the delayed levelCompleted runs. autoMoveMap releases them.
    if (statusOf(quest().getQuestIndex()) == QuestLevelStatus::Current && quest().getIsCompleted()) {
        swallowTouches(true);
    }
    DataCenter::SharedDataCenter()->getUserBehaviorAnalyze()->sendQuestInfo("QuestEnter");
    ShowLogLayer::open(this);
}

void QuestMapLayer::buildLevels() {
    const std::vector<Quest_Info>& levels = quest().getQuestInfo();
    // The smaller count keeps the index inside both lists; levels beyond the anchors are left off
    // the map.
    const std::size_t count = std::min(levels.size(), m_levelAnchors.size());
    for (std::size_t index = 0; index < count; ++index) {
        const Quest_Info& level = levels[index];
        const int status = quest().getLevelStatusByID(static_cast<int>(index));
        if (const int tag = tagOf(level); tag < 0) {
            // A level on a machine that this lobby lacks has no tile to play it on.
            engine::log::warning("quest level {} names an unknown machine {}", index, level.levelName);
        } else if (NormalLevelLayer* tile = NormalLevelLayer::create(this, "Orchard_Quest_" + level.levelName,
                                                                     "Level" + level.levelName, tag);
                   tile && m_levelAnchors[index]) {
            // A tile's tag is its machine, not its level, so two levels on the same machine share
            // a tag. The level index is therefore kept beside the tile in m_tiles, which can also
            // be shorter than the level list when a machine is unknown.
            m_levelAnchors[index]->addChild(tile, 1, tag);
            m_gate.refresh(tag);
            tile->initQuestLevel();
            tile->updateUIByStatus(status);
            m_tiles.push_back({tile, static_cast<int>(index)});
        }
        // Compared with the full level list rather than with count, so if anchors run short the
        // last coin placed does not pass for the final one.
        const bool isLast = index + 1 == levels.size();
        QuestRewardCoin* coin =
            QuestRewardCoin::create(this, isLast ? QuestRewardCoin::kFinalLayout : QuestRewardCoin::kLayout);
        if (coin && m_coinAnchors[index]) {
            // Unlike a tile, a coin is tagged with its level index; onTouchEnded and
            // coinCanCollect use that tag to find the level.
            m_coinAnchors[index]->addChild(coin, 1, static_cast<int>(index));
            coin->initStatus(level.reward);
            m_coins.emplace_back(coin);
        }
    }
}

void QuestMapLayer::onExit() {
    DataCenter::SharedDataCenter()->getUserBehaviorAnalyze()->sendQuestInfo("QuestQuit");
    unobserveAll();
    engine::Layer::onExit();
}

// ---- Touches.

bool QuestMapLayer::onTouchBegan(const engine::Touch& touch) {
    if (m_busy || !m_touchArea.contains(touch.location)) {
        return false;
    }
    m_moved = false;
    m_pressed = nullptr;
    for (const Tile& tile : m_tiles) {
        if (!holds(tile.node.get(), touch)) {
            continue;
        }
        // A touch on a level that is not current ends the search with nothing pressed, yet the
        // touch is still claimed below, because onTouchEnded may find a coin under it.
        if (statusOf(tile.levelIndex) != QuestLevelStatus::Current) {
            break;
        }
        m_pressed = tile.node.get();
        tile.node->questBtnDown();
    }
    return true;
}

void QuestMapLayer::onTouchMoved(const engine::Touch& touch) {
    NormalLevelLayer* pressed = m_pressed.get();
    if (pressed && !holds(pressed, touch)) {
        pressed->questBtnUp();
    }
    // Past the slop the touch counts as a drag for good, even if the finger returns to its start,
    // and onTouchEnded then triggers neither a tile nor a coin.
    if (touch.location.distanceTo(touch.start) > kTapSlop) {
        m_moved = true;
        if (pressed) {
            pressed->questBtnUp();
        }
    }
}

void QuestMapLayer::onTouchEnded(const engine::Touch& touch) {
    if (m_moved) {
        m_moved = false;
        return;
    }
    if (NormalLevelLayer* pressed = m_pressed.get(); pressed && holds(pressed, touch)) {
        pressed->questBtnUp();
        clickLevel(pressed->tag());
    }
    m_pressed = nullptr;
    for (const auto& coin : m_coins) {
        if (QuestRewardCoin* reward = coin.get(); holds(reward, touch)) {
            reward->onPress();
            // The status is read after onPress has run. While the reward is still waiting, touches
            // are swallowed until autoMoveMap has finished.
            if (statusOf(reward->tag()) == QuestLevelStatus::RewardWaiting) {
                swallowTouches(true);
            }
        }
    }
}

void QuestMapLayer::swallowTouches(bool on) {
    setSwallowsTouches(on);
}

// ---- Playing a level.

void QuestMapLayer::clickLevel(int tag) {
    const Quest_Info* level = quest().currentLevel();
    // The tag must still match the current level's machine, since the quest may have no current
    // level or a different one by the time the finger lifts.
    if (!level || tagOf(*level) != tag) {
        return;
    }
    switch (m_gate.touch(tag)) {
    case TagTouchLevelBtnStatus::NeedsDownload:
        for (NormalLevelLayer* tile : tilesWithTag(tag)) {
            starDownload(tile, tag);
        }
        break;
    case TagTouchLevelBtnStatus::Downloading:
        break;
    default:
        // The quest plays its machine whatever the player's level.
        m_gate.enter(tag);
        break;
    }
}

void QuestMapLayer::starDownload(NormalLevelLayer* tile, int tag) {
    m_gate.startDownload(tag);
    tile->showQuestDownload();
    m_downloads.watch();
}

std::vector<NormalLevelLayer*> QuestMapLayer::tilesWithTag(int tag) const {
    // One machine can stand on the map more than once, so progress and effects go to a list of
    // tiles; an unknown tag gives an empty list.
    std::vector<NormalLevelLayer*> found;
    for (const Tile& tile : m_tiles) {
        if (tile.node && tile.node->tag() == tag) {
            found.push_back(tile.node.get());
        }
    }
    return found;
}

void QuestMapLayer::showProgress(int tag, int percent) {
    for (NormalLevelLayer* tile : tilesWithTag(tag)) {
        tile->showQuestDownload();
        tile->updataDownloadingProg(percent, NormalLevelLayer::progressText(percent), true);
    }
}

void QuestMapLayer::downloadEnded(int tag, bool succeeded) {
    const std::vector<Quest_Info>& levels = quest().getQuestInfo();
    for (std::size_t index = 0; index < levels.size(); ++index) {
        if (tagOf(levels[index]) != tag) {
            continue;
        }
        for (NormalLevelLayer* tile : tilesWithTag(tag)) {
            if (succeeded) {
                tile->updataDownloadingProg(100, NormalLevelLayer::progressText(100), true);
            } else {
                // A failed download puts the bar back to 0 before the tile is drawn by its level's
                // status again.
                tile->updataDownloadingProg(0, "0", true);
            }
            tile->updateUIByStatus(quest().getLevelStatusByID(static_cast<int>(index)));
        }
    }
}

// ---- A level's end.

void QuestMapLayer::levelCompleted() {
    const int current = quest().getQuestIndex();
    // onEnter schedules this on each visit, so it checks for itself that a win is waiting to be
    // shown.
    if (statusOf(current) != QuestLevelStatus::Current || !quest().getIsCompleted()) {
        return;
    }
    // onTouchBegan refuses touches from here until coinCanCollect, 1.5 seconds later, so the level
    // cannot be started again while its completion is shown.
    m_busy = true;
    if (const Quest_Info* level = quest().currentLevel()) {
        for (NormalLevelLayer* tile : tilesWithTag(tagOf(*level))) {
            tile->showQuestCompleted();
        }
    }
    scheduleOnce(&QuestMapLayer::coinCanCollect, kCollectDelay);
}

void QuestMapLayer::coinCanCollect() {
    m_busy = false;
    // From this point targetX aims at the level's coin instead of its tile, and a tap on the coin
    // counts as collecting a waiting reward.
    quest().setCurrQuestStatus(QuestLevelStatus::RewardWaiting);
    const std::size_t current = static_cast<std::size_t>(quest().getQuestIndex());
    for (const auto& coin : m_coins) {
        if (coin && coin->tag() == static_cast<int>(current)) {
            coin->initStatus(0);
        }
    }
}

float QuestMapLayer::targetX() const {
    const int current = quest().getQuestIndex();
    if (current < 0 || current >= static_cast<int>(m_levelAnchors.size())) {
        return 0;
    }
    const std::size_t index = static_cast<std::size_t>(current);
    const engine::Node* anchor = statusOf(current) == QuestLevelStatus::RewardWaiting
                                     ? m_coinAnchors[index].get()
                                     : m_levelAnchors[index].get();
    if (!anchor) {
        return 0;
    }
    const float window = engine::director().visibleSize().width;
    // Puts the anchor in the middle of the window without pulling the map's right edge inside it.
    // With a window of 1136 and a map of 3000, an anchor at 1000 gives 568 - 1000 = -432, while
    // one at 2900 gives -2332 and is held at -1864. An anchor at 300 gives 268, and callers move
    // the map only for values below zero.
    const float target = window / 2 - anchor->x();
    return std::max(target, window - width());
}

void QuestMapLayer::autoMoveMap() {
    const int current = quest().getQuestIndex();
    // After the last reward there is no next level to slide to: with ten levels this is index 9,
    // once collected. Touches must still be released.
    if (current + 1 == quest().getTotalQuestNum() && statusOf(current) == QuestLevelStatus::Collected) {
        swallowTouches(false);
        return;
    }
    const float target = targetX();
    if (target < 0) {
        // Touches are released only when the slide has ended, so a drag cannot disturb it on the
        // way.
        run(engine::act::sequence(engine::act::moveTo(kMoveTime, {target, y()}),
                                  engine::act::call([this] { swallowTouches(false); })));
    } else {
        swallowTouches(false);
    }
}

void QuestMapLayer::newLevelUnLock() {
    const Quest_Info* level = quest().currentLevel();
    // The unlock effect plays only if the quest has moved on to a playable level; after the final
    // one there may be none.
    if (!level || level->status != QuestLevelStatus::Current) {
        return;
    }
    for (NormalLevelLayer* tile : tilesWithTag(tagOf(*level))) {
        tile->showQuestUnlock();
    }
}

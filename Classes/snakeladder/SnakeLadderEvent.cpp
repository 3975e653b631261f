/*
 * Decides whether the event is open, and puts its screens up only if it is. The openers pass
 * through snakeLadderIsOpen(), which also adds the resource path, picks a missing tier and, when
 * dates, level or version fail, posts the messages that clear the event's nodes away. Spins come
 * in through addSnakeLadderDiceExperience(), and become fill on the bar or in the saved data.
 * Coins and dice are changed here first and announced afterwards, so that listeners read the new
 * amounts.
 */
#include "snakeladder/SnakeLadderEvent.h"

#include "engine/core/Notifications.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "machine/screen/BetSelector.h"
#include "machine/screen/GameMainLayer.h"
#include "machine/screen/ScreenMessages.h"
#include "snakeladder/SnakeLadderData.h"
#include "snakeladder/SnakeLadderDiceExperienceNode.h"
#include "snakeladder/SnakeLadderEntrance.h"
#include "snakeladder/SnakeLadderLayer.h"
#include "snakeladder/SnakeLadderLevelListLayer.h"
#include "snakeladder/SnakeLadderResources.h"
#include "snakeladder/SnakeLadderRollPopups.h"
#include "state/DataCenter.h"
#include "state/RewardMarks.h"
#include "store/StoreMessages.h"
#include "util/TimeUtil.h"

using engine::Files;
using engine::Node;

namespace {

constexpr int kPlayableVersion = 1;
constexpr engine::Vec2 kBarPlace{40, 370};

std::string eventFolder() {
    return Files::shared().writablePath() + SnakeLadderConfig::kPackage + "/";
}

// The config file stands for the whole download: without it the checks stop before the event's
// data is used.
bool isOnDevice() {
    return Files::isFile(Files::shared().writablePath() + SnakeLadderConfig::kFile);
}

template <class T>
T* addTo(Node* parent, T* node) {
    (parent ? parent : engine::director().runningScene())->addChild(node);
    return node;
}

template <class T>
T* addWhileOpen(Node* parent, bool strict = true) {
    // T::create() runs only after the check has passed, so a closed event loads no layout.
    return snakeLadderIsOpen(strict) ? addTo(parent, T::create()) : nullptr;
}

} // namespace

bool snakeLadderIsOpen(bool strict) {
    // These two cases return quietly. Only a failed check further down posts the messages that
    // remove the nodes.
    if (!engine::Settings::shared().getBool("completed_first_quest") || !isOnDevice()) {
        return false;
    }
    addSnakeLadderResourcesPath();

    SnakeLadderData& data = snakeLadder();
    const SnakeLadderConfig& config = data.config();
    const std::int64_t now = TimeUtil::getCurrentTime();
    // The start second is inside the event and the end second outside, so
    // removeSnakeLadderResources() can act from the end second on without overlap.
    const bool runs = config.startTimeStamp <= now && now < config.endTimeStamp;
    const bool admitted = DataCenter::SharedDataCenter()->getCurrLevelIdx() >= config.openLevel;
    // A lax check skips only the version, which lets the update notice appear where a strict check
    // fails for that reason alone.
    if (!runs || !admitted || (strict && config.resourcesVersion != kPlayableVersion)) {
        engine::post(SnakeMessage::kRemoveBar);
        engine::post(SnakeMessage::kRemoveEntrance);
        engine::post(kMsgShowComingSoon);
        return false;
    }
    // The tier is picked at the first strict check that passes, and then stays until the data
    // holds kNoTier again.
    if (strict && data.getDangWei() == SnakeLadderData::kNoTier) {
        data.parseDangWei();
    }
    return true;
}

void addSnakeLadderResourcesPath() {
    Files::shared().addSearchPath(eventFolder());
}

void removeSnakeLadderResources() {
    // The end time is read from the config first, because the folder and the save file are deleted
    // below.
    if (isOnDevice() && TimeUtil::getCurrentTime() >= snakeLadder().config().endTimeStamp) {
        Files::shared().removeSearchPath(eventFolder());
        Files::remove(eventFolder());
        snakeLadder().removeSaveFile();
    }
}

void addSnakeLadderDiceExperience(SnakeLadderDiceExperienceNode* bar) {
    if (!snakeLadderIsOpen(true)) {
        return;
    }
    // The spin counted and its fill in one write of the save, so that a kill between them keeps both or
    // neither.
    const RewardMarks::Paying oneWrite({});
    const std::int64_t bet = DataCenter::SharedDataCenter()->getTotalBetNum();
    snakeLadder().addExperienceFullCoinAndSpinNum(bet, 1, false);
    // The bet's share of the gear, scaled to a full bar: a bet of 500 on a gear of 2000 fills a
    // quarter. Without the casts, integer division would turn any bet below the gear into 0.
    const float percent =
        static_cast<float>(bet) / static_cast<float>(snakeLadder().gear()) * SnakeLadderData::kFullBar;
    if (bar) {
        bar->increaseExperience(percent);
    } else {
        // With no bar on the screen the fill goes straight into the data, so the spin still
        // counts.
        snakeLadder().addDiceExperience(percent);
    }
}

Node* addSnakeLadderLayer(Node* parent, const std::string& board) {
    if (!snakeLadderIsOpen(true)) {
        return nullptr;
    }
    return addTo(parent,
                 SnakeLadderLayer::createLayer(board.empty() ? snakeLadder().pickCurrentBoard() : board));
}

Node* addSnakeLadderLevelListLayer(Node* parent) {
    return addWhileOpen<SnakeLadderLevelListLayer>(parent);
}

Node* addSnakeLadderGoToLayer(Node* parent) {
    return addWhileOpen<SnakeLadderGoToPlayLayer>(parent);
}

SnakeLadderDiceExperienceNode* addSnakeLadderDiceExperienceNode(Node* parent) {
    auto* bar = addWhileOpen<SnakeLadderDiceExperienceNode>(parent);
    if (bar) {
        // The bar's actual parent is asked, since the one passed in may be null and the running
        // scene used instead.
        bar->setPosition(bar->parent()->toLocal(kBarPlace));
    }
    return bar;
}

Node* addSnakeLadderEnterLevelListNode(Node* parent, engine::Vec2 position) {
    Node* entrance = addWhileOpen<SnakeLadderEnterLevelListNode>(parent);
    if (entrance) {
        entrance->setPosition(position);
    }
    return entrance;
}

Node* addSnakeLadderActivityLayer(Node* parent) {
    return addWhileOpen<SnakeLadderActivityLayer>(parent);
}

Node* addSnakeLadderUpdateLayer(Node* parent) {
    return addWhileOpen<SnakeLadderUpdateLayer>(parent, false);
}

Node* addSnakeLadderActivityLayerORUpdateLayer(Node* parent) {
    // The strict check goes first, so the notice is tried only if the announcement was not added.
    // Outside the dates or below the level both give null.
    Node* announcement = addSnakeLadderActivityLayer(parent);
    return announcement ? announcement : addSnakeLadderUpdateLayer(parent);
}

std::string sectimeTostring() {
    const std::int64_t left =
        std::max<std::int64_t>(0, snakeLadder().config().endTimeStamp - TimeUtil::getCurrentTime());
    // A whole day or more shows days only, rounded down. Below that, 18189 seconds give 5 hours, 3
    // minutes and 9 seconds, "5:3:9", with no padding zeros. Past the end, the clamp above gives
    // "0:0:0".
    if (left >= TimeUtil::kSecondsPerDay) {
        return fmt::sprintf("%lld Days", left / TimeUtil::kSecondsPerDay);
    }
    return fmt::sprintf("%lld:%lld:%lld", left / TimeUtil::kSecondsPerHour,
                        left % TimeUtil::kSecondsPerHour / TimeUtil::kSecondsPerMinute,
                        left % TimeUtil::kSecondsPerMinute);
}

void addCoin(std::int64_t amount, bool notify) {
    DataCenter* data = DataCenter::SharedDataCenter();
    data->addTotalCoinNum(amount);
    // The new total is saved before a screen is told. In a scene other than the machine or the
    // lobby, `notify` has no effect.
    data->saveTotalCoinNumToXml();
    if (notify && data->getSceneType() == SCENE_TYPE::Machine) {
        engine::post(ScreenMessage::kBalanceGained);
    } else if (notify && data->getSceneType() == SCENE_TYPE::Lobby) {
        engine::post(StoreMessage::kBalanceEffect);
        engine::post(StoreMessage::kCountBalanceUp);
    }
}

void addRollNum(int amount, bool overflow) {
    snakeLadder().addDiceNum(amount, overflow);
    engine::post(SnakeMessage::kDiceChanged);
    engine::post(SnakeMessage::kResetBar);
}

bool SnakeLadderGetGameLayerButtonIsCanClicked() {
    GameMainLayer* screen = GameMainLayer::Instance();
    // Without an open machine screen the answer is false.
    return screen && screen->ButtonIsCanClicked();
}

std::int64_t currentAverageBet() {
    // An open machine writes its average to the settings first, because the value returned is read
    // from there.
    if (GameMainLayer* screen = GameMainLayer::Instance()) {
        screen->part<BetSelector>().saveLastSpinAverageBets();
    }
    return engine::Settings::shared().getInt64(BetSelector::kAverageBetKey);
}

/*
 * Answers the questions that the lobby's screens share, reading the user table, the rewards
 * services, the settings and the level list anew on each call. Beside these look-ups stand small
 * helpers for nodes and touches, and the step from one world to the next, which turnWorld() bounds
 * by worldCount().
 */
#include "lobby/LobbyServices.h"

#include "dialogs/CoverLayer.h"
#include "engine/scene/Particles.h"
#include "rewards/NewAdsControl.h"
#include "rewards/RewardServices.h"
#include "state/LevelInfoManager.h"
#include "state/SqliteDataCenter.h"
#include "util/AppKeys.h"
#include "util/BaseUtil.h"
#include "util/JniGameForAndroidNS.h"
#include "util/TimeUtil.h"

namespace lobby {
namespace {

constexpr const char* kFingerTrail = "Orchard_follow_mouse.plist";
constexpr int kFingerTrailZ = 1000;
constexpr int kFingerTrailTag = 1234;
constexpr const char* kRatedTimeKey = "last_click_rate_us_time";
constexpr int kPromotionLevel = 9;

} // namespace

int vipLevel() {
    // The user table is the record of the VIP level; a profile without the row is at the first level.
    const SqliteDataCenter::Cells cells = SqliteDataCenter::getInstance()->searchWhereData(
        {"select Value from userInfo where Key = ?", "viplevel"});
    // Also lifts a stored 0 or a negative value to the first level.
    return std::max(1, SqliteDataCenter::getInt(cells, 1));
}

void storeFlag(std::string_view key, bool value) {
    rewards::storeFlag(key, value);
}

bool hasEverBought() {
    return rewards::hasEverBought();
}

bool isGuideFinished() {
    return settings().getBool(CoverLayer::kGuideFinishedKey);
}

bool mayPromoteOtherGames() {
    const std::int64_t installed = settings().getInt64(kFirstInstallTimeKey);
    // Compares calendar dates, not spans of 24 hours: after an installation at 23:00 the day is
    // over one hour later.
    const bool installedToday =
        TimeUtil::getFormatedDateString(installed) == TimeUtil::getFormatedDateString(now());
    return !installedToday && playerLevel() >= kPromotionLevel;
}

bool isTouched(const engine::Node* node, const engine::Touch& touch) {
    // A node's bounds are in its parent's space, so the touch is converted there; a node without a
    // parent is never hit.
    return node && node->parent() && node->bounds().contains(node->parent()->toLocal(touch.location));
}

void fitToWindow(engine::Node* bar) {
    // A ratio of 1 or more leaves the bar's present scale alone; it does not set it back to 1.
    if (const float ratio = BaseUtil::aspectScale(); bar && ratio < 1) {
        bar->setScale(ratio);
    }
}

void addFingerTrail(engine::Node& screen, const engine::Touch& touch) {
    auto* trail = engine::create<engine::Particles>(kFingerTrail);
    if (!trail) {
        return;
    }
    trail->setAutoRemove(true);
    trail->setPosition(screen.toLocal(touch.location));
    screen.addChild(trail, kFingerTrailZ, kFingerTrailTag);
}

void openRatingPage() {
    settings().setInt64(kRatedTimeKey, now());
    settings().flush();
    JniGameForAndroidNS::rateUsForSetting();
}

int worldCount() {
    // The list's first place is empty.
    const auto listed = static_cast<int>(LevelInfoManager::SharedLevelInfoManager()
                                             ->getLevelInfo(static_cast<int>(eSceneId::Lobby))
                                             .size()) -
                        1;
    // Rounds up: at 10 to a page, 21 entries give (21 + 9) / 10 = 3 worlds. An empty list makes
    // the count -1, and the clamp turns the result into 1.
    const int worlds = (listed + LevelMap::kBigLevelsPerPage - 1) / LevelMap::kBigLevelsPerPage;
    return std::clamp(worlds, 1, LevelMap::kPages);
}

void turnWorld(int step) {
    DataCenter& data = gameState();
    const int world = std::clamp(data.getMapLayerType() + step, 0, worldCount() - 1);
    // At either end the clamp gives back the present world, and the call ends before the sound,
    // the ad and the scene change.
    if (world == data.getMapLayerType()) {
        return;
    }
    playClickSound();
    data.setMapLayerType(world);
    NewAdsControl::atBreak(ADS_TYPE::ADS_EVENT_AD);
    SceneManage::switchThroughTransition(eSceneId::Lobby);
}

} // namespace lobby

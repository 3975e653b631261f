/*
 * Builds the game state and keeps its lobby-side parts: guide positions, best wins, the trial
 * machine, the special offer's countdown and the reports of finished videos. The flags in `lobby`
 * and `popups` are how the results reach the screens, while the countdown's start is kept in the
 * settings.
 */
#include "state/DataCenter.h"

#include "engine/core/Registry.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "state/LevelInfoManager.h"
#include "state/RecordBounds.h"
#include "util/GlobalSchedule.h"
#include "util/JniGameForAndroidNS.h"

namespace {

constexpr int kFirstTrialLevel = 40;
constexpr std::int64_t kSpecialOfferRestartSeconds = 120;

// `None` has a row too, so a video finished without a scene set is still reported.
constexpr std::pair<REWARD_VIDEO_CALLBACK_SCENE, const char*> kVideoEvents[] = {
    {REWARD_VIDEO_CALLBACK_SCENE::Chest, "chest_ads_playfinish_times"},
    {REWARD_VIDEO_CALLBACK_SCENE::Login, "login_ads_playfinish_times"},
    {REWARD_VIDEO_CALLBACK_SCENE::DoubleUp, "doubleup_ads_playfinish_times"},
    {REWARD_VIDEO_CALLBACK_SCENE::Inbox, "inbox_ads_playfinish_times"},
    {REWARD_VIDEO_CALLBACK_SCENE::Download, "download_ads_playfinish_times"},
    {REWARD_VIDEO_CALLBACK_SCENE::DoubleWin, "doublewin_ads_playfinish_times"},
    {REWARD_VIDEO_CALLBACK_SCENE::LuckyVideo, "luckyvideo_ads_playfinish_times"},
    {REWARD_VIDEO_CALLBACK_SCENE::ScratchCard, "scratchcard_ads_playfinish_times"},
    {REWARD_VIDEO_CALLBACK_SCENE::None, "unknow_ads_playfinish"},
};

// Reads without inserting, as `operator[]` would. `std::type_identity_t` keeps the fallback out of
// type deduction, so that 1 converts to a float and a braced pair to a `Vec2`.
template <class Value>
Value valueOr(const std::map<std::string, Value>& values, const std::string& name,
              std::type_identity_t<Value> fallback) {
    const auto found = values.find(name);
    return found != values.end() ? found->second : fallback;
}

} // namespace

DataCenter* DataCenter::makeShared() {
    return &engine::Registry::get<DataCenter>();
}

DataCenter::DataCenter() {
    initGameData();
    updateVecLevelInfo();
    parseLevelMapInfo();
    cleanDownloadingFlg();
}

DataCenter::~DataCenter() = default;

bool DataCenter::isGameInIPad() {
    constexpr float kFourByThree = 1.3333334f;
    const engine::Size window = engine::Director::get().visibleSize();
    // A window of 1024 by 768 meets the limit exactly and counts; 1280 by 720, at about 1.78, does
    // not.
    return window.width / window.height <= kFourByThree;
}

engine::Vec2 DataCenter::getGuidePos(const std::string& name) const {
    return valueOr(m_guidePositions, name, {-1, -1});
}

float DataCenter::getGuideScale(const std::string& name) const {
    return valueOr(m_guideScales, name, 1);
}

std::int64_t DataCenter::getStarLevelInfo(const std::string& levelKey) const {
    return valueOr(m_bestWins, levelKey, 0);
}

void DataCenter::updateVecLevelInfo(int /*room*/) {
    LevelInfoManager& catalogue = *LevelInfoManager::SharedLevelInfoManager();
    for (const std::string& levelKey : catalogue.getDynamicLevelInfo()) {
        adoptOneTimePass(levelKey);
        const std::string& trial = lobby.trialMachineName = catalogue.sOneTimePassLevelName;
        const bool unlocked = getCurrLevelIdx() >= catalogue.iOneTimePassLevel;
        // A pass that has not started is not expired, whatever time it has left.
        const bool expired = hasOneTimePassStarted(levelKey) && getLeftOneTimePassTime(levelKey) == 0;

        if (expired || (unlocked && lobby.trialMachineShown)) {
            catalogue.eraserExpiredDynamicLevel(levelKey);
            lobby.trialMachineShown = false;
            GlobalSchedule::stop(GlobalSchedule::Timer::TimedMachines);
        } else if (getCurrLevelIdx() < kFirstTrialLevel) {
            if (lobby.trialMachineShown) {
                // Clearing the announced flag as well lets the machine be shown again once the
                // player reaches level 40.
                lobby.trialMachineShown = lobby.trialMachineAnnounced = false;
            }
        } else if (!unlocked && !lobby.trialMachineAnnounced &&
                   engine::Settings::shared().getBool("experience_" + trial) && isTrialMachineDue(trial)) {
            lobby.trialMachineShown = lobby.trialMachineAnnounced = true;
            // Its tile is at the start of the list.
            lobby.lobbyListPos = {};
        }
    }
}

void DataCenter::updateSaleLeftTime() {
    if (!hasSalePackage()) {
        return;
    }
    engine::Settings& settings = engine::Settings::shared();
    // A saved time of 1000 is kept at 1120 and replaced at 1121. Either way the offer is then
    // marked as running.
    if (getCurrSystemTime() - RecordBounds::savedTime(settings.getInt64(kSaleLeftTimeKey)) >
        kSpecialOfferRestartSeconds) {
        settings.setInt64(kSaleLeftTimeKey, getCurrSystemTime());
        settings.flush();
    }
    popups.specialOfferRunning = true;
}

void DataCenter::handleRewardVideoCallBackScene() {
    for (const auto& [scene, event] : kVideoEvents) {
        if (scene == m_rewardVideoScene) {
            JniGameForAndroidNS::sendFirebaseEventName(event);
        }
    }
    // Cleared after the loop has read it, so that the next video is not reported under this scene.
    m_rewardVideoScene = REWARD_VIDEO_CALLBACK_SCENE::None;
    JniGameForAndroidNS::sendFirebaseEventName("all_ads_reward");
}

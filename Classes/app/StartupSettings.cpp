#include "app/StartupSettings.h"

#include "dialogs/CoverLayer.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "net/UserBehaviorAnalyze.h"
#include "rewards/UpdateRewardLayer.h"
#include "state/DataCenter.h"
#include "state/PiggySizes.h"
#include "state/RecordBounds.h"
#include "state/RewardMarks.h"
#include "store/PurchaseRoad.h"
#include "tables/DownloadRecords.h"
#include "util/AppKeys.h"
#include "util/BaseUtil.h"
#include "util/GlobalConstants.h"
#include "util/JniGameForAndroidNS.h"
#include "util/NumAddAndSub.h"
#include "util/TimeUtil.h"

using engine::Settings;

namespace StartupSettings {
namespace {

constexpr const char* kVersionKey = "curr_user_version";
constexpr const char* kFreeScratchVideosKey = "scratch_card_video_num";
constexpr int kFirstCopperTickets = 3;

void handleUpgrade(Settings& settings) {
    const std::string running = JniGameForAndroidNS::getVersionName();
    if (BaseUtil::compareStringVersion(settings.getString(kVersionKey, running), running) < 0) {
        BaseUtil::removeAllFilesInFolderAndFolder(engine::Files::shared().writablePath() + "Level_Owl");
        settings.setInt(kHolidayMd5Key, -1);
        DataCenter::SharedDataCenter()->popups.appUpdated = true;
        settings.setBool(UpdateRewardLayer::kOwedKey, true);
    }
    settings.setString(kVersionKey, running);
}

void giveFirstLottoTickets(Settings& settings) {
    const auto [copper, silver, golden] = g_lottoTicketCountKeys;
    // Only where the counts were never written: a damaged count below none must not take the other tiers'.
    if (!settings.has(copper)) {
        settings.setInt(copper, kFirstCopperTickets);
        settings.setInt(silver, 0);
        settings.setInt(golden, 0);
    }
}

void raisePiggyBankToFloor(Settings& settings) {
    const std::string floor = std::to_string(kPiggySizes[DataCenter::getPiggyBreakTimes()].restart);
    if (NumAddAndSub::isLess(settings.getString(DataCenter::kPiggyCoinsKey), floor)) {
        settings.setString(DataCenter::kPiggyCoinsKey, floor);
    }
}

/// A first start's value. A settings file that could not be read also starts as a first one, and the values
/// it still held, or that the start put back from the database with the rewards they mark (a card already
/// scratched), are the player's own: they stay.
void setFirst(Settings& settings, std::string_view key, int value) {
    if (!settings.keptAside() || !settings.has(key)) {
        settings.setInt(key, value);
    }
}

void handleFirstStart(Settings& settings) {
    const DataCenter& data = *DataCenter::SharedDataCenter();
    JniGameForAndroidNS::sendFirebaseLevelNum("level_num_count", data.getCurrLevelIdx());
    setFirst(settings, "get_mysteryaward_level", 0);
    setFirst(settings, DataCenter::kPiggyBreakNumKey, 0);
    setFirst(settings, DataCenter::kPiggyBreakTotalKey, 0);
    setFirst(settings, kFreeScratchVideosKey, 1);
    settings.setInt64(kFirstInstallTimeKey, DataCenter::getCurrSystemTime());
    data.getUserBehaviorAnalyze()->sendBehaviorInfo("newuser", "", "");

    const bool keptProgress = data.getCurrLevelIdx() > 1 || data.getCurrLevelExper() > 0;
    if (keptProgress) {
        settings.setBool(kNoLongerNewKey, true);
    }
}

void handleLaterStart(Settings& settings) {
    settings.setBool("new_user_guide", true);
    if (settings.getBool(CoverLayer::kGuideFinishedKey)) {
        settings.setBool(CoverLayer::kGuideKey, true);
    }
    settings.setBool("scratch_card_first_click", true);
    if (settings.getInt64("scratch_card_video_lastshow_time") == 0) {
        // Also over the value kept of a card earned by a video, which a settings file that could not be read
        // would otherwise bring back.
        RewardMarks::shared().setBack({{kFreeScratchVideosKey, std::int64_t{1}}});
        JniGameForAndroidNS::sendFirebaseEventName("scratchcard_free_times");
    }
    // One day, whatever the key's name says.
    if (DataCenter::getCurrSystemTime() - RecordBounds::savedTime(settings.getInt64(kFirstInstallTimeKey)) >=
        TimeUtil::kSecondsPerDay) {
        settings.setBool(kNoLongerNewKey, true);
    }
}

} // namespace

void atLaunch() {
    Settings& settings = Settings::shared();
    handleUpgrade(settings);
    giveFirstLottoTickets(settings);
    CoverLayer::markGuideFinished();
    settings.flush();
}

void atLoading() {
    Settings& settings = Settings::shared();
    raisePiggyBankToFloor(settings);
    if (settings.getInt64(kFirstInstallTimeKey) == 0) {
        handleFirstStart(settings);
    } else {
        handleLaterStart(settings);
    }
    if (settings.getBool(kNoLongerNewKey)) {
        settings.setBool(kPromotionsAllowedKey, true);
    }
    DataCenter::changeOldRespinToNewRespin();
    DataCenter::changeOldDoubleToNewDouble();
    PurchaseRoad::markBigSpender();
    settings.flush();
}

} // namespace StartupSettings

/*
 * Carries the game through launch, background and return. Launch sets up settings, files, platform
 * and tables in `prepare`, then starts the managers, loads the average bet and only then runs the
 * first scene. Going to the background pauses the sound and writes the state out, and coming back
 * resumes the sound and may lead to an ad. The average bet and its spin count make a round trip:
 * they are read from the settings store at launch and written under the same two keys on each
 * save.
 */
#include "app/AppDelegate.h"

#include "app/FactoryTables.h"
#include "app/PlatformCallbacks.h"
#include "app/StartupSettings.h"
#include "app/StorageNotice.h"
#include "engine/audio/Audio.h"
#include "engine/core/Notifications.h"
#include "engine/core/Registry.h"
#include "engine/io/Credentials.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "machine/screen/GameMainLayer.h"
#include "minigames/ActivityLayer.h"
#include "minigames/LottoManager.h"
#include "net/DataUploadAndDownload.h"
#include "net/PlayerReports.h"
#include "outcome/OddsManager.h"
#include "rewards/LevelUpDataManager.h"
#include "rewards/MultipFunctionRolutette.h"
#include "rewards/NewAdsControl.h"
#include "rewards/VideoReward.h"
#include "state/Config.h"
#include "state/DataCenter.h"
#include "state/SqliteDataCenter.h"
#include "state/UserDataCenter.h"
#include "store/SalesManager.h"
#include "tables/CsvUtil.h"
#include "tournaments/TaskDateManager.h"
#include "tournaments/TournamentManager.h"
#include "util/AppKeys.h"
#include "util/BaseUtil.h"
#include "util/GlobalSchedule.h"
#include "util/JniGameForAndroidNS.h"
#include "util/SafePath.h"
#include "util/SceneManage.h"
#include "util/SoundEffectControl.h"

namespace {

constexpr const char* kAverageBetKey = "last_xx_spin_average_bets";
constexpr const char* kAverageBetSpinsKey = "spin_times_4_average_bets";
constexpr int kFirstLevelWithReturnAds = 9;

/// The profile comes first, so that a download wins over the shipped copy.
void setSearchPaths(engine::Files& files) {
    files.addSearchPath(files.writablePath(), true);
    for (const char* folder : {"Csv", "LevelMachine", "Config", "Level", "Common"}) {
        files.addSearchPath(folder);
    }
}

void startManagers() {
    DataCenter& data = *DataCenter::SharedDataCenter();
    // The result is not used: the call is made only for its effect, as with
    // `LottoManager::getInstance` further down.
    Config::SharedConfig();
    DataUploadAndDownload::getInstance()->initSaveGameID();
    DataUploadAndDownload::getInstance()->dropPaidCode();
    VideoReward::payOwed();
    ActivityLayer::payOwedPrizes();
    MultipFunctionRolutette::payOwed();
    LevelUpDataManager::payOwed();
    TaskDateManager::getInstance()->initTaskData();
    LottoManager::getInstance();
    data.lobby.lobbyPromShiftPending = true;
    SalesManager::getInstance()->initEVNum();
    TournamentManager::instance()->onAppLoading();
    TournamentManager::instance()->countWinPaidAtLaunch();
    GlobalSchedule::start();
    TournamentManager::instance()->adjustNetWork();
}

// Needs the settings store that `prepare` opens, so it cannot run before that.
void loadAverageBet() {
    QuestFields& quest = DataCenter::SharedDataCenter()->quest;
    quest.averageBet = engine::Settings::shared().getInt64(kAverageBetKey);
    quest.averageBetSpins = engine::Settings::shared().getInt(kAverageBetSpinsKey);
}

void saveGame() {
    const DataCenter& data = *DataCenter::SharedDataCenter();
    data.saveTotalCoinNumToXml();
    data.saveTotalDiamondNumToXml();
    data.saveCurrLevelIdxToXml();
    data.saveCurrLevelExperToXml();
    data.saveTotalSpinNumToXml();
    OddsManager::getInstance()->saveOddsInfo();

    auto& settings = engine::Settings::shared();
    settings.setInt(kAverageBetSpinsKey, data.quest.averageBetSpins);
    settings.setInt64(kAverageBetKey, data.quest.averageBet);
    // The flush follows both `set` calls so that it includes them. It writes at once because the
    // system may kill an app in the background without another call. A failure is announced by a
    // message rather than returned.
    if (!settings.flushNow()) {
        engine::post(SqliteDataCenter::kMsgCannotSave);
    }
}

void offerReturnAd() {
    DataCenter& data = *DataCenter::SharedDataCenter();
    // The order of the two tests matters. Below the level limit the flag is not touched; from the
    // limit on, it is read and cleared together. At level index 8 a set flag stays set, while at 9
    // it suppresses one offer and the next return can bring an ad.
    if (data.getCurrLevelIdx() < kFirstLevelWithReturnAds ||
        std::exchange(data.ads.leftGameOnPurpose, false)) {
        return;
    }
    // The time of the ad that has just ended is noted before `atBreak` is called, so anything that
    // reads `lastAdTime` from there on sees the new value.
    if (JniGameForAndroidNS::getAdsShowOver()) {
        JniGameForAndroidNS::setAdsShowOverValue();
        data.ads.lastAdTime = DataCenter::getCurrSystemTime();
    }
    NewAdsControl::atBreak(ADS_TYPE::ADS_LOBBY_AD);
}

} // namespace

AppDelegate::AppDelegate(Platform& platform, LaunchOptions options)
    : m_platform(platform), m_options(std::move(options)) {}

AppDelegate::~AppDelegate() {
    // `find` gives null when this run has no database, and then there is nothing to close.
    if (auto* database = engine::Registry::find<SqliteDataCenter>()) {
        database->closeDB();
    }
}

void AppDelegate::prepare() {
    // The run's settings come first, so that whatever reads `AppSettings::current()` during the
    // steps below gets this run's servers and values.
    AppSettings::current() = m_options.settings;

    auto& files = engine::Files::shared();
    // The writable path must be set before `setSearchPaths`, which reads it, and before the two
    // stores are opened, since their file names are built on it.
    files.setWritablePath(m_options.profile);
    files.setResourceRoot(m_options.resources);
    setSearchPaths(files);
    engine::Settings::shared().open(files.writablePath() + SafePath::kSettingsFile);
    engine::Credentials::shared().open(files.writablePath() + SafePath::kCredentialsFile);

    JniGameForAndroidNS::setPlatform(m_platform);
    engine::Registry::emplace<PlatformCallbacks>(m_platform);
    engine::Registry::emplace<StorageNotice>();
    FactoryTables::fill(m_options.machine);
}

bool AppDelegate::onLaunch() {
    engine::director().setShowsStats(false);
    prepare();
    // Leftovers of broken-off unpacking go before any manager starts, so none of them meets a
    // half-filled folder.
    BaseUtil::removeUnfinishedUnpacks(engine::Files::shared().writablePath());
    startManagers();
    PlayerReports::reportLogin();
    StartupSettings::atLaunch();
    loadAverageBet();
    // Last, so that the first scene finds the managers started and the average bet loaded.
    SceneManage::RunWithScene();
    return true;
}

void AppDelegate::onBackground() {
    engine::Audio::shared().pauseMusic();
    engine::Audio::shared().pauseAllEffects();

    PlayerReports::reportRecordIfInconsistent("enterbackground");
    if (!UserDataCenter::ShareUserDataCenter()->checkUserInfo()) {
        engine::director().end();
    }
    // What a machine's feature booked beside the balance (a ladder's or a round's win in its tournament's
    // score) waits in the screen's statements for its next spin, which may never come.
    if (GameMainLayer* screen = GameMainLayer::Instance()) {
        screen->saveUpdateSqlToDB();
    }
    saveGame();

    // Only a departure by the home key counts as a logout; the game can reach the background in
    // other ways, and those are not reported here.
    if (JniGameForAndroidNS::getIsHomeKey()) {
        PlayerReports::reportLogout();
        JniGameForAndroidNS::setHomeKeyValue();
    }
}

void AppDelegate::onForeground() {
    // `onBackground` pauses music and effects without asking, so the player's two switches are
    // consulted here, each for its own kind of sound. A player with music off and effects on gets
    // only the effects back.
    if (!SoundEffectControl::isMusicOff()) {
        engine::Audio::shared().resumeMusic();
    }
    if (!SoundEffectControl::areEffectsOff()) {
        engine::Audio::shared().resumeAllEffects();
    }
    engine::post(kMsgUpdateWaitTime);
    offerReturnAd();
}

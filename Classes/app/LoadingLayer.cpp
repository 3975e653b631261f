/*
 * Polls for the control table and, if that asks for it, the version table, with a timer that
 * limits the wait. The polls and the timer end in `moveOnSoon`, unless an update prompt holds the
 * scene, and from there `goMapLayer` goes through the migration check or straight to the lobby. A
 * start with a machine key skips the polling and opens that machine. The reconnect dialog is a
 * separate route: a connectivity test or its time-out leads to `changeScene`, and `m_switching`
 * lets only the first result through.
 */
#include "app/LoadingLayer.h"

#include "app/AccountMigration.h"
#include "app/ConnectivityTest.h"
#include "app/LoadingSpinner.h"
#include "app/MachineLauncher.h"
#include "app/StartupSettings.h"
#include "dialogs/UpdateLayer.h"
#include "engine/core/MainQueue.h"
#include "engine/io/Json.h"
#include "engine/render/FrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/ShownPictures.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "state/DataCenter.h"
#include "tables/CsvUtil.h"
#include "util/BaseUtil.h"
#include "util/JniGameForAndroidNS.h"
#include "util/SceneManage.h"

namespace {

constexpr float kPollSeconds = 0.5f;
constexpr float kTimeOutSeconds = 5;
constexpr float kMoveOnDelay = 1.5f;
constexpr float kAfterConnectivityDelay = 0.5f;
constexpr float kLobbyFadeSeconds = 1;
constexpr int kReconnectZOrder = 2;
constexpr int kReconnectTag = 333;
constexpr const char* kEnteredLobbyToken = "s9t2ma";

/// For later screens. A pack may hold these frames as single pictures instead.
constexpr const char* kSheets[] = {"Orchard_bonuswin_num.plist",     "Orchard_vip_num.plist",
                                   "Orchard_facebook_btn.plist",     "Orchard_share_btn.plist",
                                   "Orchard_vip_levelup_font.plist", "Orchard_stor_vipfont.plist"};

} // namespace

engine::Scene* LoadingLayer::createScene(const std::string& startMachine) {
    return Scene::with(engine::create<LoadingLayer>(startMachine));
}

LoadingLayer* LoadingLayer::Instance() {
    const Scene* scene = engine::director().runningScene();
    // `createScene` wraps the layer in a plain scene, so it is looked for as the first child. Any
    // other scene on stage gives null.
    return scene ? scene->childAt<LoadingLayer>(0) : nullptr;
}

bool LoadingLayer::init() {
    setAnchor({0, 0});
    for (const char* sheet : kSheets) {
        engine::FrameCache::get().addSheetOptional(sheet);
    }
    // The artwork is optional: without its layout the scene still loads and moves on.
    if (Node* artwork = engine::loadLayout("Orchard_Loading")) {
        artwork->setPosition(engine::screenCenter());
        addChild(artwork);
    }
    addLoadingSpinner(*this);
    // The first frame of the game draws these: decoded side by side on the renderer's workers rather than
    // one after the other as each is first drawn.
    engine::preloadPicturesShown(*this);

    StartupSettings::atLoading();
    CsvUtil::sharedCsvUtil()->startPushControlCsv();
    if (m_startMachine.empty()) {
        schedule(&LoadingLayer::updateTime, kPollSeconds);
        schedule(&LoadingLayer::updateCvsControlDownOk, kPollSeconds);
    } else {
        // Put off until `init` has returned, because the layer is not on stage yet. The callback
        // holds a counted reference, so the layer still exists when the launcher calls back to go
        // to the lobby.
        after(0, [this] {
            MachineLauncher::open(m_startMachine, [self = engine::RefPtr(this)] { self->goToMainMenu(); });
        });
    }
    return true;
}

void LoadingLayer::onEnter() {
    // Reset on entry, so that a scene entered again accepts a new connectivity result. The
    // observers set here are dropped in `onExit`.
    m_switching = false;
    observe(ConnectivityTest::kMsgError, &LoadingLayer::loadNextSceneForConnectError);
    observe(ConnectivityTest::kMsgOk, &LoadingLayer::loadNextSceneForConnectOk);
    observe(UpdateLayer::kMsgCancelled, &LoadingLayer::cancelUpdate);
}

void LoadingLayer::onExit() {
    unobserveAll();
    // No later screen shows the backdrop and the rest of this one's own pictures, and a normal start comes
    // to the lobby without the transition's purge: they are let go of as soon as this scene has gone,
    // rather than when the renderer finds them long undrawn. What the lobby holds or keeps ready stays.
    // The scene goes with the frame that takes it off the stage.
    engine::MainQueue::get().post(
        [pictures = engine::picturesShown(*this)] { engine::TextureCache::get().removeUnused(pictures); });
}

void LoadingLayer::updateTime(float elapsed) {
    // With a poll every half second, the limit of 5 is reached at about the tenth call.
    // `moveOnSoon` adds its own 1.5 seconds, so a silent network costs about 6.5 seconds.
    m_waited += elapsed;
    if (m_waited >= kTimeOutSeconds) {
        moveOnSoon();
    }
}

void LoadingLayer::updateCvsControlDownOk() {
    // Reads and clears the flag in one step, so one arrival of the table is handled once.
    if (!std::exchange(DataCenter::SharedDataCenter()->control.controlTableReady, false)) {
        return;
    }
    unschedule(&LoadingLayer::updateCvsControlDownOk);
    if (CsvUtil::sharedCsvUtil()->getControlInfo().isStageOn(ControlStage::Version)) {
        // The version table gets a full wait of its own, as `updateTime` is still running. If the
        // control table came after 4 seconds, the limit falls at about 9 seconds from the start.
        m_waited = 0;
        schedule(&LoadingLayer::updateCvsVersionDownOk, kPollSeconds);
    } else {
        moveOnSoon();
    }
}

void LoadingLayer::updateCvsVersionDownOk() {
    if (!std::exchange(DataCenter::SharedDataCenter()->control.versionTableReady, false)) {
        return;
    }
    unschedule(&LoadingLayer::updateCvsVersionDownOk);
    // The clock stops as well, because a prompt waits for the player without a limit. When no
    // prompt is shown, `moveOnSoon` takes over at once.
    unschedule(&LoadingLayer::updateTime);
    if (!showUpdatePrompt()) {
        moveOnSoon();
    }
}

bool LoadingLayer::showUpdatePrompt() {
    const DownLoadVersionCsvInfo& table = CsvUtil::sharedCsvUtil()->getDownloadVersionInfo();
    // A table that is too short for the row counts as switched off, so an empty table never brings
    // up a prompt.
    const auto isOn = [&](size_t row) {
        return row < table.updateFlags.size() && table.updateFlags[row] == 1;
    };
    // A forced row that is switched on hides the normal one, even when the app is new enough for it.
    const bool forced = isOn(table.kForced);
    const size_t row = forced ? table.kForced : table.kNormal;
    // A prompt needs a version in the table that is newer than the installed one. Installed 1.4.0
    // against 1.5.0 gives a negative result and goes on; equal versions give 0 and show nothing.
    if (!isOn(row) || row >= table.versionTexts.size() ||
        BaseUtil::compareStringVersion(JniGameForAndroidNS::getVersionName(), table.versionTexts[row]) >= 0) {
        return false;
    }
    UpdateLayer* prompt = UpdateLayer::create();
    if (!prompt) {
        // True keeps the caller from moving on. If the prompt cannot be made, a forced update
        // therefore still holds the game here, while a normal one lets it start.
        return forced;
    }
    addChild(prompt);
    if (forced) {
        prompt->showForceUpdateUI();
    } else {
        prompt->showNormalUpdateUI();
    }
    return true;
}

// The tables, the time limit and a cancelled prompt all come here. Every poll is stopped, so none
// of them can start the move again while it is pending.
void LoadingLayer::moveOnSoon() {
    unschedule(&LoadingLayer::updateTime);
    unschedule(&LoadingLayer::updateCvsControlDownOk);
    unschedule(&LoadingLayer::updateCvsVersionDownOk);
    // A pending one-shot would keep its first time.
    unschedule(&LoadingLayer::goMapLayer);
    scheduleOnce(&LoadingLayer::goMapLayer, kMoveOnDelay);
}

void LoadingLayer::goMapLayer() {
    // Both ids are still Loading only when no other scene has been shown in this run. A later
    // visit to this scene skips the migration check.
    const bool isStartOfRun = SceneManage::GetSceneIdCurr() == eSceneId::Loading &&
                              SceneManage::GetSceneIdOld() == eSceneId::Loading;
    if (!isStartOfRun) {
        goToMainMenu();
    } else if (!std::exchange(m_requestSent, true)) {
        add<AccountMigration>([this] { goToMainMenu(); })->sendMigrationCheckMessage();
    }
}

void LoadingLayer::goToMainMenu() {
    JniGameForAndroidNS::showIOS14IDFASystemBox();
    DataCenter& data = *DataCenter::SharedDataCenter();
    data.control.loadingNetConnected = false;
    data.setMapLayerType(0);
    SceneManage::SWitchToScene(eSceneId::Lobby, eAnimationType::Fade, kLobbyFadeSeconds);
    JniGameForAndroidNS::jniAdjustEventTrack(
        kEnteredLobbyToken, engine::Json::object({{"udid", JniGameForAndroidNS::getDeviceUuid()}}).dump());
}

void LoadingLayer::showDialog() {
    auto* background = engine::create<engine::Sprite>("reconnect_bg.png");
    background->setPosition(engine::screenCenter());
    // The tag is how `reconnect` finds the dialog again to remove it.
    addChild(background, kReconnectZOrder, kReconnectTag);

    auto* button = engine::create<engine::MenuItem>("btn_reconn.png", "btn_reconns.png");
    button->setName("reconnect");
    button->onPress(this, &LoadingLayer::reconnect);
    auto* menu = engine::Menu::with({button});
    menu->setPosition(background->width() / 2, button->height() / 4);
    background->addChild(menu);
}

void LoadingLayer::reconnect() {
    removeChildByTag(kReconnectTag);
    threadStart();
}

void LoadingLayer::threadStart() {
    ConnectivityTest::start();
    // The fallback for a test that takes too long. The worker limits only its connection attempt,
    // and looking up the host name comes on top, so this timer can fire before the result arrives.
    scheduleOnce(&LoadingLayer::loadNextSceneForTimeOut, kTimeOutSeconds);
}

void LoadingLayer::onConnectivityResult(bool connected) {
    // The result and the time-out may both arrive, in either order. The first one sets the flag
    // and decides; a late "ok" after the time-out changes neither the stored state nor the pending
    // move.
    if (!std::exchange(m_switching, true)) {
        DataCenter::SharedDataCenter()->control.loadingNetConnected = connected;
        scheduleOnce(&LoadingLayer::changeScene, kAfterConnectivityDelay);
    }
}

// Reached after a good result and a bad one alike; the difference is kept only in
// `loadingNetConnected`. Unlike `goToMainMenu`, it goes to the lobby through the transition.
void LoadingLayer::changeScene() {
    JniGameForAndroidNS::initParseUser();
    DataCenter::SharedDataCenter()->setMapLayerType(0);
    SceneManage::switchThroughTransition(eSceneId::Lobby);
}

#include "lobby/MainMenuSceneFixLayer.h"

#include "dialogs/CoverLayer.h"
#include "dialogs/QuitGameLayer.h"
#include "dialogs/SwallowTouchLayer.h"
#include "engine/core/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "lobby/LobbyServices.h"
#include "tournaments/TaskLayer.h"

namespace {

constexpr const char* kIdleTimeline = "defaultRun2";
constexpr int kQuitZ = 100010;
enum HourlySpriteTag { kCollectBonus = 100, kQuestionnaire = 101 };

} // namespace

MainMenuSceneFixLayer* MainMenuSceneFixLayer::Instance() {
    return lobby::onStage<MainMenuSceneFixLayer>();
}

bool MainMenuSceneFixLayer::init() {
    setBackKeyEnabled(true);
    lobby::gameState().setSceneType(SCENE_TYPE::Lobby);
    lobby::gameState().setIsBackToMap(false);
    return true;
}

void MainMenuSceneFixLayer::bind(engine::LayoutBinder& layout) {
    Members& m = m_members;
    layout.member("bottom_node", m.bottom);
    layout.member("node_up_left", m.upLeft);
    layout.member("node_down_right", m.downRight);
    layout.member("node_down_left", m.downLeft);
    layout.member("node_coin_move", m.coinMove);
    layout.member("limit_sale_time", m.limitSaleTime);
    layout.optionalMember("sale_time_lab", m.saleTimeLabel);
    layout.optionalMember("sale_time_bg", m.saleTimeBackground);
    layout.member("m_menuBtnFb", m.fbButton);
    layout.member("m_queCoin", m.queCoin);
    layout.member("m_queDiamond", m.queDiamond);
    layout.member("spr_redNode", m.videoRedDot);
    layout.member("reward_video", m.rewardVideo);
    layout.member("spr_hourBonus", m.hourBonusSprite);
    layout.member("menu_excite", m.excite);
    layout.member("excite_red", m.exciteRedDot);
    layout.member("buy", m.buy);
    layout.member("spr_tourReward", m.tourReward);
    layout.member("menu_piggybank", m.piggyButton);
    layout.member("btn_task", m.taskButton);
    layout.member("btn_tournaments", m.tournamentButton);
    layout.member("inbox_item", m.inboxButton);
    layout.member("table_bg", m.tableBackground);
    layout.member("vip_btn_pos", m.vipPlace);
    layout.member("bonus_wheel", m.bonusWheel);
    layout.member("new_review", m.newReview);
    layout.member("node_newreview", m.newReviewHolder);
    layout.optionalMember("label_inbox_num", m.inboxCount);
    layout.member("sprite_inbox_tip", m.inboxTip);
    layout.member("label_lotto_num", m.lottoCount);
    layout.member("sprite_lotto_tip", m.lottoTip);
    layout.member("lotto_time", m.lottoTime);
    layout.member("lotto_title", m.lottoTitle);
    layout.member("node_hourBonus", m.hourBonusHolder);
    layout.member("node_option", m.option);
    layout.member("node_piggyeffect", m.piggyEffect);
    layout.member("lab_comingsoon", m.comingSoonLabel);
    layout.member("item_comingsoon", m.comingSoonButton);
    layout.member("lab_fb_status", m.fbStatus);
    layout.member("gifticon", m.gift);
    layout.member("node_rewardeffect", m.rewardEffect);
    layout.member("reward_videoCoinLabel", m.videoCoinLabel);
    m_balance.bind(layout);

    layout.callback("button", this, &MainMenuSceneFixLayer::buttonClicked);
    layout.callback("pressNext", this, &MainMenuSceneFixLayer::removeSwallowLayer);
    layout.callback("pressTry", [] {});
}

void MainMenuSceneFixLayer::onNodeLoaded() {
    m_balance.initTopUI();
    initBtnPosition();
    m_balance.initMainMenuLayer();
    showIf(m_members.limitSaleTime, false);
    showIf(m_members.saleTimeBackground, false);
    playTimeline(kIdleTimeline);
    if (m_members.option) {
        m_members.option->setZOrder(1);
    }
}

void MainMenuSceneFixLayer::initBtnPosition() {
    lobby::fitToWindow(m_members.bottom);
    lobby::fitToWindow(m_members.upLeft);
    lobby::fitToWindow(m_members.downLeft);
    lobby::fitToWindow(m_members.downRight);
}

void MainMenuSceneFixLayer::reloadDate() {
    m_balance.initTopUI();
    initBtnPosition();
    m_balance.initMainMenuLayer();
}

void MainMenuSceneFixLayer::onEnter() {
    lobby::onStage<MainMenuSceneFixLayer>() = this;
    m_buttons.enter();
    enableTouches(lobby::kTouchPriority, false);
    m_balance.enter();
    observe(LobbyMessage::kReloadBars, &MainMenuSceneFixLayer::reloadDate);
}

void MainMenuSceneFixLayer::onExit() {
    lobby::leaveStage(this);
    unobserveAll();
    unscheduleAll();
}

bool MainMenuSceneFixLayer::onTouchBegan(const engine::Touch& touch) {
    lobby::addFingerTrail(*this, touch);
    return true;
}

void MainMenuSceneFixLayer::onTouchMoved(const engine::Touch& touch) {
    lobby::addFingerTrail(*this, touch);
}

void MainMenuSceneFixLayer::onTouchEnded(const engine::Touch& touch) {
    if (lobby::isTap(touch) && lobby::isTouched(m_members.hourBonusSprite, touch)) {
        bottomSpriteClick(m_members.hourBonusSprite->tag());
    }
}

void MainMenuSceneFixLayer::bottomSpriteClick(int tag) {
    engine::log::debug("the bottom bar's sprite {} was tapped", tag);
    playClickSound();
    if (tag == kCollectBonus) {
        // TODO(lobby): the hourly bonus.
    } else if (tag == kQuestionnaire) {
        // TODO(lobby): the questionnaire.
    }
}

void MainMenuSceneFixLayer::onBackKey() {
    if (child(kQuitTag)) {
        return;
    }
    // During the new-player guide the key does nothing.
    const bool isGuiding = parent() && !parent()->childrenOf<CoverLayer>().empty();
    if (lobby::isGuideFinished() || !isGuiding) {
        QuitGameLayer::open(this, kQuitTag)->setZOrder(kQuitZ);
    }
}

void MainMenuSceneFixLayer::addSwallowLayer() {
    if (!child(kSwallowTag)) {
        addChild(engine::create<SwallowTouchLayer>(), 0, kSwallowTag);
    }
}

void MainMenuSceneFixLayer::removeSwallowLayer() {
    removeChildByTag(kSwallowTag);
    playTimeline(kIdleTimeline);
}

void MainMenuSceneFixLayer::addTaskTable() {
    TaskLayer::open(this);
}

/*
 * Builds the quest map scene from a layout, fills its labels from the quest data and puts the
 * scrolling map behind them. bind has to run before onNodeLoaded, which writes straight into the
 * bound nodes and adds the map, so all of it stands before the scene enters. Entering starts what
 * runs over time: the music, the countdown, the bar, the sale button and the observed messages,
 * which leaving drops again. Presses arrive through one callback and are told apart by the
 * button's tag.
 */
#include "quests/QuestMapUI.h"

#include "dialogs/CustomScrollViewLayer.h"
#include "dialogs/OptionSettingLayer.h"
#include "dialogs/OptionsLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "lobby/LobbyMessages.h"
#include "quests/QuestDataManager.h"
#include "quests/QuestLottoPopups.h"
#include "quests/QuestMapLayer.h"
#include "state/Config.h"
#include "state/DataCenter.h"
#include "store/CoinStoreLayer.h"
#include "store/PiggyBank.h"
#include "store/SaleLayer.h"
#include "store/SalesManager.h"
#include "store/StoreMessages.h"
#include "util/CountedWord.h"
#include "util/SceneManage.h"
#include "util/SoundEffectControl.h"
#include "util/StringUtil.h"

namespace {

// A window of this shape, about 1.78 to 1, has a fit of exactly 1.
constexpr float kDesignRatio = 1370.0f / 768.0f;
// The lottery and the final reward shrink by this much less than the top bar does.
constexpr float kRoomyFit = 0.1f;
constexpr float kLastDayScale = 0.6f;
// A longer time text is taken for a clock such as "00:00:00", which has eight characters, and not
// for a count of days.
constexpr std::size_t kLongestDayCount = 5;
constexpr float kClipMargin = 50;
constexpr float kClipHeight = 600;
constexpr float kTaskTipDelay = 1;
constexpr const char* kMusic = "first_quest_bgm.mp3";

QuestDataManager& quest() {
    return *QuestDataManager::getInstance();
}

// Below 1 the window is narrower in shape than the design: 1024 by 768 gives 1.333 / 1.784, about
// 0.75.
float screenFit() {
    const engine::Size window = engine::director().visibleSize();
    return window.width / window.height / kDesignRatio;
}

} // namespace

// Where the layout does not load, the scene comes back empty, not null.
engine::Scene* QuestMapUI::createScene() {
    engine::Scene* scene = engine::create<engine::Scene>();
    if (QuestMapUI* overlay = createQuestMapUI()) {
        overlay->setAnchor({0, 0});
        scene->addChild(overlay);
    }
    return scene;
}

QuestMapUI* QuestMapUI::createQuestMapUI() {
    return engine::loadLayoutAs<QuestMapUI>("QuestMapUI", "Orchard_Quest_Map_UI");
}

void QuestMapUI::bind(engine::LayoutBinder& layout) {
    m_bar.bind(layout);
    m_sale.bind(layout, static_cast<int>(Button::Sale), "node_up");
    layout.optionalMember("labCoin", m_reward);
    layout.optionalMember("labDays", m_days);
    layout.optionalMember("labDaysWord", m_daysWord);
    layout.member("labTime", m_time);
    layout.member("labUnit", m_unit);
    layout.optionalMember("labPool", m_pool);
    layout.member("node_up", m_top);
    layout.member("node_option", m_options);
    layout.optionalMember("node_reward_coin", m_finalReward);
    layout.optionalMember("node_lotto", m_lottery);
    layout.callback("clickBtn", this, &QuestMapUI::onPress);
}

void QuestMapUI::onNodeLoaded() {
    quest().setIsQuestScene(true);
    DataCenter::SharedDataCenter()->setSceneType(SCENE_TYPE::QuestMap);
    // The scene change draws the map before it enters: the bar shows the player's figures from the start.
    m_bar.initTopUI();
    m_bar.initMainMenuLayer();
    // Wider windows keep the layout's scale. At a fit of 0.75 the top bar goes to 0.75 and the two
    // groups to 0.85; at 0.95 the groups stop at 1.
    if (const float fit = screenFit(); fit < 1) {
        m_top->setScale(fit);
        for (engine::Node* group : {m_lottery.get(), m_finalReward.get()}) {
            // Both groups are optional in the layout, so either may be null here.
            if (group) {
                group->setScale(std::min(fit + kRoomyFit, 1.0f));
            }
        }
    }
    const auto showPool = [this] {
        if (m_pool) {
            m_pool->setMaxWidth(kWidestPool);
            m_pool->setText(DataCenter::changeNumToString(quest().getLottoPool()));
        }
    };
    showPool();
    const std::vector<Quest_Info>& levels = quest().getQuestInfo();
    // The layout decides which prize is told: one with "labCoin" shows the last level's reward,
    // one without it the lottery's pool and draw day.
    if (m_reward) {
        // An empty quest shows 0, since back() must not be called on an empty vector.
        const std::int64_t finalReward = levels.empty() ? 0 : levels.back().reward;
        m_reward->setText(DataCenter::changeNumToString(finalReward) + " COINS");
    } else {
        showPool();
        const std::string days = quest().getLottoRewardDays();
        if (m_days) {
            m_days->setText(days);
        }
        if (m_daysWord) {
            m_daysWord->setText(std::string(countedWord(StringUtil::toInt(days), "DAY", "DAYS")));
        }
    }
    // Fills the time at once; the timer that onEnter starts would leave the layout's own text
    // standing until its first tick.
    updateTime();
    addMap();
}

/// The map, its trail and its tiles are built with the scene, so that they are there as the scene change
/// fades it in, and their pictures are decoded meanwhile; what they do on entering still waits for the entry.
void QuestMapUI::addMap() {
    // The map and its tiles come in the quest's archive.
    EventGate::offerFolder(quest().getQuestFolderName());
    // Without a map the scene still works: the bar and its buttons do not depend on it.
    if (QuestMapLayer* map = QuestMapLayer::create(this)) {
        const engine::Size window = engine::director().visibleSize();
        map->setAnchor({0, 0});
        // The map comes made with its x on the current level; only its height is placed here.
        map->setY(0);
        CustomScrollViewLayer* scroll = CustomScrollViewLayer::create(map->size());
        scroll->setContainer(map);
        scroll->setScrollLayerWidth(map->width());
        scroll->setViewSize(window);
        // In a window 1370 wide the view starts at 50 and is 1270 wide, so it ends 50 before the
        // right edge.
        scroll->setScrollViewRect(kClipMargin, kClipMargin, window.width - 2 * kClipMargin, kClipHeight);
        // The view stops short of the window's right edge; the map scrolls that much further, so that its end
        // and the grand prize there come into view whole.
        scroll->setRightMargin(kClipMargin);
        scroll->setOverscroll(false);
        // The order below zero keeps the map behind the bar and the buttons.
        addChild(scroll, -1);
    }
}

void QuestMapUI::onEnter() {
    engine::Layer::onEnter();
    sound().playBackgroudMusic(kMusic);
    schedule(&QuestMapUI::updateTime, 1);
    m_bar.enter();
    m_sale.enter();
    // Shown once shortly after each entry, for a task completed before the map was there to hear
    // of it; the message below covers those completed while it is open.
    scheduleOnce(&QuestMapUI::showTaskCompleted, kTaskTipDelay);
    observe(LobbyMessage::kTaskCompleted, &QuestMapUI::showTaskCompleted);
    observe(OptionsLayer::kMsgOpenSettings, &QuestMapUI::addOptionSettingLayer);
    observe(StoreMessage::kShowNextSale, &QuestMapUI::popupSaleLayer);
}

void QuestMapUI::onExit() {
    // Pairs with the observe calls in onEnter, so that entering again does not leave a message
    // observed twice.
    unobserveAll();
    engine::Layer::onExit();
}

void QuestMapUI::remove() {
    removeAllChildren();
    removeFromParent();
}

// The text is either a count of days or a clock. "12" has two characters and stands at full size
// beside "Days Left"; "23:59:59" is over the limit, so it hides the unit and is drawn at 0.6.
void QuestMapUI::updateTime() {
    const std::string text = quest().getLeftTime();
    if (text.size() > kLongestDayCount) {
        m_unit->setVisible(false);
        m_time->setScale(kLastDayScale);
    } else {
        m_unit->setVisible(true);
        m_time->setScale(1);
        m_unit->setText(text == "1" ? "Day Left" : "Days Left");
    }
    // A finished clock needs no more ticks. If the quest is already over at loading, onEnter still
    // starts the timer, and its first tick ends it here.
    if (text == "00:00:00") {
        unschedule(&QuestMapUI::updateTime);
    }
    m_time->setText(text);
}

// The enum's values must match the tags in the layout. A tag outside them makes the click sound
// and does nothing else.
void QuestMapUI::onPress(engine::Node* button) {
    playClickSound();
    switch (static_cast<Button>(button->tag())) {
    case Button::Sale:
        m_sale.press();
        break;
    case Button::CoinStore:
        DataCenter::SharedDataCenter()->purchase.buyGoodsType = 0;
        CoinStoreLayer::openOn(Currency::Coins, this);
        break;
    case Button::Back:
        Config::SharedConfig()->setCurrGoScreen(TAG_SCREEN_TYPE::Lobby);
        // Clears the flag that onNodeLoaded sets. In this class only the way back to the lobby
        // does so; the dialogs opened from here leave it set.
        quest().setIsQuestScene(false);
        SceneManage::switchThroughTransition(eSceneId::Lobby);
        break;
    case Button::Options:
        OptionsLayer::open(m_options);
        break;
    case Button::PiggyBank:
        PiggyBank::open(this);
        break;
    case Button::Lottery:
        QuestLottoLayer::open(this);
        break;
    }
}

// Reached through the options menu's message and not through a button's tag, so the settings open
// on this layer and not on the options node.
void QuestMapUI::addOptionSettingLayer() {
    OptionSettingLayer::open(this);
}

void QuestMapUI::popupSaleLayer() {
    // The sale is checked when the message arrives, as the message alone does not say that there
    // is one to show.
    if (SalesManager::getInstance()->haveSale()) {
        SaleLayer::open(this);
    }
}

/*
 * Leads the player from the lobby or the quest's advertisement to the quest map, stopping on the
 * way for an app update or a difficulty choice where one is needed. The popups keep no quest state
 * of their own: they ask QuestDataManager when they load or are pressed, and a chosen difficulty
 * is written back to it before the map opens. Taps on buttons arrive through one layout callback
 * per popup, which tells the buttons apart by their tags.
 */
#include "quests/QuestEntryPopups.h"

#include "engine/core/Notifications.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "quests/QuestDataManager.h"
#include "quests/QuestLottoPopups.h"
#include "state/Config.h"
#include "state/DataCenter.h"
#include "store/StoreMessages.h"
#include "util/CountedWord.h"
#include "util/JniGameForAndroidNS.h"
#include "util/SceneManage.h"
#include "util/SoundEffectControl.h"

namespace {

constexpr float kTabletWidth = 1136;
constexpr const char* kOver = "00:00:00";

QuestDataManager& quest() {
    return *QuestDataManager::getInstance();
}

} // namespace

namespace QuestEntry {

void goToMap() {
    SceneManage::switchThroughTransition(eSceneId::QuestMap);
}

// The version test comes before the difficulty test, so an outdated app gets the update prompt
// here even when a difficulty is still to be chosen.
void enterFromLobby(engine::Node* popupParent) {
    if (!quest().getHaveQuestActivity()) {
        return;
    }
    if (quest().getQuestStatus() == EventStatus::NeedsNewerApp) {
        QuestUpdateLayer::open(popupParent);
    } else if (quest().chooseDifficulty()) {
        QuestChooseLayer::open(popupParent);
    } else {
        goToMap();
    }
}

} // namespace QuestEntry

// ---- The entrance.

QuestEntrance* QuestEntrance::create(engine::Node* opener) {
    // Only the width decides: a window 1024 wide loads the tablet layout, while one of exactly
    // 1136 or more loads the ordinary one.
    const bool isTablet = engine::director().visibleSize().width < kTabletWidth;
    return createFrom(isTablet ? kTabletFile : kLayout.file, opener);
}

void QuestEntrance::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu_close", m_close);
    bindControl(layout, "menu_in", m_play);
    layout.member("labTime", m_time);
    layout.callback("clickBtn", this, &QuestEntrance::onPress);
}

void QuestEntrance::onNodeLoaded() {
    updateTime();
}

void QuestEntrance::onEnter() {
    CustomerLayer::onEnter();
    schedule(&QuestEntrance::updateTime, 1);
}

void QuestEntrance::updateTime() {
    constexpr std::size_t kLongestDayCount = 4;
    std::string text = quest().getLeftTime();
    // The finished countdown stops the timer but is still written to the label below, so the popup
    // ends on 00:00:00.
    if (text == kOver) {
        unschedule(&QuestEntrance::updateTime);
    }
    // The length of the text tells days from a clock: "1" becomes "1 Day Left" and "12" becomes
    // "12 Days Left", while the eight characters of "05:10:22" stay as they are.
    if (text.size() <= kLongestDayCount) {
        text += text == "1" ? " Day Left" : " Days Left";
    }
    if (m_time) {
        m_time->setText(text);
    }
}

void QuestEntrance::onPress(engine::Node* button) {
    constexpr int kPlay = 1;
    constexpr int kClose = 2;
    playClickSound();
    if (button->tag() == kPlay) {
        if (quest().chooseDifficulty()) {
            QuestChooseLayer::open(parent());
        } else if (quest().getHaveQuestActivity()) {
            QuestEntry::goToMap();
        } else {
            remove();
        }
    } else if (button->tag() == kClose) {
        remove();
    }
}

void QuestEntrance::remove() {
    // The flag is cleared before the message goes out, so a second call does not ask for the next
    // sale again. An entrance that was not shown automatically posts nothing.
    if (quest().getIsAutoShow()) {
        quest().setIsAutoShow(false);
        engine::post(StoreMessage::kShowNextSale);
    }
    CustomerLayer::remove();
}

// ---- The difficulty choice.

void QuestChooseLayer::bind(engine::LayoutBinder& layout) {
    layout.members("lab_price_{}", m_prices);
    layout.members("touch_node_{}", m_touchAreas);
    layout.members("labCard_{}", m_tickets);
    layout.optionalMembers("labCardWord_{}", m_ticketWords);
    bindControl(layout, "menu_close", m_close);
    layout.optionalMember("menu_help", m_help);
    addControl(m_help.get());
    layout.callback("clickBtn", this, &QuestChooseLayer::onPress);
}

void QuestChooseLayer::onNodeLoaded() {
    fitNarrowScreen(kRoomyFit);
    const std::vector<std::int64_t> prizes = quest().getRewardCoin();
    // The shorter list ends the loop: two prizes fill rows 0 and 1 and leave the third as the
    // layout drew it, and a fourth prize would be ignored.
    for (std::size_t index = 0; index < prizes.size() && index < kDifficulties.size(); ++index) {
        if (m_prices[index]) {
            m_prices[index]->setText("Prize:" +
                                     DataCenter::SharedDataCenter()->getStarLevelCoin(prizes[index], 0));
        }
        const int tickets = quest().getLottoTicketsNum(kDifficulties[index]);
        if (m_tickets[index]) {
            m_tickets[index]->setText(DataCenter::changeNumToString(tickets));
        }
        if (m_ticketWords[index]) {
            m_ticketWords[index]->setText(std::string(countedWord(tickets, "TICKET", "TICKETS")));
        }
    }
}

bool QuestChooseLayer::onTouchBegan(const engine::Touch& touch) {
    for (std::size_t index = 0; index < kDifficulties.size(); ++index) {
        if (!isContainsTouchPoint(m_touchAreas[index].get(), touch)) {
            continue;
        }
        // The difficulty is stored before the scene change, so it is in place when the map reads
        // the quest. If no quest is active by then, the choice only closes the popup.
        quest().setDifficulty(kDifficulties[index]);
        if (quest().getHaveQuestActivity()) {
            QuestEntry::goToMap();
        } else {
            remove();
        }
        break;
    }
    // The touch is claimed even when it misses all three areas.
    return true;
}

void QuestChooseLayer::onPress(engine::Node* button) {
    constexpr int kClose = 0;
    constexpr int kLotteryHelp = 1;
    playClickSound();
    if (button->tag() == kClose) {
        // When the popup was opened for the quest scene, closing it means going back to the lobby,
        // so the flag and the current screen are reset before the switch.
        if (quest().getIsQuestScene()) {
            quest().setIsQuestScene(false);
            Config::SharedConfig()->setCurrGoScreen(TAG_SCREEN_TYPE::Lobby);
            SceneManage::switchThroughTransition(eSceneId::Lobby);
        }
        remove();
    } else if (button->tag() == kLotteryHelp) {
        QuestLottoDescription::open(parent());
    }
}

// ---- The update prompt.

void QuestUpdateLayer::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu", m_menu);
    layout.callback("clickBtn", this, &QuestUpdateLayer::onPress);
}

void QuestUpdateLayer::onPress(engine::Node* button) {
    constexpr int kLater = 0;
    constexpr int kUpdate = 1;
    playClickSound();
    if (button->tag() == kUpdate) {
        JniGameForAndroidNS::rateUsForSetting();
    } else if (button->tag() == kLater) {
        remove();
    }
}

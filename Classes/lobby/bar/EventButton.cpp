/*
 * Runs the lobby's one event button, which quests, the collect event and the snake ladder share.
 * build gives it the face and countdown of a running quest or collect event, and a countdown that
 * ends turns it back to "COMING SOON" and stops its timer. enter listens for requests to open an
 * event and, when the snake ladder is open, hides the button and puts the ladder's own entrance in
 * its place. Presses and notifications end in the same add...Entrance methods.
 */
#include "lobby/bar/EventButton.h"

#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "lobby/LobbyServices.h"
#include "lobby/MainMenuSceneFixLayer.h"
#include "net/UserBehaviorAnalyze.h"
#include "quests/CollectActivityDataManager.h"
#include "quests/CollectActivityUpdateLayer.h"
#include "quests/QuestDataManager.h"
#include "quests/QuestEntryPopups.h"
#include "snakeladder/SnakeLadderEntrance.h"
#include "snakeladder/SnakeLadderEvent.h"
#include "util/BaseUtil.h"

namespace {

constexpr const char* kOver = "00:00:00";
// Tells a count of days from a clock by length alone: "12" is days, while "05:12:33" has eight
// characters.
constexpr std::size_t kLongestDayCount = 4;
// An anchor below 0.5 lifts the picture: one 100 high has its centre 15 above the button's
// position.
constexpr float kEventFaceAnchor = 0.35f;
constexpr const char* kNoEventName = "EVENTS";

QuestDataManager& quests() {
    return *QuestDataManager::getInstance();
}

CollectActivityDataManager& collecting() {
    return *CollectActivityDataManager::getInstance();
}

} // namespace

void EventButton::build() {
    if (quests().getHaveQuestActivity()) {
        setFace("Orchard_map_btn_Quest_up.png", "Orchard_map_btn_Quest_down.png", kEventFaceAnchor, "QUESTS");
        // Called once directly, so that the label has its text before the timer's first tick.
        showQuestTimeLeft();
        m_lobby.schedule(this, &EventButton::showQuestTimeLeft, 1);
    }
    if (collecting().getHaveCollectActivity()) {
        setFace("Orchard_map_btn_CollectActvity_up.png", "Orchard_map_btn_CollectActvity_down.png",
                kEventFaceAnchor, "COLLECT");
        showCollectActivityTimeLeft();
        m_lobby.schedule(this, &EventButton::showCollectActivityTimeLeft, 1);
    }
}

void EventButton::enter() {
    m_lobby.observe(LobbyMessage::kOpenQuest, this, &EventButton::addQuestEntrance);
    m_lobby.observe(LobbyMessage::kOpenSnakeLadder, this, &EventButton::addSnakeEntrance);
    m_lobby.observe(LobbyMessage::kOpenCollectEvent, this, &EventButton::addCollectEntrance);
    m_lobby.observe(LobbyMessage::kShowEventButton, this, &EventButton::showComingSoon);
    if (snakeLadderIsOpen(true)) {
        const auto& m = m_lobby.members();
        showIf(m.comingSoonLabel, false);
        showIf(m.eventName, false);
        showIf(m.comingSoonButton, false);
        // The entrance takes its place from the button, so without a button none is made.
        if (m.comingSoonButton) {
            placeEntrance(addSnakeLadderEnterLevelListNode(&m_lobby, {}));
        }
    }
}

// Keeps the entrance over the button after the bar has moved or been scaled; without an entrance
// there is nothing to do.
void EventButton::followButton() {
    if (m_entrance) {
        placeEntrance(m_entrance.get());
    }
}

void EventButton::placeEntrance(engine::Node* entrance) {
    const auto& m = m_lobby.members();
    m_entrance = entrance;
    if (entrance && m.comingSoonButton) {
        // The button sits inside a bar and the entrance is placed in the lobby's space, so the
        // position goes through world coordinates.
        entrance->setPosition(m_lobby.toLocal(m.comingSoonButton->worldPosition()));
        // It shrinks with the bar on a narrow window, as the button whose place it takes.
        entrance->setScale(m.downRight ? m.downRight->scale() : 1);
    }
}

void EventButton::setFace(const char* up, const char* down, float anchorY, const char* name) {
    // The time left stands over the button; beneath it, as under the bar's other buttons, is its name.
    setLabel(m_lobby.members().eventName, name);
    if (engine::MenuItem* button = m_lobby.members().comingSoonButton) {
        button->setPicture(up);
        button->setPressedPicture(down);
        button->setAnchor({0.5f, anchorY});
    }
}

// Returns false once the time is over, which tells the caller to stop its timer. "1" reads "1 Day
// Left", "3" reads "3 Days Left", and a clock is shown as it comes.
bool EventButton::showTimeLeft(const std::string& left) {
    std::string text = left;
    if (text.size() <= kLongestDayCount) {
        text += text == "1" ? " Day Left" : " Days Left";
    }
    setLabel(m_lobby.members().comingSoonLabel, text);
    if (left != kOver) {
        return true;
    }
    setFace("Orchard_map_btn_comingsoon.png", "Orchard_map_btn_comingsoon.png", 0.5f, kNoEventName);
    setLabel(m_lobby.members().comingSoonLabel, "COMING SOON");
    return false;
}

void EventButton::showQuestTimeLeft() {
    if (!showTimeLeft(quests().getLeftTime())) {
        m_lobby.unschedule(this, &EventButton::showQuestTimeLeft);
    }
}

void EventButton::showCollectActivityTimeLeft() {
    if (!showTimeLeft(collecting().getLeftTime())) {
        m_lobby.unschedule(this, &EventButton::showCollectActivityTimeLeft);
    }
}

// Brings back the three nodes that enter hid for the snake ladder.
void EventButton::showComingSoon() {
    showIf(m_lobby.members().comingSoonLabel, true);
    showIf(m_lobby.members().eventName, true);
    showIf(m_lobby.members().comingSoonButton, true);
}

// With neither event running the press does nothing, not even a click sound.
void EventButton::press() {
    // The button shows the collect event when both run, yet the quest comes first.
    if (quests().getHaveQuestActivity()) {
        playClickSound();
        addQuestEntrance();
    } else if (collecting().getHaveCollectActivity()) {
        playClickSound();
        addCollectEntrance();
    }
}

void EventButton::addQuestEntrance() {
    QuestEntry::enterFromLobby(&m_lobby);
}

void EventButton::addCollectEntrance() {
    // press has checked this already, but the kOpenCollectEvent notification comes here directly.
    if (!collecting().getHaveCollectActivity()) {
        return;
    }
    if (collecting().getCollectActStatus() == CollectActivityDataManager::kNeedsNewerApp) {
        CollectActivityUpdateLayer::open(&m_lobby);
    } else {
        SceneManage::switchThroughTransition(eSceneId::CollectEvent);
    }
}

void EventButton::addSnakeEntrance() {
    // If only the looser check, with false, passes, the update layer opens instead of the levels;
    // if both fail, nothing happens.
    if (!snakeLadderIsOpen(true)) {
        if (snakeLadderIsOpen(false)) {
            addSnakeLadderUpdateLayer(&m_lobby);
        }
        return;
    }
    DataCenter& data = lobby::gameState();
    UserBehaviorAnalyze& behaviour = *data.getUserBehaviorAnalyze();
    // Recorded after the checks, so only a request that goes on to open the level list is counted.
    behaviour.insertSnakeClickInfo("trigger", "PlayNow");
    addSnakeLadderLevelListLayer(&m_lobby);
}

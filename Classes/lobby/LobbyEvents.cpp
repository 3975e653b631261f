#include "lobby/LobbyEvents.h"

#include "lobby/LobbyServices.h"
#include "lobby/NormalLevelLayer.h"
#include "quests/CollectActivityDataManager.h"
#include "quests/EventGate.h"
#include "quests/QuestDataManager.h"
#include "snakeladder/SnakeLadderEvent.h"

#include <array>

namespace {

constexpr const char* kOver = "00:00:00";
constexpr std::size_t kLongestDayCount = 4;

bool questRuns() {
    return QuestDataManager::getInstance()->getHaveQuestActivity();
}
bool snakeLadderRuns() {
    return snakeLadderIsOpen(true);
}
bool collectEventRuns() {
    return CollectActivityDataManager::getInstance()->getHaveCollectActivity();
}

std::string questClock() {
    return QuestDataManager::getInstance()->getLeftTime();
}
std::string collectClock() {
    return CollectActivityDataManager::getInstance()->getLeftTime();
}
/// The event's own clock does not say that it is over.
std::string snakeLadderClock() {
    return snakeLadderRuns() ? sectimeTostring() : kOver;
}

std::string questFolder() {
    return QuestDataManager::getInstance()->getQuestFolderName();
}
std::string collectFolder() {
    return CollectActivityDataManager::kEventName;
}

const std::array<LobbyEvent, 3> kEvents{{
    {TileId::kQuest, "Orchard_QuestNode", "QuestNode", "Quest_Node", LobbyMessage::kOpenQuest, questRuns,
     questClock, questFolder},
    {TileId::kSnakeLadder, "SnakeLadder_EnterNode", "SnakeLadderNode", "Snake_Node",
     LobbyMessage::kOpenSnakeLadder, snakeLadderRuns, snakeLadderClock, nullptr},
    {TileId::kCollectEvent, "Orchard_CollectActivityNode", "CollectActivityNode", "CollectAct_Node",
     LobbyMessage::kOpenCollectEvent, collectEventRuns, collectClock, collectFolder},
}};

} // namespace

std::span<const LobbyEvent, 3> LobbyEvent::all() {
    return kEvents;
}

const LobbyEvent* LobbyEvent::ofTile(int tileId) {
    for (const LobbyEvent& event : kEvents) {
        if (event.tileId == tileId) {
            return &event;
        }
    }
    return nullptr;
}

NormalLevelLayer* LobbyEvent::createTile() const {
    if (folder) {
        EventGate::offerFolder(folder());
    }
    return NormalLevelLayer::create(nullptr, layoutFile, nodeName, tileId);
}

void LobbyEvent::click() const {
    playClickSound();
    engine::post(openMessage);
}

std::optional<std::string> LobbyEvent::timeLeft() const {
    // The time to the event's end, as the bar's button counts it down: a quest that is not offered at the
    // moment, not begun or already completed, still has its days.
    std::string text = clock();
    if (text.empty() || text == kOver) {
        return std::nullopt;
    }
    // The snake-and-ladder event words its own time.
    if (folder && text.size() <= kLongestDayCount) {
        text += text == "1" ? " Day Left" : " Days Left";
    }
    return text;
}

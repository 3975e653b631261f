#pragma once

#include "engine/io/Json.h"

#include <cstdint>
#include <string>
#include <string_view>

/// Where a timed event stands for the player. The numbers are those the reports and screens know.
enum class EventStatus : int {
    Announced = 0,     ///< Its start is still to come.
    Running = 1,       ///< Between start and end.
    Finished = 2,      ///< The player has done all of it (quests only).
    Ended = 3,         ///< Past its end.
    NeedsNewerApp = 4, ///< Running, but it asks for a newer app than this one.
    Unavailable = 5,   ///< The player's level is below its limit.
};

/// The dates and limits of one event, as its stored document gives them.
struct EventWindow {
    std::string key; ///< The event's key: its rows in the event store, its folder and its settings keys.
    std::int64_t start = 0;
    std::int64_t end = 0;
    int levelLimit = 0;
    std::string supportVersion; ///< Three dotted numbers; empty when the document names none.
    /// What the very second of the end counts as. Quests close only after it and are unavailable during
    /// it; the collect event has ended by then.
    EventStatus atEnd = EventStatus::Ended;
};

/// The one gate through which the quest and the collect event open, run and close: whether their stored
/// document is the current edition, their dates (fixed on the day a player first meets an event that has
/// none), their status by the clock and the player's level, their time left, and their folder of pictures
/// and layouts.
namespace EventGate {

/// The settings keys under which an event without dates keeps the ones it was given.
std::string autoStartKey(std::string_view key);
std::string autoEndKey(std::string_view key);

/// Whether the stored document of the event may be used: the control table's activity switch is on, it has
/// a switched-on row for the event, and the version stored under the event's key is that row's.
bool isDocumentCurrent(std::string_view key);

/// Reads "startTime" and "endTime" into the window. A "startTime" of "0" means the event starts at the
/// midnight of the day the player first meets it and lasts "endTime" days; those dates are stored the first
/// time and kept from then on.
void readDates(const engine::Json& document, EventWindow& window);

/// The status now, for a player of `playerLevel`. Never `Finished`: only the quest knows that.
EventStatus status(const EventWindow& window, int playerLevel);

/// "3" for two to three days left, else "HH:MM:SS" ("00:00:00" once over).
std::string leftTime(const EventWindow& window);

/// Whether the event's folder is in the writable path. When it is, it is made a search path, so that the
/// event's pictures and layouts are found by name.
bool offerFolder(std::string_view key);

} // namespace EventGate

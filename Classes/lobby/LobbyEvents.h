#pragma once

#include <optional>
#include <span>
#include <string>

class NormalLevelLayer;

/// An event that has an entrance in the lobby's lists while it runs.
struct LobbyEvent {
    /// In the order of their tiles.
    static std::span<const LobbyEvent, 3> all();
    static const LobbyEvent& quest() { return all()[0]; }
    static const LobbyEvent& snakeLadder() { return all()[1]; }
    static const LobbyEvent& collect() { return all()[2]; }
    /// Null for any other tile.
    static const LobbyEvent* ofTile(int tileId);

    /// The tile, counting down. The event's own archive may hold its layout.
    NormalLevelLayer* createTile() const;
    /// A tap on the tile: clicks, and has the lobby open the event.
    void click() const;
    /// "3 Days Left" or "07:12:45"; nothing once it is over.
    std::optional<std::string> timeLeft() const;

    int tileId;
    const char* layoutFile;
    const char* nodeName;
    const char* holder; ///< The member of the list's layout that takes the tile.
    const char* openMessage;
    bool (*isRunning)();
    std::string (*clock)();  ///< A count of days, or hours, minutes and seconds.
    std::string (*folder)(); ///< In the profile; null for an event that searches its own.
};

#pragma once

#include <string_view>
#include <utility>
#include <vector>

/// How the lobby and the VIP room show a machine, and how its download is named. A part of its row
/// (machine/MachineRow.h).
struct LobbyRow {
    /// The picture over its tile while it downloads.
    enum class Cover { None, Square, Tall };

    /// Its place in the VIP room, from 1; 0 when it is not there.
    int vipRoomPlace = 0;
    /// It ships with the game, and needs no download.
    bool shipped = false;
    /// Appended to the name of its download.
    std::string_view zipSuffix;
    /// Its tile shows the new jackpot look.
    bool newJackpotTile = false;
    /// Its free spins go on across a change of bet.
    bool continuesFreeSpins = false;
    Cover cover = Cover::None;
    /// The guide's picture of its tile stands higher.
    bool raisedGuide = false;
};

/// That part of the row of the machine with this level key.
const LobbyRow& lobbyRowOf(std::string_view levelKey);
/// That part of every machine's row, by level key, in the order of the rows' table.
std::vector<std::pair<std::string_view, const LobbyRow*>> lobbyRows();

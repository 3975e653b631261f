#pragma once

#include "bonus/BonusRow.h"
#include "devtools/SimulatorRow.h"
#include "jackpots/JackpotRow.h"
#include "machine/freespins/BannerRow.h"
#include "machine/freespins/FreeSpinRow.h"
#include "machine/screen/ScreenRow.h"
#include "machine/setpieces/SetPieceRow.h"
#include "machine/wins/WinRow.h"
#include "reels/ReelRow.h"
#include "state/OutcomeRow.h"
#include "state/PresentationRow.h"
#include "state/StateRow.h"
#include "tables/LobbyRow.h"

#include <span>
#include <string_view>

/// Everything that sets one machine apart inside the code that all machines share, as one record a level
/// key. Each part is defined beside the code that reads it, which includes that part alone and asks for it
/// through its own accessor (`reelRow()`, `outcomeRow()`, ...); code that needs several parts asks for
/// `machine()`. A machine's row stands in its folder under themes/, the generic machines' in
/// themes/generic/, and app/ collects them all (`MachineRows::collect`).
struct MachineRow {
    std::string_view levelKey;
    ReelRow reels;
    OutcomeRow outcome;
    ScreenRow screen;
    SetPieceRow setPieces;
    WinRow wins;
    FreeSpinRow freeSpins;
    BannerRow banner;
    JackpotRow jackpots;
    BonusRow bonus;
    PresentationRow presentation;
    StateRow state;
    LobbyRow lobby;
    SimulatorRow simulator;
};

/// The row of the machine in play: looked up again only when the level key in play changes, since every
/// symbol that scrolls by reads it.
const MachineRow& machine();

namespace MachineRows {

/// Takes the rows that app/ hands over.
class Collector {
public:
    virtual ~Collector() = default;
    virtual void add(const MachineRow& row) = 0;
    void add(std::span<const MachineRow> rows) {
        for (const MachineRow& row : rows) {
            add(row);
        }
    }
};

/// Hands every machine's row to `rows`. Written in app/, the one place that knows every folder.
void collect(Collector& rows);

/// The row of a level key; the generic machine's, with every field at its default, for a key without one.
const MachineRow& of(std::string_view levelKey);

/// The generic machine's row.
const MachineRow& generic();

} // namespace MachineRows

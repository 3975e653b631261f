#pragma once

// What the themed machines' moments for ./dev shots share: a rigged spin up to one of the machine's effects,
// a round of free spins entered as a winning spin would leave it, a level-table row that always draws one
// index, and the name of a moment under the machine's folder.

#include "lines/SymbolLinkType.h"
#include "tables/CsvLevelsInfo.h"
#include "tools/driver/RiggedSpin.h"

#include <functional>
#include <string>
#include <vector>

class Driver;
class ScreenTable;

namespace moments {

/// Every level of the table in play draws the row's `index`; none, where it is negative.
void setRow(CsvLevelsInfo::Row CsvLevelsInfo::*row, int index);
/// Waits until the machine plays its effect `effect`, for `seconds` at the most; whether it came.
bool waitForEffect(Driver& game, SymbolLinkTypeTag effect, float seconds = 30);
/// Spins onto the grid and has the machine's rules rewrite it as a drawn one, up to the spin's first effect
/// `effect`.
void spinOnto(Driver& game, const RiggedGrid& grid, SymbolLinkTypeTag effect);
/// Spins once, on a grid that wins on the first line, and waits until the win has settled on the screen: the
/// picture of every machine's small win.
void spinToAWin(Driver& game);
/// So many free spins, as the spin that awards them would have left the game.
void awardFreeSpins(int spins);
/// Ten free spins, as `awardFreeSpins` leaves them.
void enterFreeSpins(Driver& game);
/// Adds a moment of the machine as "<key in lower case>/<name>", shot `seconds` after it opens.
void addMoment(ScreenTable& screens, const std::string& machine, const std::string& name,
               void (*open)(Driver&), float seconds);

/// A machine's moments, each added by a call as "<folder>/<name>" on the machine and shot `seconds` after it
/// opens; the folder, unless given, is the key in lower case:
///
///     const moments::MachineMoments add(screens, "Vovaro");
///     add("witch", sendWitch, 1.2f);
class MachineMoments {
public:
    MachineMoments(ScreenTable& screens, std::string machine, std::string folder = {});
    void operator()(const std::string& name, std::function<void(Driver&)> open, float seconds) const;

private:
    ScreenTable& m_screens;
    std::string m_machine;
    std::string m_folder;
};

} // namespace moments

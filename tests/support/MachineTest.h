#pragma once

#include "app/SampleMachines.h"
#include "lines/SymbolLinkType.h"
#include "tests/support/GameTest.h"
#include "tools/driver/RiggedSpin.h"

class GameMainLayer;

/// The whole game on a machine's screen, with spins whose result the test decides.
class MachineTest : public GameTest {
public:
    /// Rows from the top: '0' (the best) to '8' are the pay symbols; 'S', 'B' and 'W' scatter, bonus and
    /// wild.
    using Grid = RiggedGrid;

    /// Spinning reels on the generic screen, without features of their own.
    static constexpr const char* kPlainMachine = SampleMachines::kPlainLines;
    /// No line pays: each reel shows a pay symbol of its own. These grids fill every cell of the machine in
    /// play (three rows of five before one is open), so that a taller or wider machine draws nothing beside
    /// them.
    static Grid losingGrid() { return fittedToMachine({"01234", "01234", "01234"}); }
    /// Three of the lowest symbol on the lines that start along the second row from the bottom.
    static Grid smallWinGrid() { return fittedToMachine({"01234", "88834", "01234"}); }
    /// The grid in the shape of the machine in play (`::fittedToMachine`): losing rows above it, and each row
    /// carried on to the last reel with symbols that start no line.
    static Grid fittedToMachine(Grid grid);
    /// What `smallWinGrid` pays, by the pay lines and the pay table.
    static std::int64_t smallWin();
    /// The number of pay lines that `smallWinGrid` wins on.
    static int smallWinLines();

    /// Starts the game on the machine, with the guide done, and waits until its buttons answer.
    [[nodiscard]] bool openMachine(const std::string& levelKey = kPlainMachine);
    static GameMainLayer& screen();

    static std::int64_t coins();
    static void setCoins(std::int64_t amount);
    /// The balance that the database holds: once the background work has settled, or as the last run left it
    /// after `quit` or `kill`.
    std::int64_t savedCoins();
    static std::int64_t totalBet();
    /// The coins that the levels passed since `level` paid to the balance: spins, free ones too, raise it.
    static std::int64_t levelRewardsSince(int level);

    void pressSpin();
    void holdSpin();
    /// Replaces the result of the spin whose reels have just started.
    static void rig(const Grid& grid);
    /// Presses spin and rigs it.
    void startSpin(const Grid& grid);
    /// Spins from now on draw no scatters, so that free spins drawn on the way neither open a round nor add
    /// spins to one; a test that wants scatters puts them on the grid.
    static void drawNoScatters();
    /// Spins from now on draw no bonus symbols, so that none drawn beneath a rigged grid starts a feature
    /// or lengthens the reels' run; a test that wants one puts it on the grid.
    static void drawNoBonus();
    /// Steps until both gates are open; false when that takes longer.
    bool waitUntilIdle(float seconds = 30);
    /// Starts the effects as if a spin had queued them.
    static void playEffects(std::initializer_list<SymbolLinkTypeTag> effects);

    /// Of the members `member`0 to `member`count-1, the one that is drawn highest: the segment under a
    /// wheel's pointer.
    engine::Node* topmost(const std::string& member, int count) const;
};

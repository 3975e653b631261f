#pragma once

#include "engine/core/Random.h"
#include "lines/ResultGrid.h"
#include "outcome/OutcomeFeature.h"
#include "state/Config.h"
#include "state/DataCenter.h"
#include "tests/support/GameTest.h"

#include <map>

/// A machine made up by the test, without a screen. Grids are written as they are seen, the top row first:
/// a digit for a pay symbol, and S, B and W for scatter, bonus and wild.
class OutcomeTest : public PreparedGameTest {
public:
    using Rows = std::map<std::string, std::string>;
    using Picture = std::vector<std::string>;

    /// Pays nothing on any line.
    static inline const Picture kLosing{"12678", "34678", "52678"};

    /// Opens a 3x5 machine with 30 lines on which nothing is scheduled and no special symbol lands, but for
    /// what `rows` of the level table say.
    void open(TYPE_SLOT_GAME_MODE mode, Rows rows = {}, const std::string& levelKey = "Sample");

    /// A weight row that always draws this index.
    static std::string always(int index) {
        std::string row = "1";
        for (int i = 0; i < index; ++i) {
            row += ";0";
        }
        return row + ";1";
    }
    /// The reels of the cells, in order.
    static std::vector<int> reelsOf(const Cells& cells) {
        std::vector<int> reels;
        for (const MatrixPos& cell : cells) {
            reels.push_back(cell.y);
        }
        std::ranges::sort(reels);
        return reels;
    }

    static void setGrid(const Picture& picture);
    static Picture shownGrid();
    /// Sets the grid and evaluates it as a new spin.
    static void evaluate(const Picture& picture);
    static void enterFreeSpins(int spinsLeft);
    static int countOf(TAG_SYMBOL_TYPE type) { return lists::count(grid::holding(grid::byReel(), {type})); }
    static std::vector<int> queuedEffects();
    static const std::vector<LineInfoTag>& wins() { return lines().getSpinValidLineInfo(); }

    static GameLineLogic& lines() { return *GameLineLogic::SharedLineInfo(); }
    static ProbabilityCtrl& ctrl() { return *ProbabilityCtrl::SharedProbaInfo(); }
    static DataCenter& data() { return *DataCenter::SharedDataCenter(); }
    static Config& config() { return *Config::SharedConfig(); }
};

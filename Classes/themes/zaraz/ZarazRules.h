#pragma once

#include "outcome/SpinRules.h"
#include "themes/common/CellRules.h"
#include "themes/common/ForcedGridRules.h"

#include <vector>

/// Zaraz's rules. Every bonus symbol that lands calls a UFO, which turns the bonus cell and a drawn number of
/// other cells wild when the reels stop; the screen flies it from cell to cell. In free spins a spin without
/// a bonus symbol may get some on one pay line, so that the UFO comes more often. An owed big win is written
/// as one of two fixed grids at a free spin with 1 to 5 spins left.
class ZarazRules : public SpinRules {
public:
    /// The two patterns of its forced big win, by row from the bottom, each row by reel from the left.
    static const rulekit::ForcedBigWin kBigWin;
    /// The UFOs' flight, at the stop of a spin with bonus symbols.
    static constexpr SymbolLinkTypeTag kUfo = EFFECT_THEME_61;

    /// A spin's UFOs: the bonus cells, row by row from the bottom, and for each of them in that order the
    /// bonus cell followed by the cells it turns wild.
    struct Flights {
        std::vector<MatrixPos> bonusCells;
        std::vector<MatrixPos> wildCells;
    };

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    /// The spin on screen's flights, taken at the stop.
    const Flights& presented() const { return m_flights.presented(); }
    const rulekit::BigWinScheduler& bigWins() const { return m_bigWins; }

private:
    void addBonusInFS(Spin& spin) const;
    void setHaveBonusInfo(Spin& spin, bool bigWinPlaced);

    rulekit::BigWinScheduler m_bigWins{kBigWin};
    rulekit::Presented<Flights> m_flights;
};

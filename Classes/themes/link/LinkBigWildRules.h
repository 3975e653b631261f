#pragma once

#include "outcome/SpinRules.h"

#include <vector>

/// One vertical run of cells in a reel: a tall wild made of it, or a place where one may be made.
struct LinkBigWild {
    /// From the lowest row up.
    std::vector<MatrixPos> cells;
    int length = 0;
    MatrixPos first;

    bool operator==(const LinkBigWild&) const = default;
};

/// The numbers in which the link machines' tall wilds differ.
struct LinkBigWildRow {
    /// The shortest run of wilds that is one tall wild, and the shortest candidate place for a new one.
    int shortest = 3;
    /// A new tall wild shorter than `shortest` is still listed (and then kept only when it pays).
    bool listsShorter = false;
    /// How the reels' anticipation follows the grid once the tall wilds are made.
    ReelRuns reelRuns = ReelRuns::FromScatters;
};

/// The tall wilds of a link machine's spin outside a round: the runs of wilds that the draw left in a reel,
/// and new ones made in reels that have none, on runs of cells that keep clear of the scatters when free
/// spins are to come. Each new one first turns the wilds of its place into pay symbols. The grid is priced
/// again, and only the tall wilds on a winning line are kept for the screen.
class LinkBigWilds {
public:
    explicit LinkBigWilds(LinkBigWildRow row) : m_row(row) {}

    /// Forgets the last spin's tall wilds.
    void clear() { m_made.clear(); }
    /// Finds and makes this spin's tall wilds, prices the grid again and keeps those that pay. A spin with
    /// none, standing or made, is left as it was and not priced: the caller prices it after its own steps.
    void make(Spin& spin);
    /// Keeps this spin's tall wilds for the screen, as its reels stop.
    void present() { m_presented = m_made; }

    const std::vector<LinkBigWild>& made() const { return m_made; }
    /// The tall wilds of the stop last presented.
    const std::vector<LinkBigWild>& presented() const { return m_presented; }

private:
    /// A place for a new tall wild: a run of one reel's cells, from its lowest row up.
    struct Place {
        int reel = 0;
        int first = 0;
        int length = 0;
    };

    /// The reel's runs of wilds of the shortest length or more, each from its lowest row up.
    std::vector<LinkBigWild> wildRunsOf(const SymbolGrid& grid, int reel) const;
    std::vector<Place> allowedPlaces(const Spin& spin) const;
    /// Whether it wrote a cell.
    bool makeNew(Spin& spin);
    void keepPaying(const Spin& spin);

    LinkBigWildRow m_row;
    std::vector<LinkBigWild> m_made;
    std::vector<LinkBigWild> m_presented;
};

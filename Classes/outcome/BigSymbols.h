#pragma once

#include "outcome/CycleSchedule.h"
#include "outcome/OutcomeFeature.h"

struct BigSymbolProb;
struct CsvLevelsInfo;

/// Symbols as tall as a reel, placed by a schedule for each reel and by the square schedule. One that does
/// not start at row 0 is partly outside the window.
class BigSymbols : OutcomeFeature {
public:
    using OutcomeFeature::OutcomeFeature;

    void load(const CsvLevelsInfo& level);
    void restartCycles();
    void backBigWildSymPorb();
    void updataBigWildSymNewPorb();

    void reelBigSymbolProbCtrl();
    void squareSymbolProbCtrl();
    void ctrlBigSymbol(int reel);
    /// Fills the first `fullReels` reels, and gives those after them, up to `endReel`, a random start row.
    void placeFromLeft(int fullReels, int endReel = 0);
    void updataCtrlBigSymbolAfter() const;
    /// The cells of the window that this spin's big symbols cover, reel by reel.
    Cells coveredCells() const;
    /// Takes every reel's big symbol away; the grid stays as it is.
    void reset();

    int startRow(int reel) const { return isReel(reel) ? m_reels[reel].startRow : kNoBigSymbol; }
    void setStartRow(int reel, int row);
    bool fillerAllowed(int reel) const { return isReel(reel) && m_reels[reel].fillerAllowed; }
    bool isWoman(int reel) const { return isReel(reel) && m_reels[reel].woman; }
    void setWoman(int reel, bool woman);

    /// A start that leaves at least one row in the window.
    static int randomStartRow() { return Draw::between(1 - grid::rows(), grid::rows() - 2); }

private:
    struct Reel {
        CycleSchedule filler;
        CycleSchedule visible;
        int startRow = kNoBigSymbol;
        bool fillerAllowed = false;
        bool woman = false;
    };

    static bool isReel(int reel) { return reel >= 0 && reel < kMaxReels; }
    bool loadReels(const std::vector<BigSymbolProb>& rows, int reelCount);
    void switchReelsTo(const std::vector<BigSymbolProb>& rows);
    void deepCtrlBigSymbol(int reel);
    std::vector<int> ctrlBigSymbolPos(int reel) const;

    std::array<Reel, kMaxReels> m_reels;
    CycleSchedule m_squares;
};

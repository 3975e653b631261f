#pragma once

#include "outcome/SpinRules.h"
#include "themes/link/LinkRules.h"

#include <vector>

/// DodAzezar's lock respin, as plain rules over the spin. When it starts, reel 1 turns into a full column of
/// the best pay symbol (`SYMBOL_SCORE_9`, called the 9 below); further 9s, now and then a wild, drop in
/// batches onto the other reels over a series of respins and stay locked; when the series ends every locked
/// cell counts as a 9 and the window is priced once on the pay lines. The trigger spin and every respin pay
/// nothing: reel 1 stands empty for the lines while they are drawn. Outside the series every spin stacks 9s
/// on drawn reels (in free spins 9s or the symbol of type 1).
///
/// It shares the link round's counter (three respins, a respin that locks new cells gives its respin back)
/// and `LinkGame` (for the last win), and nothing else of the link core.
class DodAzezarRules : public SpinRules {
public:
    /// The symbol that the series locks.
    static constexpr TAG_SYMBOL_TYPE kNine = SYMBOL_SCORE_9;
    static constexpr int kRespins = 3;
    /// The most 9s a series drops outside reel 1.
    static constexpr int kMostDropped = 16;
    /// Exactly this many locked cells, reel 1's four included, end the series at once; a batch that jumps
    /// past it does not.
    static constexpr int kLockedToEnd = 16;
    /// A spin of the series (its trigger and every respin, the last included).
    static constexpr auto kSeriesSpin = EFFECT_THEME_88;
    /// Three or more scatters on the window.
    static constexpr auto kScatterShow = EFFECT_THEME_89;

    explicit DodAzezarRules(LinkGame& game) : m_game(game) {}

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    // The steps of a spin, in the names the rest of the game knows them by.

    /// Resets the series and, on a drawn play type of 0 with at most two scatters, starts one: reel 1 turns
    /// to 9s, the count of 9s still to drop is drawn and split into batches.
    void firstInReSpin(Spin& spin, bool mayStart = true);
    /// While a series runs: clears wilds and scatters, lets reel 1 stand empty for the lines, and drops the
    /// spin's batch (the first placement, or a later one at the last respin or two times in three).
    void respinPlay(Spin& spin);
    /// Outside a series, base game: stacks of 9s on drawn reels.
    void randomSymobl9Stacking(Spin& spin);
    /// Outside a series, free spins: stacks of 9s or of the symbol of type 1, drawn once for the spin.
    void randomFreeSpinSymobl9Stacking(Spin& spin);
    /// Draws `count` distinct reel numbers (1-based) from the stack-column row in use. A count above the
    /// reels that the row weighs, a row that weighs none and a drawn 0 (which names no reel) give fewer.
    std::vector<int> randomColumu(const Spin& spin, int count);
    /// One reel number not yet among the stack columns, appended to them; none when none is left.
    std::optional<int> randomOneColumu(const Spin& spin);
    /// Reel 1 full of 9s outside a series gets one cell of a type from 1 to 8; true when it did.
    bool removeFirstColSymbol(Spin& spin);
    /// A developer's test pattern over the window: wilds and two pay types, mirrored by a random bit.
    void addBigWinOneTimes(Spin& spin);

    /// The batches a total of 9s is dropped in, split by `divisor` (3 or 4): at least one batch, the larger
    /// of the quotient and the remainder each time.
    static std::vector<int> batchesOf(int total, int divisor);

    // For the screen.
    bool idle() const { return m_idle; }
    /// The respins left after the last stop.
    int getRewardSpinNum() const { return m_rewardSpinNum; }
    /// How many times the last stop changed the respins left (a respin given back, the series ended by its
    /// locked cells): the screen's counter is told of each.
    int toldRewardSpins() const { return m_toldRewardSpins; }
    void setRewardSpinNum(int left) { m_rewardSpinNum = left; }
    std::vector<MatrixPos> getChangeWild() const { return m_changeWild; }
    void setChangeWild(std::vector<MatrixPos> cells) { m_changeWild = std::move(cells); }
    /// The locked cells as they stood after the previous stop.
    std::vector<MatrixPos> getSymbol9PosStore() const { return m_symbol9PosStore; }
    void setSymbol9PosStore(std::vector<MatrixPos> cells) { m_symbol9PosStore = std::move(cells); }
    /// Every locked cell of the running series, reel 1's included, in locking order.
    const std::vector<MatrixPos>& lockedCells() const { return m_locked; }
    /// The scatter cells of the stop presented.
    const std::vector<MatrixPos>& scatterCells() const { return m_scatters; }
    /// The cells that the stop presented locked (a wild's marked by its wild tag).
    const std::vector<specialSymbolRaseInfo>& presentedRecords() const { return m_presented; }
    /// The batches still to drop, front first.
    const std::vector<int>& batches() const { return m_batches; }

private:
    bool lastFreeSpin(const Spin& spin) const {
        return spin.mode.isFree() && spin.freeSpins.left == 1 && spin.freeSpins.awarded == 0;
    }
    void stack(Spin& spin, TAG_SYMBOL_TYPE symbol, int count);
    void lock(Spin& spin, const MatrixPos& cell, bool wild);
    void preStoreEffectDate() { m_symbol9PosStore = m_locked; }

    LinkGame& m_game;
    std::vector<MatrixPos> m_changeWild;
    std::vector<MatrixPos> m_symbol9PosStore;
    int m_rewardSpinNum = 0;
    int m_toldRewardSpins = 0;
    bool m_idle = true;
    std::vector<MatrixPos> m_locked;
    std::vector<MatrixPos> m_scatters;
    bool m_firstRespin = false;
    std::vector<specialSymbolRaseInfo> m_records;
    std::vector<specialSymbolRaseInfo> m_presented;
    std::vector<int> m_batches;
    std::vector<int> m_stackColumns;
};

#pragma once

#include "outcome/SpinRules.h"
#include "themes/common/ForcedGridRules.h"

#include <utility>
#include <vector>

/// RuzereraVeva's rules. A spin with no reward spins to come may start one of two features, by the weights of
/// "random_one_play_type":
/// - the fire ball (play type 0): a bonus symbol lands on an ordinary cell (130), and the one reward spin
/// that
///   follows drops wilds on two cells of a reel other than the bonus symbol's, and on more cells at random;
/// - the volcano (play type 1): reel 0 shows 9s, and three reward spins at a time collect 9s that stay where
/// they
///   land (88); every spin that brings new ones gives one more, twelve end it, and the last spin pays the 9s.
/// An owed big win waits for a spin with no reward spins to come and is written on it in place of a feature.
class RuzereraVevaRules : public SpinRules {
public:
    /// The two patterns of its forced big win, by row from the bottom, each row by reel from the left.
    static const rulekit::ForcedBigWin kBigWin;
    static constexpr auto kFireBall = EFFECT_THEME_130;
    static constexpr auto kVolcano = EFFECT_THEME_88;

    /// The feature in play.
    enum Stage { kFireBallStage = 0, kVolcanoStage = 1, kPlain = 2 };
    static constexpr MatrixPos kNoCell{.x = -1, .y = -1};
    /// The 9s that a volcano collects outside reel 0, at most.
    static constexpr int kMostNines = 12;
    /// The reward spins that a volcano gives, and that it is topped up to.
    static constexpr int kVolcanoSpins = 3;
    /// The reels' run of a fire-ball reward spin.
    static constexpr int kFireBallReelLength = 7;

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;
    void preStoreEffectDate();

    // The feature's first spin, and its reward spins.
    /// Gives one row of a reel 0 of 9s another pay symbol, so that no plain spin looks like a volcano; true
    /// when it did.
    bool removeFirstColSymbol(Spin& spin);
    void firstInReSpin(Spin& spin);
    void addBigWinOneTimes(Spin& spin);

    Stage stage() const { return m_stage; }
    const MatrixPos& bonusCell() const { return m_bonusCell; }
    const std::vector<int>& chunks() const { return m_chunks; }
    /// Whether the spin drawn last dropped the fire ball's wilds.
    bool dropsWilds() const { return m_dropsWilds; }
    /// Whether the stop changed the reward spins to come, which the screen then shows.
    bool toldRewardSpins() const { return m_toldRewardSpins; }

    const MatrixPos& getBonusPosStore() const { return m_bonusPosStore; }
    void setBonusPosStore(const MatrixPos& cell) { m_bonusPosStore = cell; }
    const std::vector<MatrixPos>& getChangeWild() const { return m_changeWild; }
    void setChangeWild(std::vector<MatrixPos> cells) { m_changeWild = std::move(cells); }
    const std::vector<MatrixPos>& getSymbol9PosStore() const { return m_symbol9PosStore; }
    void setSymbol9PosStore(std::vector<MatrixPos> cells) { m_symbol9PosStore = std::move(cells); }
    int getRewardSpinNum() const { return m_rewardSpinNum; }
    void setRewardSpinNum(int spins) { m_rewardSpinNum = spins; }

private:
    void fireBall(Spin& spin);
    void collectNines(Spin& spin);
    /// Writes 9s into the next chunk's number of cells that hold neither a 9 nor reel 0's stand-in, and takes
    /// the chunk off the list; nothing without a chunk.
    void landChunk(Spin& spin);

    Stage m_stage = kPlain;
    MatrixPos m_bonusCell = kNoCell;
    MatrixPos m_bonusPosStore = kNoCell;
    std::vector<MatrixPos> m_changeWild;
    std::vector<MatrixPos> m_symbol9Pos;
    std::vector<MatrixPos> m_symbol9PosStore;
    std::vector<int> m_chunks;
    int m_remainingSymbols = 0;
    bool m_firstSpin = false;
    bool m_forced = false;
    bool m_dropsWilds = false;
    bool m_toldRewardSpins = false;
    int m_rewardSpinNum = 0;
};

#pragma once

#include "outcome/SpinRules.h"
#include "state/MatrixPos.h"

#include <string>
#include <string_view>
#include <vector>

/// Rovivazad2018's rules. Sticky wilds enter above the window, one a reel, move down a row each spin and
/// leave at the bottom; they stay while the player is away. Once the bet reaches Santa's first step, his sled
/// may drop more of them onto cells that hold none. Each spin some wilds in the window are fuses (pay symbol
/// 0 under the wild), which blast a square of cells around them wild (112). Three scatters award free spins
/// (88, 99), whose count the player's balls show split into values (89, outside free spins); a retrigger
/// awards that count again. An owed big win gives free spins that force a wild and a fuse on reel 1 near
/// their end.
///
/// The wilds are written into the grid only when the reels stop: the screen shows them as sprites over the
/// reels.
class Rovivazad2018Rules : public SpinRules {
public:
    // Its effects, in the order they play.
    static constexpr auto kWildAction = EFFECT_THEME_2;
    static constexpr auto kScatters = EFFECT_THEME_88;
    static constexpr auto kBallPick = EFFECT_THEME_89;
    static constexpr auto kFuseBlast = EFFECT_THEME_112;
    static constexpr auto kLines = EFFECT_THEME_113;

    /// The pay symbol that, under a wild, marks a fuse.
    static constexpr TAG_SYMBOL_TYPE kFuseSymbol = SYMBOL_SCORE_9;
    static constexpr int kScattersForFreeSpins = 3;

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    /// Santa's step by the bet, which the screen keeps: the sled comes only from step 1.
    void setSantaLevel(int level) { m_santaLevel = level; }
    /// The player left the wilds' bet: they go.
    void removeAllWild();

    /// The stored form of the wilds: "row,reel" joined by ";". A part that is not two numbers, or whose wild
    /// could never stand in a window of `reels` (above the result grid's rows, or off its reels), is passed
    /// over, and so is a cell already read: no two wilds ever share a cell, so a damaged store holds no more
    /// wilds than the cells they may stand on.
    std::string wildDataText() const;
    void readWildData(std::string_view text, int reels = kMaxReels);

    // What the screen shows, each good until the next spin is drawn.

    /// Every sticky wild, after this spin's descent; rows from the window's height up are above it.
    const std::vector<MatrixPos>& getVecAllWildPos() const { return m_allWilds; }
    /// The reels that got a new wild above the window this spin.
    const std::vector<int>& getVecAddWildCol() const { return m_addWildCol; }
    /// The sled's wilds, with the row they had before the descent.
    const std::vector<MatrixPos>& getVecSantaClausWildPos() const { return m_santaWilds; }
    /// This spin's fuses, as the reels stopped.
    const std::vector<MatrixPos>& getVecFusePos() const { return m_fuses; }
    /// The scatters of the stopped grid, taken before the wilds were written over them.
    const std::vector<MatrixPos>& getScatters() const { return m_scatters; }
    int getTotalAddFreespinNum() const { return m_totalAddFreespinNum; }
    /// The award split into the balls' values, in the order the picks show them.
    const std::vector<int>& getVecAddFreespinNum() const { return m_addFreespinNum; }
    bool isBigWinFreeSpin() const { return m_isBigWinFreeSpin; }
    int bigWinSpinNum() const { return m_bigWinSpinNum; }

    /// The cells that a fuse at `fuse` turns wild: its square of `side` cells, where it lies inside a window
    /// of `rows` by `reels`; row by row, reel by reel. A side below 1 is the fuse's own cell.
    static std::vector<MatrixPos> blastSquare(const MatrixPos& fuse, int side, int rows, int reels);
    /// The row that a new wild enters on: `born` rows above a window of `rows`, but no higher than one row
    /// above where a stored wild may stand, so that a born row far above (a damaged level data) still brings
    /// the wilds down and a relaunch keeps them.
    static int bornRow(int rows, int born);
    /// How many balls the player picks: "choose_num", at least one so that the pick ends, and at most a
    /// hundred, so that a damaged level data (up to billions) asks the split and the pick for no more balls
    /// than a player would ever tap. The rules split the award into that many and the pick asks for as many.
    static int ballsToPick(const engine::Json& levelData);
    /// Splits `total` into `balls` values of at least `lowest`; a value stops growing at `highest`. Every
    /// ball the player picks shows a part of the award, so more balls than spins (a damaged level data) split
    /// nothing: the result is empty, and the pick closes with the spins won all the same. The split thus
    /// costs no more than the round it shows.
    static std::vector<int> splitAward(engine::Random& random, int total, int balls, int lowest, int highest);

private:
    void addWild(Spin& spin);
    void addSantaClausWild(Spin& spin);
    void allWildDescendARow();
    void fusePos(Spin& spin);
    void bigWin(Spin& spin);
    void calculationFreeSpinNum(Spin& spin);

    int m_santaLevel = 0;
    std::vector<MatrixPos> m_allWilds;
    std::vector<int> m_addWildCol;
    /// Every reel, shuffled for the spin's new wilds.
    std::vector<int> m_shuffledReels;
    std::vector<MatrixPos> m_santaWilds;
    std::vector<MatrixPos> m_drawnFuses;
    std::vector<MatrixPos> m_fuses;
    std::vector<MatrixPos> m_scatters;
    int m_totalAddFreespinNum = 0;
    std::vector<int> m_addFreespinNum;
    bool m_isBigWinFreeSpin = false;
    int m_bigWinSpinNum = 0;
};

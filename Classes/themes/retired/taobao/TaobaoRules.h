#pragma once

#include "outcome/SpinRules.h"

#include <array>
#include <cstdint>
#include <vector>

/// The way a landed scatter sends out its wilds.
enum TaobaoChangeWildDir : std::int32_t {
    TAOBAO_DIR_REEL = 0, ///< Every row of the scatter's reel turns wild.
    TAOBAO_DIR_ROW = 1,  ///< The scatter's row turns wild on every reel.
    TAOBAO_DIR_NONE = 2, ///< No scatter landed.
};

/// Taobao's rules. Whenever a scatter lands, the scatter's reel or its row turns wild at the stop, each new
/// wild carrying a score that is paid with the spin, and the lines are priced again with the wilds. A bonus
/// symbol that lies on the line about to turn wild, on a spin that won the bonus game, moves off it first.
class TaobaoRules : public SpinRules {
public:
    /// The scatter's sweep of wilds.
    static constexpr auto kSweep = EFFECT_THEME_88;
    /// What each new wild may score, drawn evenly: 0.5 three times in five, 1.0 twice.
    static constexpr std::array<float, 5> kWildScores{0.5f, 0.5f, 0.5f, 1.0f, 1.0f};
    static constexpr MatrixPos kNoCell{.x = -1, .y = -1};

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    /// The stopped spin's scatter and direction become the ones the screen shows.
    void preStoreEffectDate();

    /// What the stopped spin's wilds pay: their scores' sum, each score a total bet ("1.0M" is one total
    /// bet).
    std::int64_t sweepWin() const { return m_sweepWin; }
    /// A copy of the stopped spin's wild scores, one for each of `getvecChangeWildPos`.
    std::vector<float> getVecWildScore() const { return m_wildScores; }

    const MatrixPos& getscatterPosStore() const { return m_scatterPosStore; }
    void setscatterPosStore(const MatrixPos& cell) { m_scatterPosStore = cell; }
    std::vector<MatrixPos> getvecChangeWildPos() const { return m_changeWildPos; }
    void setvecChangeWildPos(std::vector<MatrixPos> cells) { m_changeWildPos = std::move(cells); }
    TaobaoChangeWildDir getenumDirStore() const { return m_dirStore; }
    void setenumDirStore(TaobaoChangeWildDir dir) { m_dirStore = dir; }

    /// The spin in hand moved its bonus symbols: the reels' anticipation follows the bonus symbols of the
    /// rewritten grid alone, where the other rules' follows its scatters too.
    bool runsFromBonuses() const { return m_runsFromBonuses; }

    /// The spin in hand's scatter and direction, as drawn.
    const MatrixPos& scatterPos() const { return m_scatterPos; }
    TaobaoChangeWildDir direction() const { return m_dir; }

private:
    /// The direction of the sweep, by "random_one_bool_tag": its first outcome the reel, any other the row.
    void initChangeWildDir(Spin& spin);
    /// Moves the bonus symbols that lie on the line about to turn wild, so that the sweep leaves them.
    void changeBonusPos(Spin& spin) const;
    /// Every cell of the swept line, in sweep order.
    std::vector<MatrixPos> sweptCells(const SymbolGrid& grid) const;

    MatrixPos m_scatterPosStore = kNoCell;
    std::vector<MatrixPos> m_changeWildPos;
    TaobaoChangeWildDir m_dirStore = TAOBAO_DIR_NONE;
    MatrixPos m_scatterPos = kNoCell;
    TaobaoChangeWildDir m_dir = TAOBAO_DIR_NONE;
    std::vector<float> m_wildScores;
    std::int64_t m_sweepWin = 0;
    bool m_runsFromBonuses = false;
};

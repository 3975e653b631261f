#pragma once

#include "outcome/OutcomeRecords.h"
#include "outcome/SpinRules.h"
#include "themes/rapid/RapidRules.h"

#include <array>
#include <optional>
#include <vector>

/// A free-spin play type that the pepper pick hands over.
enum REPIDFIRE_CHOICE_ITEM : int {
    CHOICE_ITEM_SCATTER = 0, ///< Free spins may show scatters on a line, which grant the round's spins again.
    CHOICE_ITEM_MULTIPLE = 1, ///< Ends the pick; its doubling item doubles every line win of the round.
    CHOICE_ITEM_FREESPIN = 2, ///< Adds spins only.
};

/// RuvudArav's rules. Its rapid symbols are the wilds of the grid: a spin draws how many it shows (0 to 9, by
/// the bet step) and the grid is cut or filled to that count, some of them in a bonus look or a second wild
/// look. Five to nine win the ladder row of their count (72). Three scatters in the base game open the
/// pepper pick (73); in free spins they add the pick's spins again (74). During free spins the play types
/// picked apply: scatters shown on a line, and doubled line wins.
class RuvudAravRules : public SpinRules {
public:
    static constexpr auto kJackpot = EFFECT_THEME_72;
    static constexpr auto kPepperPick = EFFECT_THEME_73;
    static constexpr auto kFreeSpinsAdded = EFFECT_THEME_74;

    /// The looks a rapid symbol may show besides the plain wild.
    static constexpr const char* kBonusLook = "Socre_RuvudArav_Bonus.ccbi";
    static constexpr const char* kSecondWildLook = "Socre_RuvudArav_Wild2.ccbi";
    /// The count a forced big win shows.
    static constexpr int kForcedCount = 6;
    /// The spins every pick starts from.
    static constexpr int kPickBaseSpins = 5;

    /// Rewrites the drawn grid: the play types in free spins, then the rapid count and the looks.
    void drawn(Spin& spin) override;
    /// Counts the ladder's symbols and queues the stop's effects, the special lines last.
    void stopped(Spin& spin) override;
    /// The stopped spin's cells, for the screen while its effects play.
    void present();

    /// What the pick gave: its play types, the spins a retrigger adds, and whether the wins are doubled.
    void setFsPlayTypeAndFsTimes(std::vector<REPIDFIRE_CHOICE_ITEM> types, int times, bool doubleWin);

    // The spin being drawn, for the game to hand on.

    /// The special looks of the last grid drawn, for the reels.
    const std::vector<SepcialSymbolInfo>& looks() const { return m_looks; }
    /// The win multiplier of every line of the spin: 2 in doubled free spins.
    int finalMultiplier() const { return m_finalMultiplier; }

    // The spin that has stopped, for the screen; good until the next one stops.

    const std::vector<MatrixPos>& getWildPos() const { return m_storedRapid; }
    const std::vector<MatrixPos>& getScatterPos() const { return m_storedScatters; }
    const std::vector<MatrixPos>& getThreeScatterPos() const { return m_threeScatters; }
    int getWildCount() const { return m_storedRapidCount; }
    /// The rapid symbols not shown in the second wild look; the quests count them.
    int jpSymbolNum() const { return m_jackpotSymbols; }
    const std::vector<LineInfoTag>& specialLines() const { return m_special; }

    int getTotleFreeSpinTimes() const { return m_freeSpinTimes; }
    const std::vector<REPIDFIRE_CHOICE_ITEM>& playTypes() const { return m_playTypes; }
    bool winsDoubled() const { return m_doubleWin; }

private:
    void applyPlayType(Spin& spin, REPIDFIRE_CHOICE_ITEM type);
    void showScatters(Spin& spin);
    int drawTarget(Spin& spin, bool& freeSpinRapid) const;
    void adjustToTarget(Spin& spin, std::vector<MatrixPos>& rapid, int target);
    void chooseLooks(Spin& spin, const std::vector<MatrixPos>& rapid, bool forced, bool freeSpinRapid);

    // The spin being drawn.
    std::vector<MatrixPos> m_scatters;
    std::vector<MatrixPos> m_rapid;
    int m_rapidCount = 0;
    bool m_gridChanged = false;
    bool m_scattersShown = false;
    int m_finalMultiplier = 1;
    std::vector<SepcialSymbolInfo> m_looks;
    /// The grid as the drawing last priced it, where a pricing again would give it back as it stands.
    std::optional<SymbolGrid> m_pricedGrid;
    /// The rapid symbols being counted and the cells open to more, kept from spin to spin.
    std::vector<MatrixPos> m_drawnRapid;
    std::vector<MatrixPos> m_free;

    // The spin presented.
    std::vector<MatrixPos> m_storedRapid;
    std::vector<MatrixPos> m_storedScatters;
    std::vector<MatrixPos> m_threeScatters;
    int m_storedRapidCount = 0;
    int m_jackpotSymbols = 0;
    std::vector<LineInfoTag> m_special;

    // The pick's result, kept until the round ends.
    std::vector<REPIDFIRE_CHOICE_ITEM> m_playTypes;
    int m_freeSpinTimes = 0;
    bool m_doubleWin = false;
};

/// RuvudArav's bars, for its special lines.
inline constexpr std::array<TAG_SYMBOL_TYPE, 3> kRuvudAravBars{6, 7, 8};

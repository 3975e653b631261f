#pragma once

#include "outcome/SpinRules.h"
#include "themes/common/CellRules.h"

#include <cstdint>
#include <vector>

/// DodozadER's rules. The machine has no ordinary scatter: every grid gets special scatters (type 20), which
/// trigger free spins only as a chain of five or more from the first reel, each carrying a wild tag; the
/// tagged ones of a trigger are wild in every free spin of the round. Outside free spins special bonuses
/// (type 21) land, each adding a step to the collect path and a hundredth of the total bet to its money.
class DodozadERRules : public SpinRules {
public:
    static constexpr TAG_SYMBOL_TYPE kSpecialScatter = SYMBOL_SPECIAL_1;
    static constexpr TAG_SYMBOL_TYPE kSpecialBonus = SYMBOL_SPECIAL_2;
    /// The free-spin trigger, a free spin played, the special bonuses collected, a trigger inside free spins.
    static constexpr SymbolLinkTypeTag kTrigger = EFFECT_THEME_66;
    static constexpr SymbolLinkTypeTag kFreeSpinPlayed = EFFECT_THEME_67;
    static constexpr SymbolLinkTypeTag kCollect = EFFECT_THEME_69;
    static constexpr SymbolLinkTypeTag kTriggerInFreeSpins = EFFECT_THEME_88;
    /// Free spins a special scatter beyond the fourth of a trigger.
    static constexpr int kSpinsEachScatter = 5;
    /// The run of special scatters over adjacent reels that makes a trigger.
    static constexpr int kChain = 5;

    struct Specials {
        /// The special scatters of a trigger draw, or of a normal one, with their wild tags.
        std::vector<specialSymbolRaseInfo> scatters;
        std::vector<specialSymbolRaseInfo> bonuses;
        bool isTrigger = false;
    };

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    const Specials& presented() const { return m_specials.presented(); }
    const Specials& working() const { return m_specials.working(); }
    /// The cells that are wild in every spin of the running free-spin round.
    const std::vector<MatrixPos>& fsWildCells() const { return m_fsWildPos; }
    void clearFsWildCells() { m_fsWildPos.clear(); }
    /// While a bought repeat of the round is being started.
    void setRepeatRound(bool repeat) { m_repeatRound = repeat; }

    /// The collect path takes special bonuses only outside free spins.
    static bool getIsUnlockTopCollect(const Spin& spin) {
        return !spin.mode.inFreeSpins && spin.bet.total >= 0;
    }
    /// What one special bonus adds to the collected money.
    static std::int64_t moneyOfOne(const Spin& spin) { return spin.bet.total / 100; }
    /// Five or more of the cells run over adjacent reels.
    static bool isNotCanScatterPlay(std::vector<MatrixPos> cells);
    /// The chain test over the special scatters of the grid.
    static bool isCanScatterPlay(const SymbolGrid& grid);
    /// Empties the lists of the spin being built and the free-spin and respin effects queued.
    void resetNextProData(Spin& spin);

private:
    void randomAppearFS(Spin& spin);
    void randomNotAppearFS(Spin& spin, int drawn);
    std::vector<specialSymbolRaseInfo> randomNotScatterPos(Spin& spin, int drawn) const;
    void randomBouns(Spin& spin);
    bool drawTag(Spin& spin) const;

    std::vector<MatrixPos> m_fsWildPos;
    std::vector<MatrixPos> m_scatterPos;
    bool m_repeatRound = false;
    rulekit::Presented<Specials> m_specials;
};

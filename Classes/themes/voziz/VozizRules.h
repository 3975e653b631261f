#pragma once

#include "outcome/SpinRules.h"

#include <utility>
#include <vector>

/// Voziz's rules. In a spin that awards no free spins every reel that shows a bonus symbol turns into a big
/// wild reel when the reels stop (111), once for each of its bonus symbols; the bonus symbols never open a
/// game. In free spins the bonus symbols go, and a drawn number of distinct reels, drawn by weight, turn into
/// big wild reels instead (112), unless the free spin awards more. The machine builds no owed big win of its
/// own and leaves the outcome control's flag as it is, for the next machine that builds it.
class VozizRules : public SpinRules {
public:
    static constexpr auto kBonusReels = EFFECT_THEME_111;
    static constexpr auto kFreeSpinReels = EFFECT_THEME_112;
    /// Where rules and screen share the spin's big wild reels: one cell a reel, whose reel turns wild.
    static constexpr const char* kChoiceKey = "choiceSymbolPosVec";

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;
    /// In a free spin that awards none, row 0 of each of the drawn reels; otherwise nothing.
    std::vector<MatrixPos> setFreeSpinChangeInfo(Spin& spin) const;

    /// The spin's big wild reels, as the cell store holds them under `kChoiceKey`.
    const std::vector<MatrixPos>& choice() const { return m_choice; }
    void setChoice(std::vector<MatrixPos> cells) { m_choice = std::move(cells); }

private:
    std::vector<MatrixPos> m_choice;
};

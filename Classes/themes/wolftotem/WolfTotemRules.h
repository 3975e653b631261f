#pragma once

#include "outcome/SpinRules.h"
#include "themes/common/CellRules.h"
#include "themes/common/ForcedGridRules.h"

#include <vector>

/// WolfTotem's rules, in free spins: the number of wolves (the pay symbols 0 to 3) on the grid is set to a
/// count drawn from the level table, and when the reels stop every wolf turns into the gold wolf (type 0)
/// before the lines are priced for the last time. An owed big win is written on a free spin chosen when it
/// was owed, after the count, and its wolves turn gold too.
class WolfTotemRules : public SpinRules {
public:
    /// The two patterns of its forced big win, by row from the bottom, each row by reel from the left.
    static const rulekit::ForcedBigWin kBigWin;
    /// The wolves howl and turn gold.
    static constexpr auto kGoldWolves = EFFECT_THEME_56;

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    void preStoreEffectDate() { m_changePos.present(); }
    /// The wolves of the stopped spin, which the screen turns gold.
    std::vector<MatrixPos> getChangePos() const { return m_changePos.presented(); }
    /// This spin's wolves.
    const std::vector<MatrixPos>& changeCells() const { return m_changePos.working(); }

    const rulekit::BigWinScheduler& bigWins() const { return m_bigWins; }

private:
    void ctrlChoiceSymbolCount(Spin& spin);
    void putSymbolInLine(Spin& spin);
    void changeSymbolType(Spin& spin) const;

    rulekit::Presented<std::vector<MatrixPos>> m_changePos;
    rulekit::BigWinScheduler m_bigWins{kBigWin};
};

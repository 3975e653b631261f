#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/zudeviviveved/ZudevivIvEvedRules.h"

/// ZudevivIvEved's rules in play: `ZudevivIvEvedRules` over the game's spin. The outcome control keeps the
/// special play's reels, its respin and the reels' big symbols in step with the rules, for the reels and the
/// screen. A reel held wild stops without its stop sound on that spin only: the next spin gives every reel
/// its sound back, and so does leaving the machine.
class GameModeZudevivIvEved
    : public GameModeWith<ZudevivIvEvedRules, &ZudevivIvEvedRules::preStoreEffectDate> {
public:
    /// No reels, special play, respin or reward spins are left over from another machine.
    GameModeZudevivIvEved();
    ~GameModeZudevivIvEved() override;
    GameModeZudevivIvEved(const GameModeZudevivIvEved&) = delete;
    GameModeZudevivIvEved& operator=(const GameModeZudevivIvEved&) = delete;

    void operatNextSpinInfo() override;
    void setNowSpinEffect() override;

    /// The reels that hold wilds in the spin drawn, for the screen as the spin starts.
    std::vector<int> getHaveWildCol() const { return rules().haveWildCols(); }
    /// The special play's two reels, as the stopped spin's effects were queued; -1 when none.
    int getFirstColNum() const { return rules().firstColNum(); }
    int getSecondColNum() const { return rules().secondColNum(); }
};

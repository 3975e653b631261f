#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/common/CellOverlays.h"
#include "themes/common/OwnEffectsScreen.h"
#include "themes/rivavavo/RivavAvoRules.h"

/// RivavAvo's rules in play: `RivavAvoRules` over the game's spin, whose walk wilds and multiplying base
/// wilds multiply the lines through them by the slot mode's listed wild multipliers.
using GameModeRivavAvo = GameModeWith<RivavAvoRules>;

/// RivavAvo's screen: in free spins each dropped wild sends a flying figure along its walk, and every cell it
/// reaches is stamped into a wild that shows its multiplier (107). In the base game the wilds of a win show
/// the multipliers they pay (108). The win lines wait for both.
class RivavAvoGameLayer : public OwnEffectsScreenWith<RivavAvoGameLayer, GameModeRivavAvo> {
public:
    /// Its own effects, each holding the spin's lines back until it has played.
    static std::vector<OwnEffect> ownEffects();

    /// The stamps of the last walk go as the next spin starts.
    void showGameAnima() override { m_stamps.clear(); }

    /// The wilds stamped by the last walk.
    const CellOverlays& stamps() const { return m_stamps; }

private:
    void playWildAnima();
    void playMulitipAnima();
    void playMoveChangeWildAni(const RivavAvoWildInfo& wild);
    void flyStep(const MatrixPos& from, const MatrixPos& to, int moverMultiple, float delay, int order);
    void stampWild(const RivavAvoWildMultipInfo& step, bool last);

    CellOverlays m_stamps{*this};
};

using CCbLoaderRivavAvoGameLayer = engine::Loader<RivavAvoGameLayer>;

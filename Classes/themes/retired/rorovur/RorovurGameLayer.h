#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/common/OwnEffectsScreen.h"
#include "themes/retired/rorovur/RorovurRules.h"

#include <array>

/// Rorovur's rules in play: `RorovurRules` over the game's spin, and what the screen reads of the spin that
/// stopped.
using GameModeRorovur = GameModeWith<RorovurRules, &RorovurRules::present>;

/// Rorovur's screen: the bonus symbol shows the symbol it gathers, which turns wild; in free spins two wild
/// sprites over the reels move from the last spin's cells to the new ones and show their multipliers.
class RorovurGameLayer : public OwnEffectsScreenWith<RorovurGameLayer, GameModeRorovur> {
public:
    /// Its own effects, each holding the spin's lines back until it has played: the change to wild and the
    /// moving wilds.
    static std::vector<OwnEffect> ownEffects();

    void onExit() override;
    /// At the start of each free spin the moving wilds set off for the new cells.
    void showGameAnima() override { actionAfterSpin(); }
    /// The moving wilds leave with the free spins.
    void setFsOverEffectChange() override { removeTwoWild(); }

    /// Moves the two wild sprites to the free spin's new cells, or takes them away when there are none.
    virtual void actionAfterSpin();
    /// Whether the moving wilds have somewhere to go at the next free spin.
    virtual bool nextSpinTimeControl() const;

    /// The two moving wild sprites, null before the first free spin's effect.
    SymbolSpriteUnit* movingWild(int index) const {
        return m_movingWilds.at(static_cast<std::size_t>(index)).get();
    }

private:
    void playChangeType();
    void playMovingWilds();
    void copyFromRules();

    void showChangeType();
    void showChangeToWildAnima();
    void createTwoFixWild();
    void ShowRaiseAnimation(SymbolSpriteUnit* wild, int multiplier, const MatrixPos& cell);
    void removeTwoWild();
    static void removeSelfCallBack(engine::Node* node);

    std::vector<MatrixPos> m_changeWildPos;
    std::vector<MatrixPos> m_moveWildPos;
    std::vector<MatrixPos> m_nextTwoWildPos;
    TAG_SYMBOL_TYPE m_changeType = SYMBOL_NONE;
    MatrixPos m_bonusPos{};
    std::array<engine::WeakPtr<SymbolSpriteUnit>, RorovurRules::kMovingWildCount> m_movingWilds;
    engine::WeakPtr<SymbolSpriteUnit> m_changingBonus;
};

using CCbLoaderRorovurGameLayer = engine::Loader<RorovurGameLayer>;

#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/common/OwnEffectsScreen.h"
#include "themes/retired/zadadi/ZadadiRules.h"

#include <vector>

/// Zadadi's rules in play: `ZadadiRules` over the game's spin, and what the screen reads of the spin that
/// stopped.
using GameModeZadadi = GameModeWith<ZadadiRules, &ZadadiRules::present>;

/// Zadadi's screen: bones that jump from the first bonus symbol to the cells that turn wild, the scatters of
/// an award turning into the chosen symbol, and the free spins' held symbols in their frames.
class ZadadiGameLayer : public OwnEffectsScreenWith<ZadadiGameLayer, GameModeZadadi> {
public:
    /// Its own effects, each holding the spin's lines back until it has played: the bones, the held symbols
    /// and the chosen symbol.
    static std::vector<OwnEffect> ownEffects();

    /// The reels now show the held symbols themselves: their copies over the reels go.
    void actionDoneSetGameBgAnima() override;
    /// A free spin after the one that ended a round starts without frames.
    void showGameAnima() override;

    /// The picture of a symbol, by 9 less its type.
    static std::string symbolLayout(TAG_SYMBOL_TYPE type);

    const std::vector<engine::WeakPtr<SymbolSpriteUnit>>& fixedUnits() const { return m_fixedUnits; }
    const std::vector<engine::WeakPtr<SymbolSpriteUnit>>& frameUnits() const { return m_frameUnits; }

private:
    void playBones();
    void playSticky();
    void playChosenSymbol();

    static void removeBone(engine::Node* bone);
    void showBonusAni();
    void showChangeToWildAni();
    void showScatterAni();
    void reloadScatterSymbol();
    void showFixSymbol();
    void removeFixedUnits();
    void removeFrameUnits();

    MatrixPos m_bonusPos{.x = -1, .y = -1};
    std::vector<MatrixPos> m_changeWildPos;
    std::vector<MatrixPos> m_scatterPos;
    std::vector<MatrixPos> m_stickyPos;
    TAG_SYMBOL_TYPE m_chosen = ZadadiRules::kNoChosenSymbol;
    std::vector<engine::WeakPtr<SymbolSpriteUnit>> m_fixedUnits;
    std::vector<engine::WeakPtr<SymbolSpriteUnit>> m_frameUnits;
};

using CCbLoaderZadadiGameLayer = engine::Loader<ZadadiGameLayer>;

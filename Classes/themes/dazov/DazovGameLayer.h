#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/common/OwnEffectsScreen.h"
#include "themes/dazov/DazovRules.h"

class SymbolSpriteUnit;

/// The rules in play: `DazovRules` over the game's spin, which keep the multiplier wilds of the spin that
/// stopped for the screen.
using GameModeDazov = GameModeWith<DazovRules, &DazovRules::present>;

/// Dazov's screen. The wilds that landed show their multipliers (87); in free spins the flying figure crosses
/// the reels, throws wilds onto the cells that the rules drew, and they show theirs (88).
class DazovGameLayer : public OwnEffectsScreenWith<DazovGameLayer, GameModeDazov> {
public:
    static constexpr float kFlight = 2.0f;
    static constexpr float kThrow = 0.8f;

    /// Its own effects, each holding the spin's lines back until it has played.
    static std::vector<OwnEffect> ownEffects();

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;

    SymbolSpriteUnit* flyPerson() const { return m_flyPerson.get(); }

    /// The layout of a wild of the multiplier.
    static std::string multiplierWild(int multiplier);

private:
    // 87: the landed wilds.
    void showNormalWilds();
    void showNormalWildAni();
    void showNormalWildRaseAni();

    // 88: the figure's throw.
    void showFreeSpinWilds();
    void showFlyPerson();
    void judgeFlyPersonPos();
    void showFreeSpinWildAni();
    void showFreeSpinRaseAni();
    void resetFlyPerson();

    engine::Vec2 startPosition();

    engine::RefPtr<engine::Node> m_dazovParticle;
    engine::RefPtr<engine::Node> m_startPos;
    engine::RefPtr<engine::Node> m_endPos;
    engine::RefPtr<SymbolSpriteUnit> m_flyPerson;
    engine::RefPtr<engine::Node> m_snowParticle;
    std::vector<MatrixPos> m_vecNormalRasePos;
    std::vector<int> m_vecNormalRaseNum;
    std::vector<MatrixPos> m_vecFreeSpinWildPos;
    std::vector<int> m_vecFreeSpinRaseNum;
    std::vector<MatrixPos> m_vecFreeSpinWildPosStore;
};

using CCbLoaderDazovGameLayer = engine::Loader<DazovGameLayer>;

#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/common/OwnEffectsScreen.h"
#include "themes/zevo/ZevoRules.h"

/// The rules in play: `ZevoRules` over the game's spin, which keep the tractors' rows of the spin on screen.
using GameModeZevo = GameModeWith<ZevoRules>;

/// Zevo's screen: the moving rows. The bonus symbols of a stopped spin open, and two seconds later a tractor
/// drives along each drawn row from the first reel past the right edge of the screen while the screen shakes;
/// when they have passed, the row's drawn cells show as wilds. The win lines of such a spin wait for the
/// tractors. The animal bonus opens through the common bonus hand-off, after them.
class ZevoGameLayer : public OwnEffectsScreenWith<ZevoGameLayer, GameModeZevo> {
public:
    static constexpr float kOpenSeconds = 2;
    static constexpr float kDriveSeconds = 4.5f;
    static constexpr float kShakeSeconds = 5;
    static constexpr float kAfterWilds = 1.8f;
    static constexpr int kZTractor = 100;

    /// Its own effects, each holding the spin's lines back until it has played: the moving rows' effect.
    static std::vector<OwnEffect> ownEffects();

    /// The shake's strength for that many moving rows: 4 for one, 5 for two, 8 for three.
    static float shakeStrength(int rows) { return static_cast<float>((rows - 1) * (rows - 1) + 4); }

    /// The tractors on the screen now.
    std::size_t tractorsOnScreen() const { return m_tractors.size(); }
    const std::vector<engine::RefPtr<SymbolSpriteUnit>>& tractors() const { return m_tractors; }

private:
    void showMoveRows();
    void playBonusAnimation();
    void playMoveRowAnimaOne();
    void clearOxChangeWild();
    engine::Vec2 cellOnRoot(const MatrixPos& cell) const;

    std::vector<MatrixPos> m_bonusCells;
    std::vector<MatrixPos> m_wildCells;
    std::vector<int> m_rows;
    std::vector<engine::RefPtr<SymbolSpriteUnit>> m_tractors;
};

using CCbLoaderZevoGameLayer = engine::Loader<ZevoGameLayer>;

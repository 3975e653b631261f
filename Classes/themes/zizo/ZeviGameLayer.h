#pragma once

#include "themes/common/OwnEffectsScreen.h"
#include "themes/zizo/GameModeZevi.h"

#include <vector>

namespace engine {
class Particles;
}

/// Zizo's screen, all about the window's centre. A crow stands over the middle reel between spins. A wild
/// centre flares and the cells it spreads to turn wild a second later (87); a bonus centre is taken by the
/// crow, which drops a big wild onto reel 1 or 3 (88). While either plays, the backdrop and the screen show
/// their "freespin" look, until the next spin starts. The lines wait for both.
class ZeviGameLayer : public OwnEffectsScreenWith<ZeviGameLayer, GameModeZevi> {
public:
    static constexpr float kSpreadAfter = 1;
    static constexpr float kSpreadWildsPlayAfter = 1;
    static constexpr float kLinesAfterSpread = 0.5f;
    static constexpr float kNextAfterSpreadLines = 0.8f;
    static constexpr float kBigWildFlies = 2.5f;
    static constexpr float kLinesAfterBigWild = 0.2f;
    static constexpr float kNextAfterBigWild = 0.5f;

    /// Its own effects, each holding the spin's lines back until it has played: the spreading wild and the
    /// crow's big wild.
    static std::vector<OwnEffect> ownEffects();

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    void showGameAnima() override;

    /// The crow over the middle reel, and whether the "freespin" look shows.
    engine::Node* fixSymbol() const { return m_fixSymbol.get(); }
    bool isSpecialBg() const { return m_isSpecialBg; }
    /// The big wild that the crow dropped, standing on its reel until the reel clears it; null before.
    SymbolSpriteUnit* landedBigWild() const { return m_landedBigWild.get(); }

private:
    void showSpread();
    void showBigWild();
    /// Copies what the rules present for the effect and turns the look to "freespin".
    void takeEffect();
    void changeBgAniSpecial();
    void changeBgAniNormal();
    void createParticle();
    void playFixSymbolOnce(std::string_view timeline);

    void showWildAni();
    void replaceSymbolToWild();
    void playChangedWildAni();

    void playBonusAni();
    void createBigSymbolForReel();
    void createBigSymbol(int reel);
    void removeNpcBigWild();

    std::vector<MatrixPos> m_spreadWildPos;
    std::vector<engine::WeakPtr<SymbolSpriteUnit>> m_spreadWilds;
    int m_bigWildReel = -1;
    bool m_isSpecialBg = false;
    engine::RefPtr<engine::Node> m_fixSymbol;
    bool m_isFixSymbolPlayed = false;
    engine::RefPtr<engine::Node> m_particleNode;
    std::vector<engine::WeakPtr<engine::Particles>> m_particles;
    engine::WeakPtr<SymbolSpriteUnit> m_flyingBigWild;
    engine::WeakPtr<SymbolSpriteUnit> m_landedBigWild;
};

using CCbLoaderZeviGameLayer = engine::Loader<ZeviGameLayer>;

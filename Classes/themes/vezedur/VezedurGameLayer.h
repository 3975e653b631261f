#pragma once

#include "themes/common/OwnEffectsScreen.h"
#include "themes/vezedur/GameModeVezedur.h"

#include <array>

/// Vezedur's screen: a starry canyon whose music changes with the free spins, the frame of a free spin's
/// fixed wild reel raised over its neighbours (the last one's stays second from the top through the next
/// spin), and the meteorite strike, which turns the spin's choice symbols wild. The win lines of a meteorite
/// spin wait for the strike.
class VezedurGameLayer : public OwnEffectsScreenWith<VezedurGameLayer, GameModeVezedur> {
public:
    static constexpr int kStars = 7;
    static constexpr int kImpacts = 5;
    static constexpr float kStrikeDelay = 0.5f;
    static constexpr float kImpactDelay = 0.5f;
    static constexpr float kAfterStrike = 1;

    /// Its own effects, each holding the spin's lines back until it has played: the meteorite strike.
    static std::vector<OwnEffect> ownEffects();

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    void onExit() override;
    void showGameAnima() override;
    void actionDoneSetGameBgAnima() override;
    /// The lines go as free spins end.
    void setFsOverEffectChange() override;

    // Nothing in the game calls these two.

    /// Lifts the fixed reel's frame over the others, as at a stop.
    void createBigSymbol();
    /// The background keeps its look.
    void changeBgAnimation() {}
    using GameMainLayer::createBigSymbol;

private:
    void changeReelOrder();
    void changeBgAni();
    void showMeteorite();
    void showMeteoriteAni();
    void playChangeToWildAni();

    std::vector<MatrixPos> m_meteoriteCells;
    std::array<engine::RefPtr<engine::Node>, kStars> m_stars;
    engine::RefPtr<engine::Node> m_rockBehind;
    engine::RefPtr<engine::Node> m_rockInFront;
};

using CCbLoaderVezedurGameLayer = engine::Loader<VezedurGameLayer>;

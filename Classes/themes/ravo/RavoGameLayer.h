#pragma once

#include "themes/common/OwnEffectsScreen.h"
#include "themes/fixedreel/FixedBigWild.h"
#include "themes/fixedreel/FixedReelGameMode.h"
#include "themes/fixedreel/WildThrow.h"
#include "themes/ravo/RavoFrameLayers.h"
#include "themes/ravo/RavoRules.h"

/// Ravo's rules in play.
using GameModeRavo = FixedReelGameMode<RavoRules, &RavoRules::present>;

/// Ravo's screen: gold falls over the reels in the base game; in free spins a light and a sound of wings
/// frame the reels, a big wild stands over the fixed reel and throws the spin's wilds from it.
class RavoGameLayer : public OwnEffectsScreenWith<RavoGameLayer, GameModeRavo> {
public:
    RavoGameLayer();

    /// Its own effects, each holding the spin's lines back until it has played: the throw.
    static std::vector<OwnEffect> ownEffects();

    void onEnter() override;
    void showGameAnima() override { m_bigWild.spinStarts(); }
    void actionDoneSetGameBgAnima() override { m_bigWild.reelsStopped(); }
    void setFsEffectChange() override;
    void setFsOverEffectChange() override;

private:
    void playThrow();
    void createParticle();
    void createBgLayer();
    void showBgAnima();
    /// Stands the free spins' wings over the torches beside the frame, wherever the window has left them.
    void raiseWingsOverTorches();
    void showSoundLayer();

    FixedBigWild m_bigWild{*this};
    WildThrow m_throw;
    engine::WeakPtr<engine::Node> m_goldParticle;
    engine::WeakPtr<RavoSoundLayer> m_soundLayer;
    engine::WeakPtr<RavoLightLayer> m_lightLayer;
};

using CCbLoaderRavoGameLayer = engine::Loader<RavoGameLayer>;

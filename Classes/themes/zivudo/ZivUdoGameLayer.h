#pragma once

#include "themes/common/OwnEffectsScreen.h"
#include "themes/fixedreel/FixedBigWild.h"
#include "themes/fixedreel/FixedReelGameMode.h"
#include "themes/fixedreel/WildThrow.h"
#include "themes/zivudo/ZivUdoRules.h"

/// ZivUdo's rules in play.
using GameModeZivUdo = FixedReelGameMode<ZivUdoRules, &ZivUdoRules::present>;

/// ZivUdo's screen: in free spins a big wild stands over the fixed reel and sends a spark to each cell that
/// turns wild.
class ZivUdoGameLayer : public OwnEffectsScreenWith<ZivUdoGameLayer, GameModeZivUdo> {
public:
    ZivUdoGameLayer();

    /// Its own effects, each holding the spin's lines back until it has played: the throw.
    static std::vector<OwnEffect> ownEffects();

    void showGameAnima() override { m_bigWild.spinStarts(); }
    void actionDoneSetGameBgAnima() override { m_bigWild.reelsStopped(); }

private:
    void playThrow();

    FixedBigWild m_bigWild{*this};
    WildThrow m_throw;
};

using CCbLoaderZivUdoGameLayer = engine::Loader<ZivUdoGameLayer>;

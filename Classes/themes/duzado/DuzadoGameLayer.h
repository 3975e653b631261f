#pragma once

#include "themes/common/CellOverlays.h"
#include "themes/common/OwnEffectsScreen.h"
#include "themes/duzado/GameModeDuzado.h"
#include "themes/fixedreel/FixedBigWild.h"

/// Duzado's screen. A pair is framed and both its cells turn wild (42); in free spins the big wild stands
/// over the fixed reel and sends a butterfly to every other 1, which turns wild where it lands (44). The
/// lines wait for both.
class DuzadoGameLayer : public OwnEffectsScreenWith<DuzadoGameLayer, GameModeDuzado> {
public:
    static constexpr float kPairSeconds = 2;
    static constexpr float kLinesAfterPairs = 2.3f;
    static constexpr float kBigWildAfter = 0.5f;
    static constexpr float kNextAfterButterflies = 1.5f;

    /// Its own effects, each holding the spin's lines back until it has played: the pairs and the
    /// butterflies.
    static std::vector<OwnEffect> ownEffects();

    void showGameAnima() override;
    /// The lines wait only for the pairs and butterflies that the spin has; a free spin without either shows
    /// them at once, its big wild standing as they blink.
    void setDisplayVaildLine() override;
    void actionDoneSetGameBgAnima() override { m_bigWild.reelsStopped(); }

    /// How long a butterfly flies between two points.
    static float flightSeconds(engine::Vec2 from, engine::Vec2 to);
    const FixedBigWild& bigWild() const { return m_bigWild; }

private:
    void showDoubles();
    /// The frames over the pairs, for two seconds.
    void showDoubleAniPre();
    /// The pairs' wilds; the queue goes on when they have played.
    void showDoubleAnimation();
    void deleteDoubleFrame() { m_frames.clear(); }
    /// Lays a wild over the cell, playing the timeline.
    void spReplaceToWild(const MatrixPos& cell, const char* timeline);
    void showButterflies();
    void showFreeSpinAnimation();
    void playBigWildAniDuzado();
    void playSymbolChangeToWildAniDuzado();
    /// The butterfly turns with its carrier's way, `now` being where the carrier stands, and lands level.
    static void symbolRotateCallback(SymbolSpriteUnit& butterfly, engine::Vec2 now, engine::Vec2& previous,
                                     engine::Vec2 end);
    static void hideButterFly(SymbolSpriteUnit& butterfly);
    void reloadSymbolDuzado(std::size_t target);
    /// A butterfly's flight has ended; after the last the queue goes on.
    void deletePaticle(std::size_t target);

    FixedBigWild m_bigWild{*this};
    CellOverlays m_frames{*this};
    std::vector<MatrixPos> m_doubleTargetPos;
    std::vector<MatrixPos> m_wildTargetPos;
};

using CCbLoaderDuzadoGameLayer = engine::Loader<DuzadoGameLayer>;

#pragma once

#include "lines/SymbolLinkType.h"
#include "reels/SymbolSpriteUnit.h"
#include "themes/common/ScatterBling.h"

#include <vector>

class Rovivazad2018GameLayer;

/// How Rovivazad2018's screen plays its rules' effects, and what lies over its stopped reels: a copy of each
/// scatter, and of symbol 0 where a fuse hides. The wilds act once their descent is over (2), the scatters
/// celebrate (88), the free spins' intro opens the ball pick (89), the fuses blast their squares wild (112)
/// and the lines show (113); each hands the queue back once.
class Rovivazad2018SetPieces {
public:
    /// The z-order of the overlays of symbol 0.
    static constexpr int kFuseSymbolZ = 300;
    static constexpr int kSparePool = 7;
    /// The tag of the ball pick on the root layer.
    static constexpr int kBallPickTag = 333;
    /// Seconds from effect 112 to the blast's landing.
    static constexpr float kBlastLands = 2;

    explicit Rovivazad2018SetPieces(Rovivazad2018GameLayer& screen);

    // The overlays on the stopped reels.
    void makeSparePool();
    /// A reel stopped: the copies of its scatter and its symbols 0; `hops` with the reel's stop.
    void coverReel(int reel, bool hops);
    /// At a spin's start.
    void clearOverlays();

    // The effects.
    void showWildAction();
    /// The wilds' descent is over; effect 2 goes on if it waited for it.
    void descentDone();
    void showScatterAction();
    void showStartChooseFSLayer();
    void removeStartChooseFSLayer();
    void startRemoveChooseFSNumLayer();
    void startProduceFuseWild();
    void startLine();

    void showFreeSpinLayer();
    void symbolLinePlayWildAni();
    void playNormalWinEffect();

    SymbolLinkTypeTag curEffectType() const { return m_curEffectType; }
    void setCurEffectType(SymbolLinkTypeTag effect) { m_curEffectType = effect; }
    const std::vector<engine::RefPtr<SymbolSpriteUnit>>& fuseOverlays() const { return m_vecFuseTopSprite; }
    const ScatterBling& scatterOverlays() const { return m_scatters; }

private:
    void scatterBlingUp(const MatrixPos& cell, bool hops);
    void hop(engine::Node& overlay) const;
    void playWildActionframe();
    void scatterActionIdle();
    void showChooseFSNumLayer();
    void produceFuseWild();
    void fuseWildMoveEnd();

    Rovivazad2018GameLayer& m_screen;
    ScatterBling m_scatters;
    std::vector<engine::RefPtr<SymbolSpriteUnit>> m_vecFuseTopSprite;
    std::vector<engine::RefPtr<SymbolSpriteUnit>> m_vecFuseSpritePool;
    SymbolLinkTypeTag m_curEffectType = EFFECT_NONE;
    bool m_blastLanded = false;
};

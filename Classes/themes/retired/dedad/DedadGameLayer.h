#pragma once

#include "machine/screen/ScreenHooks.h"
#include "themes/common/ThemeScreen.h"
#include "themes/retired/dedad/GameModeDedad.h"

#include <array>

class DedadDoubleLayer;
namespace engine {
class Sprite;
}

/// Dedad's screen: the sea wave that pushes the whole grid one reel to the right after every win, as copies
/// of the stopped symbols over the reels, and the badge of winning waves in free spins.
class DedadGameLayer : public ThemeScreenWith<GameModeDedad> {
public:
    static constexpr int kReels = 5;
    static constexpr int kRows = 4;

    /// The badge and the wave, for `ScreenHooks`.
    static void addScreenHooks(ScreenHooks::Rows rows);

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    /// The wave rolls in: the copies slide one reel on as the first reel spins.
    void runMoveAllSymbolAnima() override;
    void clearRunCopySymbol() override;
    /// The copies go when the follow-up's reels have stopped.
    void actionDoneSetGameBgAnima() override { clearRunCopySymbol(); }
    /// The effects show the lines themselves.
    void setDisplayVaildLine() override {}

    /// Arms the follow-up spin and copies the stopped grid over the reels.
    virtual void playDrawInVaildBigWild();
    virtual void addMoveAllSymbol();
    /// The horizontal distance, in the clip over the reels, between two cell sprites.
    virtual float distanceSpriteInNpcLayer(SymbolSpriteUnit* from, SymbolSpriteUnit* to);
    virtual void createSeaAnimaUnit();
    virtual void hideLastLineSymbol(engine::Node* node);

    DedadDoubleLayer* badges() const { return m_badges.get(); }
    SymbolSpriteUnit* copyAt(int reel, int row) const;

private:
    void playBadge();
    void playWave();
    void playDoubleAnimate();

    engine::WeakPtr<DedadDoubleLayer> m_badges;
    engine::WeakPtr<SymbolSpriteUnit> m_sea;
    engine::RefPtr<engine::Sprite> m_frameRight;
    std::array<std::array<engine::WeakPtr<SymbolSpriteUnit>, kRows>, kReels> m_copies;
    int m_badgeNumber = 0;
};

using CCbLoaderDedadGameLayer = engine::Loader<DedadGameLayer>;

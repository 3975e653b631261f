#pragma once

#include "machine/screen/ScreenHooks.h"
#include "themes/common/ThemeScreen.h"
#include "themes/zurozarore/GameModeZurozarOre.h"

class SymbolSpriteUnit;

/// ZurozarOre's screen. In the base game a whole big symbol on a middle reel turns into a big wild column and
/// small wilds appear over their cells (87). In free spins the big wild is drawn by two sprites that float
/// over the reels, so that it stands while the reels spin under it: it shows up on the first free spin (86)
/// and jumps to the reels where its partner landed (112), leaving a fixed big wild on the reel it left for
/// that spin. The lines wait for each of these effects.
class ZurozarOreGameLayer : public ThemeScreenWith<GameModeZurozarOre> {
public:
    static constexpr int kFloatingSprites = 2;
    static constexpr int kNpcZOrder = 10;
    static constexpr float kSmallWildsAfter = 1;
    static constexpr float kSymbolHiddenAfter = 0.6f;
    static constexpr float kSmallWildsShown = 1;
    static constexpr float kJumpShown = 1;

    ZurozarOreGameLayer();
    /// Its effects 86, 87 and 112, for `ScreenHooks`.
    static void addScreenHooks(ScreenHooks::Rows rows);

    void onEnter() override;
    void showGameAnima() override;

    /// The floating big wilds, and the anchors the big wild stood on after the last 86 or 112.
    const std::vector<engine::RefPtr<SymbolSpriteUnit>>& bigWildSprites() const { return m_vecBigWildSprite; }
    const std::vector<MatrixPos>& preBigWildPos() const { return m_vecPreBigWildPos; }
    int curBigWildType() const { return m_curBigWildType; }

private:
    // 87.
    void showSmallWilds();
    void playBigSymbolAni();
    void playChangeSmallAni();
    // 86.
    void showFirstBigWild();
    void fixBigWildAni();
    // 112.
    void showBigWildJump();
    void showChangeToBigAni();

    void reloadPreBigSymbol();
    /// Leaves a big wild standing in the anchor's reel for the rest of the spin.
    void createBigSymbolZurozarOre(const MatrixPos& anchor);
    engine::Vec2 convertToNodePointZurozarOre(const SymbolSpriteUnit* sprite);
    /// The foot of a big wild whose lowest cell is the anchor, in the npc layer.
    engine::Vec2 anchorFoot(const MatrixPos& anchor);
    static void registerBigWild(SymbolSpriteUnit* sprite, const MatrixPos& anchor);
    void liftReelUnits();

    std::vector<MatrixPos> m_vecSmallWildPos;
    std::vector<int> m_vecBigWildCol;
    std::vector<MatrixPos> m_vecBigWildPos;
    std::vector<MatrixPos> m_vecPreBigWildPos;
    int m_curBigWildType = ZurozarOreRules::kNoKind;
    std::vector<engine::RefPtr<SymbolSpriteUnit>> m_vecBigWildSprite;
    bool m_isFirstEnter = true;
};

using CCbLoaderZurozarOreGameLayer = engine::Loader<ZurozarOreGameLayer>;

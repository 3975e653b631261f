#pragma once

#include "machine/screen/ScreenHooks.h"
#include "outcome/RulesAdapter.h"
#include "themes/common/ReelBigWilds.h"
#include "themes/common/ThemeScreen.h"
#include "themes/rizozur/RizozurRules.h"

#include <array>

/// The rules in play: `RizozurRules` over the game's spin, which keep the bonus cells of the spin on screen.
using GameModeRizozur = GameModeWith<RizozurRules>;

/// Rizozur's screen: a lamp over each reel. When a spin's bonus symbols have turned their reels wild, each
/// one's lamp lights and the reel becomes a big wild, all at once; the lines show once they have. The big
/// wilds leave with their reels as the next spin starts. A paid spin that wins free spins first opens the
/// chest pick (`RizozurSelectLayer`), which goes on with the effects itself.
class RizozurGameLayer : public ThemeScreenWith<GameModeRizozur> {
public:
    static constexpr int kMaxReels = 6;
    static constexpr float kGenieSoundDelay = 2;
    static constexpr float kLampDelay = 1;
    static constexpr float kLampSeconds = 3;
    static constexpr float kLampsSeconds = 3.5f;
    static constexpr float kQueueAfterLamps = 1;
    static constexpr float kLinesAfterLamps = 0.7f;
    static constexpr float kChestPickDelay = 1.5f;

    RizozurGameLayer();
    /// The lamps and the chest pick, for `ScreenHooks`.
    static void addScreenHooks(ScreenHooks::Rows rows);

    void onEnter() override;
    /// The chest pick's developer hook: free spins of a count drawn from 3, 5 and 8.
    void addLevelModeTestCode(SymbolLinkTypeTag effect) override;
    void showGameAnima() override;
    void actionDoneSetGameBgAnima() override;

    /// Makes the reel's big wild and has the wins animate it, without showing it or lighting the lamp;
    /// nothing in the game calls it.
    SymbolSpriteUnit* changeBigWildAnima(int reel);

    /// The big wild over a reel, or null.
    SymbolSpriteUnit* bigWild(int reel) const { return m_bigWilds.onReel(reel); }

private:
    void createBonusAni();
    void playBonusAni();
    void playChangeEffectCol(std::size_t index);
    void changeEffectCallBack(const MatrixPos& cell);
    static void playRizozurLampGodMusic();
    void changeAniCompletedCallBack(int reel);
    SymbolSpriteUnit* createBigWild(int reel);
    void endAnimation();
    void showChestPick();
    void showSelectLayer();
    /// The measuring tools take either chest, each as likely.
    static void settleChestPick(GameMainLayer& screen);

    std::vector<MatrixPos> m_bonusCells;
    std::array<engine::RefPtr<SymbolSpriteUnit>, kMaxReels> m_lamps;
    ReelBigWilds m_bigWilds{*this};
};

using CCbLoaderRizozurGameLayer = engine::Loader<RizozurGameLayer>;

#pragma once

#include "reels/SymbolSpriteUnit.h"
#include "themes/common/OwnEffectsScreen.h"
#include "themes/zazadozuraviz/GameModeZazadozurAviz.h"

#include <array>
#include <vector>

/// ZazadozurAviz's screen: runs of the top symbol on a winning line stand as one tall symbol until the next
/// spin's reels stop; the reward round lays a tall symbol over reel 0 and an electrified sprite on every
/// fixed cell, with its tips, backdrop and music; free spins change the backdrop and the music.
class ZazadozurAvizGameLayer : public OwnEffectsScreenWith<ZazadozurAvizGameLayer, GameModeZazadozurAviz> {
public:
    bool init() override;
    /// Its own effects, each holding the spin's lines back until it has played.
    static std::vector<OwnEffect> ownEffects();

    /// The free spins' backdrop, and the tall symbols moved into the reels so that they leave with them.
    void showGameAnima() override;
    /// The round's first tip; the tall symbols of the spin before go.
    void actionDoneSetGameBgAnima() override;

    ZazadozurAvizRules& stacks() { return rules().rules(); }
    const std::vector<engine::RefPtr<SymbolSpriteUnit>>& bigSymbols() const { return m_bigSymbols; }
    /// The sprites on the round's fixed cells.
    std::vector<SymbolSpriteUnit*> fixedSprites() const;
    SymbolSpriteUnit* firstReelBigSymbol() const { return m_firstReel.get(); }
    int rewardTipStage() const { return m_tipStage; }

private:
    // The tall symbols (effect 103).
    void showBigSymbols();
    void judegePlayAniam();
    void playChangeBigSymbolAnima();
    // The reward round (effect 100).
    void playRewardAutoSpinEffect();
    void fixReelFirstBigSymbol();
    void playSpecialWildSymbolAnima();
    void addFixSpecialWildSymbol();
    void updateRewardAutoSpinTip();
    void removeFixFirstReelSymbol();
    void removeFixedSprites();
    /// The position of a cell's stopped sprite in the reels' clip.
    engine::Vec2 inClip(int reel, int row);
    static void settleRewardStep(GameMainLayer& screen);

    std::vector<ZazadozurAvizChangeInfo> m_changes;
    std::vector<engine::RefPtr<SymbolSpriteUnit>> m_bigSymbols;
    bool m_bigSymbolsMoved = false;
    std::vector<MatrixPos> m_fixed;
    std::array<std::array<engine::RefPtr<SymbolSpriteUnit>, kMaxRows>, kMaxReels> m_fixedSprites{};
    engine::RefPtr<SymbolSpriteUnit> m_firstReel;
    int m_tipStage = 0;
    bool m_freeSpinBackdrop = false;
};

using CCbLoaderZazadozurAvizGameLayer = engine::Loader<ZazadozurAvizGameLayer>;

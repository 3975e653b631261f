#pragma once

#include "engine/core/Geometry.h"
#include "machine/screen/ScreenHooks.h"
#include "themes/common/ThemeScreen.h"
#include "themes/revaveri/GameModeRevaveri.h"

/// Revaveri's screen: the elephant's big wild. On a respin the big wild stands over the held reel and the
/// elephant stamps, shaking the screen, until the respins end; in free spins the wild reel stamps and the ice
/// over the free spin's cells breaks. The reel units stand in an order that lays the big-wild reel's art on
/// top.
class RevaveriGameLayer : public ThemeScreenWith<GameModeRevaveri> {
public:
    static constexpr float kShakeAfter = 0.8f;

    /// The ice and the respin, for `ScreenHooks`.
    static void addScreenHooks(ScreenHooks::Rows rows);
    /// Settles the respin for the measuring tools.
    static void settleRespin(GameMainLayer& screen);

    void onEnter() override;
    void showGameAnima() override;
    void actionDoneSetGameBgAnima() override;
    /// The lines of a spin whose ice or respin plays come from that effect's own timers.
    void setDisplayVaildLine() override;
    /// Asks for a shake of the screen a moment later.
    virtual void playAnimationBeforeRoll();

    /// The big wild over the held reel while the respins run; null otherwise.
    SymbolSpriteUnit* bigWildOverlay() const { return m_pBigWildSprite.get(); }
    /// The layout of the big wild of a multiplier; none below 1.
    static std::string getCCBNameByMul(int multiplier);

private:
    /// Copies what the effect shows and closes the line gate.
    void takeEffect();
    void playIce();
    void playRespin();
    void playAutoSpinEffect();
    void addBigSymbol();
    void reLoadFixBigWild();
    void removeBigWild();
    /// Shows or hides what the held reel's unit holds.
    void fixColCanShow(bool shown);
    void fsOverSymbol();
    void playFsChangeSymbolAnima();
    void playElephoneShakEffect();
    void shakeGameScreen();
    void shakeAllSymbol();
    void setScreenPos();

    engine::WeakPtr<SymbolSpriteUnit> m_pBigWildSprite;
    std::vector<MatrixPos> m_vec789Symbol;
    std::vector<engine::WeakPtr<SymbolSpriteUnit>> m_vecIceSprite;
    int m_bigWildCol = -1;
    int m_bigWildMulty = -1;
    engine::Vec2 m_screenPos;
    bool m_canShowLine = true;
};

using CCbLoaderRevaveriGameLayer = engine::Loader<RevaveriGameLayer>;

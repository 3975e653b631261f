#pragma once

#include "machine/screen/ScreenHooks.h"
#include "outcome/RulesAdapter.h"
#include "themes/common/ThemeScreen.h"
#include "themes/vuruv/DeathRules.h"

/// The rules in play: `DeathRules` over the game's spin, which keep the cells of the stopped spin that the
/// strike plays on.
using GameModeDeath = GameModeWith<DeathRules, &DeathRules::present>;

/// Vuruv's screen: the reaper's strike of a free spin. The 9 of each big-wild reel grows and the reel becomes
/// a big wild; the screen shakes, and from the first big wild a burst of fire turns the further cells wild,
/// one shot a frame. The lines wait for the strike and come with the queue's next step.
class DeathGameLayer : public ThemeScreenWith<GameModeDeath> {
public:
    /// The seconds of the strike, from the frame after it was handed over.
    static constexpr float kBigWildsAfter = 2;
    static constexpr float kOverlaysLast = 2;
    static constexpr float kShakeAt = 2.5f;
    static constexpr float kPoundAt = 2.7f;
    static constexpr float kShotsAt = 3.5f;
    static constexpr float kFireFlight = 0.5f;
    static constexpr float kWildsLaidAfterShots = 1.8f;
    static constexpr float kNextEffectAfterShots = 2.3f;
    static constexpr float kCellTurnsAfterShot = 0.8f;
    static constexpr float kShotCopyLasts = 1;

    /// The strike, for `ScreenHooks`.
    static void addScreenHooks(ScreenHooks::Rows rows);

    void onExit() override;
    /// The lines show at once only on a spin without a strike.
    void setDisplayVaildLine() override;

    /// The big wilds laid over the npc layer by the strike in play, until they go 2 s after they came.
    const std::vector<engine::WeakPtr<SymbolSpriteUnit>>& addedBigWilds() const { return m_addedBigWilds; }
    /// The cells that the strike in play turns wild, and those of them not yet shot.
    const std::vector<MatrixPos>& changeToWildCells() const { return m_changeToWildCells; }
    const std::vector<MatrixPos>& cellsNotYetShot() const { return m_vecCurChangeToWildPos; }

private:
    void showStrike();
    void playWildChangeBigWild();
    void playDeathChangeBigWildSound();
    void playBigWildAnima();
    void removeAddBigWild();
    void playDeathPoundSound();
    void playSymbolChangeToWild();
    void updateGunShoot();
    void reloadChangeUnit(engine::Node* node);
    void reomveAddUnit(engine::Node* node);
    void playGunChangeWildAnima();

    /// The strike's big-wild cells and the cells still to be shot.
    std::vector<MatrixPos> m_vecBigWildChangePos;
    std::vector<MatrixPos> m_vecCurChangeToWildPos;
    std::vector<MatrixPos> m_changeToWildCells;
    std::vector<engine::WeakPtr<SymbolSpriteUnit>> m_addedBigWilds;
};

using CCbLoaderDeathGameLayer = engine::Loader<DeathGameLayer>;

#pragma once

#include "machine/screen/ScreenHooks.h"
#include "themes/common/ThemeScreen.h"
#include "themes/zadavivadiz/GameModeWerewolf.h"

/// Werewolf's screen: the moon rises out of the bonus symbols, the men writhe, and each turns into a werewolf
/// that fills his reel (34). The lines wait for the werewolves.
class WerewolfGameLayer : public ThemeScreenWith<GameModeWerewolf> {
public:
    static constexpr float kTurnAfter = 2;
    static constexpr float kAppearAfter = 1.7f;
    static constexpr float kNextEffectAfter = 4.3f;

    /// The werewolves, for `ScreenHooks`.
    static void addScreenHooks(ScreenHooks::Rows rows);

    void showGameSpecialEffect(SymbolLinkTypeTag effect) override;
    void setDisplayVaildLine() override;

private:
    void playWildChangeToBigWild();
    void playExistBonusWildChangeToBigWildAnimaOne();
    void playExistBonusWildChangeToBigWildAnimaTwo();
    void setManPain();
    void setReelUnitZorder();
    void playEffectWerewolfAppear();

    std::vector<MatrixPos> m_changeWild;
    std::vector<MatrixPos> m_men;
    std::vector<MatrixPos> m_bonuses;
};

using CCbLoaderWerewolfGameLayer = engine::Loader<WerewolfGameLayer>;

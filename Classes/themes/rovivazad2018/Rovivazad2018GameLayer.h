#pragma once

#include "machine/screen/ScreenHooks.h"
#include "themes/common/ThemeScreen.h"
#include "themes/rovivazad2018/GameModeRovivazad2018.h"
#include "themes/rovivazad2018/Rovivazad2018BetLock.h"
#include "themes/rovivazad2018/Rovivazad2018SetPieces.h"
#include "themes/rovivazad2018/Rovivazad2018Sled.h"
#include "themes/rovivazad2018/Rovivazad2018Wilds.h"

#include <array>

/// Rovivazad2018's screen, the Christmas machine: a facade over its collaborators. The sticky wilds stand
/// over the reels and move down a row a spin (`Rovivazad2018Wilds`); they belong to the bet at which they
/// were made, and leaving it asks first (`Rovivazad2018BetLock`); Santa beside the reels follows the bet and
/// sends his sled with more wilds (`Rovivazad2018Sled`); the effects of the rules play as set pieces, with
/// the scatters' and fuses' overlays on the stopped reels and the free spins' ball pick
/// (`Rovivazad2018SetPieces`).
class Rovivazad2018GameLayer : public ThemeScreenWith<GameModeRovivazad2018> {
public:
    /// The screen's style: base play, free spins, back to base play.
    enum class LayerStyle { Normal = 0, FreeSpins = 1, BackToNormal = 2 };

    Rovivazad2018GameLayer();
    /// The effects of its rules, for `ScreenHooks`.
    static void addScreenHooks(ScreenHooks::Rows rows);

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    void onExit() override;

    void showGameAnima() override;
    void spinAfterChangeData() override;
    void reelStopEffect(int reel) override;
    void actionDoneSetGameBgAnima() override;
    bool betIsCanChange(BarButton button) override;
    void setBetChangeData() override;
    void showFastReelBg(int reel) override;
    void hideFastReelBg(int reel) override;
    void setFsEffectChange() override;
    void setFsOverEffectChange() override;
    void showFreeSpinLayer() override { m_setPieces.showFreeSpinLayer(); }
    void symbolLinePlayWildAni() override { m_setPieces.symbolLinePlayWildAni(); }
    void playNormalWinEffect() override { m_setPieces.playNormalWinEffect(); }

    /// Santa's step by the bet, which the rules read: 0 below the first threshold.
    int getSantaClausActionID() const { return m_sled.getSantaClausActionID(); }
    void setLayerStyleType(LayerStyle style);

    Rovivazad2018Wilds& wilds() { return m_wilds; }
    Rovivazad2018BetLock& betLock() { return m_betLock; }
    Rovivazad2018SetPieces& setPieces() { return m_setPieces; }
    Rovivazad2018Sled& sled() { return m_sled; }
    engine::Node* santaClausParent() const { return m_santaClausParentNode; }
    /// Whether the reels are at rest: from the end of one spin's run to the start of the next.
    bool isReelIdle() const { return m_isReelIdle; }
    /// A number of the level data, 0 when it lacks one.
    float levelFloat(const char* key);
    /// A time of the level data, in seconds, as `seconds` reads it.
    float levelSeconds(const char* key);
    /// A time as the set pieces take it (`levelDataSeconds`), so that a damaged download cannot hold a spin
    /// or the ball pick for good.
    static float seconds(double value);
    int levelInt(const char* key);
    std::string levelString(const char* key);
    /// The layout of one of the machine's symbols, by its name's end: "Wild", "Scatter", "9".
    static std::string symbolLayout(std::string_view name);

private:
    // The effects, each handed to the set pieces as the one being played.
    void playWildAction();
    void playScatterAction();
    void playBallPick();
    void playFuseBlast();
    void playLines();

    void removePopUpLayer(const engine::Payload& number);
    void removePopUpLayerCancel(const engine::Payload& number);

    Rovivazad2018Wilds m_wilds{*this};
    Rovivazad2018BetLock m_betLock{*this};
    Rovivazad2018SetPieces m_setPieces{*this};
    Rovivazad2018Sled m_sled{*this};
    std::array<engine::RefPtr<engine::Node>, 5> m_fastReelBg;
    engine::RefPtr<engine::Node> m_santaClausParentNode;
    int m_lastStopReel = -1;
    bool m_isReelIdle = true;
    bool m_isFirstEnter = true;
    LayerStyle m_layerStyleType = LayerStyle::Normal;
};

using CCbLoaderRovivazad2018GameLayer = engine::Loader<Rovivazad2018GameLayer>;

#pragma once

#include "themes/link/LinkChoicePopup.h"
#include "themes/link/LinkFreeSpinBar.h"
#include "themes/link/LinkScreen.h"
#include "themes/vevivozovivezu/GameModeVevivOzovivezu.h"
#include "util/SoundEffectControl.h"

#include <array>

/// VevivOzovivezu's screen: coins lock for a round of respins under four live jackpots, and a full window
/// wins the grand reward, picked from three chests; the scatters' free spins may be traded for a round at
/// once; in free spins whole reels turn wild. A scarecrow keeps watch over the round, two lamps beside the
/// reels take the free spins' colours, and a reel that runs long for a promise glows.
class VevivOzovivezuGameLayer : public LinkScreenWith<GameModeVevivOzovivezu> {
public:
    VevivOzovivezuGameLayer();
    /// The effects of its rules, for `ScreenHooks`.
    static void addScreenHooks(ScreenHooks::Rows rows);

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    void onCleanup() override;
    void setFsEffectChange() override;
    void setFsOverEffectChange() override;
    void showFastReelBg(int reel) override;
    void hideFastReelBg(int reel) override;
    void removeCustomRespinOverLayer() override;
    /// Its own banner for a new round of free spins, or for more of them, which closes by itself.
    void showFreeSpinLayer() override;
    /// The witch flies over the reels when the spin turns reels wild at its stop.
    void showGameAnima() override;
    /// The developer hook, which no path calls: the choice is taken at random, and a round's effects keep
    /// the reward spins running while respins are left, then count what the round paid.
    void addLevelModeTestCode(SymbolLinkTypeTag effect) override;

    VevivOzovivezuRules& witch() { return rules().rules(); }
    /// The choice popup while it is open.
    LinkChoicePopup* chooseLayer() const { return m_choice.popup(); }

    /// The round's scarecrow while it stands.
    engine::Node* scarecrow() const { return m_scarecrow.get(); }
    /// The lamps beside the reels.
    engine::Node* lamp(bool left) const { return left ? m_leftLamp.get() : m_rightLamp.get(); }
    /// Free spins are marked as played without a quick stop; nothing reads the mark yet.
    bool noQuickStopInFreeSpins() const { return m_noQuickStopInFreeSpins; }
    /// The copies laid over the scatters as they landed, until their show or the next spin.
    const std::vector<engine::RefPtr<SymbolSpriteUnit>>& landedScatterCopies() {
        return landedScatters().all();
    }
    /// The scatters that play over the reels in their show, until the next spin.
    const std::vector<engine::RefPtr<SymbolSpriteUnit>>& scatterShow() const { return m_scatterShow.all(); }
    /// The runs and wilds that the witch leaves over the reels she turns wild, until they turn.
    const std::vector<engine::RefPtr<SymbolSpriteUnit>>& witchWilds() const { return m_witchWilds.all(); }
    /// The witch while she flies.
    engine::Node* flyingWitch() const { return m_witch.get(); }

    /// The free spins' counts: the spins left and their total, which grows by three when scatters add three.
    const LinkFreeSpinBar& freeSpinBar() const { return m_freeSpinBar; }

    /// The scatters' show's sound.
    void playEffectScatterSound();
    /// Takes every picture off the layer over the reels.
    void removeAllNpcLayerChildren();
    /// The round's locked coins jump, those whose layout has the timeline; nothing schedules it.
    void animationCallBack();

protected:
    void showRoundExtras() override;
    void showCoinLifted(const LinkCollectWalk::Step& step) override;
    void showJackpotCoin(JACKPOT_TYPE tier, std::int64_t amount) override;
    void showRoundOpened() override;
    void introduceRound() override;
    void clearRound() override;

private:
    // The choice.
    /// The measuring tools' pick, either choice at random.
    static void settleChoice(GameMainLayer& screen);
    void showChoice();
    void showChooseView();
    /// Each scatter plays over its cell, in place of the copy it landed with; the music stops for it.
    void showScatterAction();
    void removeTopScatter();
    // The wild columns.
    void changeWildColumns();
    /// The witch reaches the reels and stays a moment, with her "stay" and her sound.
    void playStayAnimation();
    /// She flies on, her trails with her.
    void playFlyAnimation();
    /// She turns for her way back; a second later she leaves the runs and wilds.
    void startAddColWild();
    /// On her way back, a run and a wild over every reel that the stop turns wild.
    void addALineWild();
    void removeWitch();
    void removeNpcLayerWildChildren();
    void grandRewardShown();
    /// The chests' reward joins the last win, a moment after they close.
    void addChestReward();
    /// As the round is paid its respin bar leaves the pools' place to them.
    void closeRespinBar();
    /// The coins light up before the count-up, which starts a moment later under the lightning's sound.
    void lightUpCoins();
    /// From a moment after the coins light up, the lightning sounds under the count-up; it falls silent
    /// while a jackpot's popup is up, and for good as the last coin lifts.
    void playLightingReelEffect();
    /// A jackpot's popup has closed.
    void removeJackpotLayer();
    void updateLightingReelSound();
    void stopLightingReelSound();
    void beginCountUp();
    /// The queue goes on, and the spin's lines show.
    void toNextEffect();
    // The free spins' counts.
    void markFreeSpinTotal();
    /// A bought repeat of the free spins starts: the total is the one that the scatters gave again.
    void restoreFreeSpinTotal();
    /// The free spins left, kept with their total; the layout shows neither.
    void showFreeSpinNum();
    // The looks around the reels.
    /// 0 at rest, 1 in free spins, 2 back from them; each plays its timelines on the screen, the lamps and
    /// the backdrop once.
    void setLayerStyleType(int style);
    /// Where the scarecrow stands beside the lower left of the reels, how large, and where it walks up from.
    struct ScarecrowPlace {
        engine::Vec2 at;
        engine::Vec2 home;
        float scale = 1;
    };
    ScarecrowPlace scarecrowPlace();
    void addScarecrow();
    void removeScarecrow();

    LinkChoiceFlow m_choice;
    LinkFreeSpinBar m_freeSpinBar;
    /// The free spins' total as the scatters gave it, before any three more.
    int m_freeSpinTotalAtStart = 0;
    CellOverlays m_scatterShow{*this};
    CellOverlays m_witchWilds{*this};
    engine::WeakPtr<engine::Node> m_witch;
    bool m_grandRewardShowing = false;
    /// The lightning's sound is on for the count-up, and its looping effect while it sounds.
    bool m_lightingReelSound = false;
    int m_lightingReelEffect = SoundEffectControl::kNoEffect;
    bool m_jackpotShowing = false;
    std::array<engine::RefPtr<engine::Node>, 5> m_fastReelBg;
    engine::RefPtr<engine::Node> m_leftLamp;
    engine::RefPtr<engine::Node> m_rightLamp;
    engine::WeakPtr<engine::Node> m_scarecrow;
    int m_layerStyle = -1;
    bool m_noQuickStopInFreeSpins = false;
};

using CCbLoaderVevivOzovivezuGameLayer = engine::Loader<VevivOzovivezuGameLayer>;

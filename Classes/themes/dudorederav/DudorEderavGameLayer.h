#pragma once

#include "themes/dudorederav/GameModeDudorEderav.h"
#include "themes/link/LinkChoicePopup.h"
#include "themes/link/LinkScreen.h"

#include <map>
#include <vector>

/// DudorEderav's screen: three coins lock a round over darkened reels; the coins of the start are lit, and
/// every coin that lands joined to them lights up too, inside a glowing outline and over a backdrop a reel,
/// while the coins lit before it grow by one multiple; the lit coins alone pay, walked row by row from the
/// top. Three to five scatters offer five free spins or a round; in free spins wilds slide down onto whole
/// reels, and scatters add spins.
class DudorEderavGameLayer : public LinkScreenWith<GameModeDudorEderav> {
public:
    DudorEderavGameLayer();
    /// The effects of its rules, for `ScreenHooks`.
    static void addScreenHooks(ScreenHooks::Rows rows);

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    /// The scatter copies go; after a round its outline, backdrops and win panel go too.
    void showGameAnima() override;
    /// The first free spin's banner and the moving wild's banner go as the reels stop.
    void actionDoneSetGameBgAnima() override;
    /// The free spins' banner; with spins added in free spins, the banner that announces them.
    void showFreeSpinLayer() override;
    /// A developer's hook, which nothing calls: plays one effect's step without its spin.
    void addLevelModeTestCode(SymbolLinkTypeTag effect) override;

    DudorEderavRules& lamps() { return rules().rules(); }
    LinkChoicePopup* chooseLayer() const { return m_choice.popup(); }
    /// The outline's pieces and the backdrops of the lit group on screen.
    const std::vector<engine::RefPtr<engine::Node>>& borders() const { return m_borders; }
    const std::vector<engine::RefPtr<engine::Node>>& backdrops() const { return m_backdrops; }
    /// The counter's last value shown.
    int shownCount() const { return m_shownCount; }
    /// Shows the last win as the walk has collected it so far, on its own; nothing calls it.
    void addLastWinEffect();

protected:
    /// Locks the stop's coins over their cells, each with its value hidden until it is lit (shown at the
    /// start), and redraws the lit group.
    void lockCoins(const std::vector<specialSymbolRaseInfo>& specials, bool starting) override;
    /// The round's music, the tip, then the counter bar; ends with `beginRespins()`.
    void introduceRound() override;
    void showRewardSpinNum() override;
    /// The round is paid: the music stops for the collect's sound, and the count-up starts a second later.
    void showRoundExtras() override;
    /// A jackpot coin's popup, and the Grand's, with the machine's sound.
    void showJackpotCoin(JACKPOT_TYPE tier, std::int64_t amount) override;
    void showGrand(std::int64_t amount) override;
    void showResult(std::int64_t total) override;
    /// The lit coins jump once more, and the round's win panel shows.
    void playCoinsEnding() override;
    void clearRound() override;

private:
    // The lit group.
    void drawSymbolBorder();
    void updateRaseLab();
    void startLabelWalk();
    void playRaseLabAnima();
    void playJumpAnima();
    void animationCallBack();
    SymbolSpriteUnit* coinAt(const MatrixPos& cell) const;
    std::int64_t coinAmount(const MatrixPos& cell);
    /// The symbols' depth on the reels: the specials over the others.
    void initSlotSymboLTypeMap();
    /// The pools' labels shrink as the pools grow.
    void updateJackpotData();
    // The round's entry and counter.
    void playEnterRewardSpinMusic();
    void rewardSpinTipFrameStart();
    void rewardSpinTipFrameEnd();
    void initTopMiddleBar();
    void closeMiddleBar();
    void showWinLayer(std::int64_t total);
    // The free spins' moving wilds.
    void judegePlayAnima();
    void addCopyMoveLayerEffect();
    void removeAllCopyMoveLayerEffect();
    void recoverCopyLayerAndClearMoveLayer();
    // The choice and the scatters.
    void showChoice();
    void showChooseView();
    void showMoreFreeSpins();
    void showFreeSpinNum();
    void resetNextDataForRespin();

    LinkChoiceFlow m_choice;
    std::map<TAG_SYMBOL_TYPE, int> m_symbolZOrders;
    engine::RefPtr<engine::Node> m_middleShow;
    engine::RefPtr<engine::Node> m_middleBar;
    engine::RefPtr<engine::Node> m_addWild;
    engine::WeakPtr<engine::Node> m_counter;
    engine::WeakPtr<engine::Node> m_tip;
    int m_shownCount = 0;
    std::vector<engine::RefPtr<engine::Node>> m_borders;
    std::vector<engine::RefPtr<engine::Node>> m_backdrops;
    /// The lit coins whose values are shown again, in reading order, and whether each just turned lit.
    std::vector<std::pair<MatrixPos, bool>> m_labelQueue;
    bool m_stopJump = false;
    bool m_freeSpinBanner = false;
    /// The moving wilds being shown, each reel's wild on its copy layer, and the effects under them.
    std::vector<DudorEderavChangeInfo> m_wilds;
    std::vector<int> m_inLineReels;
    std::vector<engine::WeakPtr<engine::Node>> m_movingWilds;
    std::vector<engine::WeakPtr<engine::Node>> m_wildEffects;
};

using CCbLoaderDudorEderavGameLayer = engine::Loader<DudorEderavGameLayer>;

#pragma once

#include "themes/common/OwnEffectsScreen.h"
#include "themes/ruvudarav/GameModeRuvudArav.h"

class RuvudAravJackPotLayer;

/// RuvudArav's screen: the jackpot ladder over the reels, and the three effects of `GameModeRuvudArav`.
/// Five to nine rapid symbols light up and win their ladder row (72); three scatters open the pepper pick,
/// whose reward popup starts the free spins (73); scatters in free spins add the pick's spins again (74).
class RuvudAravGameLayer : public OwnEffectsScreenWith<RuvudAravGameLayer, GameModeRuvudArav> {
public:
    /// Its own effects, each holding the spin's lines back until it has played.
    static std::vector<OwnEffect> ownEffects();

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    void onExit() override;

    void actionDoneSetGameBgAnima() override { removeSwallowLayer(); }
    void calculateOneLineWinCoin(const LineInfoTag& line) override;
    void setFsOverEffectChange() override;
    /// A new bet draws the idle reels again, with the rapid symbols of its own rows.
    void setBetChangeData() override;

    /// The ladder's tier of a count of rapid symbols (5 to 9).
    static JACKPOT_TYPE getJackPotType(int count);
    int getFreeSpinTimes() { return rules().rules().getTotleFreeSpinTimes(); }
    /// A step a screen of this kind may take before each spin; this one takes none.
    virtual void spinBeforeCallBack() {}
    /// The play types picked show no tip of their own: the reward popup has shown them.
    void showFsPlayTypeTip() {}
    RuvudAravJackPotLayer* jackpotPanel() const { return m_panel; }

    // Called by the popups as they close.

    /// The pick has ended: its reward popup shows what it gave.
    void setFsChoicePlayer(std::vector<REPIDFIRE_CHOICE_ITEM> types, int extraSpins, bool doubleWin);
    /// The reward popup has closed: the free spins start with the pick's play types.
    void setGameModeInfo();
    /// The added spins' popup has closed.
    void updateFsTimes();
    /// The ladder win's popup has closed: the win is reported and the queue goes on.
    void jackPotWinCallBack();

private:
    void playGameSound();
    void playCellsAction(const std::vector<MatrixPos>& cells);

    // Five to nine rapid symbols win their ladder row.
    void showJackpot();
    static void settleJackpot(GameMainLayer& screen);
    void playJackPotAnima();
    void playJackPotRewardLayer();
    std::int64_t takeJackpot();
    void reportJackpot(std::int64_t win);

    // Three scatters open the pepper pick.
    void showPepperPick();
    static void settlePepperPick(GameMainLayer& screen);
    void showFsChoiceLayer();
    static std::int64_t payPickEntry();

    // Scatters in free spins add spins.
    void showAddedSpins();
    static void settleAddedSpins(GameMainLayer& screen);
    void showAddFsTimesLayer();

    engine::RefPtr<engine::Node> m_jackpotNode;
    engine::WeakPtr<RuvudAravJackPotLayer> m_panel;
    std::vector<MatrixPos> m_rapidCells;
    int m_rapidCount = 0;
    std::int64_t m_jackpotWin = 0;
    // The pick's result, from its end until the reward popup closes.
    std::vector<REPIDFIRE_CHOICE_ITEM> m_playTypes;
    int m_extraSpins = 0;
    bool m_doubleWin = false;
};

using CCbLoaderRuvudAravGameLayer = engine::Loader<RuvudAravGameLayer>;

#pragma once

#include "machine/screen/ScreenHooks.h"
#include "state/Config.h"
#include "themes/common/CellOverlays.h"
#include "themes/common/ThemeScreen.h"
#include "themes/rapid/GameModeTwinRapid.h"
#include "themes/rapid/RapidJackpotReport.h"
#include "themes/rapid/RapidWheelRules.h"
#include "themes/rapid/TwinRapidJackPotLayer.h"

#include <string>
#include <string_view>

/// The screen of a twin rapid machine, over its `TwinRapidTheme`: it pays a side's ladder row for its rapid
/// symbols, opens the side choice and the roulette for three scatters, adds free spins for them in free
/// spins, and pays the special lines from the machine's mixed-bar table. Each twin is this screen with its
/// record.
class RapidRouletteLayer;

class TwinRapidGameLayer : public ThemeScreen {
public:
    /// Sides as the screen, the popups and the roulette number them; 0 is the plain look.
    static constexpr int kYin = 1;
    static constexpr int kYang = 2;

    explicit TwinRapidGameLayer(const TwinRapidTheme& theme);

    /// The effects of a twin's rules, for `ScreenHooks`.
    static void addHooks(ScreenHooks::Rows rows, const TwinRapidTheme& theme);

    bool init() override;
    void bind(engine::LayoutBinder& layout) override;
    /// Plays the machine's entry sound, and a second later fades its music in.
    void onEnter() override;

    void showGameAnima() override;
    void actionDoneSetGameBgAnima() override { removeSwallowLayer(); }
    void calculateOneLineWinCoin(const LineInfoTag& line) override;
    void setBetChangeData() override { m_rules.changeBet(); }
    /// After a bet change has drawn the rapid symbols again; nothing more on the twins.
    virtual void changeBetOver() {}
    /// A scatter lands: it blings when three or more stand, or when it may still make three. On the machine
    /// with scatter copies a bonus or wild blings too, and one on the last reel holds the queue a moment.
    void symbolBlingUp(SymbolSpriteUnit* symbol, int row, int reel) override;
    /// The win lines show: the rapid symbols of a jackpot play once more.
    void symbolLinePlayWildAni() override;
    /// Free spins end: the plain look again.
    void setFsOverEffectChange() override { setLayerStyleType(0); }
    /// Settles a theme effect at once, without its show, for the developer tallies.
    void addLevelModeTestCode(SymbolLinkTypeTag effect) override;

    /// The table of the machine in play; an empty one when none is loaded.
    static const CsvLevelsInfo& levelTable();
    /// The machine's own sounds: its level key in lower case, then `what`.
    static std::string soundOf(std::string_view what);

    GameModeTwinRapid& rules() { return m_rules; }
    /// The jackpot panel, made by the screen's first entry; null before it, or when its layout is missing.
    TwinRapidJackPotLayer* jackpotPanel() const { return m_panel.get(); }
    /// The pool of a side (1 yin, 2 yang): the level key and "Yin" or "Yang".
    static std::string poolOf(int side);

    /// Pays the ladder row of `count` rapid symbols from a side's pool, times `multiplier`, or below the
    /// ladder the bets that three or four pay, and reports it as what won it: the rapid symbols in the
    /// machine's own total, the roulette in both. Gives the win.
    std::int64_t updateJackPotWins(int side, int count, rapid::WonBy wonBy, int multiplier = 1);
    /// Turns the roulette of `side` to its end without showing it: each landing is paid, and the free spins
    /// that end it are added. The measuring tools, and the screen until the roulette is shown, play it so.
    /// Gives what its jackpots paid.
    std::int64_t playRouletteAtOnce(int side);
    /// The roulette landed on `spins` free spins: the rules add them, and they are the round's award, the
    /// spins that a bought repeat of the round plays again.
    void awardRouletteFreeSpins(int spins);
    /// Whether a roulette opened now lands its first spin on segment 0: on the machine whose forced big win
    /// shows six rapid symbols, while the outcome control still owes one. The six rapid symbols have taken
    /// the owed win of the spin that opened the roulette, so only one raised since forces it.
    bool rouletteForcesFirstSpin() const;

    /// The popup of the ladder win just paid (its row, its multiplier and the side's picture); when it closes
    /// (`removeJackPotSettlementLayer`) the roulette goes on, or else the queue.
    void showJackPotSettlementLayer(int count, int multiplier, int side);
    void removeJackPotSettlementLayer();
    /// The roulette landed on a ladder row of `count` rapid symbols, times `multiplier`: pays it from the
    /// side's pool and shows it.
    void showWheelJackpot(int side, int count, int multiplier);
    /// A ladder row of `count` rapid symbols that the screen shows before it is paid, times `multiplier`:
    /// owed to the next launch from now until `showWheelJackpot` or the rapid symbols pay it. Nothing below
    /// the ladder.
    void oweWheelJackpot(int side, int count, int multiplier);
    /// The popup of the free spins just added: the roulette's, or those of three scatters in free spins (the
    /// machine's second layout where it has one). When it closes (`removeFreeSpinSettlementLayer`) the
    /// roulette ends, or else the round goes on.
    void showFreeSpinSettlementLayer();
    void removeFreeSpinSettlementLayer();
    /// The roulette of `side` has gone: its free spins start in the side's look; without any the queue goes
    /// on.
    void rouletteEnded(int side);
    /// The theme effect being shown, or `EFFECT_IDLE`.
    SymbolLinkTypeTag currentEffect() const { return m_effect; }
    /// The scatter copies laid over the stopped reels.
    const CellOverlays& scatterCopies() const { return m_scatterCopies; }

    const TwinRapidTheme& theme() const { return m_theme; }

    /// The look of the reels: 0 plain, or a side's after its roulette.
    void setLayerStyleType(int style);
    int layerStyleType() const { return m_style; }

private:
    /// Makes the jackpot panel once and hangs it under "jackpotNode".
    void createJackpotPanel();
    /// Runs a ladder's row timeline on the panel, or its "idleframe" for side 0.
    void playJackPotAnima(int number, int side);

    // The rapid symbols win a side's ladder row.
    void showJackpot();
    void playScatterTipAnima();
    void startJackpotAnimation();
    void celebrateBelowLadder() const;
    /// Outside free spins the balance counts up to the jackpot just paid.
    static void countBalanceUp();
    static void settleJackpot(GameMainLayer& screen);
    // Three scatters open the side choice and the roulette.
    void showWheel();
    void playScatterTip();
    void removeScatterCopies() { m_scatterCopies.clear(); }
    void showWhellChoiceLayer();
    static void settleWheel(GameMainLayer& screen);
    // Three scatters in free spins add spins.
    void showFreeSpinsAdded();
    void startFreeSpinMusic();
    RapidRouletteLayer* roulette();
    // A bonus or wild on the last reel holds the queue a moment.
    void waitTime();

    GameModeTwinRapid m_rules;
    const TwinRapidTheme& m_theme;
    engine::RefPtr<engine::Node> m_jackpotNode;
    engine::WeakPtr<TwinRapidJackPotLayer> m_panel;
    int m_style = 0;
    /// The ladder win that the popup shows, before its multiplier.
    std::int64_t m_jackpotWin = 0;
    int m_jackpotMultiplier = 1;
    SymbolLinkTypeTag m_effect = EFFECT_IDLE;
    /// The figure that takes a side's look ("qinglongbaihuNode"), on the machine that has one.
    engine::RefPtr<engine::Node> m_figure;
    /// The rapid symbols of a jackpot have played their tip, and play again with the lines.
    bool m_tipPlayed = false;
    CellOverlays m_scatterCopies{*this};
};

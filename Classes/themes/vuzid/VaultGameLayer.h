#pragma once

#include "machine/screen/ScreenHooks.h"
#include "reels/SymbolSpriteUnit.h"
#include "themes/common/CellOverlays.h"
#include "themes/common/ThemeScreen.h"
#include "themes/link/LinkChoicePopup.h"
#include "themes/link/LinkGameMode.h"
#include "themes/link/LinkJackpotLabels.h"
#include "themes/link/LinkJackpotNodes.h"
#include "themes/link/LinkRound.h"
#include "themes/vuzid/VuzidRules.h"

#include <map>
#include <vector>

namespace engine {
class ScissorClip;
}

/// Vuzid's rules in play.
using GameModeVault = LinkGameMode<VuzidRules>;

/// Vuzid's screen, the vault: specials lock for a round of respins and merge into blocks worth a multiple of
/// the bet or a jackpot, which open one by one when the round ends. Three scatters offer a choice between
/// five free spins and a round that starts at once, free.
class VaultGameLayer : public ThemeScreenWith<GameModeVault> {
public:
    VaultGameLayer();
    /// The effects of its rules, for `ScreenHooks`.
    static void addScreenHooks(ScreenHooks::Rows rows);

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    void onCleanup() override;

    void showGameAnima() override;
    void actionDoneSetGameBgAnima() override { removeSwallowLayer(); }
    void showGameSpecialEffect(SymbolLinkTypeTag effect) override;
    /// The vault's own banner: a new round's, or in free spins that of the spins that scatters add.
    void showFreeSpinLayer() override;
    /// The developer hook, which no path calls: a round's effects keep the reward spins running while
    /// respins are left, then count what the round paid. The choice and the free spins added in free spins
    /// are settled by their effect rows.
    void addLevelModeTestCode(SymbolLinkTypeTag effect) override;

    VuzidRules& vault() { return rules().rules(); }
    /// The pools' labels: the Minor's and the Mini's shrink to 0.8 above 999,999,999; the others keep theirs.
    static float poolScale(JACKPOT_TYPE tier, const std::array<std::int64_t, 4>& pools);
    const LinkJackpotLabels& pools() const { return m_pools; }
    /// The choice popup while it is open.
    LinkChoicePopup* chooseLayer() const { return m_choice.popup(); }
    /// What the last round paid, block by block.
    const VuzidRules::Payout& lastPayout() const { return m_payout; }
    /// Doors stand over the reels: from a round's first coins until its blocks are handed to the reels.
    bool showsDoors() const { return !m_doors.empty(); }
    /// The door over each block of the round, by the block's key.
    const std::map<int, engine::RefPtr<SymbolSpriteUnit>>& doors() const { return m_doors; }
    /// A jackpot door's popup holds the payout.
    bool showsJackpot() const { return m_jackpotShowing; }
    /// The doors of the last round opened so far.
    std::size_t openedBlocks() const { return m_opened; }
    /// The last round has been paid and its win has closed; its blocks go with the next spin.
    bool roundShown() const { return m_roundPaidOut; }
    /// The scatters that play over the reels while the choice is on its way.
    const std::vector<engine::RefPtr<SymbolSpriteUnit>>& scatterOverlays() const { return m_scatters.all(); }

private:
    // The round.
    void startRound();
    void placeFirstDoors();
    void playEnterRewardSpinMusic();
    void openBanner();
    /// The banner's time is up: the round's music starts, and the banner goes as the first doors are
    /// revealed.
    void closeBanner();
    void removeBanner();
    void beginRespins();
    void lockNewSpecials();
    void layBlocks();
    /// Each coin of the stop that no door has stood over yet leaves an ordinary pay symbol on the reel
    /// beneath its door, drawn as the reels draw their fillers.
    void fillUnderNewCoins();
    /// Owes the next launch what the blocks on show will pay, until the doors' payment clears it.
    void oweBlocksOnShow();
    void revealBlocks();
    void updateEffectPos();
    void endSweep();
    void clearDoors();
    void collectRound();
    /// Opens the next door of the payout; the one after it follows once its "WinActionframe" has played.
    void openNextBlock();
    void blockOpened();
    /// The bottom bar's last win: as it was before the round, plus the doors opened so far.
    void showLastWinSoFar();
    void playJackpotWinAni();
    void jackpotWinFrameRemove();
    void showRoundWin();
    void roundWinClosed();
    /// Half a second after the round's win has closed, the reels under the doors light up again.
    void removeCoverAndCleanAllVec();
    /// Each block of the round paid is drawn into its reel, in the cell of its origin.
    void handBlocksToReels();
    void resetNextDataForRespin() { m_round.restartBoughtRepeat(); }
    static void settleRespins(GameMainLayer& screen);
    static void settleRound(GameMainLayer& screen);

    // The choice, and the free spins that scatters add in free spins.
    void addFreeSpins();
    void showChoice();
    void showChooseView();
    /// Each scatter of the stop plays over its cell, until the next spin.
    void showScatterAction();
    void scatterActionEnd();

    LinkJackpotNodes m_jackpotNodes{*this, LinkJackpotNodes::Locks::None};
    LinkJackpotLabels m_pools{*this, {.panelTag = 101, .scaleOf = &VaultGameLayer::poolScale}};
    /// The round's own win layer is its only celebration: no big or mega win follows it.
    LinkRound m_round{*this, {.celebrates = false}};
    /// The door over each block of the round, by the block's key.
    std::map<int, engine::RefPtr<SymbolSpriteUnit>> m_doors;
    /// A new door, hidden while the sweep wipes a copy of it in from its left edge; it shows once the sweep
    /// has crossed.
    struct Arriving {
        engine::RefPtr<SymbolSpriteUnit> door;
        /// The door's left edge and its width, where the sweep is.
        float left = 0;
        float width = 0;
        engine::WeakPtr<engine::ScissorClip> wipe;
    };
    /// A door that new ones replace, which the sweep takes away as it passes `goneAt`.
    struct Leaving {
        engine::RefPtr<SymbolSpriteUnit> door;
        float goneAt = 0;
    };
    /// How wide a door spans from the left edge of its origin's reel over `reels` reels, over the layer above
    /// the reels.
    float doorWidth(const MatrixPos& origin, int reels);
    std::vector<Arriving> m_arriving;
    /// The round's cells whose reel sprite has taken its pay symbol, each once a round.
    std::vector<MatrixPos> m_filledUnder;
    std::vector<Leaving> m_leaving;
    engine::WeakPtr<engine::Node> m_sweep;
    float m_sweepX = 0;
    VuzidRules::Payout m_payout;
    /// The blocks opened so far as the round pays.
    std::size_t m_opened = 0;
    /// The last win before the round was credited: the bottom bar counts up from it.
    std::int64_t m_lastWinBeforeRound = 0;
    bool m_jackpotShowing = false;
    /// The round has been paid; its blocks go at the next spin.
    bool m_roundPaidOut = false;
    LinkChoiceFlow m_choice;
    /// The next banner announces spins that scatters added in free spins.
    bool m_freeSpinRetrigger = false;
    CellOverlays m_scatters{*this};
    engine::WeakPtr<engine::Node> m_banner;
};

using CCbLoaderVaultGameLayer = engine::Loader<VaultGameLayer>;

#pragma once

#include "themes/link/LinkFreeSpinBar.h"
#include "themes/link/LinkScreen.h"

#include <map>

/// The screen that VuvedIveru and RuzeZirur share: a lightning pearl introduces the round, a bolt carries
/// each coin's value to the bar, the free spins keep a bar of their own (left and total) that the round's bar
/// covers, and the stop's tall wilds stand over their reels. A machine derives from
/// `LinkScreenWith<GameMode, LinkBoltScreen>` and gives its look and its own sounds.
class LinkBoltScreen : public LinkScreen {
public:
    /// The reels' drawing depths of these machines, for their looks: the coins over every other symbol.
    static std::map<TAG_SYMBOL_TYPE, int> symbolDepths();

    void onEnter() override;
    void showGameSpecialEffect(SymbolLinkTypeTag effect) override;
    void actionDoneSetGameBgAnima() override;
    void setFsOverEffectChange() override;

    /// The free-spin bar's count and total, as shown; 0 and 0 without the bar.
    int shownFreeSpins() const { return m_freeSpinBar.shownCount(); }
    int shownFreeSpinTotal() const { return m_freeSpinBar.total(); }
    /// The free-spin bar stands, uncovered.
    bool freeSpinBarShown() const { return m_freeSpinBar.node() && m_freeSpinBar.node()->isVisible(); }

protected:
    /// The machine's own names.
    struct Sounds {
        const char* freeSpinsOver = nullptr;
        const char* wildChange = nullptr;
        /// Played as a round's first coins lock, before its introduction, and as its count-up has ended.
        const char* roundStarts = nullptr;
        const char* countedUp = nullptr;
    };
    /// `tallWildScale`: the size of a stop's tall wilds over their reels, against their art's.
    LinkBoltScreen(LinkLook look, Sounds sounds, float tallWildScale);

    void introduceRound() override;
    void clearRound() override;
    void showResult(std::int64_t total) override;
    /// In free spins their bar stands again in the round's place as the round's show ends.
    void playCoinsEnding() override;
    /// The same, where the coins play no ending, and their music comes back then.
    void closeRound() override;

    /// The free-spin bar, "Socre_%s_MiddlebarFreesspin.ccbi" in "winMoney" (count child 110, total 111), in
    /// free spins only; when `goOn`, the queue goes on once it stands.
    void initFreeSpinMiddleBar(bool goOn);
    void setFreeSpinChangeNum(int count);
    /// A banner of more free spins is up: the queue goes on once the bar's count has grown.
    void awaitMoreFreeSpins() { m_moreSpinsPending = true; }
    void clearFreeSpinMiddleBar();

private:
    void showFreeSpinNum();
    /// A bought repeat of the free spins starts: the bar's total is the one that the scatters gave again.
    void restoreFreeSpinTotal();

    Sounds m_sounds;
    float m_tallWildScale;
    LinkFreeSpinBar m_freeSpinBar;
    /// The free spins' total as the scatters gave it, before any three more.
    int m_freeSpinTotalAtStart = 0;
    bool m_moreSpinsPending = false;
};

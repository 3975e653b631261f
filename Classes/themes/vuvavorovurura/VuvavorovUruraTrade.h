#pragma once

#include <cstdint>

class VuvavorovUruraGameLayer;

/// VuvavorovUrura's trade of the waiting free spins for coins. It is offered by itself when an award brings
/// them to 16 or more (before the round, or during it after spins were added), unless the player kept the
/// round's spins already, and from the trade button while more than 15 are left. Taking the coins ends the
/// round at once and pays what it has won so far with the offer; in a bought repeat the coins join the
/// repeat's win, and its result pays the better of its two rounds once; keeping the spins goes on with the
/// round.
class VuvavorovUruraTrade {
public:
    static constexpr int kTakeCoins = 1;
    static constexpr int kKeepSpins = 2;
    static constexpr float kFreeSpinPause = 0.5f;
    /// The trade button's tag, in its holder.
    static constexpr int kTradeButton = 1;

    explicit VuvavorovUruraTrade(VuvavorovUruraGameLayer& screen) : m_screen(screen) {}

    /// The trade button: only while the reels rest, it stops the round and offers the trade.
    void pressTradeButton();
    /// Who opened the offer: a step of the spin's effects, which waits on the answer (a special line's award,
    /// or the spins added in free spins), or the trade button or a resumed round, for which none waits.
    enum class OfferedBy { Effect, Outside };
    /// Opens the offer, with the coins that the rules offer now; while one stands, the spins are not offered
    /// again.
    void displayChooseGameRewardView(OfferedBy opener);
    void setChooseGameRewardMode(int mode, std::int64_t coin) {
        m_chooseGameRewardMode = mode;
        m_chooseGameRewardCoin = coin;
    }
    /// The offer has closed: the coins, or the spins kept.
    void chooseGameRewardCallBack();
    /// The coins' popup has closed: they are paid, with what the round won before.
    void convertRewardCollectCallBack();
    /// The trade button shows only while more than 15 free spins are left.
    void updateFreeSpinCallBack();
    void showTradeButton(bool shown);

    bool isKeepFreeSpin() const { return m_isKeepFreeSpin; }
    void setKeepFreeSpin(bool kept) { m_isKeepFreeSpin = kept; }
    bool isFreeSpinInterrupted() const { return m_isFreeSpinInterrupted; }
    void setFreeSpinInterrupted(bool interrupted) { m_isFreeSpinInterrupted = interrupted; }
    bool isConvertPending() const { return m_isConvertPending; }
    int chooseGameRewardMode() const { return m_chooseGameRewardMode; }
    std::int64_t chooseGameRewardCoin() const { return m_chooseGameRewardCoin; }

private:
    void takeCoins();
    void keepSpins();
    /// Coins taken in a bought repeat: they join the repeat's own win, and its result pays the better round.
    void endRepeat(std::int64_t repeatWin, std::int64_t coin);
    /// The answer is in: the effects go on with the next, or the spin ends.
    void handQueueBack();

    VuvavorovUruraGameLayer& m_screen;
    int m_chooseGameRewardMode = -1;
    std::int64_t m_chooseGameRewardCoin = 0;
    bool m_isKeepFreeSpin = false;
    bool m_isFreeSpinInterrupted = false;
    bool m_isConvertPending = false;
    /// The offer's popup stands, not answered yet.
    bool m_offerOpen = false;
    /// The open offer is a step of the spin's effects, which wait on its answer.
    bool m_offerHoldsQueue = false;
};

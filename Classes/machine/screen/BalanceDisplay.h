#pragma once

#include "engine/core/Payload.h"
#include "machine/screen/ScreenPart.h"
#include "state/CoinCount.h"

#include <cstdint>
#include <string>

/// The balances in the top bar and the last win in the bottom one. A gain counts up over about fifty frames,
/// and always ends on the true balance.
class BalanceDisplay : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

    /// The coins of a rewarded video, until `showAddCoinTip` has shown them.
    std::int64_t m_lAddCoinTipNum = 0;

    /// Makes the present balances the start of the next count-up.
    void takeSnapshot();
    /// Fills the labels of a screen that has just loaded.
    void initLabels();

    /// Answers `ScreenMessage::kBalanceGained`.
    void updateCoin(const engine::Payload& gain = {});
    /// Starts the count-up from the shown values.
    void addCoin();
    void addCoinAnima();
    /// Shows the last win, swelling as a new win lands in it, and counts the balance up to it.
    void updateShowLastWinCoin();
    /// Stops the count-up and writes every label.
    void updataShowCoin();
    /// Writes the last win.
    void updateFSOverAddCoin();
    void cleanLastWinInfo();
    void showAddCoinTip();

private:
    void addLastWinDashboardEffect();
    void writeCoins(const std::string& coins);
    void writeGems(std::int64_t gems);
    void autoAdaptationSize();
    void autoAdaptationLastwinSize();
    void swellLastWin();

    /// The balance shown, whose text is made when it is written: most snapshots are taken again unread.
    CoinCount m_shownCoins;
    std::int64_t m_lTotalDiamond = 0;
    std::int64_t m_lAddCoinStep = 0;
    std::int64_t m_lAddDiamondStep = 0;
};

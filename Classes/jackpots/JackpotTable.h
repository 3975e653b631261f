#pragma once

#include "dialogs/CustomerLayer.h"
#include "jackpots/TierNumbers.h"

namespace engine {
class Menu;
}

/// Shows the jackpots of the machine on `MachineFields::jackpotTileIndex`, whose tables must be loaded, and
/// enters it at one of up to four bets.
class JackpotTable : public Popup<JackpotTable> {
public:
    static constexpr PopupLayout kLayout{"jackpot_table", "JackpotTable"};
    static constexpr int kRows = 4;

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;

private:
    void setLabJackpotBet(int tile);
    void updateJackpotData();
    void onbutton(engine::Node* sender);
    void enterMachine();

    engine::RefPtr<engine::Menu> m_rowMenu;
    engine::RefPtr<engine::Menu> m_menu;
    TierNumbers::Holders m_holders;
    std::array<engine::RefPtr<engine::Label>, kRows> m_betLabels;
    engine::RefPtr<engine::Label> m_baseBetLabel;
    TierNumbers m_numbers;
    std::array<int, kRows> m_rowBets{};
    std::string m_machine;
};

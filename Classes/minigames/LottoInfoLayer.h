#pragma once

#include "dialogs/CustomerLayer.h"
#include "rewards/RewardNodes.h"

#include <array>
#include <string>

/// The nine texts of a tier's prize ranges, in the table's columns.
using stcLottoInfo = std::array<std::string, 9>;

/// The lotto's prize table: what each tier's cards can give.
class LottoInfoLayer : public Popup<LottoInfoLayer> {
public:
    static constexpr PopupLayout kLayout{"LottoInfoLayer", "Orchard_LottoInfoLayer"};
    static constexpr std::array kColumns = {"coin",          "diamond",       "respin",
                                            "double",        "multip",        "copper_ticket",
                                            "silver_ticket", "golden_ticket", "jackpot"};

    static void setLottoInfo(stcLottoInfo& info, const std::string& tier);

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;
    void onExit() override;

private:
    void onPress();

    rewards::MenuRef m_menu;
    std::array<std::array<rewards::LabelRef, 9>, 3> m_labels;
};

/*
 * Binds the pay table's menu and a button whose press runs clickAndRemove(); it keeps no state of
 * the slot and computes no prize itself.
 */
#pragma once

#include "dialogs/CustomerLayer.h"
#include "engine/ui/Menu.h"
#include "rewards/RewardNodes.h"

/// What each symbol of the holiday slot pays.
class HolidayPayTable : public Popup<HolidayPayTable> {
public:
    static constexpr PopupLayout kLayout{"HolidayPayTable", "HolidayPayTable"};

    void bind(engine::LayoutBinder& layout) override {
        bindControl(layout, "menu", m_menu);
        layout.callback("button", this, &HolidayPayTable::clickAndRemove);
    }

private:
    rewards::MenuRef m_menu;
};

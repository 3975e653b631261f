#pragma once

#include "dialogs/CountUp.h"
#include "dialogs/CustomerLayer.h"

namespace engine {
class Label;
class Menu;
} // namespace engine

class RuvudAravGameLayer;

/// A ladder win counted up from 0 in twenty steps, beside the rapid symbols that won it. The win is paid when
/// the ladder pays it; collect (ready after the first step) closes the popup and hands the queue back to the
/// screen half a second later.
class RuvudAravJackPotWinLayer : public Popup<RuvudAravJackPotWinLayer> {
public:
    static constexpr PopupLayout kLayout{"RuvudAravJackPotWinLayer", "RuvudAravJackPotWinLayer"};

    void setMainLayer(RuvudAravGameLayer* screen);
    void initWinInfo(std::int64_t win, int count);

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;

    bool collectArmed() const { return m_armed; }
    std::int64_t shown() const { return m_countUp.value(); }

private:
    void clickCollectBtn();
    void removeLayer();

    engine::RefPtr<engine::Label> m_winLabel;
    engine::RefPtr<engine::Label> m_countLabel;
    engine::RefPtr<engine::Menu> m_menu;
    engine::WeakPtr<RuvudAravGameLayer> m_screen;
    CountUp m_countUp{*this};
    std::int64_t m_win = 0;
    bool m_armed = false;
};

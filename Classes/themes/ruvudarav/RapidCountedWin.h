#pragma once

#include "dialogs/CountUp.h"
#include "dialogs/CustomerLayer.h"

#include <cstdint>
#include <string_view>

namespace engine {
class Label;
class Menu;
} // namespace engine

/// The base of Chili Rapids' win popups (`Popup<T, RapidCountedWin>`): it counts a win up from 0 in twenty
/// steps beside a count (the spins of a round, or the rapid symbols of a ladder win). Collect is ready after
/// the first step; it clicks, shows the whole win, plays the popup's closing timeline and closes it half a
/// second later. The buttons wait for the count to end.
class RapidCountedWin : public CustomerLayer {
public:
    void initWinInfo(std::int64_t win, int count);

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;

    bool collectReady() const { return m_collectReady; }
    std::int64_t shown() const { return m_countUp.value(); }

protected:
    std::int64_t win() const { return m_win; }

private:
    /// The timeline that the collect plays.
    virtual std::string_view closingTimeline() const = 0;
    /// What the collect does beyond closing, as the closing timeline starts.
    virtual void onCollect() {}
    /// Half a second after the collect: hands the machine back and removes the popup.
    virtual void close() = 0;

    void clickCollectBtn();

    engine::RefPtr<engine::Label> m_winLabel;
    engine::RefPtr<engine::Label> m_countLabel;
    engine::RefPtr<engine::Menu> m_menu;
    CountUp m_countUp{*this};
    std::int64_t m_win = 0;
    bool m_collectReady = false;
};

#pragma once

#include "dialogs/CountUp.h"
#include "dialogs/CustomerLayer.h"

namespace engine {
class Label;
class Menu;
} // namespace engine

class GameMainLayer;

/// A result for the end of RuvudArav's free spins: counts the round's win up from 0 beside the spins played,
/// and on collect pays it, lets the screen leave its free-spin look and goes on with its effects. The machine
/// ends its rounds with the common result, so nothing in play opens this one; `./dev open` does.
class RuvudAravFreeSpinOver : public Popup<RuvudAravFreeSpinOver> {
public:
    static constexpr PopupLayout kLayout{"RuvudAravFreeSpinOver", "RuvudAravFreeSpinOver"};

    /// Opens it in the middle of the machine's screen for a round's win and its spins.
    static RuvudAravFreeSpinOver* show(GameMainLayer* screen, std::int64_t totalWin, int freeSpins);

    void setMainLayer(GameMainLayer* screen) { m_screen = screen; }
    void initWinInfo(std::int64_t totalWin, int freeSpins);

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;

    bool collectAllowed() const { return m_collectAllowed; }
    std::int64_t shown() const { return m_countUp.value(); }

private:
    void clickCollectBtn();
    void removeLayer();

    engine::RefPtr<engine::Label> m_winLabel;
    engine::RefPtr<engine::Label> m_spinsLabel;
    engine::RefPtr<engine::Menu> m_menu;
    engine::WeakPtr<GameMainLayer> m_screen;
    CountUp m_countUp{*this};
    std::int64_t m_total = 0;
    bool m_collectAllowed = false;
};

#pragma once

#include "dialogs/CustomerLayer.h"

namespace engine {
class Label;
class Menu;
} // namespace engine

class RuvudAravGameLayer;

/// Free spins won again during free spins, and how many. Its button answers 0.8 s after it opens and lets the
/// screen's effects go on.
class RuvudAravWinFreeSpin : public Popup<RuvudAravWinFreeSpin> {
public:
    static constexpr PopupLayout kLayout{"RuvudAravWinFreeSpin", "RuvudAravWinFreeSpin"};

    void setMainLayer(RuvudAravGameLayer* screen);
    void initWinInfo(int freeSpins);

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    bool touchAllowed() const { return m_touchAllowed; }

private:
    void clickCollectBtn();
    void removeLayer();

    engine::RefPtr<engine::Label> m_spins;
    engine::RefPtr<engine::Menu> m_menu;
    engine::WeakPtr<RuvudAravGameLayer> m_screen;
    int m_shown = 0;
    bool m_touchAllowed = false;
};

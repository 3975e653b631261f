#pragma once

#include "dialogs/CoveredPopup.h"
#include "dialogs/CustomerLayer.h"

namespace engine {
class Sprite;
}

/// Says that the VIP level rose, with the new level's number and card. It grants nothing: the level is
/// stored before it opens. Closing it lets a waiting daily-task toast show.
class VipLevelUpTip : public Popup<VipLevelUpTip> {
public:
    static constexpr PopupLayout kLayout{"VipLevelUpTip", "Orchard_VipLevelUpTip"};

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;

    int level() const { return m_level; }
    /// What it keeps hidden beneath it until it closes.
    CoveredPopup& covered() { return m_covered; }

    /// True while one is open in the running scene. A reward toast waits for it to close, so that the coins
    /// it pays are not announced behind it.
    static bool isShown();

private:
    void onPress();

    engine::RefPtr<engine::Node> m_menu;
    engine::RefPtr<engine::Sprite> m_levelNumber, m_card;
    int m_level = 1;
    CoveredPopup m_covered;
};

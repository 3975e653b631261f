#pragma once

#include "dialogs/CustomerLayer.h"

namespace engine {
class Label;
class Menu;
class ScrollView;
class Sprite;
} // namespace engine

/// What the VIP levels are worth: the player's level and the next, each by name and card, the points
/// collected towards the next, and two tabs in one place: a column of bonuses for every level, the player's
/// lit and in view, and the questions and answers.
///
/// The lobby, the VIP room, the multiplier wheel and the VIP sale open it directly, and say so by
/// `PopupFields::storeOpenedForVip`; the coin store opens it over itself, and gets its own look back when
/// it closes.
class VipShow : public Popup<VipShow> {
public:
    static constexpr PopupLayout kLayout{"vip_show_layer", "Orchard_VipShow"};
    enum class eShowTag { None = 0, Benefits = 1, Faq = 2 };
    enum class Button { Close = 5 };
    /// The benefit columns' children.
    enum class ColumnTag { Background = 0, CoinBonus = 2, GemBonus = 3, LoginBonus = 4 };
    static constexpr int kColumns = 15;
    static constexpr int kChosenTag = 100;

    /// The view on screen, or null.
    static VipShow* Instance();

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;
    void onExit() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    /// Brings a tab to the front.
    void VipShowType(eShowTag tab);
    eShowTag shownTab() const { return m_tab; }
    void actionAppear();
    void actionDisappear();

private:
    void fillColumns(int level);
    void highlightColumn(engine::Node& column);
    void fillHead(int level, int points);
    void onButtonClicked(engine::Node* button);
    engine::ScrollView* frontList() const;

    engine::RefPtr<engine::Menu> m_quitMenu, m_bonusMenu;
    engine::RefPtr<engine::ScrollView> m_benefits, m_faq;
    engine::RefPtr<engine::Node> m_columns;
    engine::RefPtr<engine::Sprite> m_faqTab, m_benefitsTab, m_card, m_nextCard, m_pointsBar;
    engine::RefPtr<engine::Label> m_levelTitle, m_nextTitle, m_points;
    eShowTag m_tab = eShowTag::None;
};

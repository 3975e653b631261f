#pragma once

#include "machine/freespins/pick/PickGames.h"
#include "machine/freespins/pick/PickItem.h"

namespace engine {
class Label;
class Menu;
} // namespace engine

/// A pick item that is pressed as a button, and shows the next multiplier of its owner, a
/// `MultiplierPickGame`. It blocks the board at once, and reports when its reveal has played.
class BonusRewardDodozadER : public PickItem {
public:
    static BonusRewardDodozadER* createReward(engine::Node* owner, std::string_view layoutFile);

    /// False once it was picked, while `getCantouch` follows the whole board.
    bool getIsClick() const { return m_clickable; }
    void setIsClick(bool clickable) { m_clickable = clickable; }
    int getItemTag() const { return m_itemTag; }
    void setItemTag(int tag) { m_itemTag = tag; }
    /// Reveals an item that was not picked.
    void showOtherMultiple(int value, bool alternate);

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    void onExit() override { onTimelineEnd(nullptr); }

private:
    MultiplierPickGame* game() const { return dynamic_cast<MultiplierPickGame*>(m_owner.get()); }
    void reveal(int value, std::string_view timeline);
    void buttonClick();
    void buttonClickAniEnd();

    bool m_clickable = true;
    int m_itemTag = -1;
    engine::WeakPtr<engine::Node> m_owner;
    engine::RefPtr<engine::Label> m_multiplierLabel;
    engine::RefPtr<engine::Menu> m_menu;
};

#pragma once

#include "dialogs/CustomerLayer.h"
#include "themes/ruvudarav/RuvudAravPickRules.h"

#include <array>
#include <optional>

namespace engine {
class Label;
}

class RuvudAravChoiceItem;
class RuvudAravGameLayer;

/// The pepper pick that three scatters open: eight peppers over eight hidden items, in the slots of
/// "choice_node" and "nodeShow". Tapping a pepper reveals its item, which adds spins to "lab_fs" (5 at the
/// start), raises the scatter banner, or ends the pick; the doubling item sets "lab_winX2" to 2. When it has
/// ended the other items show themselves, and 4.5 s after the ending tap the screen gets the result.
class RuvudAravFsChoice : public Popup<RuvudAravFsChoice> {
public:
    static constexpr PopupLayout kLayout{"RuvudAravBonusLayer", "RuvudAravBonusLayer"};
    /// The peppers' colours, slot by slot.
    static constexpr std::array<const char*, RuvudAravPick::kItems> kPepperColours{
        "Red", "Yellow", "Green", "Orage", "Yellow", "Red", "Orage", "Green"};

    void setMainLayer(RuvudAravGameLayer* screen);

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    bool onTouchBegan(const engine::Touch& touch) override;

    /// Picks the item of a slot, as a tap on its pepper does once the peppers are shown.
    void pickSlot(int slot);
    bool touchable() const { return m_touchable; }
    const RuvudAravPick::Round& round() const { return *m_round; }
    RuvudAravChoiceItem* item(int slot) const;

private:
    void createItemInfo();
    void addLajiaoSp();
    void fsChoiceOver();
    void playItemOverAnima();
    void reveal(int slot, void (RuvudAravChoiceItem::*show)());
    void delayCallBack();

    engine::RefPtr<engine::Node> m_choiceNode;
    engine::RefPtr<engine::Node> m_nodeShow;
    engine::RefPtr<engine::Node> m_rewardTip;
    engine::RefPtr<engine::Node> m_nodeLajiao;
    engine::RefPtr<engine::Label> m_spinsLabel;
    engine::RefPtr<engine::Label> m_multiplierLabel;
    std::array<engine::WeakPtr<RuvudAravChoiceItem>, RuvudAravPick::kItems> m_items;
    std::optional<RuvudAravPick::Round> m_round;
    engine::WeakPtr<RuvudAravGameLayer> m_screen;
    bool m_touchable = false;
    bool m_bannerShown = false;
};

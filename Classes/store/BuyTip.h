#pragma once

#include "dialogs/CoveredPopup.h"
#include "dialogs/CustomerLayer.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine
struct ReceiptCards;

enum class BuyTip_ShowTypeTag { Normal = 1, VipRoom = 2 };

/// The receipt of the last purchase. Closing it has the screen beneath count its balance up.
class BuyTip : public Popup<BuyTip> {
public:
    static constexpr PopupLayout kLayout{"BuyTip", "Orchard_BuyTip"};

    /// Lifts the seller's shield and opens the receipt on the seller's parent.
    static BuyTip* showFor(engine::Node* seller, BuyTip_ShowTypeTag type = BuyTip_ShowTypeTag::Normal);

    /// Keeps a seller of about the receipt's size hidden under it, and under the VIP level-up that may
    /// follow.
    void standOver(engine::Node& seller) { m_covered.cover(seller); }

    void setShowType(BuyTip_ShowTypeTag type);
    void onEnter() override;
    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;

private:
    using LabelRef = engine::RefPtr<engine::Label>;

    /// The amounts in one currency.
    struct Amounts {
        void bind(engine::LayoutBinder& layout, const std::string& currency);

        engine::RefPtr<engine::Node> node;
        LabelRef base, bonus, total;
    };

    void showCards(const ReceiptCards& cards);
    void onClose();

    engine::RefPtr<engine::Node> m_menu, m_normal, m_vipRoom, m_scratchAdd, m_vipLine;
    LabelRef m_vipRoomTotal, m_vipPoints, m_buyType, m_totalType, m_scratchCount;
    engine::RefPtr<engine::Sprite> m_scratchPicture;
    Amounts m_coins, m_gems;
    CoveredPopup m_covered;
};

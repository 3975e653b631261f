#pragma once

#include "dialogs/CustomerLayer.h"
#include "store/OfferLayer.h"
#include "tables/SaleRecords.h"

namespace engine {
class Label;
class Menu;
} // namespace engine

/// The quest lottery: its pool, the player's tickets and the days until the draw.
class QuestLottoLayer : public Popup<QuestLottoLayer> {
public:
    static constexpr PopupLayout kLayout{"QuestLottoLayer", "Orchard_QuestLottoLayer"};

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;

private:
    engine::RefPtr<engine::Menu> m_close;
    engine::RefPtr<engine::Label> m_pool, m_tickets, m_days;
    /// Says how to earn a first ticket, while the player has none.
    engine::RefPtr<engine::Node> m_noTickets;
};

/// The lottery's rules.
class QuestLottoDescription : public Popup<QuestLottoDescription> {
public:
    static constexpr PopupLayout kLayout{"QuestLottoDescription", "Orchard_QuestLottoDescription"};

    void bind(engine::LayoutBinder& layout) override;

private:
    engine::RefPtr<engine::Menu> m_close;
};

/// Pays what the lottery's draw gave the player, once.
class QuestLottoRewardLayer : public Popup<QuestLottoRewardLayer> {
public:
    static constexpr PopupLayout kLayout{"QuestLottoRewardLayer", "Orchard_QuestLottoRewardLayer"};

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;

private:
    void onPress();

    engine::RefPtr<engine::Menu> m_menu;
    engine::RefPtr<engine::Label> m_coins;
};

/// The offer after a lost draw: the "LottoTicktSale" package of the downloaded sales.
class QuestLottoSaleLayer : public Popup<QuestLottoSaleLayer, OfferLayer> {
public:
    static constexpr PopupLayout kLayout{"QuestLottoSaleLayer", "Orchard_QuestLottoSaleLayer"};
    static constexpr const char* kSaleName = "LottoTicktSale";

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onExit() override;
    void remove() override;

private:
    void onPress(engine::Node* button);
    void clickSale();
    const EachGoodsInfo* goods() const;
    const char* trackerLabel() const override { return "One_Time_Purchase"; }

    EachSaleInfo m_sale;
    engine::RefPtr<engine::Menu> m_close, m_accept;
    engine::RefPtr<engine::Label> m_salePrice, m_listPrice, m_coins;
};

/// What the lobby shows after a quest's lottery is drawn.
namespace QuestLottery {

/// The win, or the sale after a loss; each once. Returns whether a popup opened.
bool showResult(engine::Node* parent);

} // namespace QuestLottery

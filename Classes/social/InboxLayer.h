#pragma once

#include "dialogs/CustomerLayer.h"
#include "engine/ui/TableView.h"
#include "social/InboxMode.h"

/// The inbox: a scrolling list of the player's mail, and a button that collects every gift.
class InboxLayer : public Popup<InboxLayer>, private engine::TableSource {
public:
    static constexpr PopupLayout kLayout{"InboxLayer", "Orchard_InboxLayer"};
    /// Has the list read the inbox again.
    static constexpr const char* kMsgReload = "msg_reward_video_reload_table";
    /// The receipt of a purchase has closed.
    static constexpr const char* kMsgShowAgain = "inbox_mode_show_inbox_layer";

    /// Sells a discount, and hides behind its receipt.
    void buy(const Mail& discount);

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    void onExit() override;

private:
    void setData();
    int cellCount(engine::TableView&) override { return static_cast<int>(m_mails.size()); }
    engine::Size cellSize(engine::TableView&, int) override;
    engine::Node* makeCell(engine::TableView&, int index) override;

    void addShieldLayer();
    void BuyCallBack(bool paid);
    void onPressBtn(engine::Node* button);
    void collectAll();
    /// The gifts among the mails that the list shows: collect-all takes those that the player sees, not mail
    /// that came in since.
    InboxMode::Ids shownGifts() const;
    void close();

    /// A short list leaves room under its rows: a note there says that more will come.
    void placeMoreNote();

    engine::RefPtr<engine::Node> m_menu, m_listHolder, m_emptyNote, m_moreNote;
    engine::RefPtr<engine::TableView> m_table;
    std::vector<Mail> m_mails;
    int m_rowPriority = 0;
};

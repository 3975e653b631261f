#pragma once

#include "dialogs/CustomerLayer.h"
#include "engine/ui/TableView.h"
#include "social/InviteMode.h"

namespace engine {
class EditBox;
}

/// Picks friends, two to a line, and hands them to the host's dialog for a gift or an invitation. Coming to a
/// tab selects everyone on it who can be sent to.
class InviteLayer : public Popup<InviteLayer>, private engine::TableSource {
public:
    static constexpr PopupLayout kLayout{"InviteLayer", "Orchard_InviteLayer"};

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;
    void onExit() override;

private:
    enum class Button {
        Close = 2,
        FriendsTab,
        InviteTab,
        SelectAll,
        Invite,
        SendGift,
        Coins = 11,
        Gems,
        Bonus,
        Scratch
    };

    void addSearchBox();
    void showTab(InviteModeType tab);
    void search(const std::string& text);
    void setData();
    void onSelectStatus(const engine::Payload& all);
    void onPressBtn(engine::Node* button);
    void setSendGiftData(Button type);

    int cellCount(engine::TableView&) override { return static_cast<int>(m_shown.size() + 1) / 2; }
    engine::Size cellSize(engine::TableView&, int) override;
    engine::Node* makeCell(engine::TableView&, int line) override;

    using NodeRef = engine::RefPtr<engine::Node>;
    NodeRef m_menu, m_giftTypeMenu, m_giftTypePanel, m_tableHolder, m_searchHolder, m_searchNote;
    NodeRef m_checkbox, m_inviteButton, m_giftButton, m_friendsTab, m_inviteTab;
    NodeRef m_tick, m_friendsTabMark, m_inviteTabMark;
    engine::RefPtr<engine::TableView> m_table;
    engine::RefPtr<engine::EditBox> m_searchBox;
    InviteMode::Friends m_shown;
    int m_rowPriority = 0;
};

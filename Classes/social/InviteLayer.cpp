/*
 * Shows the friends of the current mode in a two-column table, with tabs, a search box and a
 * select-all tick, and passes the selected ids to the host's dialogs. Mode, lists and selection
 * belong to InviteMode; the layer changes them there and then calls setData(), which copies the
 * list to show and reloads the table. The select-all tick comes back as a message, so it follows
 * presses on single rows too. Selecting has to come before setData(), since rows draw their ticks
 * as they are built.
 */
#include "social/InviteLayer.h"

#include "dialogs/DialogManager.h"
#include "engine/core/Notifications.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/EditBox.h"
#include "social/InviteItem.h"
#include "util/JniGameForAndroidNS.h"
#include "util/SoundEffectControl.h"

using enum InviteModeType;

namespace {

constexpr engine::Size kTableSize{975, 335};
constexpr engine::Size kLineSize{1000, 108};
constexpr float kColumnGap = 9;
constexpr int kLongestSearch = 8;

InviteMode& friends() {
    return *InviteMode::SharedInviteMode();
}

engine::Node* addMark(engine::Node* button, const char* picture) {
    auto* mark = button->add<engine::Sprite>(picture);
    mark->setAnchor({0, 0});
    return mark;
}

/// The selected ids, separated by commas, handed to the dialog; empty, and nothing asked, without any.
std::string receivers(InviteMode::Dialog dialog) {
    return fmt::format("{}", fmt::join(friends().askDialog(dialog), ","));
}

} // namespace

void InviteLayer::bind(engine::LayoutBinder& layout) {
    layout.member("menu", m_menu);
    layout.member("menu_gift_type", m_giftTypeMenu);
    layout.member("layer_gift_type", m_giftTypePanel);
    layout.member("node_friends", m_tableHolder);
    layout.member("node_editbox", m_searchHolder);
    layout.member("node_search_friends", m_searchNote);
    layout.member("menuitem_checkbox", m_checkbox);
    layout.member("menuitem_invite", m_inviteButton);
    layout.member("menuitem_send_gift", m_giftButton);
    layout.member("menuitem_friends", m_friendsTab);
    layout.member("menuitem_invite_tab", m_inviteTab);
    layout.callback("pressBtn", this, &InviteLayer::onPressBtn);
}

void InviteLayer::onNodeLoaded() {
    addSearchBox();
    m_giftTypePanel->setVisible(false);
    m_tick = addMark(m_checkbox, "Orchard_invite_daduihaokuag_down.png");
    m_friendsTabMark = addMark(m_friendsTab, "Orchard_invite_feiends_down.png");
    m_inviteTabMark = addMark(m_inviteTab, "Orchard_invite_invite2_down.png");
    // The cast is made here because TableSource is a private base: the conversion is allowed
    // inside this class but not inside add().
    m_table = m_tableHolder->add<engine::TableView>(static_cast<engine::TableSource*>(this), kTableSize);
}

void InviteLayer::addSearchBox() {
    constexpr const char* kBackground = "Orchard_invite_sousuo.png";
    // The sprite is created only to measure the background, so the box gets the picture's own
    // size.
    m_searchBox = m_searchHolder->add<engine::EditBox>(engine::create<engine::Sprite>(kBackground)->size(),
                                                       kBackground);
    m_searchBox->setAnchor({0, m_searchBox->anchor().y});
    m_searchBox->setPosition(15, 0);
    m_searchBox->setMaxLength(kLongestSearch);
    m_searchBox->setInput(engine::EditBox::Input::Capitals);
    m_searchBox->setFont("Georgia-Bold", 26);
    // Starting to edit already enters search mode with the text that is in the box, before a
    // letter is typed.
    m_searchBox->onEditBegan([this] { search(m_searchBox->text()); });
    m_searchBox->onChange([this](const std::string& text) { search(text); });
}

void InviteLayer::onEnter() {
    CustomerLayer::onEnter();
    observe(InviteMode::kMsgFriendsChanged, &InviteLayer::setData);
    observe(InviteMode::kMsgSelectAllStatus, &InviteLayer::onSelectStatus);
    // Kept for makeCell(), which gives this one value to the rows it builds; the controls below
    // take theirs from giveNextPriority().
    m_rowPriority = DialogManager::getInstance()->getTouchPriority();
    for (engine::Node* control :
         std::initializer_list<engine::Node*>{m_table, m_menu, m_searchBox, m_giftTypeMenu}) {
        giveNextPriority(control);
    }
    fitNarrowScreen(kRoomyFit);

    // The gift mode is set first so that getData() answers for it; with no friends to show, the
    // layer opens on invitations instead.
    friends().setModeType(INVITE_MODE_GIFT);
    if (friends().getData().empty()) {
        friends().setModeType(INVITE_MODE_INVITE);
    }
    friends().setSelectAll(true);
    setData();
    // Does nothing for a list that was already received for this account, so entering again sends
    // no second request.
    friends().initFriends();
    friends().initInviteableFriends();
}

void InviteLayer::onExit() {
    // Done before the selection is cleared, because clearing posts a select-all status that this
    // layer should no longer handle.
    unobserveAll();
    friends().setSelectAll(false);
}

void InviteLayer::showTab(InviteModeType tab) {
    m_searchBox->setText("");
    // A search has its own mode, so pressing the tab it belongs to leaves the search and selects
    // everyone again. Pressing the tab that is already showing without a search keeps the player's
    // selection.
    if (friends().getModeType() != tab) {
        friends().setModeType(tab);
        friends().setSelectAll(true);
    }
    setData();
}

void InviteLayer::search(const std::string& text) {
    // The mode has to be set before the filter runs, as it decides which list is searched.
    // isGifting() is true for both gift modes, so a further letter stays on the same side.
    friends().setModeType(friends().isGifting() ? INVITE_MODE_GIFT_SEARCH : INVITE_MODE_INVITE_SEARCH);
    friends().updateSearchData(text);
    setData();
}

void InviteLayer::setData() {
    // A mark dims the tab that is not showing.
    const bool gifting = friends().isGifting();
    m_friendsTabMark->setVisible(!gifting);
    m_inviteTabMark->setVisible(gifting);
    m_giftButton->setVisible(gifting);
    m_inviteButton->setVisible(!gifting);
    m_searchNote->setVisible(friends().getModeType() == INVITE_MODE_INVITE_SEARCH);

    // The table counts and builds its cells from this copy, so a change in InviteMode shows only
    // after the next setData().
    m_shown = friends().getData();
    m_table->reload();
    m_table->scrollToTop();
    // Posts the status that sets the tick through onSelectStatus(), for the list now shown.
    friends().updateSelectAllStatus();
}

void InviteLayer::onSelectStatus(const engine::Payload& all) {
    m_tick->setVisible(!all.isEmpty());
}

engine::Size InviteLayer::cellSize(engine::TableView&, int) {
    return kLineSize;
}

engine::Node* InviteLayer::makeCell(engine::TableView&, int line) {
    auto* cell = engine::create<engine::Node>();
    float left = 0;
    for (int index = 2 * line; index < std::min<int>(2 * line + 2, std::ssize(m_shown)); ++index) {
        InviteItem* row = InviteItem::create(m_shown[index], m_rowPriority);
        row->setX(left);
        left += row->width() + kColumnGap;
        cell->addChild(row);
    }
    return cell;
}

void InviteLayer::onPressBtn(engine::Node* pressed) {
    // The tags of the layout's buttons must equal the values of Button. Close to Invite, 2 to 6,
    // play the click here; SendGift, 7, and the gift types do not.
    const auto button = static_cast<Button>(pressed->tag());
    if (button < Button::SendGift) {
        playClickSound();
    }
    switch (button) {
    case Button::Close:
        removeFromParent();
        break;
    case Button::FriendsTab:
        showTab(INVITE_MODE_GIFT);
        break;
    case Button::InviteTab:
        showTab(INVITE_MODE_INVITE);
        break;
    case Button::SelectAll:
        friends().setSelectAll(!m_tick->isVisible());
        // setSelectAll() reports only the overall status, so the rows need this message to redraw
        // their own ticks.
        engine::post(InviteItem::kMsgSelectAll);
        break;
    case Button::Invite:
        if (const std::string ids = receivers(InviteMode::Dialog::Invite); !ids.empty()) {
            JniGameForAndroidNS::fbInviteFriends(ids);
        }
        break;
    case Button::SendGift:
        // The gift button sends coins, and only to someone.
        if (!friends().getSelectData().empty()) {
            setSendGiftData(Button::Coins);
        }
        break;
    case Button::Coins:
    case Button::Gems:
    case Button::Bonus:
    case Button::Scratch:
        setSendGiftData(button);
        break;
    }
}

void InviteLayer::setSendGiftData(Button type) {
    constexpr const char* kGiftTypes[] = {"Coins", "Gems", "Bonus", "Scratch"};
    // The names must stay in the order of the enum: Coins is 11 and gives index 0, Scratch is 14
    // and gives 3. Any other button would read outside the array.
    const char* name = kGiftTypes[static_cast<int>(type) - static_cast<int>(Button::Coins)];
    // Stored before the dialog opens, because sendGift() reports the type only once the dialog has
    // succeeded.
    friends().setGiftType(name);
    if (const std::string ids = receivers(InviteMode::Dialog::Gift); !ids.empty()) {
        // The gift dialog is given a closing comma, "7,8,", while the invitation gets "7,8".
        JniGameForAndroidNS::fbSendGift(name, ids + ",");
    }
    m_giftTypePanel->setVisible(false);
}

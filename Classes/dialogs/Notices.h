#pragma once

// The one-button notices, whose whole message is in their layouts.

#include "dialogs/CustomerLayer.h"

namespace engine {
class Menu;
}

/// A modal notice with the menu "menu_btn". Any button clicks and closes it, unless a subclass says
/// otherwise.
class NoticeLayer : public CustomerLayer {
public:
    void bind(engine::LayoutBinder& layout) override;
    virtual void onPress(engine::Node* /*button*/) { clickAndRemove(); }

private:
    engine::RefPtr<engine::Menu> m_menu;
};

/// A machine or feature is on its way.
class ComingSoonLayer : public Popup<ComingSoonLayer, NoticeLayer> {
public:
    static constexpr PopupLayout kLayout{"coming_soon_layer", "ComingSoonLayer"};
};

/// The connection was lost.
class Reconnect : public Popup<Reconnect, NoticeLayer> {
public:
    static constexpr PopupLayout kLayout{"Reconnect", "Orchard_Reconnect"};

    void onPress(engine::Node* button) override;
};

/// A save id or gift code is not valid.
class InvaildSerialNumLayer : public Popup<InvaildSerialNumLayer, NoticeLayer> {
public:
    static constexpr PopupLayout kLayout{"InvaildSerialNum", "Orchard_Notice"};
};

/// Saving, restoring or redeeming failed.
class RestoreFailLayer : public Popup<RestoreFailLayer, NoticeLayer> {
public:
    static constexpr PopupLayout kLayout{"restore_fail", "Orchard_RestoreProgressFaild"};

    void onPress(engine::Node* /*button*/) override { remove(); }
};

/// A server's answer held values that the game cannot take, so nothing of it was taken.
class ReplyRefusedLayer : public Popup<ReplyRefusedLayer, NoticeLayer> {
public:
    static constexpr PopupLayout kLayout{"reply_refused", "Orchard_ReplyRefused"};
};

/// The progress was restored.
class AccountSuccessLayer : public Popup<AccountSuccessLayer, NoticeLayer> {
public:
    static constexpr PopupLayout kLayout{"account_success", "Orchard_AccountSuccess"};
};

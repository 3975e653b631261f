#pragma once

#include "dialogs/CustomerLayer.h"

namespace engine {
class Label;
class Menu;
} // namespace engine

/// Tells a migrated player to go on in the maker's other game, and shows the transfer token. It has no way
/// back to the lobby.
class MigrationSyncLayer : public Popup<MigrationSyncLayer> {
public:
    static constexpr PopupLayout kLayout{"MigrationSyncLayer", "MigrationSyncLayer"};

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;

    /// Whether the player has an account in the other game already.
    void setUserExisted(bool existed) { m_userExisted = existed; }
    void setAdjustUrlAndPackName(std::string adjustUrl, std::string packageName);
    /// Without a token there is nothing to show or copy.
    void updateView(const std::string& token);

private:
    void onButtonClick(engine::Node* button);
    /// With `open`, opens the other game `first`; otherwise the page that `first` links to.
    void isGoToStore(bool open, const std::string& first, const std::string& second);

    engine::RefPtr<engine::Menu> m_menu;
    engine::RefPtr<engine::Node> m_iosBadge;
    engine::RefPtr<engine::Node> m_androidBadge;
    engine::RefPtr<engine::Label> m_tokenLabel;
    engine::RefPtr<engine::Node> m_copyButton;
    engine::RefPtr<engine::Node> m_tokenBox;
    bool m_userExisted = false;
    std::string m_adjustUrl;
    std::string m_packageName;
    std::string m_token;
};

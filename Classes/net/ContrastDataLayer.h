#pragma once

#include "dialogs/CustomerLayer.h"

namespace engine {
class Label;
class Menu;
class Sprite;
} // namespace engine

/// Compares the local progress with a restored one, and lets the player keep either.
class ContrastDataLayer : public Popup<ContrastDataLayer> {
public:
    static constexpr PopupLayout kLayout{"account", "Orchard_Account"};

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;

private:
    /// The labels of one record.
    struct Column {
        void bind(engine::LayoutBinder& layout, const std::string& suffix);
        void show(const std::string& saved, const std::string& coins, std::int64_t gems, int playerLevel,
                  int vip) const;

        engine::RefPtr<engine::Label> time, coin, diamond, level, vipLevel;
        engine::RefPtr<engine::Sprite> vipBadge;
    };

    void onPress(engine::Node* button);

    engine::RefPtr<engine::Menu> m_closeMenu, m_keepMenu, m_takeOverMenu;
    Column m_local;
    Column m_restored;
};

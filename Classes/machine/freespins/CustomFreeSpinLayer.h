#pragma once

#include "dialogs/CustomerLayer.h"

#include <optional>

class GameMainLayer;

namespace engine {
class Label;
class Menu;
} // namespace engine

/// A theme's own banner for a new round of free spins, or for more spins in a running one. It closes on its
/// button, after a delay or at the end of its opening, posts `FeatureMessage::kCustomBannerClosed`, and then
/// enters the round unless the theme does that itself. What the themes do differently is a table in the
/// source; their layouts come from `custom_banner` in content/freespins/themed.py.
class CustomFreeSpinLayer : public CustomerLayer {
public:
    static constexpr int kZOrder = 10005;
    static constexpr const char* kClassName = "CustomFreeSpinLayer";

    /// With `showEndOnComplete` the end of the opening timeline closes the banner or starts its
    /// "actionframe".
    static CustomFreeSpinLayer* create(GameMainLayer* owner, std::string_view layoutFile,
                                       std::string_view nodeName = kClassName,
                                       bool showEndOnComplete = false);
    /// Made as `create` makes it, and laid over the machine at the banners' depth. With `added` it tells so
    /// many spins added to a running round. Null when its layout cannot be read: the screen goes on without
    /// it.
    static CustomFreeSpinLayer* show(GameMainLayer* owner, std::string_view layoutFile,
                                     std::optional<int> added = std::nullopt, bool showEndOnComplete = false);

    /// At first it shows the spins granted by the spin on show.
    void setFree(int count);
    /// The spins are added to a running round.
    void setIsAddTimes(bool added) { m_isAddTimes = added; }
    void setAutoRemove(float seconds);
    /// Flies a copy of the count from a world point to its place, and puts the banner at z-order `z`.
    void startFreeSpinNumLabMove(engine::Vec2 from, int z);
    void removeSelf();

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;

private:
    void open(bool showEndOnComplete);
    void showEnd();
    void pressStart();
    void quitEnd();
    void removeFreeSpinNumLabMove();

    engine::WeakPtr<GameMainLayer> m_owner;
    engine::RefPtr<engine::Label> m_spinTimes;
    engine::RefPtr<engine::Label> m_flyingCount;
    engine::RefPtr<engine::Menu> m_menu;
    bool m_isAddTimes = false;
    bool m_pressed = false;
};

#pragma once

#include "dialogs/CustomerLayer.h"

namespace engine {
class Menu;
class Sprite;
} // namespace engine

/// Marks a machine as a favourite, or unmarks it. The mark is saved only on confirming; every step is
/// reported as one favourite visit.
class FavouriteTapLayer : public Popup<FavouriteTapLayer> {
public:
    static constexpr PopupLayout kLayout{"FavouriteTapLayer", "Orchard_FavouriteTapLayer"};
    enum class Button { Toggle = 1, Close = 2, Confirm = 3 };
    /// Carries the new mark.
    static constexpr const char* kMsgStatusChanged = "update_favourite_status";

    /// Shows the machine, and opens the visit.
    void setFavouriteLevelName(const std::string& levelKey);
    void setFavouriteStatus(bool favourite);
    bool favouriteStatus() const { return m_isFavourite; }

    void bind(engine::LayoutBinder& layout) override;
    void onExit() override;

private:
    void initUi();
    void onPress(engine::Node* button);

    std::string m_levelKey;
    bool m_isFavourite = false;
    bool m_changed = false;
    engine::RefPtr<engine::Menu> m_menu;
    engine::RefPtr<engine::Node> m_add, m_added;
    engine::RefPtr<engine::Sprite> m_addMark, m_addedMark, m_picture;
};

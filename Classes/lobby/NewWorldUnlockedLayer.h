#pragma once

#include "dialogs/CustomerLayer.h"

/// On a machine screen: a level-up has opened a new group of machines. Going there leaves the machine for the
/// lobby, scrolled to the group that holds the player's level.
class NewWorldUnlockedLayer : public Popup<NewWorldUnlockedLayer> {
public:
    static constexpr PopupLayout kLayout{"new_world_unlocked_layer", "Orchard_NewWorldUnlock"};
    enum class Button { Go = 1, Close = 2 };
    /// The machine screen answers these by leaving.
    static constexpr const char* kMsgLeave = "newworld_leave";
    static constexpr const char* kMsgCollectLeave = "RazeLeaveScene";

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;

    /// A way out of the machine straight to the new group, unless collected bonus items are at stake.
    void goToNewWorld();
    /// Saves, clears the machine and switches to the lobby.
    void leaveScene();

private:
    void onPress(engine::Node* button);

    engine::RefPtr<engine::Node> m_menu;
};

#pragma once

#include "engine/core/RefPtr.h"

#include <string>

class MainMenuSceneFixLayer;
namespace engine {
class Node;
}

/// The event button of the lobby's bottom bar: the running quest or collect event with its time left, or
/// "COMING SOON" once none runs. It and the events' tiles open the events.
class EventButton {
public:
    explicit EventButton(MainMenuSceneFixLayer& lobby) : m_lobby(lobby) {}

    /// The running event's face and countdown. With both running, the collect event's face and clock win.
    void build();
    /// Gives the snake-and-ladder event the button's place while it runs; answers the entrances'
    /// notifications until the lobby's `unobserveAll`.
    void enter();

    void press();
    void showComingSoon();
    void addQuestEntrance();
    void addCollectEntrance();
    void addSnakeEntrance();
    /// Keeps the snake-and-ladder entrance on the button when the bar's right-hand group spreads.
    void followButton();

private:
    void showQuestTimeLeft();
    void showCollectActivityTimeLeft();
    /// A day count or a clock on the button; "00:00:00" turns it into the coming-soon button for good.
    bool showTimeLeft(const std::string& left);
    void setFace(const char* up, const char* down, float anchorY, const char* name);
    /// Puts the snake-and-ladder entrance on the button's place, at the bar's size.
    void placeEntrance(engine::Node* entrance);

    MainMenuSceneFixLayer& m_lobby;
    engine::WeakPtr<engine::Node> m_entrance;
};

#pragma once

#include "dialogs/CustomerLayer.h"

#include <array>

namespace engine {
class Label;
class Menu;
} // namespace engine

/// Advertises the running quest and its days left; its button leads to the difficulty choice or the map.
class QuestEntrance : public Popup<QuestEntrance> {
public:
    static constexpr PopupLayout kLayout{"QuestEntrance", "Orchard_QuestEntrance"};
    static constexpr const char* kTabletFile = "Orchard_QuestEntrance_iPad";
    /// The lobby's tag for it among its start-up popups.
    static constexpr int kLobbyTag = 511;

    /// A tablet's window takes a layout of its own.
    static QuestEntrance* create(engine::Node* opener = nullptr);

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;
    void remove() override;

private:
    void onPress(engine::Node* button);
    void updateTime();

    engine::RefPtr<engine::Menu> m_close, m_play;
    engine::RefPtr<engine::Label> m_time;
};

/// Starts a quest: the prize and the lottery tickets of each difficulty, one touch area each.
class QuestChooseLayer : public Popup<QuestChooseLayer> {
public:
    static constexpr PopupLayout kLayout{"QuestChooseLayer", "Orchard_QuestChooseLayer"};
    static constexpr std::array<const char*, 3> kDifficulties = {"easy", "normal", "hard"};

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void onPress(engine::Node* button);

    std::array<engine::RefPtr<engine::Label>, 3> m_prices, m_tickets, m_ticketWords;
    std::array<engine::RefPtr<engine::Node>, 3> m_touchAreas;
    engine::RefPtr<engine::Menu> m_close, m_help;
};

/// Asks for a newer app, which the quest needs.
class QuestUpdateLayer : public Popup<QuestUpdateLayer> {
public:
    static constexpr PopupLayout kLayout{"QuestUpdateLayer", "Orchard_QuestUpdateLayer"};

    void bind(engine::LayoutBinder& layout) override;

private:
    void onPress(engine::Node* button);

    engine::RefPtr<engine::Menu> m_menu;
};

/// The road into the quest from the lobby: the update prompt, the difficulty choice or the map.
namespace QuestEntry {

/// What the lobby's quest button does; nothing while no quest is offered.
void enterFromLobby(engine::Node* popupParent);
void goToMap();

} // namespace QuestEntry

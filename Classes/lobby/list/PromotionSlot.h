#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"

#include <functional>
#include <string>

namespace engine {
class LayoutBinder;
class Node;
} // namespace engine

/// The lobby strip's slot for another of our apps that the player has not installed: its tile, from the
/// downloaded promotion, turning to the next app every 15 seconds, skipping the installed ones and those
/// whose layout is missing, and hidden when none is left. A tap opens the app or its store page. A member of
/// the list, whose layout may give its menu "Prom" and the tile's holder "Prom_Node".
class PromotionSlot {
public:
    static constexpr int kContentTag = 1235;
    static constexpr int kButtonTag = 99;
    static constexpr float kInterval = 15;
    /// Between the slot and the first machine column.
    static constexpr float kGap = 52;

    /// `makeRoom(width)` moves the machine columns right by that much, once, when the first tile shows.
    PromotionSlot(engine::Node& list, std::function<void(float width)> makeRoom)
        : m_list(list), m_makeRoom(std::move(makeRoom)) {}

    void bind(engine::LayoutBinder& layout);
    /// On entering: asks which apps are installed, and starts turning when allowed.
    void displayPromStatus();
    /// The same, without asking again.
    void enablePromBtn();
    /// One turn to the next app.
    void changePromPic();
    /// The list's tap on the slot's button.
    void levelButton(engine::Node* sender);

    bool isRunning() const { return m_running; }
    /// Whether its button stands in the list, with a tile or waiting for one.
    bool isShown() const;
    /// Where the first machine column starts, and where the slot stands, both in the list's space.
    void setPlace(float firstColumnX, float y) {
        m_firstColumnX = firstColumnX;
        m_y = y;
    }

private:
    void start(bool askInstalled);
    void stop();
    void addPromCCB(const std::string& nodeName, const std::string& layoutFile);
    void hide();

    engine::Node& m_list;
    std::function<void(float)> m_makeRoom;
    engine::RefPtr<engine::Node> m_menu, m_holder;
    bool m_running = false;
    bool m_laidOut = false;
    int m_missingFiles = 0;
    engine::Size m_contentSize;
    float m_firstColumnX = 0;
    float m_y = 0;
};

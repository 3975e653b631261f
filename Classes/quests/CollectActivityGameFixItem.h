#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Node.h"
#include "quests/CollectActivityDataManager.h"

class GameMainLayer;
namespace engine {
class Label;
class Menu;
class Particles;
} // namespace engine

/// The collect event's counter on a machine screen: the items the player holds, a bubble when a change of
/// bet changes the chance of finding one, and a button to the event's screen.
class CollectActivityGameFixItem : public engine::Node, public engine::LayoutOwner {
public:
    static constexpr int kBubbleTag = 123;

    static CollectActivityGameFixItem* create(GameMainLayer* owner);

    /// Shows the count, "MAX" once the hand is full; `animate` counts it in.
    void updateRedLab(bool animate);
    /// A bubble for the hint of the latest change of bet, unless it says what the last one said.
    void showBetChangeAnima();
    void onPress();

    bool isMax() const { return m_isMax; }

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    void onExit() override;

private:
    void counted();

    engine::WeakPtr<GameMainLayer> m_owner;
    engine::RefPtr<engine::Node> m_redLab;
    engine::RefPtr<engine::Particles> m_particles;
    engine::RefPtr<engine::Menu> m_menu;
    engine::RefPtr<engine::Node> m_badge;
    engine::RefPtr<engine::Label> m_count;
    CollectActivityUserInfo m_user;
    bool m_isMax = false;
    CollectHint m_shownHint = CollectHint::ChanceFell;
};

#include "tournaments/NewTournamentLayer.h"

#include "engine/scene/Particles.h"
#include "engine/ui/ScrollView.h"
#include "tournaments/NewTournamentNode.h"
#include "tournaments/TournamentManager.h"
#include "util/BaseUtil.h"

void NewTournamentLayer::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "scrollview", m_strip);
    bindList(layout, "top_node");
    layout.member("node_default", m_firstPlace);
    layout.member("node_particle", m_starHolders[0]);
    layout.member("node_particle2", m_starHolders[1]);
}

void NewTournamentLayer::onNodeLoaded() {
    constexpr float kRoomPerCard = 100;
    constexpr float kTrimAtEnd = 25;
    for (engine::Node* holder : m_starHolders) {
        holder->add<engine::Particles>("Orchard_tournaments_bg_star.plist")->setAutoRemove(true);
    }
    const engine::Vec2 first = m_firstPlace->worldPosition();
    const int count = TournamentManager::instance()->getTournamentConut();
    float width = first.x;
    for (int id = 0; id < count; ++id) {
        if (NewTournamentNode* card = NewTournamentNode::create(id)) {
            const float cardWidth = card->bounds().size.width;
            card->setPosition(first.x + static_cast<float>(id) * cardWidth, first.y);
            m_strip->container()->addChild(card);
            width += id == count - 1 ? -kTrimAtEnd : cardWidth + kRoomPerCard;
        }
    }
    m_strip->setContentSize({width / BaseUtil::aspectScale(), m_strip->height()});
    m_strip->setOffset({0, 0});
}

/*
 * Lays out one card per tournament in a scrolling strip, then fits the trophies into the room
 * beside them. onNodeLoaded places the cards from the marker node, sums the strip's width and
 * gathers the span the cards really cover; keepTrophiesClear works from that span, so it runs last
 * and only if some card drew something.
 */
#include "tournaments/NewTournamentLayer.h"

#include "engine/scene/Particles.h"
#include "engine/ui/ScrollView.h"
#include "tournaments/NewTournamentNode.h"
#include "tournaments/TournamentManager.h"
#include "util/BaseUtil.h"

#include <algorithm>
#include <optional>

void NewTournamentLayer::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "scrollview", m_strip);
    bindList(layout, "top_node");
    layout.member("node_default", m_firstPlace);
    layout.member("node_particle", m_starHolders[0]);
    layout.member("node_particle2", m_starHolders[1]);
    layout.member("node_trophies", m_trophies);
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
    std::optional<engine::Rect> cards;
    for (int id = 0; id < count; ++id) {
        if (NewTournamentNode* card = NewTournamentNode::create(id)) {
            const float cardWidth = card->bounds().size.width;
            // The place follows from the id, so a card that could not be made leaves its gap.
            card->setPosition(first.x + static_cast<float>(id) * cardWidth, first.y);
            m_strip->container()->addChild(card);
            // From a start of 50, three cards 200 wide give 50 + 300 + 300 - 25 = 625.
            width += id == count - 1 ? -kTrimAtEnd : cardWidth + kRoomPerCard;
            // What the card draws about its position, rather than its node's box from there.
            for (const engine::RefPtr<engine::Node>& part : card->children()) {
                if (!part->size().isEmpty()) {
                    const engine::Rect box = part->worldBounds();
                    const float left = cards ? std::min(cards->minX(), box.minX()) : box.minX();
                    const float right = cards ? std::max(cards->maxX(), box.maxX()) : box.maxX();
                    // Only the left and right edges are gathered. The vertical extent is that of
                    // the latest part, and keepTrophiesClear does not use it.
                    cards = engine::Rect(left, box.minY(), right - left, box.size.height);
                }
            }
        }
    }
    m_strip->setContentSize({width / BaseUtil::aspectScale(), m_strip->height()});
    m_strip->setOffset({0, 0});
    if (cards) {
        keepTrophiesClear(*cards);
    }
}

void NewTournamentLayer::keepTrophiesClear(const engine::Rect& cards) {
    constexpr float kLeastScale = 0.6f;
    constexpr float kGap = 8; // between a trophy and a card, or the window's edge
    const engine::Rect window = m_strip->worldBounds();
    for (const engine::RefPtr<engine::Node>& trophy : m_trophies->children()) {
        const engine::Rect box = trophy->worldBounds();
        // A trophy stays on the side of the cards where its centre already lies.
        const bool left = box.center().x < cards.center().x;
        const float from = left ? window.minX() + kGap : cards.maxX() + kGap;
        const float to = left ? cards.minX() - kGap : window.maxX() - kGap;
        if (box.minX() >= from && box.maxX() <= to) {
            continue;
        }
        // A trophy 120 wide with room for 90 shrinks to 0.75; with room for 60 it would need 0.5,
        // under the least scale, and is hidden. Negative room hides it too.
        const float scale = std::min(1.0f, (to - from) / box.size.width);
        if (scale < kLeastScale) {
            trophy->setVisible(false);
            continue;
        }
        const engine::Node& parent = *trophy->parent();
        // The shift is worked out in world space and converted, since a position is relative to
        // the parent.
        const engine::Vec2 at = trophy->worldPosition() + engine::Vec2{(from + to) / 2 - box.center().x, 0};
        trophy->setPosition(parent.toLocal(at));
        trophy->setScale(trophy->scale() * scale);
    }
}

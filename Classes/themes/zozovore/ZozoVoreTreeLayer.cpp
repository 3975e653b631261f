/*
 * Loads the coin tree and hangs one hidden coin in each slot that its layout provides. Showing and
 * hiding then only switch the visibility of those same coins, so the nodes themselves are the
 * record of how many are shown.
 */
#include "themes/zozovore/ZozoVoreTreeLayer.h"

#include "engine/actions/Actions.h"

namespace act = engine::act;

ZozoVoreTreeLayer* ZozoVoreTreeLayer::create() {
    return engine::loadLayoutAs<ZozoVoreTreeLayer>("zozoVoreTreeLayer", "Socre_ZozoVore_Tree");
}

void ZozoVoreTreeLayer::bind(engine::LayoutBinder& layout) {
    layout.members("treeCoin{}", m_slots, 1);
}

void ZozoVoreTreeLayer::onNodeLoaded() {
    for (engine::Node* slot : m_slots) {
        engine::Node* coin = getCoinNode();
        if (slot && coin) {
            slot->addChild(coin);
        }
    }
    // Neighbours glint out of step.
    for (std::size_t index = 0; index < m_vecCoinNode.size(); ++index) {
        // Indices 0, 2, 4 play "actionframe", and 1, 3, 5 play "actionframe1".
        m_vecCoinNode[index]->playTimeline(index % 2 == 1 ? "actionframe1" : "actionframe");
    }
}

// A coin whose layout fails to load is not listed, so the loops over the list need no null check.
engine::Node* ZozoVoreTreeLayer::getCoinNode() {
    engine::Node* coin = engine::loadLayout("Socre_ZozoVore_Coin");
    if (coin) {
        coin->setVisible(false);
        m_vecCoinNode.emplace_back(coin);
    }
    return coin;
}

// With three coins visible, a count of 5 skips indices 0 to 2 and pops 3 and 4 from half size. A
// count beyond the list stops at its end; zero or less shows nothing.
void ZozoVoreTreeLayer::showCoin(int count) {
    constexpr float kPopSeconds = 0.1f;
    constexpr float kPopFrom = 0.5f;
    for (int index = 0; index < count && index < std::ssize(m_vecCoinNode); ++index) {
        engine::Node* coin = m_vecCoinNode[static_cast<std::size_t>(index)];
        if (!coin->isVisible()) {
            coin->setVisible(true);
            coin->setScale(kPopFrom);
            coin->run(act::scaleTo(kPopSeconds, 1));
        }
    }
}

void ZozoVoreTreeLayer::hideAllCoins() {
    for (engine::Node* coin : m_vecCoinNode) {
        coin->setVisible(false);
    }
}

int ZozoVoreTreeLayer::coinsShown() const {
    return static_cast<int>(std::ranges::count_if(
        m_vecCoinNode, [](const engine::RefPtr<engine::Node>& coin) { return coin->isVisible(); }));
}

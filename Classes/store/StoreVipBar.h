#pragma once

#include "engine/layout/Layout.h"
#include "tables/VipInfoManager.h"

namespace engine {
class Label;
class Progress;
class Sprite;
} // namespace engine

/// The store's VIP badge and bar. It previews what a package would bring, and fills after a purchase. It only
/// shows: the purchase road has stored the points before it moves.
class StoreVipBar {
public:
    explicit StoreVipBar(engine::Node& store) : m_store(store) {}

    void bind(engine::LayoutBinder& layout);
    /// Makes the bars, at the player's stored standing.
    void build();

    /// The level that it shows, which trails the stored one while it fills.
    int level() const { return m_standing.level; }

    /// Shows what the package sold at `price` would bring: its points over the bar, and where they would lift
    /// it.
    void preview(int points, std::string_view price);
    /// Ends a preview.
    void restore();
    /// Fills by `points`, a level at a time. `onPass` runs after each, and `onDone` at the end.
    void fill(int points, std::function<void()> onPass, std::function<void()> onDone);

private:
    void showPoints(int points);
    void showBars(float solid, float ahead);
    void runPass(int from, int points);
    void tick();
    void endPass();
    void showStar(float fraction);
    void finishSoon();

    engine::Node& m_store;
    engine::RefPtr<engine::Node> m_holder;
    engine::RefPtr<engine::Sprite> m_badge;
    engine::RefPtr<engine::Label> m_addedLabel, m_addedFor, m_pointsLabel;
    engine::RefPtr<engine::Progress> m_solidBar, m_aheadBar;
    VipStanding m_standing;

    struct Filling {
        int shownPoints = 0;
        int step = 0;
        int ticks = 0;
        int passLevel = 0;
        bool levelledUp = false;
        std::function<void()> onPass, onDone;
    };
    std::optional<Filling> m_filling;
};

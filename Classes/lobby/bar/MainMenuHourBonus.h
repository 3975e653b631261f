#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Node.h"

#include <cstdint>

namespace engine {
class Label;
}

/// The hourly bonus's timer on the lobby's bottom bar: it counts the hour down from the last collection,
/// which is kept in the settings store, and plays "full" when the bonus may be collected, else "nofull".
class MainMenuHourBonus : public engine::Node, public engine::LayoutOwner {
public:
    static constexpr int kHourSeconds = 3600;

    /// Null when the layout cannot be read.
    static MainMenuHourBonus* create(engine::Node* owner);

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    void onExit() override { unobserveAll(); }

    bool getIsCanCollect() const { return m_isCanCollect; }
    int remainingSeconds() const { return m_remainingSeconds; }
    /// The hour starts again.
    void collectHourReward();
    /// Says the coins just collected over the chest.
    void showCollected(std::int64_t coins);

private:
    void updateWaitSpinNumTime();
    /// Back from the background: the hour may be over already.
    void initTimeEnterForeground();
    void becomeFull();
    static int elapsed();

    engine::RefPtr<engine::Label> m_leftTime, m_collected;
    int m_remainingSeconds = kHourSeconds;
    bool m_isCanCollect = false;
};

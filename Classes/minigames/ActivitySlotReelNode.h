#pragma once

#include "engine/scene/ScissorClip.h"
#include "engine/scene/Sprite.h"

#include <functional>
#include <string>

/// One reel of the holiday slot: four symbols a step of 200 points apart, the middle one on the pay row,
/// seen through a window of its frame.
class ActivitySlotReelNode : public engine::Node {
public:
    static constexpr float kStep = 200;
    static constexpr int kSymbols = 4;

    explicit ActivitySlotReelNode(engine::Size visible);
    bool init() override;

    engine::Size getVisibleSize() const { return m_visibleSize; }
    void setVisibleSize(engine::Size size) { m_visibleSize = size; }

    /// The pictures from the top down.
    void setSymbols(const std::array<std::string, kSymbols>& pictures);
    /// Runs `steps` steps. The picture that comes in two steps before the end is `drawn()`, which the last
    /// step brings to the pay row; the others are fillers.
    void spin(int steps, std::function<std::string()> drawn, std::function<void()> stopped);
    /// The picture on the pay row.
    std::string payRowPicture() const;

private:
    void step();
    engine::Sprite* symbol(int tag) const;

    engine::Size m_visibleSize;
    engine::RefPtr<engine::ScissorClip> m_window;
    int m_stepsLeft = 0;
    std::function<std::string()> m_drawn;
    std::function<void()> m_stopped;
};

#pragma once

#include "engine/scene/Layer.h"
#include "lines/LineInfoTag.h"

#include <utility>

/// Draws one winning line through the centres of its paying cells, in the parent's space: thick, and
/// glowing in its colour, which is one of eight, by the number last given to `DataCenter::setLineColorNum`.
class DrawLineLayer : public engine::Layer {
public:
    /// Half the width of the line's picture, glow included: the bright body is about half of it.
    static constexpr float kHalfWidth = 16;

    static DrawLineLayer* create(const LineInfoTag& win) { return engine::create<DrawLineLayer>(win); }
    explicit DrawLineLayer(const LineInfoTag& win)
        : m_symEfectType(win.effectType), m_drawLinePos(win.linePoints), m_segments(segmentsOf(win)) {}

    bool init() override;

    SymbolLinkTypeTag getSymEfectType() const { return m_symEfectType; }
    const std::vector<engine::Vec2>& returnDrawLinePos() const { return m_drawLinePos; }

    static const char* pictureFor(int colourNumber);

    /// The stretches of the line between neighbouring reels whose cells both pay, so that the line never
    /// crosses a symbol that takes no part in the win. A win that names no cells is drawn whole.
    using Segment = std::pair<engine::Vec2, engine::Vec2>;
    static std::vector<Segment> segmentsOf(const LineInfoTag& win);

private:
    SymbolLinkTypeTag m_symEfectType;
    std::vector<engine::Vec2> m_drawLinePos;
    std::vector<Segment> m_segments;
};

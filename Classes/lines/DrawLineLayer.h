#pragma once

#include "engine/scene/Layer.h"
#include "lines/LineInfoTag.h"

/// Draws one winning line through the centres of its cells, in the parent's space. Its colour is one of
/// eight, by the number last given to `DataCenter::setLineColorNum`.
class DrawLineLayer : public engine::Layer {
public:
    static DrawLineLayer* create(const LineInfoTag& win) { return engine::create<DrawLineLayer>(win); }
    explicit DrawLineLayer(const LineInfoTag& win)
        : m_symEfectType(win.effectType), m_drawLinePos(win.linePoints) {}

    bool init() override;

    SymbolLinkTypeTag getSymEfectType() const { return m_symEfectType; }
    const std::vector<engine::Vec2>& returnDrawLinePos() const { return m_drawLinePos; }

    static const char* pictureFor(int colourNumber);

private:
    SymbolLinkTypeTag m_symEfectType;
    std::vector<engine::Vec2> m_drawLinePos;
};

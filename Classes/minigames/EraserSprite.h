#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Sprite.h"

/// The cover of a scratch card: a picture copied once into a canvas, which the finger rubs off. It tells its
/// host by notification when it is uncovered, when it is touched while scratching is off, and at the first
/// scratch before the guide was dismissed. Its origin is its centre.
class EraserSprite : public engine::Sprite {
public:
    static constexpr const char* kMsgClearUp = "clear_up";
    static constexpr const char* kMsgNoChance = "no_chance";
    static constexpr const char* kMsgRemoveGuide = "remove_guide";
    static constexpr const char* kGuideDoneKey = "scratch_card_first_eraser";

    /// 0 a dot, 1 a filled circle, 2 the stencil picture.
    enum class Brush { Dot = 0, Circle = 1, Stencil = 2 };

    /// Null when the picture cannot be read.
    static EraserSprite* create(const std::string& file, bool eraser, Brush kind);
    bool init(const std::string& file, bool eraser, Brush kind);

    /// Takes touches at that priority, and swallows them.
    void addLayerTargetedDelegate(int priority);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    bool getEraser() const { return m_eraser; }
    void setEraser(bool eraser) { m_eraser = eraser; }
    float getDrawWidth() const { return m_drawWidth; }
    void setDrawWidth(float radius);
    bool getStartEraser() const { return m_startEraser; }
    void setStartEraser(bool started) { m_startEraser = started; }
    /// Whether nearly all of the cover is gone.
    bool getEraserOk();
    void setEraserOk(bool ok) { m_eraserOk = ok; }

    /// Whether each of the nine cells, less its margins, is at least 70 % clear.
    bool isEraserOk();
    /// Wipes a band from the top down; the host runs it every 0.1 s until the cover is gone.
    void autoErase(float elapsed);
    void startAutoErase();
    /// Erases the brush at a point of the canvas, from its bottom left.
    void eraseByBlend(engine::Vec2 point);
    /// Erases the brush along a step of a stroke, between two cover points.
    void eraseAlong(engine::Vec2 from, engine::Vec2 to);
    void eraseByColorMask();
    void addParticle(engine::Vec2 point);
    void setDrawStencil(const std::string& file);

    engine::Size maskSize() const { return m_maskSize; }
    const engine::Canvas* canvas() const { return m_canvas.get(); }

private:
    bool isInside(engine::Vec2 point) const;
    engine::Vec2 toCanvas(engine::Vec2 point) const;
    engine::Vec2 coverPoint(const engine::Touch& touch) const;
    void markScratched();
    void playSound();

    bool m_eraser = false;
    bool m_eraserOk = false;
    bool m_startEraser = false;
    float m_drawWidth = 50;
    Brush m_brushKind = Brush::Circle;
    bool m_soundPending = false;
    /// The automatic erase wipes whole bands in place of the brush.
    bool m_bandBrush = false;
    engine::Size m_maskSize;
    engine::Vec2 m_lastTouchPoint;
    engine::Vec2 m_autoEraseCursor;
    engine::RefPtr<engine::Canvas> m_canvas;
    engine::Image m_stencil;
};

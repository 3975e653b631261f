/*
 * Rubs a cover picture off a canvas under the finger and judges from the pixels when enough is
 * gone. Touches become points from the cover's centre, and toCanvas() turns those into points from
 * the bottom left for erasing. onTouchBegan() sets m_lastTouchPoint, onTouchMoved() erases from
 * there in short steps, and onTouchEnded() tests the nine cells. The automatic way skips the test:
 * startAutoErase() wipes bands on a timer. Both ways end by switching m_eraser off and posting
 * kMsgClearUp.
 */
#include "minigames/EraserSprite.h"

#include "engine/core/Notifications.h"
#include "engine/io/Settings.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Particles.h"
#include "util/SoundEffectControl.h"

#include <cmath>

namespace {

constexpr float kBrushRadius = 30;
constexpr float kStepPoints = 15;
constexpr float kFastStroke = 10;
constexpr float kSoundInterval = 0.3f;
constexpr float kAutoInterval = 0.1f;
constexpr float kBandHeight = 40;
constexpr int kCells = 3;
constexpr int kSideMargin = 20;
constexpr int kEndMargin = 40;
constexpr int kCellPercent = 70;
constexpr int kWholePercent = 95;
constexpr const char* kScratchSound = "scratch_card.mp3";

// Wants all four channels at zero, so a pixel that is only partly erased still counts as covered.
bool isCleared(engine::Color pixel) {
    return pixel == engine::Color{0, 0, 0, 0};
}

} // namespace

EraserSprite* EraserSprite::create(const std::string& file, bool eraser, Brush kind) {
    auto* cover = engine::create<EraserSprite>();
    return cover->init(file, eraser, kind) ? cover : nullptr;
}

bool EraserSprite::init(const std::string& file, bool eraser, Brush kind) {
    m_eraser = eraser;
    m_brushKind = kind;
    m_drawWidth = 50;
    m_canvas = engine::create<engine::Canvas>(file);
    m_maskSize = m_canvas->size();
    if (m_maskSize.width < 1 || m_maskSize.height < 1) {
        return false;
    }
    m_canvas->setPosition(0, 0);
    addChild(m_canvas);
    setDrawWidth(kBrushRadius);
    // Starts at the top edge, as autoErase() moves the cursor down before it wipes.
    m_autoEraseCursor = {0, m_maskSize.height};
    return true;
}

void EraserSprite::addLayerTargetedDelegate(int priority) {
    enableTouches(priority, true);
}

void EraserSprite::setDrawWidth(float radius) {
    m_drawWidth = radius;
}

engine::Vec2 EraserSprite::coverPoint(const engine::Touch& touch) const {
    return toLocal(touch.location);
}

bool EraserSprite::isInside(engine::Vec2 point) const {
    return std::abs(point.x) <= m_maskSize.width / 2 && std::abs(point.y) <= m_maskSize.height / 2;
}

engine::Vec2 EraserSprite::toCanvas(engine::Vec2 point) const {
    return point + engine::Vec2{m_maskSize.width / 2, m_maskSize.height / 2};
}

// This only reads the key, so the message repeats with each scratch until the key is set
// elsewhere.
void EraserSprite::markScratched() {
    if (!engine::Settings::shared().getBool(kGuideDoneKey)) {
        engine::post(kMsgRemoveGuide);
    }
}

bool EraserSprite::onTouchBegan(const engine::Touch& touch) {
    const engine::Vec2 point = coverPoint(touch);
    const bool inside = isInside(point);
    if (!m_eraser) {
        if (inside) {
            engine::post(kMsgNoChance);
        }
        return true;
    }
    if (inside) {
        m_startEraser = true;
    }
    // Erased for a point outside too, since a round brush centred just off the cover can still
    // reach its edge.
    eraseByBlend(toCanvas(point));
    m_lastTouchPoint = point;
    if (inside) {
        sound().playEffectMusic(kScratchSound);
        markScratched();
    }
    return true;
}

void EraserSprite::onTouchMoved(const engine::Touch& touch) {
    if (!m_eraser) {
        return;
    }
    const engine::Vec2 point = coverPoint(touch);
    const engine::Vec2 offset = point - m_lastTouchPoint;
    const float distance = std::hypot(offset.x, offset.y);
    if (isInside(point)) {
        m_startEraser = true;
        markScratched();
        if (distance > kFastStroke) {
            m_soundPending = true;
            schedule(&EraserSprite::playSound, kSoundInterval);
        }
    }
    // A zero distance has no direction and would divide by zero.
    if (distance > 0) {
        // Steps along a fast stroke, so that the brush leaves no gaps.
        const engine::Vec2 direction{offset.x / distance, offset.y / distance};
        // A stroke of 40 points goes in steps of 15 and 15; the call after the loop takes the last
        // 10.
        for (float left = distance; left >= kStepPoints; left -= kStepPoints) {
            const engine::Vec2 next =
                m_lastTouchPoint + engine::Vec2{direction.x * kStepPoints, direction.y * kStepPoints};
            eraseAlong(m_lastTouchPoint, next);
            m_lastTouchPoint = next;
        }
    }
    eraseAlong(m_lastTouchPoint, point);
    m_lastTouchPoint = point;
}

void EraserSprite::onTouchEnded(const engine::Touch&) {
    unschedule(&EraserSprite::playSound);
    // Switching m_eraser off keeps the next lift from posting again; a touch on the cover then
    // posts kMsgNoChance.
    if (m_eraser && isEraserOk()) {
        m_eraser = false;
        engine::post(kMsgClearUp);
    }
}

void EraserSprite::playSound() {
    // Sounds only if a fast move came since the last tick, so a resting finger is silent.
    if (std::exchange(m_soundPending, false)) {
        sound().playEffectMusic(kScratchSound);
    }
}

void EraserSprite::eraseByBlend(engine::Vec2 point) {
    if (m_bandBrush) {
        m_canvas->eraseRect({point, {m_maskSize.width, kBandHeight}});
        return;
    }
    switch (m_brushKind) {
    case Brush::Dot:
    case Brush::Circle:
        m_canvas->eraseCircle(point, m_drawWidth);
        break;
    case Brush::Stencil:
        if (!m_stencil.empty()) {
            m_canvas->eraseWithMask(m_stencil, point);
        }
        break;
    }
}

/// A round brush sweeps the step between the points, where dabs at each would leave the cover's edge between
/// them scalloped, a dotted line of it between two strokes side by side.
void EraserSprite::eraseAlong(engine::Vec2 from, engine::Vec2 to) {
    if (!m_bandBrush && (m_brushKind == Brush::Dot || m_brushKind == Brush::Circle)) {
        m_canvas->eraseStroke(toCanvas(from), toCanvas(to), m_drawWidth);
    } else {
        eraseByBlend(toCanvas(from));
        eraseByBlend(toCanvas(to));
    }
}

// On an image of 300 by 360 pixels a cell is 100 by 120 and its margins leave 60 by 40, so 1680 of
// 2400 pixels must be clear. The first cell that falls short ends the search. An image narrower
// than 123 or lower than 243 pixels leaves nothing to sample and gives false.
bool EraserSprite::isEraserOk() {
    const engine::Image& pixels = m_canvas->image();
    const int cellWidth = pixels.width() / kCells;
    const int cellHeight = pixels.height() / kCells;
    m_eraserOk = true;
    for (int cell = 0; cell < kCells * kCells && m_eraserOk; ++cell) {
        const int left = cell % kCells * cellWidth;
        const int top = cell / kCells * cellHeight;
        int sampled = 0;
        int cleared = 0;
        for (int row = top + kEndMargin; row < top + cellHeight - kEndMargin; ++row) {
            for (int column = left + kSideMargin; column < left + cellWidth - kSideMargin; ++column) {
                ++sampled;
                cleared += isCleared(pixels.pixel(column, row)) ? 1 : 0;
            }
        }
        m_eraserOk = sampled > 0 && cleared * 100 / sampled >= kCellPercent;
    }
    return m_eraserOk;
}

// Counts the whole image at every call and overwrites m_eraserOk, so it costs far more than a
// plain getter.
bool EraserSprite::getEraserOk() {
    const engine::Image& pixels = m_canvas->image();
    std::int64_t cleared = 0;
    for (int row = 0; row < pixels.height(); ++row) {
        for (int column = 0; column < pixels.width(); ++column) {
            cleared += isCleared(pixels.pixel(column, row)) ? 1 : 0;
        }
    }
    // 64 bits, as the count times 100 would overflow an int from about 21.5 million pixels on.
    const std::int64_t sampled = std::int64_t{pixels.width()} * pixels.height();
    m_eraserOk = sampled > 0 && cleared * 100 / sampled >= kWholePercent;
    return m_eraserOk;
}

void EraserSprite::startAutoErase() {
    schedule(&EraserSprite::autoErase, kAutoInterval);
}

// A cover 100 high is wiped at 60, 20 and -20: the first cursor below zero is the last band, and
// by then nothing is left.
void EraserSprite::autoErase(float) {
    m_bandBrush = true;
    m_autoEraseCursor.y -= kBandHeight;
    eraseByBlend(m_autoEraseCursor);
    if (m_autoEraseCursor.y < 0) {
        unschedule(&EraserSprite::autoErase);
        m_eraser = false;
        engine::post(kMsgClearUp);
    }
}

void EraserSprite::eraseByColorMask() {
    m_canvas->eraseCircle(toCanvas(m_lastTouchPoint), m_drawWidth);
}

void EraserSprite::addParticle(engine::Vec2 point) {
    auto* sparks = engine::create<engine::Particles>("scratch_particle.plist");
    // Undoes toCanvas(): the point comes from the bottom left, while children are placed from the
    // centre.
    sparks->setPosition(point - engine::Vec2{m_maskSize.width / 2, m_maskSize.height / 2});
    sparks->setAutoRemove(true);
    addChild(sparks);
}

void EraserSprite::setDrawStencil(const std::string& file) {
    // A file that does not load leaves the former stencil in place; with none set the stencil
    // brush erases nothing.
    if (const engine::Texture* texture = engine::TextureCache::get().load(file)) {
        m_stencil = texture->pixels();
    }
}

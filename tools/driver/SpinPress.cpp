/*
 * Looks the button up once and keeps a reference to it; a press is refused, with no touch sent,
 * while the button or the screen is absent or a gate is closed.
 */
#include "tools/driver/SpinPress.h"

#include "engine/scene/InputDispatcher.h"
#include "machine/screen/GameMainLayer.h"
#include "machine/screen/SpinState.h"
#include "tools/driver/Stage.h"

SpinPress::SpinPress(const Stage& stage) : m_button(stage.find("spin_button")) {}

bool SpinPress::whenIdle() {
    GameMainLayer* screen = GameMainLayer::Instance();
    if (!m_button || !screen || !screen->spinState().areGatesOpen()) {
        return false;
    }
    const engine::Vec2 middle = m_button->toWorld(m_button->size().center());
    engine::InputDispatcher::get().touchBegan(middle);
    engine::InputDispatcher::get().touchEnded(middle);
    return true;
}

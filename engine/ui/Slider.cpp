/*
 * Keeps a value within a range and shows it by the width of a clipped fill and the place of a
 * thumb. Touches turn their x into a value and go through `setValue` as the program's own changes
 * do, but only touches report to the change callback.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/ScissorClip.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"

#include <algorithm>

namespace engine {

Slider::Slider(std::string_view trackPicture, std::string_view fillPicture, std::string_view thumbPicture) {
    auto* track = add<Sprite>(trackPicture);
    Node::setSize(track->size());
    setAnchor(kAnchorCenter);
    track->setPosition(size().center());
    m_fillWindow = add<ScissorClip>();
    // The fill picture keeps its full size and the window's width cuts it, so it is revealed
    // rather than squeezed.
    m_fillWindow->add<Sprite>(fillPicture)->setPosition(size().center());
    m_thumb = add<Sprite>(thumbPicture);
    setValue(m_minimum);
    enableTouches(0);
}

void Slider::setRange(float minimum, float maximum) {
    m_minimum = minimum;
    // A reversed range collapses to its minimum, since `std::clamp` needs ordered bounds: (5, 3)
    // becomes 5 to 5.
    m_maximum = std::max(minimum, maximum);
    setValue(m_value);
}

void Slider::setValue(float value) {
    m_value = std::clamp(value, m_minimum, m_maximum);
    // On a track 200 wide, 2.5 in a range of 0 to 10 fills 50. An empty range fills nothing
    // instead of dividing by zero.
    const float filled =
        m_maximum > m_minimum ? width() * (m_value - m_minimum) / (m_maximum - m_minimum) : 0;
    m_fillWindow->setSize({filled, height()});
    m_thumb->setPosition(filled, height() / 2);
}

bool Slider::onTouchBegan(const Touch& touch) {
    const bool hit = containsWorldPoint(touch.location) || m_thumb->containsWorldPoint(touch.location);
    // An empty track is refused because `onTouchMoved` divides by the width.
    if (!hit || size().isEmpty() || !isReachable(*this, touch.location)) {
        return false;
    }
    onTouchMoved(touch);
    return true;
}

void Slider::onTouchMoved(const Touch& touch) {
    const float before = m_value;
    setValue(mix(m_minimum, m_maximum, toLocal(touch.location).x / width()));
    // Dragging on past an end leaves the clamped value as it was, so the callback is not repeated.
    if (m_onChange && m_value != before) {
        m_onChange(m_value);
    }
}

} // namespace engine

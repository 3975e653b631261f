// A track that fills up to a thumb. With its touches off (`setTouchEnabled(false)`) it is a plain meter.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Slider : public Node {
public:
    /// It is as large as the track's picture and anchored at its centre. The range is at first 0 to 1.
    Slider(std::string_view trackPicture, std::string_view fillPicture, std::string_view thumbPicture);

    void setRange(float minimum, float maximum);
    float minimum() const { return m_minimum; }
    float maximum() const { return m_maximum; }
    /// Kept within the range.
    void setValue(float value);
    float value() const { return m_value; }
    Node* thumb() const { return m_thumb; }
    /// Called when the player moves it.
    void onChange(std::function<void(float)> callback) { m_onChange = std::move(callback); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;

private:
    RefPtr<Node> m_fillWindow;
    RefPtr<Node> m_thumb;
    std::function<void(float)> m_onChange;
    float m_minimum = 0;
    float m_maximum = 1;
    float m_value = 0;
};

} // namespace engine

#pragma once

#include "engine/scene/ScissorClip.h"

/// One digit of a rolling counter: a column of 0 to 9 behind a window whose corner is the node's position.
class ScrollLabel : public engine::ScissorClip {
public:
    bool init() override;

    /// Rolls to a digit; any other number is ignored.
    void setNumber(int digit, float seconds);

private:
    engine::RefPtr<engine::Node> m_digitColumn;
};

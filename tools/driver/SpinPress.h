#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Node.h"

class Stage;

/// Presses a machine's spin button as a player does: a touch on it, begun and ended between two frames, so
/// that the next step starts the spin. A spin started by calling the screen alone would leave what a press
/// changes unchanged, such as the button's idle glow, which a press hides.
class SpinPress {
public:
    /// Finds the running machine's button.
    explicit SpinPress(const Stage& stage);

    bool hasButton() const { return m_button != nullptr; }
    /// Presses when both gates of the spin are open; false otherwise.
    bool whenIdle();

private:
    engine::RefPtr<engine::Node> m_button;
};

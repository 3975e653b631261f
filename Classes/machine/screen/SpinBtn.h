#pragma once

#include "engine/ui/Menu.h"

/// The menu of the spin button, which tells a tap from a hold. A hold of a second starts auto spin; in free
/// spins it is one press. A finger that has left the button no longer holds it.
class SpinBtn : public engine::Menu {
public:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    void Timing();

    engine::Touch m_touch;
    bool m_holdHasActed = false;
};

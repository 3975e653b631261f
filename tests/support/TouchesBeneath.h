// What lies beneath a popup that lets some touches through.
#pragma once

#include "engine/scene/Node.h"

/// Counts the touches that reach it. It lets them go on to what lies under it, or takes them where `claims`
/// is set, as a screen's own buttons would.
struct TouchesBeneath : engine::Node {
    bool onTouchBegan(const engine::Touch&) override {
        ++touches;
        return claims;
    }
    int touches = 0;
    bool claims = false;
};

#pragma once

#include "machine/screen/GameMainLayer.h"

/// How a feature that plays on the reels hands the queue back without `showNextEffectTime`: the win lines
/// show `linesAfter` seconds on, and the next effect comes `nextAfter` seconds on, each once. The two keep
/// this order and their own times: a later call while they are pending changes neither.
inline void showLinesThenNextEffect(GameMainLayer& screen, float linesAfter, float nextAfter) {
    screen.runLater(&GameMainLayer::displayValidLine, linesAfter);
    screen.runLater(&GameMainLayer::showNewAllEffect, nextAfter);
}

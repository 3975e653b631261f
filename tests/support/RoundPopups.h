// What a spin or a round puts up over the machine on its way, and how a test taps through it.
#pragma once

#include <functional>

class Stage;

/// Until `done` holds, taps through the popups that a spin or a round puts up over the machine (a big or mega
/// win's celebration, a jackpot's and the Grand's, a link round's win or end, a bonus game's result, a rapid
/// ladder's win) as a player in a hurry does: a tap ends a count, and COLLECT (a picture on a rapid ladder's
/// win) closes it. `done` is asked first in each frame, so a popup that it waits for is seen before it is
/// tapped away. In a frame with no such popup, `otherwise` taps what the test plays besides (a banner, a
/// choice, a bonus game). False when `seconds` of game time pass first.
bool tapPopupsUntil(Stage& game, const std::function<bool()>& done, float seconds = 240,
                    const std::function<void()>& otherwise = {});

/// Until `done` holds, taps every COLLECT that stands on the way, whatever offers it: a celebration, a
/// round's result. `done` is asked first in each frame. False when `seconds` of game time pass first.
bool collectUntil(Stage& game, const std::function<bool()>& done, float seconds);

#pragma once

#include <cstdint>

namespace engine {
class Label;
}

/// Says a gain where the player took it, while the balance counts the same coins in: the label pops up with
/// "+" and the amount, holds a moment, then rises and fades out. A null label shows nothing.
void showGainRising(engine::Label* label, std::int64_t coins);

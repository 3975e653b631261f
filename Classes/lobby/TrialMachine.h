#pragma once

#include <string>

namespace engine {
class Sprite;
}

/// What the tiles, the carousel and the pass popup show of the machine that may be tried ahead of its level.
namespace TrialMachine {

/// Whether the picture of the catalogue's trial machine has been downloaded.
bool hasPicture();
/// The picture of a machine's trial page.
std::string pictureOf(const std::string& levelKey);
/// A null sprite is ignored.
void showPicture(engine::Sprite* sprite, const std::string& levelKey);
/// "23:59:59".
std::string timeLeft(const std::string& levelKey);
/// Starts the pass of each machine that is offered, and their countdowns. The last becomes the trial machine.
void startPasses();

} // namespace TrialMachine

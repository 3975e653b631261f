#pragma once

namespace engine {
class Node;
}
class ScratchCardLayer;

/// What the lobby offers of the mini-games, for its buttons and its video handler to call.
namespace LobbyMiniGames {

/// The lobby's tags of its own.
inline constexpr int kScratchCardTag = 8975;
inline constexpr int kScratchCardHintTag = 505;
inline constexpr int kHolidayButtonTag = 8976;

/// The lotto button: through the transition to the lotto screen.
void openLotto();
/// The scratch card button: opens the card popup over the lobby, and retires the first-click hint. Null when
/// one is open already. The button plays its own click.
ScratchCardLayer* openScratchCards(engine::Node* lobby);
/// The lobby's video handler asks this first. True when the video was one for a scratch card, which has then
/// been credited if it was watched; the lobby gives no reward of its own for it.
bool takeScratchCardVideo(engine::Node* lobby, bool watched);
/// Until the player first opens the scratch cards, a bubble beside their button points them out; `holder` is
/// the layer that carries the button, so that the bubble moves with it. Null when it is not wanted or is
/// shown already.
engine::Node* addScratchCardHint(engine::Node* holder, const engine::Node* button);
/// Takes the bubble away from `holder` for good, once the player has pressed the button.
void retireScratchCardHint(engine::Node* holder);
/// The holiday slot's button in the lobby's corner, while the event runs; null otherwise. It takes itself
/// away when the event ends.
engine::Node* addHolidayButton(engine::Node* lobby);

} // namespace LobbyMiniGames

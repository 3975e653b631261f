// Opens the offers that meet a player who has run out of coins, one after another.
#pragma once

namespace engine {
class Node;
}

namespace OutOfCoins {

enum class NextOffer { PiggyBank, Video, None };

/// Starts the chain with its first offer: gems on a machine that bets them, else a sale or the store.
void begin(engine::Node* parent);
/// An offer was declined: opens the piggy bank if it is full, or else a video, or else ends the chain.
NextOffer handOver(engine::Node* parent);
bool isRunning();

} // namespace OutOfCoins

// The steps that the result popups of free spins, respins and bonus games share.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>

namespace engine {
class Label;
class Node;
} // namespace engine

namespace ResultSteps {

inline constexpr float kCountInterval = 0.05f;
inline constexpr const char* kCountSound = "Orchard_sound_coin_win_rotation.mp3";
inline constexpr const char* kFanfareSound = "Orchard_sound_penguin_lastwin.mp3";
inline constexpr const char* kPaySound = "Orchard_sound_daily_reward.mp3";

// ---- Looks. A null node is passed over.

/// Adds a label that reads "0", at the scale that will hold `win`.
engine::Label* addWinLabel(engine::Node* holder, std::int64_t win);
/// Writes an amount grouped by thousands.
void showAmount(engine::Label* label, std::int64_t amount);
/// Shrinks a label for an amount of eleven digits and more.
void scaleLabel(std::int64_t amount, engine::Label* label);
/// The same by other steps: the amount from which each scale holds, the largest first.
void scaleLabel(std::int64_t amount, engine::Label* label,
                std::initializer_list<std::pair<std::int64_t, float>> scales);
/// Gives the label the scale of `range`, or less when it would be wider than that.
void fitToRange(engine::Label* label, const engine::Node* range);
/// The fanfare, and three bursts from `holder`.
void celebrate(engine::Node* holder);

// ---- Money.

/// The bet on a line that a bonus game multiplies: on a gem machine the total bet shared among the table's
/// lines (0 without lines).
std::int64_t lineBet();

/// Keeps the coins that a feature has shown so far, before they join the last win, as owed to the next
/// launch should the game end before `payJoinedWin`: in a free-spin round on top of the round's win so far,
/// otherwise alone. Each report replaces the one before.
void oweFeatureWin(std::int64_t winSoFar);
/// Pays a feature's win that has joined the last win. In a free-spin round the last win is the round's:
/// the win stays in it and is paid at the round's end, and the round's win is stored at once so that the
/// next launch pays it should the game end first. Otherwise it goes to the balance now, which is saved; what
/// `oweFeatureWin` kept is cleared in the same write, so that a kill can neither lose the win nor pay it
/// twice.
void payJoinedWin(std::int64_t win);
/// What `payJoinedWin` paid at once since this was last asked, while free spins' mode had begun but not the
/// round: a feature of the spin that won the round, played after its banner, as a bonus game. The round's
/// first spin takes it, and leaves it out of the round's win, which would pay it again.
std::int64_t takePaidAheadOfRound();
/// Credits a round's win and saves the balance. Only then does it drop the copy of the win that the next
/// launch would pay.
void payRoundWin(std::int64_t win);
/// Tells the odds pool of a win that cost no bet.
void feedOddsPool(std::int64_t win);
/// Asks for the interstitial that follows free spins, once the player is past the first levels.
void askForInterstitial();

} // namespace ResultSteps

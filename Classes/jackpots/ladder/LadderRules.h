// The jackpot ladder's values and its six variants, which differ only in these rows.
#pragma once

#include "tables/JackpotType.h"

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace ladder {

inline constexpr std::size_t kRows = 6;
inline constexpr std::size_t kMostSlots = 20;
/// The slots of each row, from the lowest, as the ladders' layouts lay them out.
inline constexpr std::array<std::size_t, kRows> kSlotsByRow{20, 15, 12, 9, 6, 3};
static_assert(kSlotsByRow[0] == kMostSlots);

// What a pick hides. Any other value is that many line bets.
inline constexpr int kOver = 0;
inline constexpr int kNext = 1;
inline constexpr int kFirstJackpot = 1000;
inline constexpr int kLastJackpot = 1002;

constexpr std::optional<JACKPOT_TYPE> jackpotOf(int value) {
    return value >= kFirstJackpot && value <= kLastJackpot
               ? std::optional{JACKPOT_TYPE{value - kFirstJackpot}}
               : std::nullopt;
}

/// A row with n slots deals its first n values.
using Values = std::array<std::array<int, kMostSlots>, kRows>;

struct NodeLook {
    const char* className;
    const char* layout; ///< A "{}" in it takes the row's number modulo 3.
    float faceDelay;    ///< From the start of its turn to its face, when it was picked
    float revealDelay;  ///< and when it was not.
    const char* clickSound;
    const char* picturePrefix = "jackpot";
};

struct Sounds {
    const char* music;
    const char* coin;
    const char* next;
    const char* jackpot;
    const char* over;
};

struct Variant {
    const char* className;
    const char* layout;
    NodeLook node;
    Sounds sounds;
    const Values& values;
    float firstScale = 0.6f; ///< Of the picks in the first row,
    float scaleStep = 0.1f;  ///< and what each row adds.
    bool hasJackpots = true; ///< Without them, the result waits for the player.
};

extern const Variant kVuzod;
extern const Variant kClassical;
extern const Variant kPharaoh;
extern const Variant kEagle;
extern const Variant kGoldenLamps;
/// Coral Serenade's ladder, which no spin of the machine opens. It plays for the pools of the machine in
/// play; Coral Serenade has none, so over it a jackpot pays nothing above the coins.
extern const Variant kMermaid;

/// The values of a row's slots in a random order: each slot draws a place of the row until it finds one that
/// is not dealt yet.
std::vector<int> randomNodeData(const Values& values, std::size_t row, std::size_t slots);

} // namespace ladder

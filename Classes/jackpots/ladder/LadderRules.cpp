/*
 * Holds the ladder's value tables, the six variants built on them, and the shuffle that deals a
 * row. A variant refers to its table and adds the names, sounds, delays and scales that set it
 * apart. randomNodeData takes the front of one table row and returns it in random order, so the
 * order of values within a row matters only when a layout has fewer slots than the row has values.
 */
#include "jackpots/ladder/LadderRules.h"

#include "util/Draw.h"

#include <algorithm>

namespace ladder {

namespace {

/// Also Eagle's and Mermaid's.
constexpr Values kVuzodValues{{
    {0, 1, 1, 1, 10, 10, 20, 20, 20, 20, 30, 30, 30, 40, 40, 40, 50, 50, 60, 1000},
    {0, 30, 1, 1, 20, 30, 50, 60, 40, 45, 50, 55, 70, 1000, 1000},
    {0, 40, 1, 1, 40, 60, 80, 50, 70, 90, 1001, 1000},
    {0, 0, 70, 90, 80, 1000, 1000, 1002, 1001},
    {0, 0, 1001, 1001, 1001, 1002},
    {0, 0, 1002},
}};

// The first row holds no kOver, so the first pick cannot end the game. Places of a row that are
// not written out are zero, which is kOver: a layout with more slots than written values would
// deal extra ways to lose.
constexpr Values kClassicalValues{{
    {1, 1, 1, 1, 1, 10, 10, 10, 20, 20, 20, 30, 30, 30, 30, 40, 40, 45, 50, 55},
    {0, 0, 1, 1, 15, 20, 25, 30, 35, 40, 40, 45, 45, 50, 1000},
    {0, 1, 1, 25, 30, 30, 30, 40, 40, 50, 50, 1000},
    {0, 0, 1, 1, 50, 60, 65, 70, 1001},
    {0, 0, 1, 80, 90, 1001},
    {0, 0, 1002},
}};

// The fifth row has no kNext, so each pick there is an over or a jackpot.
constexpr Values kPharaohValues{{
    {0, 1, 1, 1, 1, 0, 1, 10, 20, 30, 25, 25, 30, 30, 35, 35, 40, 40, 30, 1000},
    {0, 0, 1, 1, 20, 20, 20, 30, 30, 30, 40, 50, 1, 1000, 1000},
    {0, 1, 1, 30, 30, 40, 1, 50, 0, 40, 1000, 1001},
    {0, 1, 0, 60, 80, 70, 50, 1001, 1000},
    {0, 1001, 1002, 1000, 1000, 0},
    {0, 0, 1002},
}};

// No value here lies in the jackpot range, which goes with hasJackpots being false in
// kGoldenLamps. The largest is 100, the one value that needs the three-digit face.
constexpr Values kLampValues{{
    {0, 1, 1, 1, 10, 10, 20, 20, 20, 20, 30, 30, 30, 40, 40, 40, 50, 50, 60, 60},
    {0, 30, 1, 1, 20, 30, 50, 60, 40, 45, 50, 55, 70, 1, 60},
    {0, 40, 1, 1, 40, 60, 80, 50, 70, 90, 0, 80},
    {0, 0, 70, 90, 80, 0, 70, 80, 90},
    {0, 0, 100, 100, 100, 100},
    {0, 0, 100},
}};

} // namespace

// A constexpr object would be local to its file; the extern declaration in the header is what lets
// other files link to it. The values member is a reference, so the table must outlive the variant,
// as one at namespace scope does.
constexpr Variant kVuzod{
    .className = "JackpotVuzodGame",
    .layout = "JackpotVuzodGame",
    .node = {"JackpotVuzod", "JackpotVuzod", 1.3f, 1.25f, "vuzod_click_normal.mp3"},
    .sounds = {"vuzod_jackpot_bg.mp3", "vuzod_click_next_coin.mp3", "vuzod_click_next_coin.mp3",
               "vuzod_click_win.mp3", "vuzod_click_over.mp3"},
    .values = kVuzodValues,
};

constexpr Variant kClassical{
    .className = "JackpotClassicalGame",
    .layout = "JackpotClassicalGame",
    .node = {"JackpotClassical", "JackpotClassical", 1.25f, 1.25f, "classical_click_normal.mp3"},
    .sounds = {"classical_jackpot_bg.mp3", "classical_click_next_coin.mp3", "classical_click_next_coin.mp3",
               "classical_click_win.mp3", "classical_click_over.mp3"},
    .values = kClassicalValues,
};

constexpr Variant kPharaoh{
    .className = "JackpotPharaohGame",
    .layout = "JackpotPharaohGame",
    .node = {"JackpotPharaoh", "JackpotPharaoh", 1.1f, 1.1f, "pharaoh_click_normal.mp3"},
    .sounds = {"pharaoh_jackpot_bg.mp3", "pharaoh_click_next_coin.mp3", "pharaoh_click_next_coin.mp3",
               "pharaoh_click_win.mp3", "pharaoh_click_over.mp3"},
    .values = kPharaohValues,
};

// Shares its table with kVuzod and kMermaid, so a change to those values changes all three
// ladders.
constexpr Variant kEagle{
    .className = "JackpotEagleGame",
    .layout = "JackpotEagleGame",
    .node = {"JackpotEagle", "JackpotEagle", 1.3f, 1.25f, "vuzod_click_normal.mp3"},
    .sounds = {"eagle_bonus_bg.mp3", "eagle_click_next_coin.mp3", "eagle_click_next_coin.mp3",
               "eagle_click_win.mp3", "eagle_click_over.mp3"},
    .values = kVuzodValues,
};

// The "{}" in the node's layout gives the lamps three looks in turn. With these scales the sixth
// row's picks come to 0.55 + 5 * 0.05 = 0.8, against 1.1 with the defaults.
constexpr Variant kGoldenLamps{
    .className = "BonusDivuriVivovo_r2",
    .layout = "BonusGameDivuriVivovo_r2",
    .node = {"DivuriVivovo_r2Lamp", "DivuriVivovo_r2_Lamp_{}", 0.8f, 0.8f, "vuzod_click_normal.mp3",
             "DivuriVivovo_r2"}, // key-literal: a layout
    .sounds = {"cndragon_bonus_bg.mp3", "holy_coin_safe.mp3", "Orchard_sound_slots_click.mp3",
               "holy_coin_safe.mp3", "holy_coin_fail.mp3"},
    .values = kLampValues,
    .firstScale = 0.55f,
    .scaleStep = 0.05f,
    .hasJackpots = false,
};

constexpr Variant kMermaid{
    .className = "JackpotMermaidGame",
    .layout = "JackpotMermaidGame",
    .node = {"JackpotMermaid", "JackpotMermaid", 1.3f, 1.25f, "vuzod_click_normal.mp3"},
    .sounds = {"mermaid_bonus_bg.mp3", "vuzod_click_next_coin.mp3", "vuzod_click_next_coin.mp3",
               "vuzod_click_win.mp3", "vuzod_click_over.mp3"},
    .values = kVuzodValues,
};

// The row must be below kRows, as it is not checked here. Zero slots give an empty result without
// a draw, and more than kMostSlots give only kMostSlots values.
std::vector<int> randomNodeData(const Values& values, std::size_t row, std::size_t slots) {
    const std::vector<int> table(values[row].begin(), values[row].begin() + std::min(slots, kMostSlots));
    const auto count = std::ssize(table);
    // Each slot draws a place of the row again until it finds one not dealt yet.
    std::vector<bool> dealtAlready(table.size(), false);
    std::vector<int> dealt;
    while (std::ssize(dealt) < count) {
        // Places are tracked rather than values, because values repeat within a row.
        int place = Draw::below(count);
        // The count starts at 1 for the draw above, so a slot makes at most kMaxRedraws draws.
        for (int tries = 1; dealtAlready[static_cast<std::size_t>(place)] && tries < Draw::kMaxRedraws;
             ++tries) {
            place = Draw::below(count);
        }
        // The loop also ends at its bound, so the place has to be tested again. A free one surely
        // exists, because fewer than count have been dealt.
        if (dealtAlready[static_cast<std::size_t>(place)]) {
            // Past the bound the first place left is dealt, so that no run of draws can hold the deal up.
            place = static_cast<int>(std::ranges::find(dealtAlready, false) - dealtAlready.begin());
        }
        dealtAlready[static_cast<std::size_t>(place)] = true;
        dealt.push_back(table[static_cast<std::size_t>(place)]);
    }
    return dealt;
}

} // namespace ladder

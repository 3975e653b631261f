#pragma once

#include <array>

// The machines that the developer tools and the test driver play where one machine stands for many. They are
// named here, beside the table of machines, so that the shared code outside app/ and the themes names none.
namespace SampleMachines {

/// The machine that ships with the game, the catalogue's first: it needs no download, so the shared screens
/// and popups are shown on it, and the commands that play one machine play it by default.
inline constexpr const char* kShipped = "OrchardNew";

/// A machine that the pack offers on trial at its lobby place, so that its trial picture ships.
inline constexpr const char* kOnTrial = "Rovivazad2018";

/// The generic machine on plain lines: spinning reels on the generic screen, without features of their own,
/// where a test or a figure wants the draw and the pricing alone.
inline constexpr const char* kPlainLines = "Eskimo";

/// One machine of each family, by the code that plays it: the generic machine on plain lines, cascading
/// reels, free spins and wilds; each family core's; the machines on rules of their own; and a retired one.
inline constexpr std::array kOneOfEachFamily = {
    kPlainLines,     // the generic machine, plain lines
    "Candy",         // cascading reels
    "Pharaoh",       // free spins
    "War",           // wilds
    "ViziRirid",     // link respins
    "RazovoZuved",   // rapid ladders
    "Ghost",         // the wild-transform toolkit
    "Ravo",          // a fixed wild reel
    "Vuvuzedoruzur", // a point board
    "Zaraz",         // a choice, then tiles
    "DodozadER",     // a collect path and its multiplier pick
    "ZurozarOre",    // leaping big wilds, a pick with lives
    "ZUZURE",        // rules and a screen of its own
    "Dedad",         // retired
};

} // namespace SampleMachines

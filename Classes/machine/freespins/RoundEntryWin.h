#pragma once

#include <cstdint>
#include <optional>

struct VisitStats;

/// The part of the last win that the spin which won a round of free spins has paid already: what stood in the
/// last win as the round was entered, and what a feature of that spin paid after the banner
/// (`ResultSteps::takePaidAheadOfRound`). The round's first spin takes it out, and the round's win starts
/// from the rest, which is not paid yet: the rest of a cascade, or reward spins. The screen's round and the
/// measuring tools' spins keep one each, so that both count a round's win alike.
class RoundEntryWin {
public:
    /// The round is entered: its first spin is to come, and the last win stands paid. What was paid ahead of
    /// the round before now is no part of it.
    void enter();
    /// Coins added to the last win and paid at once after the entry, before the first spin.
    void addPaid(std::int64_t coins);
    /// At the round's first spin, once: leaves in the last win only what is not paid, and books the paid part
    /// as the visit's spin total.
    void open(VisitStats& stats);

private:
    std::optional<std::int64_t> m_paid;
};

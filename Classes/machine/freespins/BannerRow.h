#pragma once

/// How a machine's free-spin banner opens, sounds and closes. A part of its row (machine/MachineRow.h).
struct BannerRow {
    /// A layout's opening and closing timelines.
    struct Timelines {
        const char* opening = nullptr;
        const char* closing = nullptr;
    };
    static constexpr Timelines kShowAndQuit{"show", "quit"};
    static constexpr Timelines kStartAndOver{"actionframestart", "actionframeover"};

    enum class OpeningSound { Common, Themed, None };
    /// What closing a banner of added spins does to the round.
    enum class AfterAdding { Nothing, Enter, EnterAndRestyle };

    Timelines timelines{};
    OpeningSound sound = OpeningSound::Common;
    bool watchesOpening = false; ///< `showEnd` follows the opening, whatever the caller asks.
    bool quickClose = false;     ///< `showEnd` closes it, as a banner of added spins.
    AfterAdding afterAdding = AfterAdding::Nothing;
    bool screenEntersRound = false;
    bool hasButton = true;
    const char* pressSound = nullptr;    ///< None is the common click.
    const char* newRoundSound = nullptr; ///< After the closing timeline.
    const char* closingSound = nullptr;
    /// Bursts where the flying count of spins lands; none for nothing.
    const char* countBurst = nullptr;
};

/// This part of the row of the machine in play.
const BannerRow& bannerRow();

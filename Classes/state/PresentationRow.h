#pragma once

#include "engine/core/Color.h"

#include <string>
#include <string_view>

/// What a machine sounds and looks like beyond its layouts. A part of its row (machine/MachineRow.h).
///
/// In a file name, "{key}" stands for the level key and "{lower}" for the key in lower case.
struct PresentationRow {
    /// The machine's own music, which the screen plays as it opens (unless the machine starts its own) and
    /// again as free spins end.
    std::string_view freeSpinMusic;
    std::string_view reelStopSound;
    /// None gives the common one.
    std::string_view reelRunSound;
    /// The reels' tint in free spins.
    engine::Color freeSpinReelTint = engine::kWhite;
    /// The cascade shows its own explosion and smoke, in five variants.
    bool cascadeLayouts = false;

    // The square of the leading reels' best symbol, where the machine has one.
    std::string_view squareSound;
    int squareDelaySeconds = 0;
    bool fullSquareOnly = true; ///< Only a square over all three leading reels counts.

    /// How free spins change the machine where its screen adds nothing of its own: as they start and as they
    /// end the screen plays a timeline on the backdrop and one on its own layout, then the music. Empty plays
    /// nothing.
    struct FreeSpinLook {
        /// Played as free spins start, and by the screen wherever it goes on with a round.
        std::string_view music;
        /// Their end plays the machine's music (`freeSpinMusic`) at once, before the round's result closes.
        bool machineMusicBack = false;
        /// Their end fades the music that follows the machine's entry sound (`entry.music`) back in.
        bool ownMusicBack = false;
        std::string_view backdrop;
        std::string_view backdropBack;
        std::string_view screen;
        std::string_view screenBack;
    };
    FreeSpinLook freeSpinLook{};

    /// A machine that opens on a sound of its own: as the screen opens it stops the music, plays `sound` and
    /// fades the machine's own `music` in `musicAfter` seconds later, unless a round of its own has started
    /// meanwhile (`ThemeScreen::roundHoldsMusic`). Without a sound the opening plays neither, and `music` is
    /// only what the machine's screen fades in after its rounds. Empty: none.
    struct Entry {
        std::string_view sound;
        std::string_view music;
        float musicAfter = 0;
        /// Only the first entry of a visit plays them, not a return from a bonus game.
        bool firstOnly = false;
        /// With `firstOnly`: a return fades the music in at once, without the sound.
        bool musicOnReturn = false;
        /// An entry in free spins fades in no music: the round's own plays.
        bool musicOutsideFreeSpins = false;
    };
    Entry entry{};
};

/// A file name of the row of the machine in play, with "{key}" and "{lower}" filled in.
std::string presentationFile(std::string_view file);

/// This part of the row of the machine in play.
const PresentationRow& presentationRow();

#pragma once

#include "state/SlotMode.h"

class GameMode;

/// Which draws and rewrites of the outcome control each slot mode takes, and when: after the evaluation,
/// after the strips are filled, and after the stop. The machine's row settles the steps that machines of one
/// mode take their own ways (`Switches`); the screen, where there is one, shows what a step changes on it
/// (`Screen`). It holds no state.
class SlotModeDraws {
public:
    /// The row's answers for the steps that some machines of a mode take and others do not.
    struct Switches {
        bool bonusReelsTurnBigWild = false;
        bool heldWildRewardSpins = false;
        bool drawsRewardSpins = false;
        bool repeatsSpecialWildsOutsideFreeSpins = false;
        bool ownBigWildChangeInFreeSpins = false;
        bool changesWildInFixedBigWildSpins = false;
        bool keepsFixedWildLines = false;
        bool removesInlineBigWildInFreeSpins = false;
        bool adjustsBigSymbolLinesWithBigWilds = false;
        bool wholeReelWild = false;
        bool candidateBigWild = false;
        bool firstReelBigWild = false;
    };

    /// What the screen does at the steps that change its picture.
    class Screen {
    public:
        virtual ~Screen() = default;
        /// A big wild that lies on a line of the free spins leaves the reels.
        virtual void removeInlineBigWild() = 0;
        /// The reel of the free spins' fixed big wild is drawn over its neighbours.
        virtual void raiseFixedReel(int reel) = 0;
        /// The fixed big wild stands on `to`, no longer on `from`: drawn for the round just won, or moved by
        /// a big win owed.
        virtual void moveFixedReel(int from, int to) = 0;
        /// The frames of the big symbols follow the lines that their big wilds make.
        virtual void adjustBigSymbolLines() = 0;
        /// The symbols that the move carried out of the window are cleared.
        virtual void clearMovedOutSymbols() = 0;
        /// The bet may change, or not while wilds are held for the next spin.
        virtual void allowBetChange(bool allowed) = 0;
        virtual bool firstReelBigWildStands() = 0;
    };

    /// How a reel's strip is filled around the result's big symbols.
    enum class StripFill { Plain, BigSymbols, StackedColumns };

    /// `rules` is the machine's own, or null; `screen` is null where the draws run without one.
    SlotModeDraws(const Switches& switches, GameMode* rules, Screen* screen);

    /// Draws and evaluates the grid, and draws its features.
    void drawOutcome();
    /// The features that the strips must not show.
    static void drawAfterStrips();
    /// Writes the features into the grid that is about to be paid, and queues their effects.
    void rewriteAfterStop();

    /// Lets the fixed big wild go, once its free spins are over.
    static void setFixBigStates(bool candidateBigWild);
    static StripFill stripFill();
    /// Whether the slot mode lays big symbols on the reels at every spin.
    static bool alwaysHasBigSymbols();
    /// Whether the reel of the free spins' big wild is drawn anew for each round.
    static bool hasDrawnFixedReel(TYPE_SLOT_GAME_MODE mode);

private:
    /// Whether the spin just stopped won a new round on the fixed big wild, whose reel is drawn for it.
    static bool beginsFixedReelRound();
    /// Whether the mode in play draws features of its own after the evaluation (`drawFeatures`).
    bool drawsFeatures() const;
    void drawFeatures();
    void drawWildFeatures();
    void drawFixedWildFeature();
    void rewriteWithScreen();
    void rewriteIfDue() const;

    Switches m_switches;
    GameMode* m_rules = nullptr;
    Screen* m_screen = nullptr;
};

#pragma once

#include "engine/core/Geometry.h"
#include "themes/common/ThemeScreen.h"
#include "themes/dorivezi/GameModeDoriVezi.h"

#include <map>
#include <string>
#include <vector>

/// DoriVezi's screen: the wild frames of `GameModeDoriVezi` over the reels, the cycle's count beside them,
/// and a warning before a bet change gives the frames up. In free spins the chosen option's frames fly in
/// from outside the window, land on the cells drawn for each spin and turn them wild with a shake.
class DoriVeziGameLayer : public ThemeScreenWith<GameModeDoriVezi> {
public:
    /// The symbols' z-orders, from the plain symbols up to the wild.
    static std::map<std::string, int> symbolZOrders();
    /// A frame or bonus sprite on a cell draws over those to its left and above it.
    static int cellZOrder(int layoutZOrder, const MatrixPos& cell) {
        return layoutZOrder + cell.y * 10 - cell.x;
    }
    /// The sound of the settlement's n-th frame (from 0): the first fourteen rise, the rest share the last.
    static int changeWildSound(int n) { return std::min(n + 1, 15); }
    /// The pieces (0 to 8, three rows of three, the top row first) of a settlement glow that would stand
    /// outside the window on this cell.
    static std::vector<int> hiddenGlowPieces(const MatrixPos& cell, int rows, int reels);
    /// Whether a scatter that stops on `reel` celebrates: with three or more, or when it may still lead to
    /// three (not on the last reel, and on the fourth only after one of the first two on the first three).
    static bool scatterCelebrates(const std::vector<MatrixPos>& scatters, int reel, int reels);
    /// Whether a reel that starts its long run scales up: it has not stopped, and no second scatter has
    /// landed to the left of it.
    static bool scalesInLongRun(const std::vector<MatrixPos>& scatters, int reel, int lastStopReel);
    /// Where free-spin frame i waits before its first flight, outside a window of this size: by turns above,
    /// left of, below and right of it, fanning out from the middle.
    static engine::Vec2 freeSpinFrameStart(int i, engine::Size window);

    /// Shows the cycle's count: -1 for the rules' own.
    void setCurrSpinNum(int n);

    // TODO: the rest of the screen, which is not yet registered for its level key nor has its catalogue row
    // and content. Base play: the layout members ("luoshi", "yanchen", "bottom_node", "topdescribe",
    // "currspinnum", "settlementspinnum", "shuzitexiao"); `onEnter` restoring the frame sprites and the
    // stored bet (`GameModeDoriVezi::kBetIdxKey`) and the music fade-in; the spin start that clears a
    // finished cycle
    // (`rules().rules().cycleOver`) and the frames of a given-up bet (`DoriVeziBetGuard`, with the warning
    // popup and a fresh draw); the reel stop's scatter and bonus landings; the long-run reel scaling; the
    // effects 59 (frames appear), 69 (settlement glows); the small-win coin shower. Free spins: 88 (scatter
    // celebration), 89 (the reels slide away to the option choice, applied through
    // `DoriVeziFreeSpinOption`, `GameModeDoriVezi::addFreeSpinNum` and `setProData`), the frames' flight at
    // each free spin start from `freeSpinFrameStart`, 64 (the frames turn wild with a shake), the extra-spins
    // banner, and the style switches at the start and end of free spins.
};

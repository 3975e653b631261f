/*
 * Builds the helpers of one reel together and hands each the ones it works with. Members are
 * constructed in the order of their declaration, whatever the order of the initializers, so a part
 * should stand below those it is built from.
 */
#pragma once

#include "reels/effects/BigWilds.h"
#include "reels/effects/CellChanges.h"
#include "reels/effects/LinkCells.h"
#include "reels/effects/RowOverlays.h"
#include "reels/effects/WideSymbol.h"
#include "reels/strip/QuickStop.h"
#include "reels/strip/StripFeed.h"
#include "reels/strip/StripFill.h"
#include "reels/window/HandOver.h"
#include "reels/window/ReelShade.h"
#include "reels/window/ReelWindow.h"

/// The collaborators behind one `SlotReelLayer`.
struct ReelParts {
    ReelParts(engine::Node& layer, int reelIndex)
        : strip(reelIndex), window(layer, strip), shade(layer, strip) {}

    // Stays first: the parts below are built on it, and it is destroyed after them.
    ReelStrip strip;
    ReelWindow window;
    ReelShade shade;
    StripFill fill{strip};
    StripFeed feed{strip, window};
    QuickStop quickStop{strip, fill, feed, window};

    CellChanges cells{strip, window};
    RowOverlays overlays{strip, window};
    BigWilds bigWilds{strip, window, feed};
    WideSymbol wideSymbol{strip, window};
    LinkCells link{strip, window};
    // Stays last, since it receives the whole struct and the other parts exist by then.
    HandOver handOver{*this};
};

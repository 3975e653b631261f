#pragma once

/// What sets a machine's reels apart: the reels' part of its row (machine/MachineRow.h). The reels include
/// this header alone, so that a new field rebuilds only the files that read it.
struct ReelRow {
    // Drawing order.
    bool orderByLayout = false;       ///< symbols are ordered by the z-order of their layout
    bool layeredSpecials = false;     ///< so are covers, bottom symbols and redrawn specials
    bool coinOrderByLayout = false;   ///< so are the stopped cells of the lightning-lock mode
    bool respinOrderByLayout = false; ///< so are the stopped cells during respins
    bool orderByType = false;         ///< symbols are ordered by the reel's table of kinds
    bool coinsOnTopRunning = false;   ///< coins and jackpots scroll by above the rest
    bool coinsOnTopStopped = false;   ///< and stand above the rest
    bool shrunkSymbols = false;       ///< the art is drawn at three quarters

    // The link machines.
    bool lightCoins = false;          ///< coins have lit art, and fill a reel in free spins
    bool remembersBlockAbove = false; ///< a quick stop records the block above the window
    bool wideCoinSymbol = false;      ///< a valued big symbol spans the three middle reels
    bool superWilds = false;          ///< wilds carry a multiplier badge in free spins
    bool valueOverlayOnCell = false;  ///< a held coin's value hangs on the cell
    bool valueOverlayOnLabel = false; ///< or on the cell's label
    bool collectsSpecials = false;    ///< blocks of bonus coins; specials stand on top
    bool highSymbolBlocks = false;    ///< whole blocks of the two best symbols
    bool falseSymbolBlocks = false;

    // The rapid machines.
    bool rapidPlain = false;
    bool rapidRegistered = false;
    bool rapidIcons = false;

    // Wilds and big symbols.
    bool twoWildFigures = false; ///< a big wild is one of two figures
    bool chosenBigWild = false;  ///< the player chooses each reel's big wild
    bool fourRowBigWild = false;
    bool edgeBigWilds = false; ///< the first and last reel hold a big wild each
    bool noFixedCopy = false;
    bool candidateBigWild = false; ///< the fixed big wild is the chosen candidate's
    bool firstReelBigWild = false; ///< free spins hold a big wild over the first reel
    bool rewardBigWild = false;    ///< reward spins do
    bool tallSpecialWild = false;
    bool twoSpecialWilds = false; ///< the best symbol and the wild both become special
    bool secondWildAtRest = false;
    bool wholeReelWild = false;
    bool growsListedWilds = false;  ///< free-spin big wilds use the common growing routine
    bool bordersBigSymbols = false; ///< a quick stop among big symbols dresses the window's borders

    // Others.
    bool iceCovers = false;
    bool iceBreaks = false;
    bool bonusKinds = false;    ///< the bonus symbol comes in several kinds
    bool stillScatters = false; ///< the screen animates winning scatters itself
    bool shade = false;
    bool explosions = false;
    bool clearsCellOverlays = false;
    bool clearsReelOverlays = false;
    bool clearsMoreReelOverlays = false;
};

/// The reels' part of the row of the machine in play.
const ReelRow& reelRow();

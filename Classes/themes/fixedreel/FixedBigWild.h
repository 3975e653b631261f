#pragma once

#include "reels/SymbolSpriteUnit.h"
#include "themes/common/ReelBigWilds.h"

class GameMainLayer;

/// The big wild that a fixed-reel machine holds over its fixed reel through a round of free spins. It is
/// made on the round's first free spin, standing on the foot of the reel in the clip over the reels, in
/// place of the reel's own copy, and stays for the round. As the first spin after the round starts it slides
/// off with its reel, and it goes when that spin's reels stop. Keep it as a member of the screen:
/// `FixedBigWild m_bigWild{*this};`.
class FixedBigWild {
public:
    explicit FixedBigWild(GameMainLayer& screen) : m_screen(screen), m_leaving(screen) {}

    /// Makes the big wild over the fixed reel unless it stands already, and gives it; null without a fixed
    /// reel or its layout. A machine with more than one big wild names the layout; the machine's
    /// "Score_<key>_Big_Wild.ccbi" otherwise.
    SymbolSpriteUnit* stand(const std::string& layout = {});
    /// Makes the big wild the node of every row of its reel, so that the win lines play it.
    void showInLines();
    /// As a spin starts: every row of the reel gets its own symbol back for the lines, the fixed reel's art
    /// lies over its neighbours', and after a round the big wild slides off with its reel.
    void spinStarts();
    /// As the reels stop: the big wild that slid off goes.
    void reelsStopped() { m_leaving.clear(); }

    /// The big wild, or null.
    SymbolSpriteUnit* wild() const { return m_wild.get(); }
    /// The reel that it stands over; -1 before it first stood.
    int reel() const { return m_reel; }

private:
    GameMainLayer& m_screen;
    ReelBigWilds m_leaving;
    engine::RefPtr<SymbolSpriteUnit> m_wild;
    int m_reel = -1;
};

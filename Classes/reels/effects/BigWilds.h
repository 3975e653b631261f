#pragma once

#include "outcome/OutcomeRecords.h"
#include "reels/window/ReelWindow.h"

class StripFeed;

/// The wilds that span several rows of a stopped reel: those that a cell grows into, those that a feature
/// holds over the reel, and the tall wilds of the free spins whose strips are made of them.
class BigWilds {
public:
    BigWilds(ReelStrip& strip, ReelWindow& window, StripFeed& feed)
        : m_strip(strip), m_window(window), m_feed(feed) {}

    // Grown wilds.

    /// The machines have a second form of their big wild, or not.
    enum class Form { First, Second };
    void playWildChangeToBigWildAnima(int row, int timeline, Form form);
    void addChangeBigWildSymbol();
    void addChangeBigWildSymbolTwo();
    void addChangeBigWildSymbolMulti(int multiple);
    void addBigWildPlayAnima();
    void reloadVaildLineBigWildSymbol();
    /// Whether the first form of the big wild is the one over the reel, on the machine that throws a ball.
    bool hasChangeBigWild() const { return m_hasChangeBigWild; }
    void copyWildInfo(int reel, int rows, int kind);
    /// Turns the whole reel wild, in the machine's way.
    void setChangeWildAnmia();
    void setChangeFixWild();

    // The fixed big wild of the free spins.

    static std::string getBigWildName();
    /// Whether this stop draws it.
    static bool isSetCopyBigSymbol();
    void copyFixBigWildSymbol();
    void copyBigSymbolToCopyLayer();
    void copyEdgeBigWild();
    SymbolSpriteUnit* getFixCopySymbol() const { return m_fixCopySymbol; }

    // Wilds held over the first reel, and tall special wilds.

    void copyFirstRellBigWild();
    void copyFixReelWild();
    void reloadFixSymbol(int row);
    /// Puts a row back when its special wild has gone. Call it from row 0 upwards.
    void reloadTallSpecialWild(int row);
    void forgetHeldWilds();

    // The tall wilds of a prepared strip.

    void copyBigWildOrSmallWild();
    void clearVecFreeBigWild();
    /// The pieces of the top one that stick out above the window.
    const std::vector<FreeSpinBigWildIndex>& piecesAbove() const { return m_vecStrBurrerBigWild; }

private:
    SymbolSpriteUnit* bigWild() const;
    SymbolSpriteUnit* addBigWild(std::string layout, float y);
    void playBigWildAnimation();
    /// Makes the bottom cell show a reel-high layout, and stand for all rows.
    void growBottomCell(const std::string& layout);
    bool replaceFixedCopy(std::string layout);
    SymbolSpriteUnit* holdOverFirstReel(SymbolInfoTag& record);

    ReelStrip& m_strip;
    ReelWindow& m_window;
    StripFeed& m_feed;
    engine::RefPtr<SymbolSpriteUnit> m_fixCopySymbol;
    engine::RefPtr<SymbolSpriteUnit> m_specialBigWild;
    std::vector<engine::RefPtr<SymbolSpriteUnit>> m_vecFreeBigWildSprite;
    std::vector<FreeSpinBigWildIndex> m_vecStrBurrerBigWild;
    bool m_hasChangeBigWild = false;
};

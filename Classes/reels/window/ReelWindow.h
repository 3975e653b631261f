#pragma once

#include "reels/SymbolSpriteUnit.h"
#include "reels/strip/ReelStrip.h"

#include <map>

/// The stopped cells of a reel, one lasting node a row, and the plain ways to put symbols over them.
/// Whatever stands for a cell is registered in `DataCenter`, where the wins and set pieces look it up.
class ReelWindow {
public:
    /// The kinds of overlay of which a row holds at most one.
    enum class Slot { MultiWild, WildCover, Gunshot, FadeInWild, Value, Count };

    ReelWindow(engine::Node& layer, ReelStrip& strip) : m_layer(layer), m_strip(strip) {}

    /// Makes the cells, with the random picture that a machine opens on.
    void initValidSymbolCopy();
    /// Places the cells for the reel's present row count, and deals the symbols over when it has changed.
    void fitRows(bool dealsSymbols);

    engine::Node& layer() const { return m_layer; }
    /// The rows of the tallest reel; a reel that can grow keeps hidden cells for them.
    bool hasRow(int row) const { return row >= 0 && row < static_cast<int>(m_rowSymbolSprite.size()); }
    SymbolSpriteUnit& cell(int row) const { return *m_rowSymbolSprite[static_cast<std::size_t>(row)]; }
    /// The rows of those cells of a list that lie on this reel.
    std::vector<int> rowsOf(const std::vector<MatrixPos>& cells) const;
    /// The middle of the window's lower edge, where tall symbols stand.
    engine::Vec2 foot() const { return {cell(0).x(), 0}; }

    /// Shows or hides rows `first` to `end` - 1, as far as the reel has them.
    void setRowsVisible(int first, int end, bool visible);
    void hideAllSymbol() { setRowsVisible(0, m_strip.rows(), false); }
    void showAllSymbol() { setRowsVisible(0, m_strip.rows(), true); }

    SymbolSpriteUnit* addSymbol(SymbolInfoTag info, engine::Vec2 position, int z, int tag = engine::kNoTag);
    /// A wild with the given layout.
    SymbolSpriteUnit* addWild(std::string layout, engine::Vec2 position, int z, int tag = engine::kNoTag);
    void registerRow(SymbolSpriteUnit* node, int row) const;
    void registerAllRows(SymbolSpriteUnit* node) const;
    /// For a wide big symbol: all rows of the three middle reels.
    void registerMiddleReels(SymbolSpriteUnit* node) const;

    /// Null when the slot is empty.
    SymbolSpriteUnit* overlay(Slot slot, int row) const;
    /// Takes note of a node that the caller has placed, and removes the one that the slot held.
    void setOverlay(Slot slot, int row, SymbolSpriteUnit* node);
    void clearOverlays(Slot slot);

    /// Has a symbol drawn below the window after the stop, for art that reaches up into it.
    void addBottomSymbolInfo(const SymbolInfoTag& info) { m_vecBottomSymbolInfo.push_back(info); }
    void showBottomSymbol();
    void removeSymbolBottmQuick();
    /// Lays ice over a strip cell, until `clearStripIce`.
    void addStripIce(engine::Vec2 position);
    void clearStripIce();

    int getSymbolTypeZoderMap(TAG_SYMBOL_TYPE type) const;
    /// The z-order that the rules give a symbol's layout.
    static int layoutZOrder(const SymbolSpriteUnit& node);

    std::map<TAG_SYMBOL_TYPE, int> symbolTypeZoderMap;
    TAG_SYMBOL_TYPE lightSymbolType = SYMBOL_NONE;

private:
    using Nodes = std::vector<engine::RefPtr<SymbolSpriteUnit>>;

    SymbolInfoTag drawOpeningSymbol(int stackedEntry) const;
    void placeCell(int row);

    engine::Node& m_layer;
    ReelStrip& m_strip;
    Nodes m_rowSymbolSprite;
    std::array<std::array<engine::RefPtr<SymbolSpriteUnit>, kMaxRows>, static_cast<std::size_t>(Slot::Count)>
        m_overlays;
    std::vector<SymbolInfoTag> m_vecBottomSymbolInfo;
    Nodes m_vecBottomSymbolSprite;
    Nodes m_vecIceBreakSprite;
};

namespace reels {

/// Takes the nodes off their reel, and forgets them.
void removeAll(std::vector<engine::RefPtr<SymbolSpriteUnit>>& nodes);
/// Shows another picture on the sprite at the end of a path of tags from a symbol's layout, if there is one.
engine::Node* setLayoutPicture(const SymbolSpriteUnit& symbol, std::initializer_list<int> tags,
                               const std::string& picture);

} // namespace reels

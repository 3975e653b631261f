#pragma once

#include "reels/window/ReelWindow.h"
#include "tables/JackpotType.h"

#include <cstdint>
#include <optional>

struct specialSymbolRaseInfo;

/// The specials of the link and rapid machines: coins with a value or a jackpot, wilds with a value or a
/// multiplier, and merged blocks. The static operations dress a node the same way on the strip as at rest.
class LinkCells {
public:
    LinkCells(ReelStrip& strip, ReelWindow& window) : m_strip(strip), m_window(window) {}

    /// After the stop: gives the stopped cells this spin's values and rapid symbols.
    void copyValueCells();

    // When the respins end, the screens write their held specials back into the cells.

    void reloadObSpecialSymbol(int row, TAG_SYMBOL_TYPE type, const std::string& text, bool isJackpot);
    /// A coin with its value, what it pays in coins, or with the art of a jackpot.
    void reloadObSpecialSymbolAni(int row, TAG_SYMBOL_TYPE type, std::int64_t value,
                                  std::optional<JACKPOT_TYPE> jackpot);
    void reloadWideSpecial(TAG_SYMBOL_TYPE type, std::int64_t value);
    void reloadObTemplateMatrix(int row, TAG_SYMBOL_TYPE type, int multiple, const std::string& layout,
                                const std::string& jackpotPicture, bool isJackpot);
    /// Hangs a layout on a cell until the next stop.
    SymbolSpriteUnit& addOverlay(int row, std::string layout, int tag = engine::kNoTag);
    SymbolSpriteUnit& addOverlay(int row, SymbolInfoTag info, int tag);
    void reloadObSpecialBonusSymbolAni(int row);

    static int getJackpotType(JACKPOT_TYPE tier);
    /// The z-order from which a kind counts down by row, on the machines that order it so.
    static std::optional<int> countedZOrder(const ReelStrip& strip, const ReelWindow& window,
                                            TAG_SYMBOL_TYPE type, bool ReelRow::*coinsOnTop);
    static bool isLightningCoin(const ReelStrip& strip, const SymbolSpriteUnit& node);
    /// While the respins run, the screen draws the values.
    static bool hidesCoinValues();
    /// Whether a coin of the spin's result shows its value: outside a round, and in one on a machine whose
    /// landing coins carry their value until they lock.
    static bool showsLandedValue(const ReelRow& row);
    static void hangOnLabel(const SymbolSpriteUnit& coin, SymbolSpriteUnit* value);
    /// The amount that a coin shows: its label's own text, or that of the value hung on the label.
    static std::string shownValue(const SymbolSpriteUnit& coin);
    /// A coin reads what it pays, in coins ("1.2M").
    static void showCoinValue(SymbolSpriteUnit& value, const MatrixPos& cell, const ReelRow& row);
    static void showLightningValue(SymbolSpriteUnit& coin, const specialSymbolRaseInfo& value,
                                   bool underscored);
    static void showBonusCoinValue(SymbolSpriteUnit& coin);
    static void dressValuedWild(SymbolSpriteUnit& wild, const MatrixPos& cell);
    static void dressSuperWild(SymbolSpriteUnit& wild, int multiplier);
    static void dressCollectedSpecial(SymbolSpriteUnit& special, const MatrixPos& cell);

private:
    void copyRapidSymbols();
    void copyScatterChangeWildCell(int row);
    void copyLockItCell(int row);
    void copyLightningCell(int row);
    void copyValueCell(int row);
    MatrixPos cellAt(int row) const { return {row, m_strip.reelIndex()}; }

    ReelStrip& m_strip;
    ReelWindow& m_window;
};

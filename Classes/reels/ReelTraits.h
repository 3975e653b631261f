#pragma once

#include <bitset>
#include <cstddef>
#include <string_view>

/// What sets a machine's reels apart. Each trait stands for one list of level keys in ReelTraits.cpp.
enum class ReelTrait {
    // Drawing order.
    OrderByLayout,       ///< symbols are ordered by the z-order of their layout
    LayeredSpecials,     ///< so are covers, bottom symbols and redrawn specials
    CoinOrderByLayout,   ///< so are the stopped cells of the lightning-lock mode
    RespinOrderByLayout, ///< so are the stopped cells during respins
    OrderByType,         ///< symbols are ordered by the reel's table of kinds
    CoinsOnTopRunning,   ///< coins and jackpots scroll by above the rest
    CoinsOnTopStopped,   ///< and stand above the rest
    ShrunkSymbols,       ///< the art is drawn at three quarters

    // The link machines.
    LightCoins,          ///< coins have lit art, and fill a reel in free spins
    RemembersBlockAbove, ///< a quick stop records the block above the window
    WideCoinSymbol,      ///< a valued big symbol spans the three middle reels
    SuperWilds,          ///< wilds carry a multiplier badge in free spins
    ValueOverlayOnCell,  ///< a held coin's value hangs on the cell
    ValueOverlayOnLabel, ///< or on the cell's label
    CollectsSpecials,    ///< blocks of bonus coins; specials stand on top
    HighSymbolBlocks,    ///< whole blocks of the two best symbols
    FalseSymbolBlocks,

    // The rapid machines.
    RapidPlain,
    RapidRegistered,
    RapidIcons,

    // Wilds and big symbols.
    TwoWildFigures, ///< a big wild is one of two figures
    ChosenBigWild,  ///< the player chooses each reel's big wild
    FourRowBigWild,
    EdgeBigWilds, ///< the first and last reel hold a big wild each
    NoFixedCopy,
    CandidateBigWild, ///< the fixed big wild is the chosen candidate's
    FirstReelBigWild, ///< free spins hold a big wild over the first reel
    RewardBigWild,    ///< reward spins do
    TallSpecialWild,
    TwoSpecialWilds, ///< the best symbol and the wild both become special
    SecondWildAtRest,
    WholeReelWild,
    GrowsListedWilds,  ///< free-spin big wilds use the common growing routine
    BordersBigSymbols, ///< a quick stop among big symbols dresses the window's borders

    // Others.
    IceCovers,
    IceBreaks,
    BonusKinds,    ///< the bonus symbol comes in several kinds
    StillScatters, ///< the screen animates winning scatters itself
    Shade,
    Explosions,
    ClearsCellOverlays,
    ClearsReelOverlays,
    ClearsMoreReelOverlays,

    Count
};

/// The traits of one machine, looked up once: every symbol that scrolls by asks for several.
class ReelTraits {
public:
    ReelTraits() = default;
    explicit ReelTraits(std::string_view levelKey);

    /// One trait, without looking up the others.
    static bool of(std::string_view levelKey, ReelTrait trait);

    bool has(ReelTrait trait) const { return m_traits[static_cast<std::size_t>(trait)]; }

private:
    std::bitset<static_cast<std::size_t>(ReelTrait::Count)> m_traits;
};

/// Whether `key` is one of the blank-separated `keys`.
bool isKeyListed(std::string_view keys, std::string_view key);

/// A row of a table by machine: the blank-separated level keys that take the value.
template <class Value>
struct KeyRow {
    std::string_view keys;
    Value value;
};

/// The value of the first row that lists the key, or null.
template <class Value, std::size_t N>
const Value* findByKey(const KeyRow<Value> (&rows)[N], std::string_view key) {
    for (const KeyRow<Value>& row : rows) {
        if (isKeyListed(row.keys, key)) {
            return &row.value;
        }
    }
    return nullptr;
}

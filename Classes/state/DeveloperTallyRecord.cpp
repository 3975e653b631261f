// `DeveloperCounters::saveTallies` and `addTallies`: the counts of a run as bytes, and runs added together.
// Each tally lists its fields once, in `fieldsOf`; writing, reading and adding walk that list.

#include "state/DeveloperCounters.h"
#include "state/DeveloperTallies.h"

#include <algorithm>
#include <cstring>
#include <tuple>
#include <type_traits>

namespace {

// Routes a type to the write, read and add overloads that walk fieldsOf. const is stripped because
// write sees its tally as const. A new tally type needs an entry here and a fieldsOf of its own.
template <class T>
concept Tally = std::is_same_v<std::remove_const_t<T>, RunTallies> ||
    std::is_same_v<std::remove_const_t<T>, LastingTallies> ||
    std::is_same_v<std::remove_const_t<T>, WinTally> || std::is_same_v<std::remove_const_t<T>, FeatureTally>;

// One template serves const and non-const tallies: the tuple holds references, so writing can look
// through it and reading can fill the tally through it.
template <class T>
requires std::is_same_v<std::remove_const_t<T>, WinTally>
auto fieldsOf(T& t) {
    return std::tie(t.sum, t.count);
}

template <class T>
requires std::is_same_v<std::remove_const_t<T>, FeatureTally>
auto fieldsOf(T& t) {
    return std::tie(t.coins, t.times, t.timesWithoutWin);
}

// This order is the layout of the record, so moving, adding or removing a field changes how
// records saved earlier are read. A field left out is neither saved nor added.
template <class T>
requires std::is_same_v<std::remove_const_t<T>, RunTallies>
auto fieldsOf(T& t) {
    return std::tie(t.totalWin, t.bonusScore, t.grandCoins, t.grandCount, t.respinActions, t.freeSpinActions,
                    t.freeSpins, t.freeSpinsWithoutWin, t.bonusGames, t.probCalculations, t.megaWins,
                    t.bigWins, t.normalWins, t.fiveOfKindWins, t.allBigSymbolFreeSpins, t.progressSteps,
                    t.symbolsRaised, t.crossControls, t.allSymbolMoves, t.bigSymbols, t.scoringBigSymbols,
                    t.bonusesByBigWilds, t.bigWildFeature, t.specialBonus, t.baseBonusWins,
                    t.freeSpinBonusWins, t.goldWealthHits, t.rovizWins, t.phoenixWins, t.rewardSpinWin,
                    t.rewardPlayWin, t.rewardPlays, t.rewardPlayRates, t.freeSpinWinRates, t.respinWins,
                    t.freeSpinWins, t.baseGameWin, t.freeSpinsAwaitWin, t.winRatios, t.drops,
                    t.progressFreeSpins, t.freeSpinWilds, t.multiplierWilds, t.multipliers, t.wildMultiples,
                    t.rotaryResults, t.jackpots, t.orchardWilds, t.templateMatrices, t.statistics);
}

template <class T>
requires std::is_same_v<std::remove_const_t<T>, LastingTallies>
auto fieldsOf(T& t) {
    return std::tie(t.normalWilds, t.winMultiples, t.electionWins, t.electionChoices, t.choiceCoins,
                    t.choiceFreeSpins, t.bonusAddWildWins, t.bigWildReels, t.probData);
}

// ---- Writing.

template <Tally T>
void write(std::string& out, const T& tally);

// Appends the value's bytes as they lie in memory, with no mark of the type, so the reading side
// must have the same type sizes and byte order.
template <class T>
requires std::is_arithmetic_v<T>
void write(std::string& out, const T& value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// The length goes first because nothing marks the end of the text: with an 8-byte size_t, a text
// of 2 characters takes 10 bytes.
void write(std::string& out, const std::string& text) {
    write(out, text.size());
    out += text;
}

// No length is written, since N is part of the type. Changing the size of an array such as
// winRatios therefore changes the layout of the record.
template <class T, std::size_t N>
void write(std::string& out, const std::array<T, N>& list) {
    for (const T& item : list) {
        write(out, item);
    }
}

template <class T>
void write(std::string& out, const std::vector<T>& list) {
    write(out, list.size());
    for (const T& item : list) {
        write(out, item);
    }
}

template <class K, class V>
void write(std::string& out, const std::map<K, V>& map) {
    write(out, map.size());
    for (const auto& [key, value] : map) {
        write(out, key);
        write(out, value);
    }
}

template <Tally T>
void write(std::string& out, const T& tally) {
    std::apply([&out](const auto&... field) { (write(out, field), ...); }, fieldsOf(tally));
}

// ---- Reading. Each read is false once the record runs out.

struct Reader {
    // The bytes not yet read. This is a view, so the saved bytes must outlive the Reader; a
    // successful read cuts its own bytes off the front.
    std::string_view rest;

    template <class T>
    requires std::is_arithmetic_v<T>
    bool read(T& value) {
        if (rest.size() < sizeof value) {
            return false;
        }
        // Copied rather than cast, because a value can start at any offset in the record and need
        // not be aligned.
        std::memcpy(&value, rest.data(), sizeof value);
        rest.remove_prefix(sizeof value);
        return true;
    }

    bool read(std::string& text) {
        std::size_t size = 0;
        if (!read(size) || rest.size() < size) {
            return false;
        }
        text.assign(rest.substr(0, size));
        rest.remove_prefix(size);
        return true;
    }

    template <class T, std::size_t N>
    bool read(std::array<T, N>& list) {
        return std::ranges::all_of(list, [this](T& item) { return read(item); });
    }

    template <class T>
    bool read(std::vector<T>& list) {
        std::size_t size = 0;
        // Each item takes a byte at least, so a damaged size cannot ask for more than the record holds.
        if (!read(size) || size > rest.size()) {
            return false;
        }
        list.resize(size);
        return std::ranges::all_of(list, [this](T& item) { return read(item); });
    }

    template <class K, class V>
    bool read(std::map<K, V>& map) {
        std::size_t size = 0;
        if (!read(size) || size > rest.size()) {
            return false;
        }
        // Entries are stored one at a time as they are read, so a size too large for the data ends
        // in a failed read and not in a large allocation.
        for (std::size_t i = 0; i < size; ++i) {
            K key{};
            V value{};
            if (!read(key) || !read(value)) {
                return false;
            }
            map[std::move(key)] = value;
        }
        return true;
    }

    // Takes the fields in the order in which write put them and stops at the first failure, which
    // leaves the earlier fields already filled.
    template <Tally T>
    bool read(T& tally) {
        return std::apply([this](auto&... field) { return (read(field) && ...); }, fieldsOf(tally));
    }
};

// ---- Adding.

template <Tally T>
void add(T& sum, const T& more);

template <class T>
requires std::is_arithmetic_v<T>
void add(T& sum, const T& more) {
    if constexpr (std::is_same_v<T, bool>) {
        sum = more; // A state: the later run's.
    } else {
        sum += more;
    }
}

template <class T, std::size_t N>
void add(std::array<T, N>& sum, const std::array<T, N>& more) {
    for (std::size_t i = 0; i < N; ++i) {
        add(sum[i], more[i]);
    }
}

/// The probability data is the last control's state, not a count.
void add(std::vector<std::int64_t>& state, const std::vector<std::int64_t>& later) {
    state = later;
}

// A missing key starts from zero, so keys of either run survive: {2: 1} plus {2: 3, 5: 1} gives
// {2: 4, 5: 1}.
template <class K, class V>
void add(std::map<K, V>& sum, const std::map<K, V>& more) {
    for (const auto& [key, value] : more) {
        sum[key] += value;
    }
}

template <Tally T>
void add(T& sum, const T& more) {
    // These are tuples of references, so adding to an element of sums changes the tally itself.
    // The same index names the same field in both.
    auto sums = fieldsOf(sum);
    const auto mores = fieldsOf(more);
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (add(std::get<I>(sums), std::get<I>(mores)), ...);
    }
    (std::make_index_sequence<std::tuple_size_v<decltype(sums)>>{});
}

} // namespace

// The run goes before the lasting tallies, and addTallies must read them in that order.
std::string DeveloperCounters::saveTallies() const {
    std::string out;
    write(out, *m_run);
    write(out, *m_lasting);
    return out;
}

// Reads the whole record into fresh tallies first, so one that is too short or has bytes left over
// returns false and adds nothing. The order of calls matters for freeSpinsAwaitWin and probData,
// which take their value from the record added last.
bool DeveloperCounters::addTallies(std::string_view saved) {
    RunTallies run;
    LastingTallies lasting;
    Reader reader{saved};
    if (!reader.read(run) || !reader.read(lasting) || !reader.rest.empty()) {
        return false;
    }
    add(*m_run, run);
    add(*m_lasting, lasting);
    return true;
}

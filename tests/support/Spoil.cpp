/*
 * Makes bad copies of good data for tests that feed them to a reader. The random spoilers draw
 * from a generator seeded by the caller, so the order and number of draws decide the result: a
 * draw added or moved gives other forms for the same seed. spoilTable hands its text on to the
 * byte, line or number spoilers, and spoilJson falls back on bytes for text that does not parse.
 * The functions at the end damage files in a profile folder and make the archive's record agree
 * with them.
 */
#include "tests/support/Spoil.h"

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "util/SafePath.h"
#include "util/WholeContent.h"

#include <fmt/format.h>

#include <limits>
#include <random>
#include <regex>
#include <sstream>
#include <zlib.h>

namespace {

using Chance = std::mt19937;

// An index below `size`, which must not be 0: the upper bound would wrap round to the largest
// size_t.
std::size_t anywhere(Chance& chance, std::size_t size) {
    return std::uniform_int_distribution<std::size_t>(0, size - 1)(chance);
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        // Without a last line end, find gives npos and min turns it into the end of the text. A
        // final line end adds no empty line, but an empty line in the middle is kept.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + '\n';
    }
    return text;
}

/// Drops or doubles a few whole lines, or a cell of a few lines.
Spoilt spoilLines(const std::string& good, Chance& chance) {
    std::vector<std::string> lines = linesOf(good);
    // The kind is drawn once and serves for all the 1 to 3 changes, so one description fits them.
    const int kind = static_cast<int>(chance() % 4);
    const int times = 1 + static_cast<int>(chance() % 3);
    // Dropping can use up the lines, and anywhere() needs at least one.
    for (int time = 0; time < times && !lines.empty(); ++time) {
        const std::size_t at = anywhere(chance, lines.size());
        if (kind == 0) {
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at));
        } else if (kind == 1) {
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), lines[at]);
        } else {
            std::string& line = lines[at];
            // A cell after the first starts at its comma and is cut or copied with it. In "a,b,c"
            // the starts are 0, 1 and 3, and dropping the cell at 1 leaves "a,c".
            std::vector<std::size_t> commas{0};
            for (std::size_t comma = line.find(','); comma != std::string::npos;
                 comma = line.find(',', comma + 1)) {
                commas.push_back(comma);
            }
            const std::size_t cell = commas[anywhere(chance, commas.size())];
            const std::size_t end = std::min(line.find(',', cell + 1), line.size());
            const std::string text = line.substr(cell, end - cell);
            // The first cell has no comma in front. Doubled in "a,b" it is given one, which makes
            // "a,a,b"; dropped, it leaves ",b", an empty cell and not a shorter row.
            line = kind == 2 ? line.substr(0, cell) + line.substr(end)
                             : line.substr(0, end) + (cell == 0 ? "," + text : text) + line.substr(end);
        }
    }
    constexpr const char* kKinds[] = {"lines dropped", "lines doubled", "cells dropped", "cells doubled"};
    return {fmt::format("{} {}", times, kKinds[kind]), joined(lines)};
}

/// A value of any kind that a reply should not hold where it stands.
engine::Json wildValue(Chance& chance) {
    using engine::Json;
    constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
    const Json values[] = {Json(),          Json(-1),
                           Json(0),         Json(std::int64_t{2147483648}),
                           Json(kMost),     Json(-kMost - 1),
                           Json(1e300),     Json(-0.5),
                           Json(true),      Json(""),
                           Json("-1"),      Json("99999999999999999999999999"),
                           Json("../../x"), Json(std::string(3000, '9')),
                           Json::array(),   Json::object()};
    return values[chance() % std::size(values)];
}

// Walks the value from the root down. About one value in five is replaced whole, the root
// included, and what it held is then not visited; other lists and objects keep their kind while
// their contents are spoilt in turn.
engine::Json spoiltJson(const engine::Json& value, Chance& chance) {
    if (chance() % 5 == 0) {
        return wildValue(chance);
    }
    if (value.isArray()) {
        engine::Json::Array items;
        for (const engine::Json& item : value.items()) {
            items.push_back(spoiltJson(item, chance));
            if (chance() % 6 == 0) {
                // The extra item is the unspoilt one, so a spoilt item can be followed by its good
                // twin.
                items.push_back(item);
            }
        }
        return engine::Json::array(std::move(items));
    }
    if (value.isObject()) {
        engine::Json::Members members;
        for (const auto& [key, member] : value.members()) {
            if (chance() % 10 != 0) {
                members.emplace_back(key, spoiltJson(member, chance));
            }
        }
        return engine::Json::object(std::move(members));
    }
    return value;
}

} // namespace

Spoilt spoilJson(const std::string& good, std::uint32_t seed) {
    const std::optional<engine::Json> parsed = engine::Json::parse(good);
    if (!parsed) {
        return spoilBytes(good, seed);
    }
    Chance chance(seed);
    return {"values of other kinds", spoiltJson(*parsed, chance).dump()};
}

// Gives ten cuts, then three forms a round, then for text up to 40 swapped numbers: with 24
// rounds, 10 + 3 * 24 = 82 forms before the numbers. `good` must hold at least one byte, as size -
// 1 and the draws count on it.
std::vector<Spoilt> spoil(const std::string& good, bool isText, int rounds, std::uint32_t seed) {
    std::vector<Spoilt> spoilt;
    const std::size_t size = good.size();
    for (const std::size_t length : {std::size_t{0}, std::size_t{1}, size / 8, size / 4, size / 3, size / 2,
                                     2 * size / 3, 3 * size / 4, 7 * size / 8, size - 1}) {
        spoilt.push_back({fmt::format("cut at {}", length), good.substr(0, length)});
    }
    Chance chance(seed);
    for (int round = 0; round < rounds; ++round) {
        std::string changed = good;
        const std::size_t at = anywhere(chance, size);
        changed[at] = static_cast<char>(chance());
        spoilt.push_back({fmt::format("byte {} changed", at), changed});

        const std::size_t from = anywhere(chance, size);
        // 1 to 16 bytes, but not past the end. Both forms use the same stretch: in "abcdef", from
        // 2 with span 2, dropping gives "abef" and doubling "abcdcdef".
        const std::size_t span = std::min<std::size_t>(1 + chance() % 16, size - from);
        spoilt.push_back({fmt::format("bytes {} to {} dropped", from, from + span),
                          good.substr(0, from) + good.substr(from + span)});
        spoilt.push_back({fmt::format("bytes {} to {} doubled", from, from + span),
                          good.substr(0, from + span) + good.substr(from)});
    }
    if (!isText) {
        return spoilt;
    }
    // A '-' before a digit counts as its sign, so the date 2020-01-31 is found as 2020, -01 and
    // -31.
    const std::regex number("-?[0-9]+(\\.[0-9]+)?");
    std::vector<std::pair<std::size_t, std::size_t>> numbers;
    for (auto found = std::sregex_iterator(good.begin(), good.end(), number); found != std::sregex_iterator();
         ++found) {
        numbers.emplace_back(found->position(), found->length());
    }
    // The edges of 32 and 64 bits, where a count raised or a time given a length wraps round.
    const std::vector<std::string> wild{
        "-1",         "0",           "-2147483648",         "2147483647",
        "2147483648", "99999999999", "9223372036854775807", "-9223372036854775808",
        "1e309",      "nan"};
    for (std::size_t pick = 0; pick < std::min<std::size_t>(numbers.size(), 40); ++pick) {
        // Up to 40 numbers are taken once each, in order; from more, 40 are drawn and one may come
        // twice. Each form swaps one number, and the ten wild values take turns, so picks 0 and 10
        // both write "-1".
        const auto [at, length] = numbers[numbers.size() <= 40 ? pick : chance() % numbers.size()];
        const std::string& value = wild[pick % wild.size()];
        spoilt.push_back({fmt::format("number at {} made {}", at, value),
                          good.substr(0, at) + value + good.substr(at + length)});
    }
    return spoilt;
}

Spoilt spoilBytes(const std::string& good, std::uint32_t seed) {
    if (good.empty()) {
        return {"left empty", good};
    }
    Chance chance(seed);
    const std::size_t size = good.size();
    // Of five equal chances, one cuts, one empties, one changes bytes, and two go to the default,
    // which drops or doubles a stretch.
    switch (chance() % 5) {
    case 0: {
        const std::size_t length = anywhere(chance, size);
        return {fmt::format("cut at {}", length), good.substr(0, length)};
    }
    case 1:
        return {"emptied", ""};
    case 2: {
        std::string changed = good;
        const int times = 1 + static_cast<int>(chance() % 8);
        for (int time = 0; time < times; ++time) {
            changed[anywhere(chance, size)] = static_cast<char>(chance());
        }
        return {fmt::format("{} bytes changed", times), changed};
    }
    default: {
        const std::size_t from = anywhere(chance, size);
        const std::size_t span = std::min<std::size_t>(1 + chance() % 64, size - from);
        return chance() % 2 == 0 ? Spoilt{fmt::format("bytes {} to {} dropped", from, from + span),
                                          good.substr(0, from) + good.substr(from + span)}
                                 : Spoilt{fmt::format("bytes {} to {} doubled", from, from + span),
                                          good.substr(0, from + span) + good.substr(from)};
    }
    }
}

Spoilt spoilTable(const std::string& good, std::uint32_t seed) {
    Chance chance(seed);
    // An empty text has to leave here, as spoil() below needs a byte to work on. For other texts
    // the odds are about 1/2 for bytes, 1/3 for lines and 1/6 for the cuts and numbers of spoil().
    if (chance() % 2 == 0 || good.empty()) {
        return spoilBytes(good, chance());
    }
    if (chance() % 3 != 0) {
        return spoilLines(good, chance);
    }
    const std::vector<Spoilt> wild = spoil(good, true, 0, chance());
    return wild[anywhere(chance, wild.size())];
}

bool garbleSettings(const std::string& profile) {
    return engine::Files::writeFile(profile + SafePath::kSettingsFile, "\x8f\x03{\"garbage");
}

std::string losingMember(std::string layout, std::string_view member) {
    // The closing quote is part of the search, so "m_a" does not match a node bound as "m_ab". A
    // layout with a space after the colon would not match.
    const std::string bound = fmt::format(R"("member":"{}")", member);
    const std::size_t at = layout.find(bound);
    if (at == std::string::npos) {
        return {};
    }
    return layout.replace(at, bound.size(), R"("member":"lost")");
}

void takeAsServed(const std::string& path) {
    // The record lies in the folder that the archive brought, which holds the file or its folder.
    std::string folder = engine::Files::folderOf(path);
    if (!engine::Files::isFile(folder + WholeContent::kArchiveRecord)) {
        // The path from folderOf() ends in '/', which has to go before the folder above it can be
        // asked for. The search climbs this one step and no further.
        folder = engine::Files::folderOf(folder.substr(0, folder.size() - 1));
    }
    const std::optional<std::string> record = engine::Files::readFile(folder + WholeContent::kArchiveRecord);
    if (!record || !path.starts_with(folder)) {
        return;
    }
    const std::string name = path.substr(folder.size());
    const std::string bytes = engine::Files::readFile(path).value_or("");
    std::string written = fmt::format(
        "{} {:08x} {}\n", bytes.size(),
        crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())), name);
    std::istringstream lines(*record);
    for (std::string line; std::getline(lines, line);) {
        // The file's old line is left out, as its new one already stands first. The space before
        // the name keeps "a.json" from matching the line of "ccbi/a.json".
        if (!line.ends_with(" " + name)) {
            written += line + "\n";
        }
    }
    engine::Files::writeFile(folder + WholeContent::kArchiveRecord, written);
}

std::optional<KeptFile> loseMemberOfDownload(const std::string& name, std::string_view member,
                                             const std::string& profile) {
    KeptFile kept{engine::Files::shared().fullPath(name), engine::Files::shared().read(name).value_or("")};
    const std::string damaged = losingMember(kept.text, member);
    // The write is the last condition, so a file outside the profile, or one without the member,
    // is left untouched.
    if (!kept.path.starts_with(profile) || damaged.empty() || !engine::Files::writeFile(kept.path, damaged)) {
        return std::nullopt;
    }
    // Has to follow the write, as the size and checksum are taken from the file on disk. Writing
    // the kept text back does not change the record again.
    takeAsServed(kept.path);
    return kept;
}

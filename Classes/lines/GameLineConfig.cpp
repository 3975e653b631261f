/*
 * Turns the name of the reel layout in play into its pay lines, each with a number, a row for each
 * reel and a random colour. getLineInfo takes the "3-3-6-3-3" layout from a JSON file through
 * parseLineFile, and other layouts from the digit tables below, which kLayouts picks and
 * parseWords cuts up. Both ways replace m_lines, which is handed out by reference, so a later call
 * changes what an earlier caller still refers to. GameLineLogic may keep only the first lines of
 * its copy, so the order within a table decides which lines stay in play.
 */
#include "lines/GameLineConfig.h"

#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "state/Config.h"
#include "state/DrawnSpin.h"
#include "state/OutcomeRow.h"

#include <map>
#include <optional>

namespace {

// A word is one line, and a digit the row (0 = bottom) that it takes on a reel. Ten lines to a row of text.
// clang-format off
constexpr std::string_view kLineMap3X5 =
    "11111 22222 00000 21012 01210 12221 10001 22100 00122 10121 "
    "12101 21112 01110 21212 01010 11211 11011 22022 00200 20002 "
    "02220 10201 12021 20202 02020 02120 20102 12121 10101 00012";

constexpr std::string_view kLineMap4X5 =
    "33333 00000 22222 11111 32123 01210 21012 12321 32323 01010 "
    "23232 10101 21212 12121 32223 01110 23332 10001 21112 12221 "
    "33233 00100 22322 11011 22122 11211 33133 00200 22022 11311 "
    "31113 02220 20002 13331 23132 10201 21312 12021 31313 02020 "
    "20202 13131 31213 02120 20102 13231 33210 00123 32100 01233";

constexpr std::string_view kLineMap2X3X3X3X3X2 =
    "11111 02220 00000 11011 01210 12221 10001 02100 00120 10121 "
    "12101 01110 01110 11211 01010 11211 11011 02020 00200 10001 "
    "02220 10201 12021 10201 02020 02120 10101 12121 10101 00010";

// The reels grow from three rows to seven, so the highest digit differs by place: the first word,
// 234566, runs along the top row of every reel.
constexpr std::string_view kLineMap345677 =
    "234566 222221 123456 111110 012345 000000 234565 222222 123455 111111 "
    "012344 000001 234554 224354 134443 124543 034441 024320 233554 223343 "
    "133335 123332 033332 023456 232134 222345 132435 123334 032105 022224 "
    "231244 221100 131516 121212 031525 021213 230033 220022 130246 120156 "
    "030506 020405 214161 204060 113310 104320 014533 004544 213253 203041 "
    "113354 103050 013466 003222 212342 202461 112332 102131 012221 002432 "
    "211110 201234 111234 101231 011223 001234 210246 200125 110023 100123 "
    "010212 000012 233334 223345 123443 111123 011221 001232 134554 100012";

constexpr std::string_view kLineMap3X4X4X4X3 =
    "23332 12221 01110 00000 11111 22222 00100 11211 22322 23232 "
    "01010 12121 01111 12222 22221 11110 00121 11232 12100 23211 "
    "01232 22100 00122 23210 01122 12232 22110 23221 03030 20302 "
    "03330 20002 01210 12321 22122 11011 00200 23132 23032 00300";

constexpr std::string_view kLineMap4X6 =
    "333333 000000 222222 111111 321233 012100 210122 123211 323233 010100 "
    "232322 101011 212122 121211 322233 011110 233322 100001 211122 122211 "
    "332333 001000 223222 110111 221222 112111 331333 002000 220222 113111 "
    "311133 022200 200022 133311 231322 102011 213122 120211 313133 020200 "
    "202022 131311 312131 021201 201021 132311 332101 001231 321001 012331";

constexpr std::string_view kLineMap3X4X3X4X3 =
    "23232 23221 23100 23132 23032 22232 22221 22121 22110 22022 "
    "21212 21120 21012 20202 20130 20001 12222 12122 12110 12021 "
    "12221 11010 11110 11122 11211 11011 13231 13131 13031 13101 "
    "10001 10101 13231 10201 10131 00000 00132 00100 00200 01000 "
    "01011 01111 01122 01210 02020 02112 02220 03030 03102 03230";

constexpr std::string_view kLineMap34343 =
    "23232 00000 12121 11111 12221 11011 20202 03030 22122 01110 "
    "22222 01010 21212 02020 13131 10101 23032 00200 23132 00100 "
    "22022 01210 12021 11211 02120 21112 02220 21012 03230 20002";

constexpr std::string_view kLineMap4X3X3X3X4 =
    "00000 11111 22222 32223 21112 10001 32100 00123 00100 11211 "
    "32123 21012 00200 32023 01010 12121 31213 20102 01110 12221 "
    "31113 20002 01210 31013 02020 30203 02120 30103 02220 30003 "
    "10101 21212 22122 11011 12021 20202 22022 10201 22101 10122";

constexpr std::string_view kLineMap4X3X4X3X4 =
    "00000 32323 11111 21212 22222 10101 31213 01110 32211 00112 "
    "00100 32223 11211 21112 22322 10001 31013 01310 31113 01210 "
    "00200 32123 11311 21012 10201 22122 30103 02220 30203 02120 "
    "00300 32023 10301 22022 21312 11011 20302 12021 30003 02320 "
    "20202 12121 30303 02020 31313 01010 20002 12321 20102 12221";

constexpr std::string_view kLineMap3X6 =
    "222222 111111 000000 221100 001122 202020 221122 001100 220022 002200 "
    "122221 100001 210012 012210 101121 121101 211112 011110 212212 010010 "
    "112211 110011 200002 022220 102201 120021 202202 020020 201102 021120";

// Twenty-five lines, used by the layout "3x6_1" and also by "3x6" when its outcome row sets
// twentyFiveSixReelLines.
constexpr std::string_view kLineMap3X6_1 =
    "111111 222222 000000 210012 012210 122221 100001 221100 001122 101121 "
    "121101 211112 011110 212212 010010 112211 110011 220022 002200 200002 "
    "022220 102201 120021 202202 020020";

constexpr std::string_view kLineMap3X4X5X4X3 =
    "00000 00100 00200 00300 01010 01110 01210 01310 01410 02020 "
    "02120 02220 02420 03030 03330 03430 10001 10101 10201 10301 "
    "11011 11111 11211 11311 11411 12021 12121 12221 12321 12421 "
    "13131 13231 13331 13431 20002 20202 20402 21012 21112 21312 "
    "21412 22022 22122 22222 22322 22422 23132 23232 23332 23432";

constexpr std::string_view kLineMap3X4X4X4X4X3 =
    "222222 111111 221122 110011 223322 112211 212212 101101 211112 100001 "
    "113311 002200 203302 030030 233222 222332 132231 021120 000000 233332 "
    "122221 011110 123321 012210 210012 023320 001100 232232 121121 010010 "
    "200002 033330 203302 030030 133331 022220 103301 130031 231132 120021 "
    "200002 033330 213312 102201 131131 020020 122111 111221 011000 000110";

// clang-format on

struct LayoutLines {
    std::string_view layout;
    std::string_view lines;
    // A flag that the outcome row must have set for this entry to fit; null fits without asking.
    // An entry with a flag has to stand before the plain one of the same layout, or it would not
    // be reached: "3-4-3-4-3" gives fifty lines with fiftyStaggeredLines set and thirty without.
    bool OutcomeRow::*onlyWith = nullptr;
};

/// The first row that fits holds.
constexpr LayoutLines kLayouts[] = {
    {"3x5", kLineMap3X5},
    {"4x5", kLineMap4X5},
    {"2-3-3-3-2", kLineMap2X3X3X3X3X2},
    {"3-4-5-6-7-7", kLineMap345677},
    {"3-4-4-4-3", kLineMap3X4X4X4X3},
    {"4x6", kLineMap4X6},
    {"3-4-3-4-3", kLineMap3X4X3X4X3, &OutcomeRow::fiftyStaggeredLines},
    {"3-4-3-4-3", kLineMap34343},
    {"4-3-3-3-4", kLineMap4X3X3X3X4},
    {"4-3-4-3-4", kLineMap4X3X4X3X4},
    {"3x6", kLineMap3X6_1, &OutcomeRow::twentyFiveSixReelLines},
    {"3x6", kLineMap3X6},
    {"3x6_1", kLineMap3X6_1},
    {"3-4-5-4-3", kLineMap3X4X5X4X3},
    {"3-4-4-4-4-3", kLineMap3X4X4X4X4X3},
};

// Both the layout's name in Config and the key of its line sets in the file, so the two must
// agree.
constexpr std::string_view kFileLayout = "3-3-6-3-3";
constexpr std::array kFileLayoutRows{3, 3, 6, 3, 3};
constexpr std::string_view kLineFile = "Orchard_GameLine_Info.json";

// Colours are drawn anew whenever a table is built, so the same line can change colour from one
// build to the next.
LineTypeTag withColour(LineTypeTag line) {
    for (std::uint8_t& channel : line.lineColour) {
        channel = static_cast<std::uint8_t>(engine::Random::decoration().below(255));
    }
    return line;
}

std::vector<LineTypeTag> parseWords(std::string_view words) {
    std::vector<LineTypeTag> lines;
    const std::size_t reels = words.find(' ');
    for (std::size_t start = 0; start < words.size(); start += reels + 1) {
        LineTypeTag line{.lineNo = static_cast<int>(lines.size()) + 1};
        for (std::size_t reel = 0; reel < reels; ++reel) {
            line.rowOnReel[reel] = words[start + reel] - '0';
        }
        lines.push_back(withColour(line));
    }
    return lines;
}

// The middle reel takes rows 0 to 5 and the others 0 to 2, whether the reel is tall or short: 1,
// 1, 5, 1, 1 fits, but 1, 1, 6, 1, 1 does not.
bool fitsFileLayout(const LineTypeTag& line) {
    for (std::size_t reel = 0; reel < kFileLayoutRows.size(); ++reel) {
        if (line.rowOnReel[reel] < 0 || line.rowOnReel[reel] >= kFileLayoutRows[reel]) {
            return false;
        }
    }
    return true;
}

} // namespace

const std::vector<LineTypeTag>& GameLineConfig::getLineInfo() {
    const std::string layout = Config::SharedConfig()->getMatrixMode();
    // No entry of kLayouts bears this name, so the loop below finds nothing and the file's lines
    // stand.
    if (layout == kFileLayout) {
        sharedGameLineMap3X3X6X3X3();
    }
    for (const LayoutLines& row : kLayouts) {
        if (row.layout == layout && (!row.onlyWith || outcomeRow().*row.onlyWith)) {
            m_lines = parseWords(row.lines);
            break;
        }
    }
    return m_lines;
}

// Replaces the table whatever the file yields: if no line can be read from it, m_lines ends up
// empty rather than keeping the previous layout's lines.
void GameLineConfig::sharedGameLineMap3X3X6X3X3() {
    m_lines = parseLineFile(engine::Files::shared().read(kLineFile).value_or(""),
                            DrawnSpin::current().isTallReel());
}

std::vector<LineTypeTag> GameLineConfig::parseLineFile(std::string_view json, bool tallReel) {
    const engine::Json file = engine::Json::parse(json).value_or(engine::Json());
    const std::string_view listName = tallReel ? "LINE_1-60" : "LINE_1-30";
    std::vector<int> numbers;
    std::map<std::size_t, engine::Json> rowsAt;
    for (const engine::Json& lineSet : file[kFileLayout].items()) {
        // A set without the wanted list is passed over whole, its ROW_INFO included, so that the
        // rows of the other reel height do not mix in.
        if (!lineSet.has(listName)) {
            continue;
        }
        for (const engine::Json& number : lineSet[listName].items()) {
            numbers.push_back(number.asInt());
        }
        for (std::size_t place = 0; place < lineSet["ROW_INFO"].items().size(); ++place) {
            rowsAt[place] = lineSet["ROW_INFO"][place];
        }
    }

    std::vector<LineTypeTag> lines;
    LineTypeTag line; // Reels that an entry leaves out keep the rows of the line before.
    // The number and the ROW_INFO entry at the same place make one line. The rows carried over
    // come from the entry before even if that line was dropped.
    for (std::size_t place = 0; place < numbers.size(); ++place) {
        line.lineNo = numbers[place];
        const engine::Json::Array& rows = rowsAt[place].items();
        for (std::size_t reel = 0; reel < std::min(rows.size(), kFileLayoutRows.size()); ++reel) {
            // The fallback of -1 lies outside every reel, so a row that takes it makes
            // fitsFileLayout drop the line.
            line.rowOnReel[reel] = rows[reel].asInt(-1);
        }
        if (fitsFileLayout(line)) {
            lines.push_back(withColour(line));
        }
    }
    return lines;
}

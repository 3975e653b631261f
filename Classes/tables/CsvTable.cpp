/*
 * Turns table files into rows of text cells and reads them tolerantly: a short row gives empty
 * text, an empty table no match, an oversized number the nearest int limit.
 */
#include "tables/CsvTable.h"

#include "util/FileLoadUtil.h"
#include "util/StringUtil.h"

#include <algorithm>
#include <limits>

namespace csv {

CsvTable load(const std::string& fileName) {
    CsvTable table;
    for (const std::string& line : FileLoadUtil::shareFileLoadUtil()->getDataLines(fileName)) {
        if (line.empty() || line == "\r") {
            continue;
        }
        table.push_back(split(line, ","));
        // split drops the empty item after a final separator, so "a,b," would give two cells; this
        // adds the third.
        if (line.back() == ',') {
            table.back().emplace_back();
        }
    }
    return table;
}

// The view points into the row, so it must not be used after the row changes or dies.
std::string_view cell(const CsvRow& row, std::size_t column) {
    return column < row.size() ? std::string_view(row[column]) : std::string_view();
}

bool startsWith(const CsvTable& table, std::string_view firstCell) {
    return !table.empty() && cell(table.front(), 0) == firstCell;
}

int clampToInt(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    return StringUtil::tokenizeStr(text, separator);
}

std::vector<int> splitInts(std::string_view text, std::string_view separator) {
    return StringUtil::tokenizeStrInt(text, separator);
}

std::vector<std::int64_t> splitInt64s(std::string_view text) {
    return StringUtil::tokenizeStrInt64(text, ";");
}

} // namespace csv

#include "tables/CsvTable.h"

#include "util/AppSettings.h"
#include "util/BaseUtil.h"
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
        if (line.back() == ',') {
            table.back().emplace_back();
        }
    }
    return table;
}

bool isTableText(std::string content) {
    if (BaseUtil::isEncryptFile(content, FileLoadUtil::kScrambleMarker)) {
        content.erase(0, FileLoadUtil::kScrambleMarker.size());
        BaseUtil::decryptfile(content, AppSettings::current().tableKey);
    }
    constexpr unsigned char kFirstPrintable = 0x20;
    constexpr unsigned char kDelete = 0x7f;
    bool hasText = false;
    for (std::size_t index = 0; index < content.size();) {
        const auto byte = static_cast<unsigned char>(content[index]);
        if (byte < kFirstPrintable || byte == kDelete) {
            if (byte != '\t' && byte != '\r' && byte != '\n') {
                return false;
            }
            ++index;
            continue;
        }
        hasText = true;
        // The length of a UTF-8 sequence from its lead byte; its other bytes are 10xxxxxx.
        const std::size_t length = byte < 0x80                   ? 1
                                   : byte >= 0xc2 && byte < 0xe0 ? 2
                                   : byte >= 0xe0 && byte < 0xf0 ? 3
                                   : byte >= 0xf0 && byte < 0xf5 ? 4
                                                                 : 0;
        if (length == 0 || index + length > content.size()) {
            return false;
        }
        for (std::size_t next = 1; next < length; ++next) {
            if ((static_cast<unsigned char>(content[index + next]) & 0xc0) != 0x80) {
                return false;
            }
        }
        index += length;
    }
    return hasText;
}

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
